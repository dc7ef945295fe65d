#include "kit/sdl/ShownSize.h"

// A page's canvas is the size SDL gave it; there is no window system to refuse one.
SDL_Point ShownSize(SDL_Window* window) {
    SDL_Point size{};
    SDL_GetWindowSizeInPixels(window, &size.x, &size.y);
    return size;
}
