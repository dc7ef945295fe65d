#include "kit/sdl/Screen.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <utility>

#include "kit/sdl/SdlColor.h"
#include "kit/sdl/ShownSize.h"

namespace {

using GetStringFn = const unsigned char*(SDLCALL*)(unsigned int);
constexpr unsigned int GlRendererName = 0x1F01;  // GL_RENDERER

// True when the renderer's GL driver draws on the CPU (Mesa's llvmpipe or
// softpipe: Xvfb, or a machine without a GPU driver).
bool RasterisesOnCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return true;
    if (std::strncmp(info.name, "opengl", 6) != 0) return false;
    const auto getString = reinterpret_cast<GetStringFn>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(GlRendererName) : nullptr;
    if (name == nullptr) return true;
    const char* text = reinterpret_cast<const char*>(name);
    return std::strstr(text, "llvmpipe") != nullptr || std::strstr(text, "softpipe") != nullptr;
}

// A GPU driver shows up as a DRM render node. Without one, any GL on the
// machine draws on the CPU, and merely trying it loads and starts that driver:
// some 65 MB and 0.6 s here, only to be thrown away.
bool HasGpuDevice() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (entry.path().filename().string().starts_with("renderD")) return true;
    }
    return false;
}

// The window's frame is known once a window manager framed it.
int LargestScaleOn(int display, SDL_Window* window) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(std::max(display, 0), &usable) != 0) return 1;
    WindowBorders borders;
    if (window && SDL_GetWindowBordersSize(window, &borders.top, &borders.left, &borders.bottom,
                                           &borders.right) != 0) {
        borders = {};
    }
    return LargestScaleFitting(usable.w, usable.h, borders);
}

DisplayMode Fitting(DisplayMode mode, int largestScale) {
    mode.windowScale = std::clamp(mode.windowScale, 1, largestScale);
    return mode;
}

// Black around the picture: up to four bars of the window's surface.
void FillBars(SDL_Surface* out, const SDL_Rect& picture) {
    const Uint32 black = SDL_MapRGB(out->format, 0, 0, 0);
    const SDL_Rect bars[4] = {
        {0, 0, out->w, picture.y},
        {0, picture.y + picture.h, out->w, out->h - picture.y - picture.h},
        {0, picture.y, picture.x, picture.h},
        {picture.x + picture.w, picture.y, out->w - picture.x - picture.w, picture.h},
    };
    for (const SDL_Rect& bar : bars) {
        if (bar.w > 0 && bar.h > 0) SDL_FillRect(out, &bar, black);
    }
}

}  // namespace

Screen::Screen(WindowPtr window) : window_(std::move(window)) {
    SDL_AddEventWatch(NoteWindowEvent, this);
}

Screen::~Screen() { SDL_DelEventWatch(NoteWindowEvent, this); }

// Any change to the window (resized, shown, fullscreen granted or not) is
// seen here whoever reads the event queue, the game or a message box.
int Screen::NoteWindowEvent(void* screen, SDL_Event* event) {
    if (event->type == SDL_WINDOWEVENT) static_cast<Screen*>(screen)->shownStale_ = true;
    return 1;
}

SDL_Point Screen::Shown() const {
    if (shownStale_.exchange(false)) shown_ = ShownSize(window_.get());
    return shown_;
}

std::unique_ptr<Screen> Screen::Open(const std::string& caption, DisplayMode mode, bool smooth) {
    mode = Fitting(mode, LargestScaleOn(0, nullptr));
    const Uint32 flags = SDL_WINDOW_RESIZABLE | (mode.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    WindowPtr window(SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, Width * mode.windowScale,
                                      Height * mode.windowScale, flags));
    if (!window) return nullptr;
    std::unique_ptr<Screen> screen(new Screen(std::move(window)));
    if (!screen->MakeRenderer()) return nullptr;
    screen->mode_ = mode;
    screen->smooth_ = smooth;
    // Framed, the window may no longer fit the desktop. The frame's size
    // comes as a property change, already waiting once the window is mapped.
    SDL_PumpEvents();
    if (screen->LargestWindowScale() < mode.windowScale) screen->SetDisplayMode(mode);
    return screen;
}

// The one place the renderer is chosen. SDL_RENDER_DRIVER in the environment
// decides when it is set. Otherwise the accelerated renderer is kept only on a
// real GPU: on a software GL it is 2.5x slower than SDL's software renderer.
// A GPU draws into a target texture; the software renderer draws into a
// surface of the window's pixel format (framebuffer acceleration off, so SDL
// puts no GL texture behind the window), and each scales the picture once.
bool Screen::MakeRenderer() {
    const char* chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool software = chosen ? SDL_strcasecmp(chosen, "software") == 0 : !HasGpuDevice();
    if (!software) {
        RendererPtr gpu(SDL_CreateRenderer(window_.get(), -1, chosen ? 0 : SDL_RENDERER_ACCELERATED));
        if (gpu && (chosen || !RasterisesOnCpu(gpu.get()))) {
            TexturePtr canvas(SDL_CreateTexture(gpu.get(), SDL_PIXELFORMAT_ARGB8888,
                                                SDL_TEXTUREACCESS_TARGET, Width, Height));
            if (canvas && SDL_SetRenderTarget(gpu.get(), canvas.get()) == 0) {
                renderer_ = std::move(gpu);
                canvasTexture_ = std::move(canvas);
                return true;
            }
        }
    }
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const SDL_Surface* windowSurface = SDL_GetWindowSurface(window_.get());
    if (!windowSurface) return false;
    canvasSurface_.reset(SDL_CreateRGBSurfaceWithFormat(0, Width, Height, 32,
                                                        windowSurface->format->format));
    if (!canvasSurface_) return false;
    SDL_SetSurfaceBlendMode(canvasSurface_.get(), SDL_BLENDMODE_NONE);
    renderer_.reset(SDL_CreateSoftwareRenderer(canvasSurface_.get()));
    return renderer_ != nullptr;
}

