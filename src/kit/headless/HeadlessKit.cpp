/*
 * Implements Kit without a window or device. Setters store values for inspection, each draw call
 * appends a DrawRecord stamped with the blend state in force, sound calls update per-handle state
 * and append SoundRecords, and message boxes return scripted answers. Images load only when
 * DecodePngSize decodes the whole PNG, and sounds only when SoundDecodes accepts them. Handles
 * come from counters that start at 1 and only count up. The scripting methods set pending events
 * that ProcessMessages applies, and the clock moves only through SleepMs or SetNow.
 */
#include "kit/headless/HeadlessKit.h"

#include "kit/headless/PngCheck.h"
#include "kit/headless/SoundCheck.h"

#include <algorithm>
#include <utility>

void HeadlessKit::SetCaption(const std::string& caption) { caption_ = caption; }
void HeadlessKit::SetIcon(const std::string& path) { icon_ = path; }
void HeadlessKit::SetClearColor(int r, int g, int b) { clearColor_ = GetColor(r, g, b); }

// Start fails with -1 only after a test called FailStart(true).
int HeadlessKit::Start() {
    if (failStart_) return -1;
    started_ = true;
    return 0;
}

void HeadlessKit::End() { ended_ = true; }

void HeadlessKit::SetFont(const std::string& face, int size, bool antialiased) {
    fontFace_ = face;
    fontSize_ = size;
    fontAntialiased_ = antialiased;
}

// Flip only counts frames; draws stay recorded until ClearScreen.
int HeadlessKit::Flip() {
    ++flips_;
    return 0;
}

// focusLost_ holds for exactly one call, because exchange clears the pending flag, and a pending
// fullscreen key toggles the mode once; a close request is reported on every later call, since
// nothing resets it.
int HeadlessKit::ProcessMessages() {
    focusLost_ = std::exchange(focusLossPending_, false);
    if (std::exchange(fullscreenKeyPending_, false)) displayMode_.fullscreen = !displayMode_.fullscreen;
    return closeRequested_ ? -1 : 0;
}

// A new frame's log starts here, so draws() and blends() show only what came after the last clear.
int HeadlessKit::ClearScreen() {
    draws_.clear();
    blends_.clear();
    return 0;
}

// The scale is clamped to 1..largestWindowScale_; for example, 9 with a largest of 3 becomes 3.
void HeadlessKit::SetDisplayMode(DisplayMode mode) {
    displayMode_ = {std::clamp(mode.windowScale, 1, largestWindowScale_), mode.fullscreen};
}

void HeadlessKit::SetVolumes(int music, int effects) {
    musicVolume_ = std::clamp(music, 0, MaxVolume);
    effectsVolume_ = std::clamp(effects, 0, MaxVolume);
}

void HeadlessKit::PostClose() { closeRequested_ = true; }

int HeadlessKit::NowMs() { return nowMs_; }

// Every sleep is logged, even zero or negative, but only a positive one moves the clock:
// SleepMs(16) at 100 makes NowMs 116.
void HeadlessKit::SleepMs(int ms) {
    sleeps_.push_back(ms);
    if (ms > 0) nowMs_ += ms;
}

// SetKey ignores codes outside 0..255, so the 256 entries GetAllKeys fills cover every key that
// can be down.
int HeadlessKit::CheckKey(int code) { return keysDown_.count(code) != 0 ? 1 : 0; }

void HeadlessKit::GetAllKeys(unsigned char keys[256]) {
    for (int code = 0; code < 256; ++code) keys[code] = static_cast<unsigned char>(CheckKey(code));
}

int HeadlessKit::PadState() { return padWord_; }
int HeadlessKit::PadCount() { return padCount_; }

void HeadlessKit::SetKey(int code, bool down) {
    if (code < 0 || code > 255) return;
    if (down) {
        keysDown_.insert(code);
    } else {
        keysDown_.erase(code);
    }
}

void HeadlessKit::ReleaseAllKeys() { keysDown_.clear(); }

// A file that fails to decode gives -1 and uses up no handle; cell -1 and group 0 mark a plain
// image.
int HeadlessKit::LoadImage(const std::string& path) {
    const auto size = DecodePngSize(path);
    if (!size) return -1;
    const int handle = nextImage_++;
    images_[handle] = Image{path, -1, 0, *size};
    return handle;
}

