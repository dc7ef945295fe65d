/*
 * Implements the Kit interface over SDL. Settings given before Start (caption, icon, font, display
 * mode, smoothing, volumes) are kept in fields; Start replays them onto the objects it builds, and
 * while running each setter also applies its setting at once. Start builds a Running bundle, and
 * End or the destructor tears it down; before Start or after End each call does nothing or returns
 * -1, 0 or an empty value. Draw calls go through Canvas, so a waiting clear lands before the first
 * draw of a frame. ProcessMessages pumps the events once per frame, feeding the keyboard and pads
 * and noting quit requests in closePosted_.
 */
#include "kit/sdl/SdlKit.h"

#include <SDL_image.h>

#include <algorithm>

#include "kit/Places.h"
#include "kit/sdl/DisplayLoss.h"
#include "kit/sdl/FrameClock.h"
#include "kit/sdl/InstanceLock.h"
#include "kit/sdl/Keyboard.h"
#include "kit/sdl/MessageBox.h"
#include "kit/sdl/Painter.h"
#include "kit/sdl/Pads.h"
#include "kit/sdl/Screen.h"
#include "kit/sdl/SoundBank.h"
#include "kit/sdl/Text.h"
#include "kit/sdl/VisibleVideo.h"

namespace {

// SDL and its libraries from Start to End; members below are torn down first.
struct Libraries {
    // Start reads this before opening a window; when false, none of the other libraries were
    // started.
    bool video = false;
    Libraries() {
        video = StartVisibleVideo(SDL_INIT_EVENTS);
        if (!video) return;
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
        IMG_Init(IMG_INIT_PNG);
        TTF_Init();
    }
    // Runs after every other Running member is gone, in the reverse of the start order.
    ~Libraries() {
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }
    Libraries(const Libraries&) = delete;
    Libraries& operator=(const Libraries&) = delete;
};

}  // namespace

// Everything that lives while SDL runs, in the order it is built.
struct SdlKit::Running {
    // First member, so it is destroyed last: the screen, images, text and sounds all go while SDL
    // still runs.
    Libraries libraries;
    std::unique_ptr<Screen> screen;
    std::unique_ptr<DirectBlits> direct;
    std::unique_ptr<ImageStore> images;
    // Declared after images and direct, so it is destroyed before the two objects it holds
    // references to.
    std::unique_ptr<Painter> painter;
    std::unique_ptr<Text> text;
    std::unique_ptr<SoundBank> sounds;
    Keyboard keyboard;
    Pads pads;
};

// Only built here; the lock is acquired by Start.
SdlKit::SdlKit() : lock_(std::make_unique<InstanceLock>()) {}

SdlKit::~SdlKit() { End(); }

// Kept so that a Start after this call gives the new window the same title.
void SdlKit::SetCaption(const std::string& caption) {
    caption_ = caption;
    if (running_) running_->screen->SetCaption(caption);
}

void SdlKit::SetIcon(const std::string& path) {
    icon_ = path;
    if (running_) running_->screen->SetIcon(path);
}

void SdlKit::SetClearColor(int r, int g, int b) { clearColor_ = GetColor(r, g, b); }

