/*
 * Loads, saves and applies the settings file. Loading reads at most 4096 bytes and hands the text
 * to ParseSettings. Saving formats the whole struct and writes it in one piece. A display change
 * reloads the file first, so only the parts the player changed replace what was stored.
 */
#include "state/Settings.h"

#include "kit/FileStore.h"
#include "kit/Places.h"

namespace {
// Far more than the file ever holds; a larger file is read this far.
constexpr std::size_t MaxFileSize = 4096;
}  // namespace

Settings LoadSettings() {
    const FileHead head = ReadFileHead(SavePath(Settings::FileName), MaxFileSize);
    if (head.status != FileHead::Status::Read) return {};
    std::string_view text(reinterpret_cast<const char*>(head.bytes.data()), head.bytes.size());
    // A line cut at the limit could read as another number ("1" of "10").
    if (text.size() == MaxFileSize) text = text.substr(0, text.rfind('\n') + 1);
    return ParseSettings(text);
}

bool SaveSettings(const Settings& settings) {
    const std::string text = FormatSettings(settings);
    return WriteWholeFile(SavePath(Settings::FileName), text.data(), text.size());
}

DisplayMode ChangedDisplay(DisplayMode saved, DisplayMode before, DisplayMode after) {
    // Example: saved windowed at scale 2, before windowed at scale 3, after fullscreen at scale 3;
    // only fullscreen differs, so the result is fullscreen at scale 2.
    if (after.fullscreen != before.fullscreen) saved.fullscreen = after.fullscreen;
    if (after.windowScale != before.windowScale) saved.windowScale = after.windowScale;
    return saved;
}

bool SaveDisplayChange(DisplayMode before, DisplayMode after) {
    // Starts from the file, not from the settings in force, and gets defaults when the file is
    // missing.
    Settings settings = LoadSettings();
    settings.display = ChangedDisplay(settings.display, before, after);
    return SaveSettings(settings);
}

void ApplySettings(const Settings& settings) {
    kit().SetDisplayMode(settings.display);
    kit().SetSmoothScaling(settings.smooth);
    kit().SetVolumes(settings.musicVolume, settings.effectsVolume);
    SetAssist(settings.assist);
}
