#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kit/Kit.h"
#include "kit/sdl/SdlPtr.h"

// The game window and its renderer. The picture is always 800 x 600; the
// window may be resized or maximised and the picture is scaled to fit with its
// aspect kept, black bars filling the rest.
class Screen {
public:
    static constexpr int Width = 800;
    static constexpr int Height = 600;

    // Nothing when SDL cannot make a window or a renderer.
    static std::unique_ptr<Screen> Open(const std::string& caption);

    SDL_Window* window() const { return window_.get(); }
    SDL_Renderer* renderer() const { return renderer_.get(); }
    std::string RendererName() const;

    void SetCaption(const std::string& caption);
    // A missing or unreadable icon leaves the default one.
    void SetIcon(const std::string& path);
    void Clear(Color color);
    void Present();
    // The back buffer as 0xRRGGBB pixels, row by row.
    std::vector<Color> Read() const;

private:
    Screen(WindowPtr window, RendererPtr renderer);

    WindowPtr window_;
    RendererPtr renderer_;
};
