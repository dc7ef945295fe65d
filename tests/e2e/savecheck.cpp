// Loads savedata.dat of the current folder the way "continue" does and prints
// what it holds; with --keys, loads keyconfig.dat the way start-up does and
// says whether it holds the default keys. Exits 0 when the game would accept
// the file, 1 otherwise, with the message the player would have seen.
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

#include "input/KeyPadIn.h"
#include "kit/headless/HeadlessKit.h"
#include "state/Save.h"

namespace {

int Refused(const HeadlessKit& headless) {
    for (const MessageRecord& message : headless.messages()) {
        std::fprintf(stderr, "refused: %s (%s)\n", message.text.c_str(), message.caption.c_str());
    }
    return 1;
}

int CheckSave(const HeadlessKit& headless) {
    Save& save = Save::GetInstance();
    if (!save.Load(1)) return Refused(headless);
    std::printf("progress=%d stage=%d areaRow=%d areaColumn=%d blessingCount=%d\n", save.progress,
                save.stage, save.areaRow, save.areaColumn, save.blessingCount);
    return 0;
}

// A missing file also gives the defaults, so it is refused here.
int CheckKeys(const HeadlessKit& headless) {
    if (std::FILE* file = std::fopen(KeyPadIn::ConfigPath, "rb")) {
        std::fclose(file);
    } else {
        std::fprintf(stderr, "refused: no %s\n", KeyPadIn::ConfigPath);
        return 1;
    }
    KeyPadIn& keys = KeyPadIn::GetInstance();
    if (!headless.messages().empty()) return Refused(headless);
    const auto loadedKeys = keys.keyCode;
    const auto loadedPads = keys.padMask;
    keys.SetDefaults();
    const bool defaults = loadedKeys == keys.keyCode && loadedPads == keys.padMask;
    std::printf("keys=%s\n", defaults ? "default" : "changed");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    auto backend = std::make_unique<HeadlessKit>();
    const HeadlessKit& headless = *backend;
    InstallKit(std::move(backend));
    const bool keys = argc == 2 && std::strcmp(argv[1], "--keys") == 0;
    return keys ? CheckKeys(headless) : CheckSave(headless);
}
