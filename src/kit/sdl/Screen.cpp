#include "kit/sdl/Screen.h"

#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <utility>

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

// The one place the renderer is chosen. SDL_RENDER_DRIVER in the environment
// decides when it is set. Otherwise the accelerated renderer is kept only on a
// real GPU: on a software GL it is 2.5x slower than SDL's software renderer
// drawing straight into the window (framebuffer acceleration off, which also
// keeps SDL from putting a GL texture behind the window surface).
RendererPtr CreateRenderer(SDL_Window* window) {
    const bool chosenOutside = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    if (!chosenOutside && HasGpuDevice()) {
        RendererPtr accelerated(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
        if (accelerated && !RasterisesOnCpu(accelerated.get())) return accelerated;
    }
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return RendererPtr(SDL_CreateRenderer(window, -1, chosenOutside ? 0 : SDL_RENDERER_SOFTWARE));
}

}  // namespace

Screen::Screen(WindowPtr window, RendererPtr renderer)
    : window_(std::move(window)), renderer_(std::move(renderer)) {
    SDL_RendererInfo info{};
    keepsPicture_ = SDL_GetRendererInfo(renderer_.get(), &info) == 0 &&
                    (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
                    SDL_GetRenderTarget(renderer_.get()) == nullptr;
}

std::unique_ptr<Screen> Screen::Open(const std::string& caption) {
    WindowPtr window(SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, Width, Height,
                                      SDL_WINDOW_RESIZABLE));
    if (!window) return nullptr;
    RendererPtr renderer = CreateRenderer(window.get());
    if (!renderer) return nullptr;
    SDL_RenderSetLogicalSize(renderer.get(), Width, Height);
    return std::unique_ptr<Screen>(new Screen(std::move(window), std::move(renderer)));
}

std::string Screen::RendererName() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer_.get(), &info) == 0 ? info.name : "";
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
    // The whole window first, so the bars around a scaled picture stay black.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, (color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF, 255);
    SDL_RenderFillRect(renderer, nullptr);
}

void Screen::Blank() {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
}

void Screen::Present() {
    FinishClear();
    SDL_RenderPresent(renderer_.get());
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