// A second Start while running does nothing and returns 0.
int SdlKit::Start() {
    if (running_) return 0;
    if (!lock_->Acquire(SaveFolder())) return StartAnotherCopy;
    // Built in a local: an early return destroys the partial bundle, and running_ stays null, so
    // every other call still behaves as if Start had not run.
    auto running = std::make_unique<Running>();
    if (!running->libraries.video) return StartNoDisplay;
    running->screen = Screen::Open(caption_, displayMode_, smooth_);
    if (!running->screen) return StartNoDisplay;
    // Open may have cut the window scale down to what fits the desktop, so the stored mode follows
    // the screen.
    displayMode_ = running->screen->mode();
    if (!icon_.empty()) running->screen->SetIcon(icon_);
    LeaveOnDisplayLoss();
    SDL_Renderer* renderer = running->screen->renderer();
    // canvas() is null on a GPU renderer. The image store reads direct's enabled(), and the
    // painter takes references to both, so this order is required.
    running->direct = std::make_unique<DirectBlits>(running->screen->canvas(), renderer);
    running->images = std::make_unique<ImageStore>(renderer, running->direct->enabled());
    running->painter = std::make_unique<Painter>(renderer, *running->images, *running->direct);
    running->text = std::make_unique<Text>(renderer);
    running->sounds = std::make_unique<SoundBank>();
    // Set before ApplyVolumes and OpenFont, which both dereference running_.
    running_ = std::move(running);
    ApplyVolumes();
    // A close from an earlier run must not end the new loop at once.
    closePosted_ = false;
    if (!fontFace_.empty()) OpenFont();
    return 0;
}

// The instance lock stays held; only the SDL side goes.
void SdlKit::End() { running_.reset(); }

// Lands the clear that Screen::Clear left waiting, before the caller draws.
Painter* SdlKit::Canvas() {
    if (!running_) return nullptr;
    running_->screen->FinishClear();
    return running_->painter.get();
}

// Dereferences running_; every caller checks it first.
void SdlKit::OpenFont() {
    running_->text->Open(FindJapaneseFont(fontFace_), fontSize_, fontAntialiased_);
}

void SdlKit::SetFont(const std::string& face, int size, bool antialiased) {
    fontFace_ = face;
    fontSize_ = size;
    fontAntialiased_ = antialiased;
    if (running_) OpenFont();
}

int SdlKit::Flip() {
    if (!running_) return -1;
    running_->screen->Present();
    AfterPresent();
    return 0;
}

// Reset on each pump, so FocusLost reports only a loss seen in the latest call.
int SdlKit::ProcessMessages() {
    if (!running_) return -1;
    SDL_Event event;
    focusLost_ = false;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) closePosted_ = true;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            focusLost_ = true;
        }
        // The shortcut keeps the window scale and flips fullscreen. Its key is held back and kept
        // from the keyboard and pads, so the game never sees it as a press.
        if (IsFullscreenShortcut(event)) {
            SetDisplayMode({displayMode_.windowScale, !displayMode_.fullscreen});
            running_->keyboard.HoldBack(event.key.keysym.scancode);
            continue;
        }
        running_->keyboard.Handle(event);
        running_->pads.Handle(event);
    }
    // Brings the held keys up to date after every event was handled.
    running_->keyboard.Update(KeysHeldNow());
    running_->pads.Update();
    // Stays -1 once a close was seen, until the next Start.
    return closePosted_ ? -1 : 0;
}

// Only records the clear; Canvas or Present lands it later.
int SdlKit::ClearScreen() {
    if (!running_) return -1;
    running_->screen->Clear(clearColor_);
    return 0;
}

// Pushing SDL_QUIT lets the close arrive through ProcessMessages like a window close.
void SdlKit::PostClose() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Without a running event queue there is no window to close; the flag
    // still ends the loop.
    if (!running_ || SDL_PushEvent(&quit) != 1) closePosted_ = true;
}

int SdlKit::NowMs() { return static_cast<int>(SDL_GetTicks()); }

void SdlKit::SleepMs(int ms) { SleepFor(ms); }

int SdlKit::CheckKey(int code) { return running_ ? running_->keyboard.IsDown(code) : 0; }

// Before Start, only the first GameKeyCount entries are zeroed.
void SdlKit::GetAllKeys(unsigned char keys[256]) {
    if (!running_) {
        std::fill(keys, keys + GameKeyCount, 0);
        return;
    }
    std::copy(running_->keyboard.down().begin(), running_->keyboard.down().end(), keys);
}

int SdlKit::PadState() { return running_ ? running_->pads.State() : 0; }

