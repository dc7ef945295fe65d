/*
 * Runs the key configuration screen: a choosing view where Left and Right switch between the
 * keyboard and pad mappings, and a pass that fills one slot of KeyPadIn's keyCode or padMask per
 * press, in slot order. UpdateKeyConfig dispatches on keyConfigMode_. keyConfigCursor_ is the
 * keyboard/pad choice (0 or 1) in the choosing view and the next slot to fill during a pass.
 * keyConfigReady_ holds a pass until everything is released, so one press never fills two slots.
 * passStartValues_ keeps the mapping to restore if the pass is abandoned, and WriteConfig runs
 * only when a pass reaches its end.
 */
#include <array>
#include <string>

#include "input/KeyPadIn.h"
#include "input/MenuButtons.h"
#include "scenes/Scene_Title.h"
#include "text/Texts.h"

namespace {

// The keyboard pass fills slots 0 to 8 and the pad pass slots 4 to 9; each End is one past its
// last slot, where the cursor rests once the pass is done. The pad pass never reassigns the four
// directions, and the keyboard pass leaves Pause and Enter alone.
constexpr int FirstKeySlot = 0;   // Up
constexpr int KeyPassEnd = 9;     // after ShortcutSide
constexpr int FirstPadSlot = 4;   // Jump
constexpr int PadPassEnd = 10;    // after Pause
// frameCounter_ runs 0 to 19, and the cursor mark shows during its first 10 frames.
constexpr int BlinkPeriod = 20;
constexpr int LabelX = 60;
constexpr int ValueX = 300;
constexpr int FirstRowY = 280;
// Rows step 20 from y 280, so the keyboard's nine rows end at 440 and its fixed Pause and Enter
// rows take 460 and 480, the next two steps.
constexpr int RowStep = 20;

// Indexed by slot number in ButtonId order, as the casts of ButtonId::Pause and ButtonId::Enter in
// DrawChoosingView expect.
constexpr std::array<TextId, ButtonCount> SlotLabels = {
    TextId::SlotUp,           TextId::SlotDown,    TextId::SlotLeft,         TextId::SlotRight,
    TextId::SlotJump,         TextId::SlotAbility, TextId::SlotShortcutDown, TextId::SlotShortcutUp,
    TextId::SlotShortcutSide, TextId::SlotPause,   TextId::SlotEnter,
};

const char* SlotLabel(int slot) { return Text(SlotLabels[static_cast<std::size_t>(slot)]); }

int RowY(int row) { return FirstRowY + RowStep * row; }

// Slots 6 to 8 are the three shortcuts, the only slots a pad pass lets the player leave empty.
bool IsShortcutSlot(int slot) { return slot >= 6 && slot <= 8; }

// The lowest pad button bit set in the pad word; the four direction bits
// never count. 0 when no button is down.
int LowestButtonBit(int padWord) {
    const auto word = static_cast<unsigned>(padWord);
    // Bits 0 to 3 are the directions and are skipped; a word with bits 1 and 5 set gives 32.
    for (int bit = 4; bit < 32; ++bit) {
        if ((word & (1u << bit)) != 0) return static_cast<int>(1u << bit);
    }
    return 0;
}

// Escape stops a pass. In the keyboard pass the pad's cancel button does too;
// in the pad pass that button may be the one being given to an action.
bool AbandonPressed(bool keyboardPass) {
    if (!KeyPadIn::GetInstance().Pressed(ButtonId::Pause)) return false;
    return keyboardPass || kit().CheckKey(KeyPadIn::EscapeKey) != 0;
}

}  // namespace

void Scene_Title::OpenKeyConfig() {
    keyConfigMode_ = Choosing;
    // The name table lives only while the screen is open; KeyText, PadText and UpdateKeyPass read
    // it, and CloseKeyConfig frees it.
    keyNames_ = std::make_unique<KeyNameTable>();
    state_ = KeyConfig;
    kit().PlaySound(yesSound_, false);
}

void Scene_Title::CloseKeyConfig() {
    keyNames_.reset();
    state_ = Menu;
    kit().PlaySound(noSound_, false);
}

void Scene_Title::UpdateKeyConfig() {
    // Wraps at BlinkPeriod for the blinking mark in DrawPassView.
    frameCounter_ = (frameCounter_ + 1) % BlinkPeriod;
    switch (keyConfigMode_) {
        case Choosing: UpdateKeyChoosing(); break;
        case AssignKeys: UpdateKeyPass(); break;
        case AssignPad: UpdatePadPass(); break;
        default: break;
    }
}

void Scene_Title::UpdateKeyChoosing() {
    const KeyPadIn& keys = KeyPadIn::GetInstance();
    if (keys.Pressed(ButtonId::Right) || keys.Pressed(ButtonId::Left)) {
        kit().PlaySound(selectSound_, false);
        // Toggles between 0 (keyboard) and 1 (pad); either direction flips it.
        keyConfigCursor_ = 1 - keyConfigCursor_;
    } else if (DecidePressed()) {
        // A pad pass with no pad connected is refused with the no sound, and the choosing view
        // stays.
        if (keyConfigCursor_ == 1 && kit().PadCount() == 0) {
            kit().PlaySound(noSound_, false);
            return;
        }
        StartPass();
    } else if (CancelPressed()) {
        CloseKeyConfig();
    }
}

