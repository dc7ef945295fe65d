#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "input/KeyPadIn.h"
#include "kit/Sjis.h"
#include "support/GameTest.h"

// Buttons held from frame to frame as the input layer counts them: a button
// is "pressed" only in the first frame it is down.
class HeldButtons {
public:
    void Down(ButtonId button) { down_[Index(button)] = true; }
    void Up(ButtonId button) { down_[Index(button)] = false; }
    // Advances the hold counters by one frame.
    void Count() {
        auto& hold = KeyPadIn::GetInstance().holdFrames;
        for (std::size_t i = 0; i < hold.size(); ++i) hold[i] = down_[i] ? hold[i] + 1 : 0;
    }

private:
    static std::size_t Index(ButtonId button) { return static_cast<std::size_t>(button); }
    std::array<bool, ButtonCount> down_{};
};

// A script file as the tools write it: Shift_JIS lines with CR LF ends.
inline std::string Script(std::initializer_list<std::string_view> utf8Lines) {
    std::string bytes;
    for (const std::string_view line : utf8Lines) {
        bytes += Utf8ToSjis(line);
        bytes += "\r\n";
    }
    return bytes;
}
