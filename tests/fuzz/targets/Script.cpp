// A conversation script of any bytes, played to its end with the page-turn
// button pressed now and then, and drawn every frame.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "input/KeyPadIn.h"
#include "player/Player.h"
#include "support/FreshGame.h"
#include "talk/Conversation.h"

namespace {

constexpr std::size_t MaxInput = 4096;
constexpr const char* Path = "data/cnv/script.dat";

// No line of a script holds a talk longer than this: a page revealed at the
// slowest pace with no skip, its fade, or an event effect, with room to spare.
constexpr long FramesPerLine = 1000;

// The first byte sets the runner's options; the rest is the script.
struct Options {
    int framesPerChar;
    bool fadeOutPages;
    bool typingSound;
    bool allowSkip;
    int pressEvery;
};

Options Decode(std::uint8_t byte) {
    return {(byte & 7) + 1, (byte & 8) != 0, (byte & 16) != 0, (byte & 32) != 0, (byte & 64) != 0 ? 2 : 5};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EnterScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > MaxInput) return 0;
    ClearScratchFolder();
    StartFreshGame();
    const Options options = Decode(data[0]);
    const std::string_view script = AsBytes(data + 1, size - 1);
    WriteInput(Path, script);

    Player player;
    Conversation conversation;
    conversation.StartFile(Path, options.typingSound, true, options.allowSkip, true, options.framesPerChar,
                           false, options.fadeOutPages);
    auto& jump = KeyPadIn::GetInstance().holdFrames[static_cast<std::size_t>(ButtonId::Jump)];
    const long limit = FramesPerLine * static_cast<long>(script.size() + 2);
    long frame = 0;
    for (bool running = true; running; ++frame) {
        Check(frame < limit, "a script runs to its end");
        jump = frame % options.pressEvery == 0 ? 1 : 0;
        kit().ClearScreen();
        running = conversation.Update(player);
        // Above and below the middle of the screen the box sits differently.
        conversation.Draw(370, frame % 2 == 0 ? 120 : 420);
    }
    conversation.Release();
    return 0;
}
