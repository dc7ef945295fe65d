#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/Kit.h"
#include "kit/PictureFit.h"
#include "kit/sdl/SdlPtr.h"

// The game window and its renderer. The game draws an 800 x 600 picture
// (the canvas); each present scales it once into the window or the whole
// screen, black bars filling the rest. The window may also be resized by hand.
class Screen {
public:
    static constexpr int Width = 800;
    static constexpr int Height = 600;

    // Nothing when SDL cannot make a window or a renderer.
    static std::unique_ptr<Screen> Open(const std::string& caption, DisplayMode mode, bool smooth);
    ~Screen();

    SDL_Window* window() const { return window_.get(); }
    SDL_Renderer* renderer() const { return renderer_.get(); }
    // The surface the software renderer draws on; null on a GPU renderer.
    SDL_Surface* canvas() const { return canvasSurface_.get(); }
    std::string RendererName() const;

    // A window scale larger than the desktop takes is cut down to what fits.
    void SetDisplayMode(DisplayMode mode);
    DisplayMode mode() const { return mode_; }
    void SetSmooth(bool smooth) { smooth_ = smooth; }
    int LargestWindowScale() const;

    void SetCaption(const std::string& caption);
    // A missing or unreadable icon leaves the default one.
    void SetIcon(const std::string& path);
    // The frame's clear waits for its first draw: until then the canvas
    // still holds the last presented frame, for a message box to stand on.
    void Clear(Color color);
    // Lands a waiting clear; before every draw.
    void FinishClear();
    void Present();
    // Shows the canvas as it stands, a waiting clear still waiting (a message
    // box over the last frame).
    void Show();
    // A point of the window (a mouse event's) in the picture's own pixels.
    SDL_Point ToPicture(int windowX, int windowY) const;
    // The back buffer as 0xRRGGBB pixels, row by row.
    std::vector<Color> Read();

private:
    explicit Screen(WindowPtr window);
    bool MakeRenderer();
    SDL_Point Shown() const;
    static int NoteWindowEvent(void* screen, SDL_Event* event);
    PictureRect Placement(int width, int height) const;
    PictureRect PlacementIn(int width, int height, bool fromBottom) const;
    void PresentInSoftware();
    void PresentOnGpu();

    // Torn down in reverse: the canvas texture, the renderer, the surface it draws on.
    WindowPtr window_;
    SurfacePtr canvasSurface_;
    RendererPtr renderer_;
    TexturePtr canvasTexture_;
    DisplayMode mode_;
    bool smooth_ = false;
    std::optional<Color> clearColor_;  // the clear that waits for the first draw
    // The size the window system really gave the window, asked again only
    // once the window changed: each ask is a round trip to the X server.
    mutable SDL_Point shown_{};
    mutable std::atomic<bool> shownStale_{true};
};
