#pragma once

#include <SDL_video.h>

// The size the window system really gave the window. SDL keeps the size it
// asked for: with no window manager to grant fullscreen, the window stays as
// it was while SDL believes it covers the screen.
SDL_Point ShownSize(SDL_Window* window);
