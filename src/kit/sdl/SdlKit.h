#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kit/Kit.h"

class InstanceLock;
class Painter;

// The real backend: an SDL2 window with a renderer, SDL2_image for PNG,
// SDL2_ttf for text, SDL2_mixer for sound effects and streamed OGG music,
// the keyboard and the first game pad.
class SdlKit : public Kit {
public:
    SdlKit();
    ~SdlKit() override;
    SdlKit(const SdlKit&) = delete;
    SdlKit& operator=(const SdlKit&) = delete;

    void SetCaption(const std::string& caption) override;
    void SetIcon(const std::string& path) override;
    void SetClearColor(int r, int g, int b) override;
    int Start() override;
    void End() override;
    void SetFont(const std::string& face, int size, bool antialiased) override;

    int Flip() override;
    int ProcessMessages() override;
    int ClearScreen() override;
    void PostClose() override;

    int NowMs() override;
    void SleepMs(int ms) override;

    int CheckKey(int code) override;
    void GetAllKeys(unsigned char keys[256]) override;
    int PadState() override;
    int PadCount() override;

    int LoadImage(const std::string& path) override;
    int LoadSplitImage(const std::string& path, int total, int perRow, int rows, int cellWidth,
                       int cellHeight, int* handles) override;
    ImageSize GetImageSize(int image) override;
    void DeleteImage(int image) override;
    void DeleteSplitImage(int anyCell) override;

    void DrawImage(int x, int y, int image, bool transparent) override;
    void DrawMirrored(int x, int y, int image, bool transparent) override;
    void DrawStretched(int x1, int y1, int x2, int y2, int image, bool transparent) override;
    void DrawRotated(int cx, int cy, double scale, double angle, int image, bool transparent,
                     bool mirrored = false) override;
    void DrawQuad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int image,
                  bool transparent) override;
    void DrawBox(int x1, int y1, int x2, int y2, Color color, bool filled) override;
    void SetBlend(BlendMode mode, int alpha) override;
    Color GetColor(int r, int g, int b) override;

    void DrawText(int x, int y, Color color, const std::string& text) override;
    void DrawTextEdge(int x, int y, Color color, Color edge, const std::string& text) override;
    int TextWidth(const std::string& text) override;

    int LoadSound(const std::string& path, int buffers = 3) override;
    void PlaySound(int sound, bool loop) override;
    bool IsPlaying(int sound) override;
    void SetLoopStartMs(int sound, int ms) override;
    void SetStreaming(bool streaming) override;
    void DeleteSound(int sound) override;

    void SetDisplayMode(DisplayMode mode) override;
    DisplayMode GetDisplayMode() override;
    int LargestWindowScale() override;
    void SetSmoothScaling(bool smooth) override;
    void SetVolumes(int music, int effects) override;
    bool FocusLost() override { return focusLost_; }

    MessageAnswer ShowMessage(const std::string& text, const std::string& caption, MessageKind kind,
                              MessageAnswer preselected = MessageAnswer::Yes) override;

    // The picture drawn since the last clear, as 0xRRGGBB pixels row by row
    // (800 x 600); empty before Start. For tests and screenshots.
    std::vector<Color> ReadScreen();
    // The SDL renderer in use ("software", "opengl" ...); empty before Start.
    std::string RendererName();

private:
    struct Running;
    void OpenFont();
    // The painter for a draw, the frame's clear landed first; null before Start.
    Painter* Canvas();
    void ApplyVolumes();

    // Held from Start for as long as the kit lives, past End: the game still
    // writes its files after the window is gone.
    std::unique_ptr<InstanceLock> lock_;
    std::unique_ptr<Running> running_;  // from Start to End
    std::string caption_;
    std::string icon_;
    Color clearColor_ = 0;
    std::string fontFace_;
    int fontSize_ = 16;
    bool fontAntialiased_ = true;
    bool streaming_ = false;
    bool closePosted_ = false;
    DisplayMode displayMode_;
    bool smooth_ = false;
    int musicVolume_ = MaxVolume;
    int effectsVolume_ = MaxVolume;
    bool focusLost_ = false;
};
