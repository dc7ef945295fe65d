/*
 * Plays a conversation script one step per Update call, as a state machine over an open data file.
 * Start picks the script by kind and the save's progress, while StartFile takes a path with its
 * own display options. Both clear the reveal counts, and OpenScript sets the state to read a
 * command. Each command leads to one of four things: reading a three-line page and revealing it
 * character by character with a voice tick, running an effect until it ends, or setting the
 * progress. After a page's reveal, a page-turn key ends the page, optionally after a fade. Update
 * returns false once no file is open or the script ends between commands.
 */
#include "talk/Conversation.h"

#include <algorithm>

#include "input/KeyPadIn.h"
#include "kit/DataFile.h"
#include "kit/Places.h"
#include "player/Player.h"
#include "state/Save.h"
#include "talk/ConversationScript.h"
#include "talk/Reveal.h"

namespace {

constexpr const char* BoxImagePath = "img/messagebox.png";
// Scripts played by file name (the ending's) speak with the villagers' voice.
constexpr const char* FileVoicePath = "se/cnv.wav";
constexpr int DefaultFramesPerChar = 4;
constexpr int MaxCharges = 4;

bool PageTurnPressed() {
    const KeyPadIn& keys = KeyPadIn::GetInstance();
    return keys.Pressed(ButtonId::Jump) || keys.Pressed(ButtonId::Up) || keys.Pressed(ButtonId::Enter);
}

}  // namespace

// Start leaves the text colour as it is; only StartFile sets it.
Conversation::Conversation() : textColour(kit().GetColor(255, 255, 255)) {}

Conversation::~Conversation() { Release(); }

void Conversation::Start(int newKind) {
    kind = newKind;
    revealed = {};
    // The box picture is loaded once and kept across conversations until Release.
    if (boxImage == 0) boxImage = kit().LoadImage(DataPath(BoxImagePath));
    // The voice belongs to the kind, so the previous one is freed and the new one loaded on each
    // Start.
    if (voice != 0) kit().DeleteSound(voice);
    voice = kit().LoadSound(conversation_script::VoicePath(kind));
    // Start restores the display options StartFile may change, except the text colour and the page
    // fade.
    typingSound = showBox = allowSkip = showPrompt = true;
    framesPerChar = DefaultFramesPerChar;
    OpenScript(conversation_script::ScriptPath(kind, Save::GetInstance().progress));
}

void Conversation::StartFile(const std::string& path, bool newTypingSound, bool newShowBox,
                             bool newAllowSkip, bool newShowPrompt, int newFramesPerChar,
                             bool blackText, bool newFadeOutPages) {
    revealed = {};
    OpenScript(path);
    if (boxImage == 0) boxImage = kit().LoadImage(DataPath(BoxImagePath));
    // Loaded only when no voice is held; one left from an earlier Start is reused.
    if (voice == 0) voice = kit().LoadSound(DataPath(FileVoicePath));
    typingSound = newTypingSound;
    showBox = newShowBox;
    allowSkip = newAllowSkip;
    showPrompt = newShowPrompt;
    // The reveal divides by it.
    framesPerChar = std::max(1, newFramesPerChar);
    fadeOutPages = newFadeOutPages;
    textColour = blackText ? kit().GetColor(0, 0, 0) : kit().GetColor(255, 255, 255);
}

void Conversation::Release() {
    CloseDataFile(file);
    // Zeroed after freeing so that Start and StartFile see nothing held and load afresh.
    file = 0;
    kit().DeleteImage(boxImage);
    kit().DeleteSound(voice);
    boxImage = 0;
    voice = 0;
}

// A script starts at its first command even if the last one was cut short
// (released before it ended), and the file of such a one is closed.
void Conversation::OpenScript(const std::string& path) {
    CloseDataFile(file);
    file = OpenDataFile(path);
    state = ConversationState::ReadCommand;
    waitCounter = 0;
    // Dropping the effect keeps one from the old script from running in the new one.
    effect.reset();
}

