// Loads savedata.dat of the current folder the way "continue" does and prints
// what it holds. Exits 0 when the game would accept the file, 1 otherwise,
// with the message the player would have seen.
#include <cstdio>
#include <memory>
#include <utility>

#include "kit/headless/HeadlessKit.h"
#include "state/Save.h"

int main() {
    auto backend = std::make_unique<HeadlessKit>();
    const HeadlessKit& headless = *backend;
    InstallKit(std::move(backend));

    Save& save = Save::GetInstance();
    if (!save.Load(1)) {
        for (const MessageRecord& message : headless.messages()) {
            std::fprintf(stderr, "refused: %s (%s)\n", message.text.c_str(),
                         message.caption.c_str());
        }
        return 1;
    }
    std::printf("progress=%d stage=%d areaRow=%d areaColumn=%d blessingCount=%d\n", save.progress,
                save.stage, save.areaRow, save.areaColumn, save.blessingCount);
    return 0;
}
