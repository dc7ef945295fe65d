/*
 * Turns the program's arguments into one CommandLine: run, show help, show version, or refuse with
 * a message for the player. Each argument passes through SplitOption, and then either ReadValue
 * handles a value option or the flag checks handle a flag. The first problem found ends parsing at
 * once. Help and version take effect only once every argument has been accepted.
 * DisplayChoice::Over then lays the choices made here over the saved display mode.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace {

// Gives a line whose action is Refuse and whose problem holds the text to show.
CommandLine Refused(std::string problem) {
    CommandLine line;
    line.action = CommandLine::Action::Refuse;
    line.problem = std::move(problem);
    return line;
}

// std::from_chars must consume the whole text, so "2x", "" and "+2" fail, and so does any number
// outside 1 to MaxWindowScale, such as "0".
std::optional<int> WindowScale(const std::string& text) {
    int scale = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    if (scale < 1 || scale > MaxWindowScale) return std::nullopt;
    return scale;
}

// A long option with its value joined by '=' ("--window=2") is split there.
struct Option {
    std::string name;
    std::optional<std::string> value;
};

// Only arguments that start with "--" and contain '=' are split, at the first '='. "--lang=a=b"
// gives the value "a=b", "--window=" gives an empty value, and "-h=1" stays whole, which makes it
// an unknown option.
Option SplitOption(const std::string& argument) {
    const auto equals = argument.find('=');
    if (argument.rfind("--", 0) != 0 || equals == std::string::npos) return {argument, std::nullopt};
    return {argument.substr(0, equals), argument.substr(equals + 1)};
}

// A value option either has its value joined with '=' or takes the next argument.
bool TakesValue(const std::string& name) { return name == "--window" || name == "--lang"; }

bool IsFlag(const std::string& name) {
    return name == "--fullscreen" || name == "--help" || name == "-h" || name == "--version";
}

// Reads one option's value into `line`; the problem for the player, or empty.
std::string ReadValue(const Option& option, CommandLine& line) {
    // Only names that pass TakesValue reach here, so the else branch handles --lang.
    if (option.name == "--window") {
        const auto scale = WindowScale(*option.value);
        if (!scale) return "--window takes 1, 2 or 3, not '" + *option.value + "'";
        line.display = {false, *scale};
    } else {
        line.language = LanguageOfCode(*option.value);
        if (!line.language) return "--lang takes ja or en, not '" + *option.value + "'";
    }
    return {};
}

}  // namespace

// A field left unset here falls back to the saved one. With only --fullscreen given over a saved
// {2, false}, the result is {2, true}.
DisplayMode DisplayChoice::Over(DisplayMode saved) const {
    return {windowScale.value_or(saved.windowScale), fullscreen.value_or(saved.fullscreen)};
}

// The whole line is read before anything is done, so a mistake anywhere is
// refused, even beside --help or --version; the last display or language
// choice wins.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    // Returned with its default action unless help or version is asked for.
    CommandLine line;
    bool help = false;
    bool version = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        Option option = SplitOption(arguments[i]);
        if (TakesValue(option.name)) {
            if (!option.value) {
                // A value option given last with no value has nothing left to take.
                if (i + 1 == arguments.size()) {
                    return Refused(option.name == "--window" ? "--window needs a size: 1, 2 or 3"
                                                             : "--lang needs a language: ja or en");
                }
                // The next argument becomes the value whatever it looks like, so "--lang --help"
                // is refused as an unknown language.
                option.value = arguments[++i];
            }
            if (std::string problem = ReadValue(option, line); !problem.empty()) {
                return Refused(std::move(problem));
            }
        } else if (!IsFlag(option.name)) {
            // A leading '-' marks a misspelt option; any other word is a stray argument, such as
            // "foo".
            return Refused(option.name.rfind('-', 0) == 0 ? "unknown option '" + option.name + "'"
                                                          : "unexpected argument '" + option.name + "'");
        } else if (option.value) {
            // The split found an '=', for example in "--fullscreen=yes".
            return Refused(option.name + " takes no value");
        } else if (option.name == "--fullscreen") {
            line.display.fullscreen = true;
        } else if (option.name == "--version") {
            version = true;
        } else {
            help = true;
        }
    }
    // When both are given, help takes precedence over version.
    if (help) {
        line.action = CommandLine::Action::ShowHelp;
    } else if (version) {
        line.action = CommandLine::Action::ShowVersion;
    }
    return line;
}

std::string UsageText() {
    return "Usage: verdelune [OPTION]...\n"
           "Play Verdelune, a 2D side-view action-adventure: the moonlight on the\n"
           "lake is fading, and a traveller sets out for the Moon Tower.\n"
           "\n"
           "  --fullscreen        play on the whole screen\n"
           "  --window N          play in a window N times 800 x 600 (N is 1, 2 or 3)\n"
           "  --lang LANG         play in Japanese (ja) or English (en)\n"
           "  -h, --help          show this help and exit\n"
           "  --version           show the version and exit\n"
           "\n"
           "--window and --lang also take their value after '=' (--window=2).\n"
           "These options apply to this run only; choices made under Options on the\n"
           "title screen are kept for the next start. If no language has been chosen\n"
           "there, the locale decides at each start: Japanese when the first of\n"
           "LC_ALL, LC_MESSAGES and LANG that is set starts with \"ja\", English\n"
           "otherwise.\n";
}

// VERDELUNE_VERSION must be a string literal so that it joins the two strings beside it.
std::string VersionText() { return "verdelune " VERDELUNE_VERSION "\n"; }
