#include "kit/sdl/VisibleVideo.h"

#include <SDL.h>
#include <strings.h>

namespace {

bool Unseen(const char* driver) {
    return strcasecmp(driver, "offscreen") == 0 || strcasecmp(driver, "dummy") == 0;
}

bool AskedFor(const char* driver) {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked != nullptr && strcasecmp(asked, driver) == 0;
}

}  // namespace

bool StartVisibleVideo(std::uint32_t flags) {
    const Uint32 wanted = flags | SDL_INIT_VIDEO;
    if (SDL_InitSubSystem(wanted) != 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && (!Unseen(driver) || AskedFor(driver))) return true;
    SDL_QuitSubSystem(wanted);
    return false;
}
