// Compiles the story sources (UTF-8 markup) into the game's conversation
// scripts (Shift_JIS, CR LF). Nothing is written unless every source passes.
//
//   story_compiler [--whole-story] [--english <japanese folder>] --out <folder> <source.txt>...
//
// --whole-story says the sources are all there are: the output folder is
// cleared of scripts no source makes any more, and every script the game can
// pick is demanded. --english compiles translations, each held to its Japanese
// twin in the folder given; none is demanded, since the game plays the
// Japanese script where a translation is missing.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "EnglishLines.h"
#include "Markup.h"
#include "ScriptWriter.h"
#include "StoryRules.h"
#include "TextMeasure.h"
#include "TwinBeats.h"

namespace fs = std::filesystem;

namespace {

struct Options {
    bool wholeStory = false;
    fs::path twins;  // the Japanese sources, for an English run
    fs::path out;
    std::vector<fs::path> sources;
};

std::optional<Options> ParseArguments(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--whole-story") {
            options.wholeStory = true;
        } else if (argument == "--english" && i + 1 < argc) {
            options.twins = argv[++i];
        } else if (argument == "--out" && i + 1 < argc) {
            options.out = argv[++i];
        } else if (argument.starts_with("--")) {
            return std::nullopt;
        } else {
            options.sources.emplace_back(argument);
        }
    }
    if (options.out.empty() || options.sources.empty()) return std::nullopt;
    return options;
}

std::optional<std::string> ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return bytes.str();
}

void Print(const Diagnostics& diagnostics) {
    for (const Diagnostic& d : diagnostics) {
        std::cerr << d.path;
        if (d.line > 0) std::cerr << ':' << d.line;
        std::cerr << ": " << d.message << '\n';
    }
}

// Beside the target, then renamed over it, so a build stopped half-way
// never leaves a torn script.
bool WriteFile(const fs::path& path, const std::string& bytes) {
    const fs::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) return false;
    }
    std::error_code error;
    fs::rename(temporary, path, error);
    return !error;
}

bool WriteAll(const std::vector<Script>& scripts, const Options& options) {
    std::error_code error;
    fs::create_directories(options.out, error);
    std::set<fs::path> written;
    for (const Script& script : scripts) {
        const fs::path target = options.out / (script.name + ".dat");
        if (!WriteFile(target, ScriptBytes(script))) {
            std::cerr << target.string() << ": cannot write\n";
            return false;
        }
        written.insert(target.filename());
    }
    if (options.wholeStory) {
        for (const auto& entry : fs::directory_iterator(options.out, error)) {
            if (entry.path().extension() == ".dat" && !written.contains(entry.path().filename())) {
                fs::remove(entry.path(), error);
            }
        }
    }
    return true;
}

Script ReadScript(const fs::path& source, PageLines& lines, Diagnostics& diagnostics) {
    const auto text = ReadWhole(source);
    if (!text) {
        diagnostics.push_back({source.string(), 0, "cannot read"});
        return {};
    }
    Script script = ParseMarkup(source.string(), *text, lines, diagnostics);
    script.name = source.stem().string();
    return script;
}

std::vector<Script> ReadJapanese(const std::vector<fs::path>& sources, Diagnostics& diagnostics) {
    JapaneseLines lines;
    std::vector<Script> scripts;
    for (const fs::path& source : sources) {
        Script script = ReadScript(source, lines, diagnostics);
        if (!script.name.empty()) scripts.push_back(std::move(script));
    }
    return scripts;
}

std::vector<Script> ReadEnglish(const Options& options, Diagnostics& diagnostics) {
    const TextMeasure measure;
    if (!measure.Ready()) {
        diagnostics.push_back({options.sources.front().string(), 0,
                               "cannot measure English lines in the game's font: " + measure.Problem()});
        return {};
    }
    EnglishLines lines(measure);
    std::vector<Script> scripts;
    std::vector<fs::path> twinSources;
    for (const fs::path& source : options.sources) {
        Script script = ReadScript(source, lines, diagnostics);
        if (script.name.empty()) continue;
        scripts.push_back(std::move(script));
        const fs::path twin = options.twins / source.filename();
        if (fs::exists(twin)) twinSources.push_back(twin);
    }
    // The twins answer to the Japanese build; here they only lend their beats.
    Diagnostics twinProblems;
    CheckTwinBeats(scripts, ReadJapanese(twinSources, twinProblems), diagnostics);
    return scripts;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = ParseArguments(argc, argv);
    if (!options) {
        std::cerr << "usage: story_compiler [--whole-story] [--english <japanese folder>] --out <folder> "
                     "<source.txt>...\n";
        return 2;
    }

    Diagnostics diagnostics;
    const bool english = !options->twins.empty();
    const auto scripts = english ? ReadEnglish(*options, diagnostics) : ReadJapanese(options->sources, diagnostics);
    CheckStory(scripts, options->wholeStory && !english, options->sources.front().parent_path().string(),
               diagnostics);

    if (!diagnostics.empty()) {
        Print(diagnostics);
        std::cerr << "story: " << diagnostics.size() << " problem(s); no script written\n";
        return 1;
    }
    return WriteAll(scripts, *options) ? 0 : 1;
}