void Scene_Title::StartPass() {
    const KeyPadIn& keys = KeyPadIn::GetInstance();
    // The cursor value doubles as the mode: 0 is AssignKeys, 1 is AssignPad.
    keyConfigMode_ = keyConfigCursor_;
    const bool keyboard = keyConfigMode_ == AssignKeys;
    passStartValues_ = keyboard ? keys.keyCode : keys.padMask;
    keyConfigCursor_ = keyboard ? FirstKeySlot : FirstPadSlot;
    // Not ready, so the key or button that confirmed must be released before the first slot can
    // take anything.
    keyConfigReady_ = 0;
    kit().PlaySound(yesSound_, false);
}

// Every slot goes back to the value it had when the pass began.
void Scene_Title::AbandonPass() {
    KeyPadIn& keys = KeyPadIn::GetInstance();
    const bool keyboard = keyConfigMode_ == AssignKeys;
    (keyboard ? keys.keyCode : keys.padMask) = passStartValues_;
    // Puts the choosing cursor back on the mapping that was being assigned.
    keyConfigCursor_ = keyboard ? 0 : 1;
    keyConfigMode_ = Choosing;
    kit().PlaySound(noSound_, false);
}

// One key per press: every key must be up for a frame before the next is taken.
void Scene_Title::UpdateKeyPass() {
    KeyPadIn& keys = KeyPadIn::GetInstance();
    if (AbandonPressed(true)) {
        AbandonPass();
        return;
    }
    unsigned char down[256] = {};
    kit().GetAllKeys(down);
    int candidate = -1;
    // Any key down while not ready ends the frame. Once ready, the lowest-numbered key with a name
    // is taken, and keys without a name are passed over.
    for (int code = 0; code < 256 && candidate < 0; ++code) {
        if (down[code] == 0) continue;
        if (keyConfigReady_ == 0) return;
        if (keyNames_->KeyName(code)) candidate = code;
    }
    // With no named key down, the frame counts as released. A pass whose cursor has reached
    // KeyPassEnd is written only here, so it ends after the last key is let go.
    if (candidate < 0) {
        if (keyConfigCursor_ == KeyPassEnd) {
            keys.WriteConfig();
            keyConfigCursor_ = 0;
            keyConfigMode_ = Choosing;
        }
        keyConfigReady_ = 1;
        return;
    }
    AssignSlot(keys.keyCode, FirstKeySlot, candidate);
}

void Scene_Title::UpdatePadPass() {
    KeyPadIn& keys = KeyPadIn::GetInstance();
    if (AbandonPressed(false)) {
        AbandonPass();
        return;
    }
    const int padWord = kit().PadState();
    // On a shortcut slot Decide leaves the slot empty with 0. This is checked before the ready
    // test, so it works even while a button is held.
    if (IsShortcutSlot(keyConfigCursor_) && DecidePressed()) {
        StoreSlot(keys.padMask, 0);
        return;
    }
    // Ready only once padWord is 0, directions included. Unlike the keyboard pass, reaching
    // PadPassEnd writes the config on the first frame after the last store, without waiting for a
    // release.
    if (keyConfigReady_ == 0) {
        if (padWord == 0) keyConfigReady_ = 1;
        if (keyConfigCursor_ == PadPassEnd) {
            keys.WriteConfig();
            keyConfigCursor_ = 1;
            keyConfigMode_ = Choosing;
        }
        return;
    }
    // With only direction bits down this is 0, and nothing is assigned.
    const int candidate = LowestButtonBit(padWord);
    if (candidate == 0) return;
    AssignSlot(keys.padMask, FirstPadSlot, candidate);
}

// A value already given to an earlier slot of the pass is refused.
void Scene_Title::AssignSlot(SlotValues& slots, int firstSlot, int value) {
    // Only slots already filled in this pass are checked; later slots may still hold the same
    // value from before, until the pass reaches them.
    for (int slot = firstSlot; slot < keyConfigCursor_; ++slot) {
        if (slots[slot] == value) {
            // A held duplicate keeps ready at 1, so this runs every frame; checking IsPlaying
            // keeps the sound from restarting each frame.
            if (!kit().IsPlaying(noSound_)) kit().PlaySound(noSound_, false);
            return;
        }
    }
    StoreSlot(slots, value);
}

// Fills the slot under the cursor and waits for every key or button to be let go.
void Scene_Title::StoreSlot(SlotValues& slots, int value) {
    // Advancing past the last slot leaves the cursor at the pass's End value, which UpdateKeyPass
    // and UpdatePadPass take as the pass being done.
    slots[keyConfigCursor_] = value;
    ++keyConfigCursor_;
    keyConfigReady_ = 0;
    kit().PlaySound(yesSound_, false);
}

