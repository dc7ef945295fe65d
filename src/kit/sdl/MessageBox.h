#pragma once

#include <SDL_video.h>

#include <string>

#include "kit/Kit.h"

// A modal box; `owner` may be null (before the window exists). A Yes/No box
// that cannot be shown answers No, which changes nothing.
MessageAnswer ShowMessageBox(SDL_Window* owner, const std::string& text,
                             const std::string& caption, MessageKind kind);
