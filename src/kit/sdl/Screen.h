#pragma once

#include <memory>
#include <optional>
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
    // The frame's clear waits for its first draw: until then the back buffer
    // still holds the last presented frame, for a message box to stand on.
    void Clear(Color color);
    // Lands a waiting clear; before every draw.
    void FinishClear();
    void Present();
    // True when the back buffer still holds the last presented picture, with
    // what was drawn since: SDL's software renderer draws into the window's
    // own surface, which a present leaves as it is. Other renderers may throw
    // the buffer away at a present.
    bool KeepsPicture() const { return keepsPicture_; }
    // Black over the whole window, the frame's clear still waiting.
    void Blank();
    // The back buffer as 0xRRGGBB pixels, row by row.
    std::vector<Color> Read();

private:
    Screen(WindowPtr window, RendererPtr renderer);

    WindowPtr window_;
    RendererPtr renderer_;
    bool keepsPicture_;
    std::optional<Color> clearColor_;  // the clear that waits for the first draw
};