std::string Screen::RendererName() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer_.get(), &info) == 0 ? info.name : "";
}

int Screen::LargestWindowScale() const {
    return LargestScaleOn(SDL_GetWindowDisplayIndex(window_.get()), window_.get());
}

void Screen::SetDisplayMode(DisplayMode mode) {
    shownStale_ = true;
    mode_ = Fitting(mode, LargestWindowScale());
    if (mode_.fullscreen) {
        SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_SetWindowFullscreen(window_.get(), 0);
    SDL_SetWindowSize(window_.get(), Width * mode_.windowScale, Height * mode_.windowScale);
    SDL_SetWindowPosition(window_.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void Screen::SetCaption(const std::string& caption) {
    SDL_SetWindowTitle(window_.get(), caption.c_str());
}

void Screen::SetIcon(const std::string& path) {
    const SurfacePtr icon(IMG_Load(path.c_str()));
    if (icon) SDL_SetWindowIcon(window_.get(), icon.get());
}

void Screen::Clear(Color color) { clearColor_ = color; }

void Screen::FinishClear() {
    if (!clearColor_) return;
    const Color color = *clearColor_;
    clearColor_.reset();
    SDL_Renderer* renderer = renderer_.get();
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SetDrawColor(renderer, color);
    SDL_RenderClear(renderer);
}

// Sharp fullscreen keeps whole multiples, so every pixel of the picture is
// the same size; everything else fills what it can with the aspect kept.
PictureRect Screen::Placement(int width, int height) const {
    return FitPicture(width, height, mode_.fullscreen && !smooth_);
}

// Where the picture goes in an output drawn `width` x `height`: in the part
// the window really shows, which the window system may leave other than SDL
// believes.
PictureRect Screen::PlacementIn(int width, int height, bool fromBottom) const {
    const SDL_Point shown = Shown();
    const PictureRect area = ShownArea(width, height, shown.x, shown.y, fromBottom);
    PictureRect fit = Placement(area.width, area.height);
    fit.x += area.x;
    fit.y += area.y;
    return fit;
}

SDL_Point Screen::ToPicture(int windowX, int windowY) const {
    const SDL_Point shown = Shown();
    const PictureRect fit = Placement(shown.x, shown.y);
    if (fit.width <= 0 || fit.height <= 0) return {windowX, windowY};
    return {(windowX - fit.x) * Width / fit.width, (windowY - fit.y) * Height / fit.height};
}

void Screen::Present() {
    FinishClear();
    Show();
}

void Screen::Show() {
    if (canvasSurface_) {
        PresentInSoftware();
    } else {
        PresentOnGpu();
    }
}

void Screen::PresentInSoftware() {
    SDL_RenderFlush(renderer_.get());
    SDL_Surface* out = SDL_GetWindowSurface(window_.get());
    if (!out) return;
    const PictureRect fit = PlacementIn(out->w, out->h, false);
    SDL_Rect picture{fit.x, fit.y, fit.width, fit.height};
    FillBars(out, picture);
    SDL_Surface* canvas = canvasSurface_.get();
    if (picture.w == Width && picture.h == Height) {
        SDL_BlitSurface(canvas, nullptr, out, &picture);
    } else if (smooth_) {
        SDL_SoftStretchLinear(canvas, nullptr, out, &picture);
    } else {
        SDL_SoftStretch(canvas, nullptr, out, &picture);
    }
    SDL_UpdateWindowSurface(window_.get());
}

void Screen::PresentOnGpu() {
    SDL_Renderer* renderer = renderer_.get();
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    // GL counts its rows from the bottom of the drawable.
    const PictureRect fit = PlacementIn(width, height, true);
    const SDL_Rect picture{fit.x, fit.y, fit.width, fit.height};
    SDL_SetTextureScaleMode(canvasTexture_.get(),
                            smooth_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(canvasTexture_.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, canvasTexture_.get(), nullptr, &picture);
    SDL_RenderPresent(renderer);
    SDL_SetRenderTarget(renderer, canvasTexture_.get());
}

std::vector<Color> Screen::Read() {
    FinishClear();
    std::vector<Color> pixels(static_cast<std::size_t>(Width) * Height);
    const SDL_Rect all{0, 0, Width, Height};
    SDL_RenderReadPixels(renderer_.get(), &all, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                         Width * static_cast<int>(sizeof(Color)));
    for (Color& pixel : pixels) pixel &= 0xFFFFFF;
    return pixels;
}