// A code with no name (only a hand-edited keyconfig.dat has one) shows as its
// number, so the slot stays visible and can be fixed on this screen.
std::string Scene_Title::KeyText(int code) const {
    return keyNames_->KeyName(code).value_or(std::to_string(code));
}

std::string Scene_Title::PadText(int mask) const {
    return keyNames_->PadName(mask).value_or(std::to_string(mask));
}

void Scene_Title::DrawKeyConfig() {
    kit().DrawImage(40, 200, menuCells_[4], true);
    if (keyConfigMode_ == Choosing) {
        DrawChoosingView();
    } else {
        DrawPassView();
    }
}

void Scene_Title::DrawSlotLabels(int firstSlot, int lastSlot) {
    // Rows count from firstSlot, so the pad list (slots 4 to 9) starts on the top row as the
    // keyboard list does.
    for (int slot = firstSlot; slot <= lastSlot; ++slot) {
        kit().DrawText(LabelX, RowY(slot - firstSlot), textColor_, SlotLabel(slot));
    }
}

void Scene_Title::DrawChoosingView() {
    const KeyPadIn& keys = KeyPadIn::GetInstance();
    // In the choosing view the cursor is 0 or 1 and picks which mapping is listed.
    if (keyConfigCursor_ == 0) {
        kit().DrawText(50, 250, textColor_, Text(TextId::KeyboardHeading));
        DrawSlotLabels(FirstKeySlot, KeyPassEnd - 1);
        for (int slot = FirstKeySlot; slot < KeyPassEnd; ++slot) {
            kit().DrawFormat(ValueX, RowY(slot), textColor_, "%s", KeyText(keys.keyCode[slot]).c_str());
        }
        // Pause and Enter are not part of the keyboard pass; they are drawn in fixedColor_ as the
        // two rows after slot 8.
        kit().DrawText(LabelX, 460, fixedColor_, SlotLabel(static_cast<int>(ButtonId::Pause)));
        kit().DrawText(ValueX, 460, fixedColor_, "Escape");
        kit().DrawText(LabelX, 480, fixedColor_, SlotLabel(static_cast<int>(ButtonId::Enter)));
        kit().DrawText(ValueX, 480, fixedColor_, "Enter");
    } else {
        kit().DrawText(50, 250, textColor_, Text(TextId::PadHeading));
        DrawSlotLabels(FirstPadSlot, PadPassEnd - 1);
        for (int slot = FirstPadSlot; slot < PadPassEnd; ++slot) {
            kit().DrawFormat(ValueX, RowY(slot - FirstPadSlot), textColor_, "%s",
                             PadText(keys.padMask[slot]).c_str());
        }
    }
    kit().DrawText(50, 510, textColor_, Text(TextId::KeyConfigSwitchHelp));
    kit().DrawText(50, 530, textColor_, Text(TextId::KeyConfigKeysHelp));
    kit().DrawText(50, 550, textColor_, Text(TextId::KeyConfigFixedHelp));
    kit().DrawText(50, 570, textColor_, Text(TextId::KeyConfigPadHelp));
}

void Scene_Title::DrawPassView() {
    const KeyPadIn& keys = KeyPadIn::GetInstance();
    const bool keyboard = keyConfigMode_ == AssignKeys;
    const int first = keyboard ? FirstKeySlot : FirstPadSlot;
    const int end = keyboard ? KeyPassEnd : PadPassEnd;
    kit().DrawText(50, 250, textColor_,
                   Text(keyboard ? TextId::KeyboardAssigning : TextId::PadAssigning));
    DrawSlotLabels(first, end - 1);
    // Only slots already filled show a value; the others show just their labels.
    for (int slot = first; slot < keyConfigCursor_ && slot < end; ++slot) {
        const std::string name = keyboard ? KeyText(keys.keyCode[slot]) : PadText(keys.padMask[slot]);
        kit().DrawFormat(ValueX, RowY(slot - first), textColor_, "%s", name.c_str());
    }
    // Past the last slot the mark blinks on the empty row below it until the
    // pass is written.
    if (frameCounter_ < BlinkPeriod / 2) {
        // The row of the next slot: in the keyboard pass, a cursor at slot 3 puts the mark at y
        // 340.
        kit().DrawText(ValueX, RowY(keyConfigCursor_ - first), textColor_, "_");
    }
    if (keyboard) {
        kit().DrawText(50, 510, textColor_, Text(TextId::AssignKeysHelp));
        kit().DrawText(50, 530, textColor_, Text(TextId::AssignKeysFixed));
    } else {
        kit().DrawText(50, 510, textColor_, Text(TextId::AssignButtonsHelp));
        kit().DrawText(50, 530, textColor_, Text(TextId::AssignButtonsShortcuts));
    }
    kit().DrawText(50, 550, textColor_, Text(TextId::AssignAbandonHelp));
}
