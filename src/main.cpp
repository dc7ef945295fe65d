#include <memory>

#include "app/GameLoop.h"
#include "kit/Kit.h"
#include "kit/sdl/SdlKit.h"

int main() {
    InstallKit(std::make_unique<SdlKit>());
    return RunGame();
}
