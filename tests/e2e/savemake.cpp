// Writes savedata.dat in the current folder the way the game does, holding
// the fields given: savemake PROGRESS STAGE AREA_ROW AREA_COLUMN BLESSINGS.
// Exits 1 when the arguments are not five numbers or the file cannot be written.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "kit/headless/HeadlessKit.h"
#include "state/Save.h"

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fputs("usage: savemake PROGRESS STAGE AREA_ROW AREA_COLUMN BLESSINGS\n", stderr);
        return 1;
    }
    auto backend = std::make_unique<HeadlessKit>();
    const HeadlessKit& headless = *backend;
    InstallKit(std::move(backend));
    Save& save = Save::GetInstance();
    save.progress = std::atoi(argv[1]);
    save.stage = std::atoi(argv[2]);
    save.areaRow = std::atoi(argv[3]);
    save.areaColumn = std::atoi(argv[4]);
    save.blessingCount = std::atoi(argv[5]);
    save.Write();
    return headless.messages().empty() ? 0 : 1;
}
