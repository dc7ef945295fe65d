#pragma once

#include <array>
#include <memory>
#include <string>

#include "kit/Kit.h"
#include "talk/EventEffect.h"

class Player;

enum class ConversationState : int {
    ReadCommand = 0,
    ReadPage = 1,
    Reveal = 2,
    WaitKey = 3,
    RunEffect = 4,
    ReadProgress = 5,
    FadeOut = 6,
};

// Plays conversation scripts in the message box. One runner is reused for
// every talk of a stage.
class Conversation {
public:
    // A script line holds at most LineSize - 1 bytes of Shift_JIS text.
    static constexpr int LineSize = 50;
    static constexpr int FadeFrames = 60;

    Conversation();
    ~Conversation();
    Conversation(const Conversation&) = delete;
    Conversation& operator=(const Conversation&) = delete;

    int kind = 0;
    // The page's lines as read (Shift_JIS, NUL-terminated); the first also
    // takes each command line.
    std::array<std::array<char, LineSize>, 3> lines{};
    int file = 0;
    ConversationState state = ConversationState::ReadCommand;
    std::array<int, 3> revealed{};  // frames, per line
    Color textColour = 0;
    int waitCounter = 0;
    bool typingSound = true;
    bool showBox = true;
    bool allowSkip = true;
    bool showPrompt = true;
    int framesPerChar = 4;
    bool fadeOutPages = false;
    int boxImage = 0;  // 0: not loaded
    int voice = 0;     // 0: not loaded
    std::unique_ptr<EventEffect> effect;

    void Start(int kind);
    void StartFile(const std::string& path, bool typingSound, bool showBox, bool allowSkip,
                   bool showPrompt, int framesPerChar, bool blackText, bool fadeOutPages);
    // False once the conversation has ended (or never started).
    bool Update(Player& player);
    // x, y: where the box goes (the top-left of the player's sprite on screen).
    void Draw(double x, double y);
    void Release();

private:
    void OpenScript(const std::string& path);
    void ReadCommandLine();
    void ReadPageLines();
    void RevealStep();
    void ReadProgressLine(Player& player);
    void EndPage();
    bool LineComplete(int line) const;
    void PlayVoice() const;
    void DrawText(int top) const;
};
