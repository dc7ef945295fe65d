#include "app/CommandLine.h"

#include <charconv>

namespace {

CommandLine Refused(std::string problem) {
    CommandLine line;
    line.action = CommandLine::Action::Refuse;
    line.problem = std::move(problem);
    return line;
}

std::optional<int> WindowScale(const std::string& text) {
    int scale = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (scale < 1 || scale > MaxWindowScale) return std::nullopt;
    return scale;
}

}  // namespace

// Help and version answer at once, whatever follows; the last display or
// language choice wins.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help") {
            line.action = CommandLine::Action::ShowHelp;
            return line;
        }
        if (argument == "--version") {
            line.action = CommandLine::Action::ShowVersion;
            return line;
        }
        if (argument == "--fullscreen") {
            line.display = DisplayMode{line.display ? line.display->windowScale : 1, true};
        } else if (argument == "--window") {
            if (i + 1 == arguments.size()) return Refused("--window needs a size: 1, 2 or 3");
            const auto scale = WindowScale(arguments[++i]);
            if (!scale) return Refused("--window takes 1, 2 or 3, not '" + arguments[i] + "'");
            line.display = DisplayMode{*scale, false};
        } else if (argument == "--lang") {
            if (i + 1 == arguments.size()) return Refused("--lang needs a language: ja or en");
            line.language = LanguageOfCode(arguments[++i]);
            if (!line.language) return Refused("--lang takes ja or en, not '" + arguments[i] + "'");
        } else {
            return Refused("unknown option '" + argument + "'");
        }
    }
    return line;
}

std::string UsageText() {
    return "Usage: verdelune [OPTION]...\n"
           "Play Verdelune, a 2D side-view action-adventure: the moonlight on the\n"
           "lake is fading, and a traveller sets out for the Moon Tower.\n"
           "\n"
           "  --fullscreen   play on the whole screen\n"
           "  --window N     play in a window N times 800 x 600 (N is 1, 2 or 3)\n"
           "  --lang LANG    play in Japanese (ja) or English (en)\n"
           "  --help         show this help and exit\n"
           "  --version      show the version and exit\n"
           "\n"
           "These options apply to this run only; choices made under Options on the\n"
           "title screen are kept for the next start. If no language has been chosen\n"
           "there, the locale decides at each start: Japanese when the first of\n"
           "LC_ALL, LC_MESSAGES and LANG that is set starts with \"ja\", English\n"
           "otherwise.\n";
}

std::string VersionText() { return "verdelune " VERDELUNE_VERSION "\n"; }
