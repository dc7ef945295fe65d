// Continuing beside any finds.dat: the save always loads, untouched and with
// no message; the finds read are written back as they were read.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "state/Finds.h"
#include "state/FindsFile.h"
#include "state/Save.h"
#include "support/FreshGame.h"

namespace {

constexpr std::size_t MaxInput = 1024;

std::string AsString(const std::vector<unsigned char>& bytes) { return {bytes.begin(), bytes.end()}; }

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
    Finds& finds = Finds::GetInstance();
    save.progress = 7;
    // A known save, progress 7, is written and its bytes are kept as the reference for the
    // write-back check.
    save.Write();
    const std::string savedBytes = ReadBack(Save::Path);
    WriteInput(Finds::Path, AsBytes(data, size));
    finds.TakeShard(1, 0, 0, 0);  // what an earlier game left in memory
    // Zeroed so the next check shows that Load took progress from the file.
    save.progress = 0;

    Check(save.Load(1), "the save loads whatever lies beside it");
    Check(save.progress == 7 && headless.messages().empty(), "the save is read as written, quietly");
    // What Load left in Finds becomes the reference for the file written next and for the reload.
    const std::string read = AsString(finds_file::Encode(finds));
    // Writing the save also writes finds.dat, which the next checks read.
    save.Write();
    Check(ReadBack(Save::Path) == savedBytes, "the save is written back the same");
    Check(ReadBack(Finds::Path) == read, "the finds are written as they stand");
    // Emptied so the reload has to rebuild the finds from the file just written.
    finds.Clear();
    Check(save.Load(1) && AsString(finds_file::Encode(finds)) == read, "written finds read back the same");
    Check(headless.messages().empty(), "no message on the round trip");
    return 0;
}
