#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kit/Kit.h"

// A complete backend with no window and no sound device. It keeps image sizes
// and cell layouts (a picture loads only when its whole PNG decodes), records every draw, text, blend and
// sound call, takes scripted keys, pad words and message-box answers, and has
// a clock that tests set. Everything the game does runs on it unchanged.

struct DrawRecord {
    enum class Op { Image, Mirrored, Stretched, Rotated, Quad, Box, Text };
    Op op = Op::Image;
    int image = -1;
    // Image and Mirrored: top-left. Stretched and Box: corners (x, y), (x2, y2).
    // Rotated: centre. Quad: the four corners in order. Text: top-left.
    int x = 0, y = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
    double scale = 1.0;
    double angle = 0.0;
    bool transparent = false;
    bool mirrored = false;
    bool filled = false;
    bool edged = false;
    Color color = 0;
    Color edge = 0;
    std::string text;
    // Blend state in force when the call was made.
    BlendMode blend = BlendMode::None;
    int alpha = 255;
};

struct SoundRecord {
    enum class Op { Load, Play, SetLoopStart, Delete };
    Op op = Op::Load;
    int sound = -1;
    std::string path;   // Load only
    bool streamed = false;  // Load only: loaded in streaming mode
    bool loop = false;      // Play only
    int loopStartMs = 0;    // SetLoopStart only
};

struct MessageRecord {
    std::string text;
    std::string caption;
    MessageKind kind = MessageKind::Error;
    MessageAnswer preselected = MessageAnswer::Yes;
};

struct BlendRecord {
    BlendMode mode = BlendMode::None;
    int alpha = 0;
};

class HeadlessKit : public Kit {
public:
    // --- Kit -------------------------------------------------------------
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
    // 8 pixels per ASCII character, 16 per any other character (full width at size 16).
    int TextWidth(const std::string& text) override;

    int LoadSound(const std::string& path, int buffers = 3) override;
    void PlaySound(int sound, bool loop) override;
    bool IsPlaying(int sound) override;
    void SetLoopStartMs(int sound, int ms) override;
    void SetStreaming(bool streaming) override;
    void DeleteSound(int sound) override;

    void SetDisplayMode(DisplayMode mode) override;
    DisplayMode GetDisplayMode() override { return displayMode_; }
    int LargestWindowScale() override { return largestWindowScale_; }
    void SetSmoothScaling(bool smooth) override { smooth_ = smooth; }
    void SetVolumes(int music, int effects) override;
    bool FocusLost() override { return focusLost_; }

    // Unless an answer is queued, a question is answered with its preselected
    // button, as Return answers a real box.
    MessageAnswer ShowMessage(const std::string& text, const std::string& caption, MessageKind kind,
                              MessageAnswer preselected = MessageAnswer::Yes) override;

    // --- Scripting -------------------------------------------------------
    void SetKey(int code, bool down);
    void ReleaseAllKeys();
    void SetPad(int word) { padWord_ = word; }
    void SetPadCount(int count) { padCount_ = count; }
    void SetNow(int ms) { nowMs_ = ms; }
    // Answers for the next Yes/No boxes, in order; Yes when none is queued.
    void QueueAnswer(MessageAnswer answer) { answers_.push_back(answer); }
    void FailStart(bool fail) { failStart_ = fail; }
    // Makes the next ProcessMessages report the window closed (the user's close button).
    void RequestClose() { closeRequested_ = true; }
    // The next ProcessMessages reports the focus lost, or toggles fullscreen
    // as F11 does.
    void LoseFocus() { focusLossPending_ = true; }
    void PressFullscreenKey() { fullscreenKeyPending_ = true; }
    void SetLargestWindowScale(int scale) { largestWindowScale_ = scale; }
    // Ends the sound as if it had played to its end.
    void FinishSound(int sound);

    // --- Inspection ------------------------------------------------------
    // Draw and blend records since the last ClearScreen (or ClearRecords).
    const std::vector<DrawRecord>& draws() const { return draws_; }
    const std::vector<BlendRecord>& blends() const { return blends_; }
    // Sound records and message boxes since the kit was made (or ClearRecords).
    const std::vector<SoundRecord>& sounds() const { return sounds_; }
    const std::vector<MessageRecord>& messages() const { return messages_; }
    const std::vector<int>& sleeps() const { return sleeps_; }
    void ClearRecords();

    // The path an image or sound handle was loaded from ("" when invalid), and
    // the cell index of a split-image handle (-1 for a plain image).
    std::string ImagePath(int image) const;
    int CellIndex(int image) const;
    std::string SoundPath(int sound) const;
    bool ImageAlive(int image) const { return images_.count(image) != 0; }
    bool SoundAlive(int sound) const { return sounds_by_handle_.count(sound) != 0; }
    int LiveImageCount() const { return static_cast<int>(images_.size()); }
    int LiveSoundCount() const { return static_cast<int>(sounds_by_handle_.size()); }

    std::string caption() const { return caption_; }
    std::string icon() const { return icon_; }
    std::string fontFace() const { return fontFace_; }
    int fontSize() const { return fontSize_; }
    bool fontAntialiased() const { return fontAntialiased_; }
    bool started() const { return started_; }
    bool ended() const { return ended_; }
    int flips() const { return flips_; }
    Color clearColor() const { return clearColor_; }
    bool streaming() const { return streaming_; }
    bool smoothScaling() const { return smooth_; }
    int musicVolume() const { return musicVolume_; }
    int effectsVolume() const { return effectsVolume_; }

private:
    struct Image {
        std::string path;
        int cell = -1;     // -1: plain image
        int group = 0;     // split images share a group id
        ImageSize size;
    };
    struct Sound {
        std::string path;
        bool playing = false;
        bool loop = false;
        int loopStartMs = 0;
    };

    bool Valid(int image) const { return images_.count(image) != 0; }
    void Record(DrawRecord record);
    DrawRecord ImageRecord(DrawRecord::Op op, int image, int x, int y, bool transparent) const;

    std::map<int, Image> images_;
    std::map<int, Sound> sounds_by_handle_;
    int nextImage_ = 1;
    int nextGroup_ = 1;
    int nextSound_ = 1;

    std::vector<DrawRecord> draws_;
    std::vector<BlendRecord> blends_;
    std::vector<SoundRecord> sounds_;
    std::vector<MessageRecord> messages_;
    std::vector<int> sleeps_;
    std::deque<MessageAnswer> answers_;

    std::set<int> keysDown_;
    int padWord_ = 0;
    int padCount_ = 0;
    int nowMs_ = 0;

    BlendMode blend_ = BlendMode::None;
    int alpha_ = 255;
    bool streaming_ = false;

    std::string caption_;
    std::string icon_;
    std::string fontFace_;
    int fontSize_ = 0;
    bool fontAntialiased_ = false;
    Color clearColor_ = 0;
    bool failStart_ = false;
    bool started_ = false;
    bool ended_ = false;
    bool closeRequested_ = false;
    int flips_ = 0;

    DisplayMode displayMode_;
    int largestWindowScale_ = MaxWindowScale;
    bool smooth_ = false;
    int musicVolume_ = MaxVolume;
    int effectsVolume_ = MaxVolume;
    bool focusLost_ = false;
    bool focusLossPending_ = false;
    bool fullscreenKeyPending_ = false;
};
