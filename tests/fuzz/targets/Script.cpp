// A conversation script of any bytes, played to its end with the page-turn
// button pressed now and then, and drawn every frame.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "player/Player.h"
#include "support/FreshGame.h"
#include "support/PlayScript.h"
#include "talk/Conversation.h"

namespace {

constexpr std::size_t MaxInput = 4096;
constexpr const char* Path = "data/cnv/script.dat";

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
    const long limit = FrameLimitFor(static_cast<long>(script.size()));
    Check(PlayToEnd(conversation, player, options.pressEvery, limit) > 0, "a script runs to its end");
    conversation.Release();
    return 0;
}
