#pragma once

#include <array>
#include <cstdint>

#include "input/ButtonId.h"
#include "state/Singleton.h"

// The keyboard and pad 1 as eleven logical buttons with hold counters, and
// the key mapping with its file keyconfig.dat.
class KeyPadIn : public Singleton<KeyPadIn> {
public:
    static constexpr const char* ConfigPath = "keyconfig.dat";
    // The two keys no configuration changes: pause and cancel, and decide.
    static constexpr int EscapeKey = 1;
    static constexpr int EnterKey = 28;

    std::array<std::int32_t, ButtonCount> keyCode{};
    std::array<std::int32_t, ButtonCount> padMask{};
    // 0 while up, else the frames held counting this one; 1 means pressed now.
    std::array<std::int32_t, ButtonCount> holdFrames{};

    void UpdateInput();
    void SetDefaults();
    void WriteConfig();

    int Hold(ButtonId button) const { return holdFrames[static_cast<int>(button)]; }
    bool Pressed(ButtonId button) const { return Hold(button) == 1; }

    // Reloads the mapping from the file as at start-up (tests and the fuzzer
    // use it to get a fresh instance's state).
    void Reset();

private:
    friend class Singleton<KeyPadIn>;
    KeyPadIn();
    void LoadConfig();
};