// The first `total` entries of handles are set to -1 before any check, so a failure leaves no
// stale handles. The grid must fit the picture: 10 cells of 32x32 at 4 per row in 3 rows need
// total ≤ 12 and a picture at least 128 wide and 96 high. Each cell gets its own handle and the
// cell size, and all cells share one new group id.
int HeadlessKit::LoadSplitImage(const std::string& path, int total, int perRow, int rows,
                                int cellWidth, int cellHeight, int* handles) {
    std::fill(handles, handles + std::max(total, 0), -1);
    const auto size = DecodePngSize(path);
    if (!size || total <= 0 || perRow <= 0 || rows <= 0 || cellWidth <= 0 || cellHeight <= 0 ||
        total > perRow * rows || perRow * cellWidth > size->width ||
        rows * cellHeight > size->height) {
        return -1;
    }
    const int group = nextGroup_++;
    for (int cell = 0; cell < total; ++cell) {
        const int handle = nextImage_++;
        images_[handle] = Image{path, cell, group, ImageSize{cellWidth, cellHeight}};
        handles[cell] = handle;
    }
    return 0;
}

ImageSize HeadlessKit::GetImageSize(int image) {
    const auto found = images_.find(image);
    return found == images_.end() ? ImageSize{} : found->second.size;
}

void HeadlessKit::DeleteImage(int image) { images_.erase(image); }

// Any cell's handle removes every cell of its group, but a plain image removes only itself,
// because all plain images share group 0 and erasing by group would take them all.
void HeadlessKit::DeleteSplitImage(int anyCell) {
    const auto found = images_.find(anyCell);
    if (found == images_.end()) return;
    const int group = found->second.group;
    if (group == 0) {
        images_.erase(found);
        return;
    }
    std::erase_if(images_, [group](const auto& entry) { return entry.second.group == group; });
}

// Each draw carries the blend mode and alpha in force, so a test can see how it was blended.
void HeadlessKit::Record(DrawRecord record) {
    record.blend = blend_;
    record.alpha = alpha_;
    draws_.push_back(std::move(record));
}

// The record of a draw of `image` at its first corner; the caller adds the rest.
DrawRecord HeadlessKit::ImageRecord(DrawRecord::Op op, int image, int x, int y,
                                    bool transparent) const {
    DrawRecord record;
    record.op = op;
    record.image = image;
    record.x = x;
    record.y = y;
    record.transparent = transparent;
    return record;
}

// A draw of an unknown or deleted image is dropped without a record.
void HeadlessKit::DrawImage(int x, int y, int image, bool transparent) {
    if (!Valid(image)) return;
    Record(ImageRecord(DrawRecord::Op::Image, image, x, y, transparent));
}

void HeadlessKit::DrawMirrored(int x, int y, int image, bool transparent) {
    if (!Valid(image)) return;
    DrawRecord record = ImageRecord(DrawRecord::Op::Mirrored, image, x, y, transparent);
    record.mirrored = true;
    Record(std::move(record));
}

void HeadlessKit::DrawStretched(int x1, int y1, int x2, int y2, int image, bool transparent) {
    if (!Valid(image)) return;
    DrawRecord record = ImageRecord(DrawRecord::Op::Stretched, image, x1, y1, transparent);
    record.x2 = x2;
    record.y2 = y2;
    Record(std::move(record));
}

void HeadlessKit::DrawRotated(int cx, int cy, double scale, double angle, int image,
                              bool transparent, bool mirrored) {
    if (!Valid(image)) return;
    DrawRecord record = ImageRecord(DrawRecord::Op::Rotated, image, cx, cy, transparent);
    record.scale = scale;
    record.angle = angle;
    record.mirrored = mirrored;
    Record(std::move(record));
}

void HeadlessKit::DrawQuad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4,
                           int image, bool transparent) {
    if (!Valid(image)) return;
    DrawRecord record = ImageRecord(DrawRecord::Op::Quad, image, x1, y1, transparent);
    record.x2 = x2;
    record.y2 = y2;
    record.x3 = x3;
    record.y3 = y3;
    record.x4 = x4;
    record.y4 = y4;
    Record(std::move(record));
}

// Boxes and text need no image, so they are recorded without a validity check.
void HeadlessKit::DrawBox(int x1, int y1, int x2, int y2, Color color, bool filled) {
    DrawRecord record;
    record.op = DrawRecord::Op::Box;
    record.x = x1;
    record.y = y1;
    record.x2 = x2;
    record.y2 = y2;
    record.color = color;
    record.filled = filled;
    Record(std::move(record));
}

// The alpha used for drawing is clamped, and None forces 255, but the blend log keeps the alpha as
// passed: 300 draws with 255 and is logged as 300.
void HeadlessKit::SetBlend(BlendMode mode, int alpha) {
    blend_ = mode;
    alpha_ = mode == BlendMode::None ? 255 : std::clamp(alpha, 0, 255);
    blends_.push_back(BlendRecord{mode, alpha});
}

// Packs the colour as 0xRRGGBB from the low 8 bits of each channel: (255, 128, 0) gives 0xFF8000,
// and a red of 256 counts as 0.
Color HeadlessKit::GetColor(int r, int g, int b) {
    return (static_cast<Color>(r & 0xFF) << 16) | (static_cast<Color>(g & 0xFF) << 8) |
           static_cast<Color>(b & 0xFF);
}

