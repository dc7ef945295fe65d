#pragma once

#include <string>

class Player;

// Plays conversation scripts in the message box. One runner is reused for
// every talk of a stage.
class Conversation {
public:
    Conversation();
    ~Conversation();
    Conversation(const Conversation&) = delete;
    Conversation& operator=(const Conversation&) = delete;

    int kind = 0;
    int file = 0;

    void Start(int kind);
    void StartFile(const std::string& path, bool typingSound, bool showBox, bool allowSkip,
                   bool showPrompt, int framesPerChar, bool blackText, bool fadeOutPages);
    // False once the conversation has ended (or never started).
    bool Update(Player& player);
    // x, y: where the box goes (the top-left of the player's sprite on screen).
    void Draw(double x, double y);
    void Release();
};
