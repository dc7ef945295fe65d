// Starting the input with any keyconfig.dat, then a frame of input over the
// mapping it gave.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "input/KeyPadIn.h"
#include "support/FreshGame.h"

namespace {

constexpr std::size_t MaxInput = 128;
constexpr std::size_t FileSize = 60;

std::string ConfigBytes(KeyPadIn& input) {
    input.WriteConfig();
    return ReadBack(KeyPadIn::ConfigPath);
}

// Every key the file could name is held down, and the pad word is the file's
// first four bytes: the mapping meets the devices in every way at once.
void OneFrame(HeadlessKit& headless, KeyPadIn& input, const std::string& bytes) {
    for (int code = 0; code < 256; ++code) headless.SetKey(code, true);
    int pad = 0;
    for (std::size_t i = 0; i < 4 && i < bytes.size(); ++i) {
        pad |= static_cast<int>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    }
    headless.SetPad(pad);
    input.UpdateInput();
    for (const std::int32_t hold : input.holdFrames) Check(hold == 0 || hold == 1, "one frame counts once");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EnterScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > MaxInput) return 0;
    ClearScratchFolder();
    const std::string bytes(AsBytes(data, size));
    WriteInput(KeyPadIn::ConfigPath, bytes);

    HeadlessKit& headless = StartFreshGame();
    KeyPadIn& input = KeyPadIn::GetInstance();
    if (size < FileSize) {
        Check(headless.messages().size() == 1, "a short file is reported once");
        Check(ReadBack(KeyPadIn::ConfigPath).size() == FileSize, "a short file is rewritten whole");
    } else {
        Check(headless.messages().empty(), "a whole file is taken silently");
        Check(ReadBack(KeyPadIn::ConfigPath) == bytes, "a whole file is left as it was");
        Check(ConfigBytes(input) == bytes.substr(0, FileSize), "the mapping writes back the same bytes");
    }
    Check(input.keyCode[9] == 1 && input.keyCode[10] == 28 && input.padMask[10] == 0,
          "Pause and Enter keep their fixed keys");
    OneFrame(headless, input, bytes);
    return 0;
}