void HeadlessKit::DrawText(int x, int y, Color color, const std::string& text) {
    DrawRecord record;
    record.op = DrawRecord::Op::Text;
    record.x = x;
    record.y = y;
    record.color = color;
    record.text = text;
    Record(std::move(record));
}

// Marks the record DrawText just pushed; this relies on DrawText always appending exactly one
// record.
void HeadlessKit::DrawTextEdge(int x, int y, Color color, Color edge, const std::string& text) {
    DrawText(x, y, color, text);
    draws_.back().edge = edge;
    draws_.back().edged = true;
}

// Counts per byte: each ASCII byte adds 8, each lead byte 16, and continuation bytes (10xxxxxx)
// nothing. "A" followed by a three-byte character gives 8 + 16 = 24.
int HeadlessKit::TextWidth(const std::string& text) {
    int width = 0;
    for (const unsigned char byte : text) {
        if (byte < 0x80) {
            width += 8;
        } else if ((byte & 0xC0) != 0x80) {
            width += 16;  // the lead byte of a multi-byte character
        }
    }
    return width;
}

// The load is logged even when the file does not decode, with sound -1, so failed attempts stay
// visible; the streaming flag in force picks which check applies.
int HeadlessKit::LoadSound(const std::string& path, int /*buffers*/) {
    SoundRecord record;
    record.op = SoundRecord::Op::Load;
    record.path = path;
    record.streamed = streaming_;
    if (!SoundDecodes(path, streaming_)) {
        sounds_.push_back(record);
        return -1;
    }
    const int handle = nextSound_++;
    sounds_by_handle_[handle] = Sound{path};
    record.sound = handle;
    sounds_.push_back(record);
    return handle;
}

// An unknown handle is ignored and not logged; playing then stays true until FinishSound.
void HeadlessKit::PlaySound(int sound, bool loop) {
    const auto found = sounds_by_handle_.find(sound);
    if (found == sounds_by_handle_.end()) return;
    found->second.playing = true;
    found->second.loop = loop;
    SoundRecord record;
    record.op = SoundRecord::Op::Play;
    record.sound = sound;
    record.loop = loop;
    sounds_.push_back(record);
}

bool HeadlessKit::IsPlaying(int sound) {
    const auto found = sounds_by_handle_.find(sound);
    return found != sounds_by_handle_.end() && found->second.playing;
}

// A looping sound never reaches its end, so it keeps playing.
void HeadlessKit::FinishSound(int sound) {
    const auto found = sounds_by_handle_.find(sound);
    if (found != sounds_by_handle_.end() && !found->second.loop) found->second.playing = false;
}

void HeadlessKit::SetLoopStartMs(int sound, int ms) {
    const auto found = sounds_by_handle_.find(sound);
    if (found == sounds_by_handle_.end()) return;
    found->second.loopStartMs = ms;
    SoundRecord record;
    record.op = SoundRecord::Op::SetLoopStart;
    record.sound = sound;
    record.loopStartMs = ms;
    sounds_.push_back(record);
}

void HeadlessKit::SetStreaming(bool streaming) { streaming_ = streaming; }

// Only a handle that existed is logged as deleted.
void HeadlessKit::DeleteSound(int sound) {
    if (sounds_by_handle_.erase(sound) == 0) return;
    SoundRecord record;
    record.op = SoundRecord::Op::Delete;
    record.sound = sound;
    sounds_.push_back(record);
}

// Every box is logged, and kinds other than YesNo answer Ok. A question takes the oldest queued
// answer; with none queued, it answers No only when No was preselected.
MessageAnswer HeadlessKit::ShowMessage(const std::string& text, const std::string& caption,
                                       MessageKind kind, MessageAnswer preselected) {
    messages_.push_back(MessageRecord{text, caption, kind, preselected});
    if (kind != MessageKind::YesNo) return MessageAnswer::Ok;
    if (answers_.empty()) return preselected == MessageAnswer::No ? MessageAnswer::No : MessageAnswer::Yes;
    const MessageAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

// Loaded images and sounds, keys, the clock and queued answers are kept.
void HeadlessKit::ClearRecords() {
    draws_.clear();
    blends_.clear();
    sounds_.clear();
    messages_.clear();
    sleeps_.clear();
}

// An unknown handle gives an empty path.
std::string HeadlessKit::ImagePath(int image) const {
    const auto found = images_.find(image);
    return found == images_.end() ? std::string() : found->second.path;
}

int HeadlessKit::CellIndex(int image) const {
    const auto found = images_.find(image);
    return found == images_.end() ? -1 : found->second.cell;
}

std::string HeadlessKit::SoundPath(int sound) const {
    const auto found = sounds_by_handle_.find(sound);
    return found == sounds_by_handle_.end() ? std::string() : found->second.path;
}