bool Conversation::Update(Player& player) {
    if (file == 0) return false;
    switch (state) {
        case ConversationState::ReadCommand:
            // The end is checked only between commands; once it is reached, every later call
            // returns false here.
            if (DataFileAtEnd(file)) return false;
            ReadCommandLine();
            break;
        case ConversationState::ReadPage:
            ReadPageLines();
            break;
        case ConversationState::Reveal:
            RevealStep();
            break;
        case ConversationState::WaitKey:
            // A press either ends the page at once or first runs the fade, counted in FadeOut.
            if (!PageTurnPressed()) break;
            if (fadeOutPages) {
                state = ConversationState::FadeOut;
            } else {
                EndPage();
            }
            break;
        case ConversationState::RunEffect:
            // ReadCommandLine creates the effect before entering this state, so it is present
            // here.
            if (!effect->Update()) {
                effect.reset();
                state = ConversationState::ReadCommand;
            }
            break;
        case ConversationState::ReadProgress:
            ReadProgressLine(player);
            break;
        case ConversationState::FadeOut:
            // With FadeFrames at N, the page ends on the (N+1)th call.
            if (++waitCounter > FadeFrames) {
                waitCounter = 0;
                EndPage();
            }
            break;
    }
    return true;
}

// A line that is not a known command (or not a number at all) costs its frame
// and is skipped.
void Conversation::ReadCommandLine() {
    // The first page line serves as scratch space; the page read that follows overwrites it.
    ReadDataLine(file, lines[0].data(), LineSize);
    // An empty result compares unequal to every code, so a line without a leading number is
    // skipped.
    const auto code = conversation_script::LeadingInt(lines[0].data());
    if (code == conversation_script::ShowPage) {
        state = ConversationState::ReadPage;
    } else if (code == conversation_script::RunEffect) {
        effect = std::make_unique<EventEffect>();
        state = ConversationState::RunEffect;
    } else if (code == conversation_script::SetProgress) {
        state = ConversationState::ReadProgress;
    }
}

// A script that ends inside a page leaves the missing lines empty.
void Conversation::ReadPageLines() {
    for (auto& line : lines) {
        line[0] = '\0';
        if (!DataFileAtEnd(file)) ReadDataLine(file, line.data(), LineSize);
    }
    state = ConversationState::Reveal;
}

void Conversation::RevealStep() {
    int pending = 0;
    while (pending < 3 && LineComplete(pending)) ++pending;
    if (pending < 3) {
        int& frames = revealed[static_cast<std::size_t>(pending)];
        // The voice sounds on a line's first frame and every framesPerChar frames after; at 4,
        // frames 0, 4 and 8 sound.
        if (frames % framesPerChar == 0 && typingSound) PlayVoice();
        ++frames;
    } else {
        state = ConversationState::WaitKey;
    }

    // A press during the reveal completes all three lines at once and plays one tick, even when
    // typing sound is off.
    if (allowSkip && PageTurnPressed()) {
        for (int line = 0; line < 3; ++line) {
            while (!LineComplete(line)) ++revealed[line];
        }
        PlayVoice();
        state = ConversationState::WaitKey;
    }
}

// A line that does not begin with a number leaves the progress as it was.
void Conversation::ReadProgressLine(Player& player) {
    ReadDataLine(file, lines[0].data(), LineSize);
    if (const auto value = conversation_script::LeadingInt(lines[0].data())) {
        Save& save = Save::GetInstance();
        save.progress = *value;
        // Charges follow the new progress, at half of it and at most four: progress 5 gives 2, and
        // progress 12 gives 4.
        player.charges = std::min(save.progress / 2, MaxCharges);
    }
    state = ConversationState::ReadCommand;
}

void Conversation::EndPage() {
    // Clearing the counts lets the next page reveal from its first character.
    revealed = {};
    state = ConversationState::ReadCommand;
}

bool Conversation::LineComplete(int line) const {
    return reveal::Complete(lines[static_cast<std::size_t>(line)], revealed[static_cast<std::size_t>(line)],
                            framesPerChar);
}

void Conversation::PlayVoice() const { kit().PlaySound(voice, false); }
