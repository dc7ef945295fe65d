/*
 * Drives a conversation frame by frame by writing the jump button's hold count straight into
 * KeyPadIn, with no input update, then clearing, updating and drawing as the stage does.
 */
#include "support/PlayScript.h"

#include "input/KeyPadIn.h"
#include "kit/Kit.h"
#include "talk/Conversation.h"

namespace {

constexpr long FramesPerLine = 1000;

}  // namespace

long PlayToEnd(Conversation& conversation, Player& player, int pressEvery, long limit) {
    auto& jump = KeyPadIn::GetInstance().holdFrames[static_cast<std::size_t>(ButtonId::Jump)];
    for (long frame = 0; frame < limit; ++frame) {
        // With pressEvery 3, the hold count is 1 on frames 0, 3, 6 and so on, and 0 on every other
        // frame.
        jump = frame % pressEvery == 0 ? 1 : 0;
        kit().ClearScreen();
        const bool running = conversation.Update(player);
        // Above and below the middle of the screen the box sits differently.
        conversation.Draw(370, frame % 2 == 0 ? 120 : 420);
        // frame + 1 counts the frame that ended the conversation: ending on frame 0 returns 1.
        if (!running) return frame + 1;
    }
    return -1;
}

// 1000 frames for each byte plus two spare: a 10-byte script gets 12000 frames.
long FrameLimitFor(long bytes) { return FramesPerLine * (bytes + 2); }
