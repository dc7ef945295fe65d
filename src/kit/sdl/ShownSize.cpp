/*
 * Reports the window's real size on X11 by asking the X server for its geometry; on any other
 * window system, or when that asks fails, it falls back to SDL's own pixel size.
 */
#include "kit/sdl/ShownSize.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

SDL_Point ShownSize(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        Window root = 0;
        int x = 0;
        int y = 0;
        unsigned int width = 0;
        unsigned int height = 0;
        unsigned int border = 0;
        unsigned int depth = 0;
        // A zero status means the server gave no geometry, so the size SDL keeps is used instead.
        if (XGetGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &width,
                         &height, &border, &depth) != 0) {
            return {static_cast<int>(width), static_cast<int>(height)};
        }
    }
    SDL_Point size{};
    SDL_GetWindowSizeInPixels(window, &size.x, &size.y);
    return size;
}
