// Continuing from any savedata.dat: refused with a message, or accepted and
// written back byte for byte.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "state/Save.h"
#include "support/FreshGame.h"

namespace {

// Inputs up to 64 bytes, four times a save's length, so files with bytes after the record are
// tried too.
constexpr std::size_t MaxInput = 64;
constexpr std::size_t FileSize = 16;

struct Fields {
    std::int32_t progress, stage, areaRow, areaColumn, blessingCount;
    // Defaulted comparison, member by member, over the five fields.
    bool operator==(const Fields&) const = default;
};

// Copies the five compared fields out of the save singleton.
Fields Current(const Save& save) {
    return {save.progress, save.stage, save.areaRow, save.areaColumn, save.blessingCount};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EnterScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > MaxInput) return 0;
    ClearScratchFolder();
    HeadlessKit& headless = StartFreshGame();
    Save& save = Save::GetInstance();
    const std::string bytes(AsBytes(data, size));
    WriteInput(Save::Path, bytes);

    // Taken before Load so a refusal can be shown to leave every field as it was.
    const Fields before = Current(save);
    if (!save.Load(1)) {
        Check(headless.messages().size() == 1, "a refused save says why, once");
        Check(Current(save) == before, "a refused save changes nothing");
        return 0;
    }
    // Any accepted file is at least 16 bytes long.
    Check(size >= FileSize, "a short file is never accepted");
    Check(headless.messages().empty(), "an accepted save shows no message");
    Check(save.stage >= 0 && save.stage <= 255 && save.progress >= 0 && save.progress <= 255,
          "one-byte fields come back as bytes");

    const Fields loaded = Current(save);
    save.Write();
    // For example, an accepted 20-byte input must write back exactly its first 16 bytes, dropping
    // the last 4.
    Check(ReadBack(Save::Path) == bytes.substr(0, FileSize), "an accepted save writes back the same bytes");
    Check(save.Load(1) && Current(save) == loaded, "a written save loads again");
    Check(headless.messages().empty(), "no message on the round trip");
    return 0;
}
