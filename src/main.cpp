#include <memory>

#include "app/GameLoop.h"
#include "kit/Kit.h"
#include "kit/PlaceFinder.h"
#include "kit/Places.h"
#include "kit/sdl/SdlKit.h"

int main() {
    const Places places = FindPlaces(ThisProcessInputs());
    SetPlaces(places.dataFolder, places.saveFolder);
    InstallKit(std::make_unique<SdlKit>());
    return RunGame();
}