int SdlKit::PadCount() { return running_ ? running_->pads.Count() : 0; }

int SdlKit::LoadImage(const std::string& path) {
    return running_ ? running_->images->Load(path) : -1;
}

int SdlKit::LoadSplitImage(const std::string& path, int total, int perRow, int rows,
                           int cellWidth, int cellHeight, int* handles) {
    // A negative total is taken as 0, so nothing is written.
    if (!running_) {
        std::fill(handles, handles + std::max(total, 0), -1);
        return -1;
    }
    return running_->images->LoadSplit(path, total, perRow, rows, cellWidth, cellHeight, handles);
}

ImageSize SdlKit::GetImageSize(int image) {
    return running_ ? running_->images->Size(image) : ImageSize{};
}

void SdlKit::DeleteImage(int image) {
    if (running_) running_->images->Delete(image);
}

void SdlKit::DeleteSplitImage(int anyCell) {
    if (running_) running_->images->DeleteGroup(anyCell);
}

void SdlKit::DrawImage(int x, int y, int image, bool transparent) {
    if (Painter* canvas = Canvas()) canvas->Image(x, y, image, transparent, false);
}

void SdlKit::DrawMirrored(int x, int y, int image, bool transparent) {
    if (Painter* canvas = Canvas()) canvas->Image(x, y, image, transparent, true);
}

void SdlKit::DrawStretched(int x1, int y1, int x2, int y2, int image, bool transparent) {
    if (Painter* canvas = Canvas()) canvas->Stretched(x1, y1, x2, y2, image, transparent);
}

void SdlKit::DrawRotated(int cx, int cy, double scale, double angle, int image, bool transparent,
                         bool mirrored) {
    if (Painter* canvas = Canvas()) {
        canvas->Rotated(cx, cy, scale, angle, image, transparent, mirrored);
    }
}

void SdlKit::DrawQuad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int image,
                      bool transparent) {
    if (Painter* canvas = Canvas()) {
        // The corners go to the painter in the order the four points were passed.
        canvas->Quad({{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}}, image, transparent);
    }
}

void SdlKit::DrawBox(int x1, int y1, int x2, int y2, Color color, bool filled) {
    if (Painter* canvas = Canvas()) canvas->Box(x1, y1, x2, y2, color, filled);
}

// The blend state lives in the painter, so it applies only while running and restarts at its
// defaults after each Start.
void SdlKit::SetBlend(BlendMode mode, int alpha) {
    if (running_) running_->painter->SetBlend(mode, alpha);
}

// Each channel keeps its low byte: GetColor(255, 128, 0) is 0xFF8000, and a red of 300 becomes 44
// (0x2C).
Color SdlKit::GetColor(int r, int g, int b) {
    return (static_cast<Color>(r & 0xFF) << 16) | (static_cast<Color>(g & 0xFF) << 8) |
           static_cast<Color>(b & 0xFF);
}

void SdlKit::DrawText(int x, int y, Color color, const std::string& text) {
    Painter* canvas = Canvas();
    if (!canvas) return;
    // A null texture draws nothing.
    if (SDL_Texture* texture = running_->text->Render(text, color, std::nullopt)) {
        canvas->Texture(texture, x, y);
    }
}

void SdlKit::DrawTextEdge(int x, int y, Color color, Color edge, const std::string& text) {
    // An edge the colour of its text only thickens the strokes into a smudge
    // (the ending's black count on a black edge): the text stands alone.
    if (edge == color) {
        DrawText(x, y, color, text);
        return;
    }
    Painter* canvas = Canvas();
    if (!canvas) return;
    if (SDL_Texture* texture = running_->text->Render(text, color, edge)) {
        // The edged texture is moved up and left by the edge width, so its glyphs land where plain
        // text at (x, y) would.
        canvas->Texture(texture, x - Text::EdgeWidth, y - Text::EdgeWidth);
    }
}

