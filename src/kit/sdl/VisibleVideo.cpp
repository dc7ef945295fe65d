#include "kit/sdl/VisibleVideo.h"

#include <SDL.h>
#include <strings.h>
#include <sys/stat.h>

#include <string>

namespace {

bool Unseen(const char* driver) {
    return strcasecmp(driver, "offscreen") == 0 || strcasecmp(driver, "dummy") == 0;
}

bool AskedFor(const char* driver) {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked != nullptr && strcasecmp(asked, driver) == 0;
}

// Wayland finds its socket in XDG_RUNTIME_DIR unless WAYLAND_DISPLAY is a
// full path.
bool WaylandUnreachable() {
    const char* socket = SDL_getenv("WAYLAND_DISPLAY");
    if (socket != nullptr && socket[0] == '/') return false;
    const char* folder = SDL_getenv("XDG_RUNTIME_DIR");
    struct stat info {};
    return folder == nullptr || stat(folder, &info) != 0 || !S_ISDIR(info.st_mode);
}

// Trying Wayland there only makes libwayland complain on standard error
// ("XDG_RUNTIME_DIR is invalid"), ahead of the game's own line when there is
// no display at all; SDL tries every other driver in its usual order. A
// driver the player names (SDL_VIDEODRIVER) is left alone.
void LeaveOutUnreachableWayland() {
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr || !WaylandUnreachable()) return;
    std::string others;
    bool wayland = false;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* driver = SDL_GetVideoDriver(i);
        if (strcasecmp(driver, "wayland") == 0) {
            wayland = true;
            continue;
        }
        if (!others.empty()) others += ',';
        others += driver;
    }
    if (wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, others.c_str());
}

}  // namespace

bool StartVisibleVideo(std::uint32_t flags) {
    LeaveOutUnreachableWayland();
    const Uint32 wanted = flags | SDL_INIT_VIDEO;
    if (SDL_InitSubSystem(wanted) != 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && (!Unseen(driver) || AskedFor(driver))) return true;
    SDL_QuitSubSystem(wanted);
    return false;
}
