#pragma once

#include <cstdarg>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The one seam between the game and the machine. The game asks for what it
// needs in its own terms; SdlKit serves a real window, HeadlessKit serves tests.
//
// Handles are ints: valid ones are positive (some owners use 0 as "not
// loaded") and -1 means failure; every operation on an invalid handle
// does nothing (the game never checks load results). Positions are screen
// pixels with the origin at the top left. Text is UTF-8.

using Color = std::uint32_t;

enum class BlendMode { None, Alpha };

enum class MessageKind {
    Error,      // OK button, error icon, owned by the game window
    YesNo,      // Yes/No buttons, warning icon, owned by the game window
    Plain,      // OK button, no owner (start-up failures)
};

enum class MessageAnswer { Ok, Yes, No };

// Kit pad bits of pad 1.
inline constexpr int PadDown = 0x1;
inline constexpr int PadLeft = 0x2;
inline constexpr int PadRight = 0x4;
inline constexpr int PadUp = 0x8;
constexpr int PadButton(int n) { return static_cast<int>(0x10u << (n - 1)); }

struct ImageSize {
    int width = 0;
    int height = 0;
};

// How the 800 x 600 picture is shown: the whole screen, or a window of
// `windowScale` (1 to 3) times its size. Leaving fullscreen returns to that window.
struct DisplayMode {
    int windowScale = 1;
    bool fullscreen = false;
    bool operator==(const DisplayMode&) const = default;
};

inline constexpr int MaxWindowScale = 3;
inline constexpr int MaxVolume = 10;

inline constexpr int StartOk = 0;
inline constexpr int StartAnotherCopy = -1;
inline constexpr int StartNoDisplay = -2;

class Kit {
public:
    virtual ~Kit() = default;

    // Set-up before Start.
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetIcon(const std::string& path) = 0;
    virtual void SetClearColor(int r, int g, int b) = 0;
    // StartOk, StartAnotherCopy when another copy of the game holds the
    // folder, or StartNoDisplay when no window can be opened.
    virtual int Start() = 0;
    virtual void End() = 0;
    virtual void SetFont(const std::string& face, int size, bool antialiased) = 0;

    // Per frame: each returns nonzero when the loop must end.
    virtual int Flip() = 0;
    virtual int ProcessMessages() = 0;
    virtual int ClearScreen() = 0;
    // The close message: the next ProcessMessages reports the window closed.
    virtual void PostClose() = 0;

    // Clock.
    virtual int NowMs() = 0;
    virtual void SleepMs(int ms) = 0;

    // Input. Key codes are the game's key numbers (Escape 1, Enter 28, Z 44,
    // cursor up 200 ...); a code outside 0..255 is never down.
    virtual int CheckKey(int code) = 0;
    virtual void GetAllKeys(unsigned char keys[256]) = 0;
    virtual int PadState() = 0;
    virtual int PadCount() = 0;

    // Images. LoadSplitImage cuts cells row-major into handles[0..total) and
    // returns 0, or -1 leaving every handle -1.
    virtual int LoadImage(const std::string& path) = 0;
    virtual int LoadSplitImage(const std::string& path, int total, int perRow, int rows,
                               int cellWidth, int cellHeight, int* handles) = 0;
    virtual ImageSize GetImageSize(int image) = 0;
    virtual void DeleteImage(int image) = 0;
    // Releases every cell of the split image that `anyCell` belongs to.
    virtual void DeleteSplitImage(int anyCell) = 0;

    // Drawing. `transparent` honours the image's alpha channel.
    virtual void DrawImage(int x, int y, int image, bool transparent) = 0;
    virtual void DrawMirrored(int x, int y, int image, bool transparent) = 0;
    virtual void DrawStretched(int x1, int y1, int x2, int y2, int image, bool transparent) = 0;
    virtual void DrawRotated(int cx, int cy, double scale, double angle, int image,
                             bool transparent, bool mirrored = false) = 0;
    // Corners top-left, top-right, bottom-right, bottom-left.
    virtual void DrawQuad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4,
                          int image, bool transparent) = 0;
    virtual void DrawBox(int x1, int y1, int x2, int y2, Color color, bool filled) = 0;
    virtual void SetBlend(BlendMode mode, int alpha) = 0;
    virtual Color GetColor(int r, int g, int b) = 0;

    // Text in the current font.
    virtual void DrawText(int x, int y, Color color, const std::string& text) = 0;
    virtual void DrawTextEdge(int x, int y, Color color, Color edge, const std::string& text) = 0;
    virtual int TextWidth(const std::string& text) = 0;

    // Sounds and music.
    virtual int LoadSound(const std::string& path, int buffers = 3) = 0;
    virtual void PlaySound(int sound, bool loop) = 0;
    virtual bool IsPlaying(int sound) = 0;
    virtual void SetLoopStartMs(int sound, int ms) = 0;
    virtual void SetStreaming(bool streaming) = 0;
    virtual void DeleteSound(int sound) = 0;

    // Display and sound settings: set before Start or at any time after.
    // F11 and Alt+Enter switch between the window and fullscreen on their own.
    virtual void SetDisplayMode(DisplayMode mode) = 0;
    virtual DisplayMode GetDisplayMode() = 0;
    // The largest window scale whose window fits the desktop (1 when none does).
    virtual int LargestWindowScale() = 0;
    // Smooth: filtered and filling the screen; sharp: whole pixels, whole
    // multiples in fullscreen with black bars.
    virtual void SetSmoothScaling(bool smooth) = 0;
    // 0 (silent) to MaxVolume (full); music already playing follows at once.
    virtual void SetVolumes(int music, int effects) = 0;
    // True when the window lost the input focus during the last ProcessMessages.
    virtual bool FocusLost() = 0;

    // Modal message box; the frame loop stands still while it is open. It
    // opens on the button that answers `preselected`, else on its first.
    virtual MessageAnswer ShowMessage(const std::string& text, const std::string& caption,
                                      MessageKind kind,
                                      MessageAnswer preselected = MessageAnswer::Yes) = 0;

    // printf-style forms of the text operations.
    void DrawFormat(int x, int y, Color color, const char* format, ...)
        __attribute__((format(printf, 5, 6)));
    void DrawFormatEdge(int x, int y, Color color, Color edge, const char* format, ...)
        __attribute__((format(printf, 6, 7)));
};

std::string FormatText(const char* format, std::va_list args);

// The current backend, installed once at start-up (tests install a HeadlessKit).
Kit& kit();
void InstallKit(std::unique_ptr<Kit> backend);
