/*
 * Turns the keyboard and pad into per-button hold counts each frame, and loads and saves the
 * player's mapping as a 60-byte little-endian file. The file holds nine key codes for Up through
 * ShortcutSide, then six pad masks for Jump through Pause. Reading and writing both walk the
 * entries in ConfigEntries' order. Fixed keys and pad directions are set before every load, so the
 * file only ever fills the fifteen configurable entries.
 */
#include "input/KeyPadIn.h"

#include <cstddef>
#include <limits>
#include <vector>

#include "kit/FileStore.h"
#include "kit/Kit.h"
#include "kit/LittleEndian.h"
#include "kit/Places.h"
#include "text/Texts.h"

namespace {

constexpr int ConfigurableKeys = 9;  // keyCode of Up .. ShortcutSide
constexpr int FirstConfigurablePad = static_cast<int>(ButtonId::Jump);
constexpr int ConfigurablePads = 6;  // padMask of Jump .. Pause
constexpr std::size_t ConfigValues = ConfigurableKeys + ConfigurablePads;
constexpr std::size_t ValueBytes = 4;
constexpr std::size_t ConfigBytes = ConfigValues * ValueBytes;

constexpr std::array<std::int32_t, ConfigurableKeys> DefaultKeys{200, 208, 203, 205, 44,
                                                                  45,  30,  31,  32};
// Jump, Ability and Pause get pad buttons; the three shortcuts get mask 0, which no pad state can
// match.
constexpr std::array<std::int32_t, ConfigurablePads> DefaultPads{PadButton(1), PadButton(2), 0, 0,
                                                                  0,            PadButton(10)};

int Index(ButtonId button) { return static_cast<int>(button); }

// The fifteen configurable entries in file order.
std::array<std::int32_t*, ConfigValues> ConfigEntries(KeyPadIn& input) {
    std::array<std::int32_t*, ConfigValues> entries{};
    for (int i = 0; i < ConfigurableKeys; ++i) entries[i] = &input.keyCode[i];
    for (int i = 0; i < ConfigurablePads; ++i) {
        entries[ConfigurableKeys + i] = &input.padMask[FirstConfigurablePad + i];
    }
    return entries;
}

}  // namespace

KeyPadIn::KeyPadIn() { LoadConfig(); }

void KeyPadIn::Reset() { LoadConfig(); }

void KeyPadIn::UpdateInput() {
    const int pad = kit().PadState();
    for (int button = 0; button < ButtonCount; ++button) {
        // Down if the key reads 1 or any bit of the button's mask is set in the pad state.
        const bool down = kit().CheckKey(keyCode[button]) == 1 || (pad & padMask[button]) != 0;
        std::int32_t& hold = holdFrames[button];
        // Stops at the top instead of overflowing: still held, never pressed again.
        if (!down) {
            hold = 0;
        } else if (hold < std::numeric_limits<std::int32_t>::max()) {
            ++hold;
        }
    }
}

void KeyPadIn::SetDefaults() {
    for (int i = 0; i < ConfigurableKeys; ++i) keyCode[i] = DefaultKeys[i];
    for (int i = 0; i < ConfigurablePads; ++i) padMask[FirstConfigurablePad + i] = DefaultPads[i];
}

void KeyPadIn::WriteConfig() {
    std::vector<unsigned char> bytes;
    for (const std::int32_t* entry : ConfigEntries(*this)) {
        // The cast to unsigned keeps a negative value's bit pattern, written low byte first.
        AppendLittleEndian(bytes, static_cast<std::uint32_t>(*entry), ValueBytes);
    }
    // A failed write keeps the mapping in memory and only shows an error.
    if (!WriteWholeFile(SavePath(ConfigPath), bytes.data(), bytes.size())) {
        kit().ShowMessage(Text(TextId::KeyConfigWriteFailed), Text(TextId::ErrorCaption),
                          MessageKind::Error);
    }
}

void KeyPadIn::LoadConfig() {
    // These six entries are never in the file, so they are set here on every load and Reset.
    keyCode[Index(ButtonId::Pause)] = EscapeKey;
    keyCode[Index(ButtonId::Enter)] = EnterKey;
    padMask[Index(ButtonId::Up)] = PadUp;
    padMask[Index(ButtonId::Down)] = PadDown;
    padMask[Index(ButtonId::Left)] = PadLeft;
    padMask[Index(ButtonId::Right)] = PadRight;
    padMask[Index(ButtonId::Enter)] = 0;
    // Cleared so that a Reset does not leave any button counting as held.
    holdFrames.fill(0);

    const FileHead file = ReadFileHead(SavePath(ConfigPath), ConfigBytes);
    // Any status other than Read falls back to the defaults, with no message and no rewrite.
    if (file.status != FileHead::Status::Read) {
        SetDefaults();
        return;
    }
    // A short file is reported, then overwritten with the defaults.
    if (file.bytes.size() < ConfigBytes) {
        kit().ShowMessage(Text(TextId::KeyConfigInvalid), Text(TextId::ErrorCaption),
                          MessageKind::Error);
        SetDefaults();
        WriteConfig();
        return;
    }
    // Any integers are taken as they are: the mapping is the player's own.
    std::size_t offset = 0;
    // Entry k comes from bytes 4k to 4k+3; for example, Jump's pad mask is entry 9, at offset 36.
    for (std::int32_t* entry : ConfigEntries(*this)) {
        *entry = static_cast<std::int32_t>(ReadLittleEndian(file.bytes.data() + offset, ValueBytes));
        offset += ValueBytes;
    }
}