int SdlKit::TextWidth(const std::string& text) {
    return running_ ? running_->text->Width(text) : 0;
}

int SdlKit::LoadSound(const std::string& path, int buffers) {
    // The streaming flag is read at load time; SetStreaming affects only sounds loaded afterwards.
    return running_ ? running_->sounds->Load(path, buffers, streaming_) : -1;
}

void SdlKit::PlaySound(int sound, bool loop) {
    if (running_) running_->sounds->Play(sound, loop);
}

bool SdlKit::IsPlaying(int sound) { return running_ && running_->sounds->IsPlaying(sound); }

void SdlKit::SetLoopStartMs(int sound, int ms) {
    if (running_) running_->sounds->SetLoopStartMs(sound, ms);
}

void SdlKit::SetStreaming(bool streaming) { streaming_ = streaming; }

void SdlKit::DeleteSound(int sound) {
    if (running_) running_->sounds->Delete(sound);
}

void SdlKit::SetDisplayMode(DisplayMode mode) {
    // Stored first, so before Start this is the mode Open will try; while running it is replaced
    // by the mode the screen actually took.
    displayMode_ = mode;
    if (!running_) return;
    running_->screen->SetDisplayMode(mode);
    displayMode_ = running_->screen->mode();
}

DisplayMode SdlKit::GetDisplayMode() { return displayMode_; }

int SdlKit::LargestWindowScale() {
    // With no window yet there is no display to measure, so the kit's maximum is returned.
    return running_ ? running_->screen->LargestWindowScale() : MaxWindowScale;
}

void SdlKit::SetSmoothScaling(bool smooth) {
    smooth_ = smooth;
    if (running_) running_->screen->SetSmooth(smooth);
}

void SdlKit::SetVolumes(int music, int effects) {
    // Clamped to 0..MaxVolume, then scaled to SDL_mixer's 0..MIX_MAX_VOLUME range with integer
    // division; half of MaxVolume gives 64 of 128.
    musicVolume_ = std::clamp(music, 0, MaxVolume);
    effectsVolume_ = std::clamp(effects, 0, MaxVolume);
    if (running_) ApplyVolumes();
}

void SdlKit::ApplyVolumes() {
    running_->sounds->SetVolumes(musicVolume_ * MIX_MAX_VOLUME / MaxVolume,
                                 effectsVolume_ * MIX_MAX_VOLUME / MaxVolume);
}

MessageAnswer SdlKit::ShowMessage(const std::string& text, const std::string& caption,
                                  MessageKind kind, MessageAnswer preselected) {
    // Once the game was told to end, a box that would follow (a rewrite that
    // fails after a damaged file) must not hold a logout up: it never opens.
    if (closePosted_) return AnswerUnseen(text, kind);
    DialogEnd end{};
    if (running_) {
        // The pad state from before the box lets the pads tell afterwards that the press which
        // answered the box is no new press.
        const int padSeen = running_->pads.State();
        end = ShowInGameWindow(*running_->screen, *running_->text, running_->pads, text, caption,
                               kind, preselected);
        // The game reads its keys right after the box: the keys as they are
        // now, and the one that answered the box no fresh press.
        running_->keyboard.AfterBox(KeysHeldNow());
        running_->pads.AfterBox(padSeen);
    } else {
        // With no game window, the box opens its own window, using the font the game chose.
        end = ShowInOwnWindow(FindJapaneseFont(fontFace_), fontSize_, text, caption, kind,
                              preselected);
    }
    // Closed or told to end while the box was open: the game ends as after
    // any close message.
    if (end.quit) closePosted_ = true;
    return end.answer;
}

std::vector<Color> SdlKit::ReadScreen() {
    // Empty before Start; while running, the screen lands any waiting clear before reading.
    return running_ ? running_->screen->Read() : std::vector<Color>{};
}

std::string SdlKit::RendererName() {
    return running_ ? running_->screen->RendererName() : std::string{};
}
