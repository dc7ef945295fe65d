/*
 * Reads the compiled conversation scripts back through the game's own data-file calls and reports
 * what the game would misread, and names the scripts the game can play. Reader opens a file; Run
 * then takes one command at a time until the file ends. Each command line must be 0, 1 or 2: a 0
 * is followed by three page lines, each checked by LineProblem, and a 2 by a progress number.
 * Faults are collected as "path: reason" strings rather than stopping the read, so a single read
 * lists every fault.
 */
#include "StoryFiles.h"

#include <algorithm>
#include <cstdio>

#include "ScriptTable.h"
#include "kit/DataFile.h"
#include "kit/Sjis.h"

namespace {

// The game's line buffer; a longer line would spill into the next read.
constexpr int GameLineSize = 50;
// Wide enough to see a line that would not fit the game's.
constexpr int WideLineSize = 256;

// A line the game can show whole: it fits the buffer, every character comes
// back from the code page as itself, and every double-byte character starts on
// an even byte, since the box reveals two bytes at a time.
std::string LineProblem(const std::string& line) {
    // 49 is GameLineSize - 1, so a line may use all but one byte of the game's buffer.
    if (line.size() > static_cast<std::size_t>(GameLineSize - 1)) return "longer than 49 bytes";
    // Converting to UTF-8 and back must give the same bytes; a line whose bytes change on the way
    // would show something other than was written.
    if (Utf8ToSjis(SjisToUtf8(line)) != line) return "does not survive the code page";
    for (std::size_t at = 0; at < line.size();) {
        const auto byte = static_cast<unsigned char>(line[at]);
        if (byte < 0x20) return "holds a control byte";
        // A lead byte consumes two bytes. In "Zだよ" the 'Z' takes byte 0, so the next lead byte
        // falls on byte 1 and is refused.
        if (IsSjisLeadByte(byte)) {
            if (at % 2 != 0) return "a double-byte character starts on an odd byte";
            at += 2;
        } else {
            ++at;
        }
    }
    // An empty line passes, since 0 is even; the empty string returned here means no problem.
    if (line.size() % 2 != 0) return "odd byte count: the last byte never shows";
    return "";
}

class Reader {
public:
    explicit Reader(const std::string& path) : path_(path), file_(OpenDataFile(path)) {}
    ~Reader() { CloseDataFile(file_); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    CompiledScript Run() {
        // A file that fails to open gives a script with opened false, no commands and no problems.
        script_.opened = file_ != 0;
        while (script_.opened && !DataFileAtEnd(file_)) Command();
        // The collected script is moved out, so Run is for one call per Reader.
        return std::move(script_);
    }

private:
    std::string Line() {
        char buffer[WideLineSize];
        // A negative length reads as an empty line. The 256-byte buffer lets a line longer than
        // the game's 50 be read whole and flagged, instead of being split.
        const int length = ReadDataLine(file_, buffer, WideLineSize);
        return length < 0 ? std::string() : std::string(buffer, static_cast<std::size_t>(length));
    }

    void Command() {
        const std::string line = Line();
        int code = -1;
        char rest = 0;
        // sscanf returns 1 only for a number with nothing after it: "2" passes, "2x" returns 2 and
        // "" returns EOF. A refused line is not recorded, and the lines after it are read as
        // commands.
        if (std::sscanf(line.c_str(), "%d%c", &code, &rest) != 1 || code < 0 || code > 2) {
            Problem("command line '" + line + "' is not 0, 1 or 2");
            return;
        }
        script_.codes.push_back(code);
        // Code 1 takes no further line.
        if (code == 0) Page();
        if (code == 2) Progress();
    }

    void Page() {
        std::vector<std::string> page;
        for (int i = 0; i < 3; ++i) {
            // The read goes on after the problem: Line returns empty at the end, so every page
            // still has three entries.
            if (DataFileAtEnd(file_)) Problem("the file ends inside a page");
            page.push_back(Line());
            const std::string problem = LineProblem(page.back());
            // The line is shown in UTF-8 so the problem text is readable.
            if (!problem.empty()) Problem("page line '" + SjisToUtf8(page.back()) + "': " + problem);
        }
        script_.pages.push_back(std::move(page));
    }

    void Progress() {
        const std::string line = Line();
        int value = -1;
        char rest = 0;
        if (std::sscanf(line.c_str(), "%d%c", &value, &rest) != 1) {
            Problem("progress line '" + line + "' is not a number");
            return;
        }
        script_.progressValues.push_back(value);
    }

    // Every problem is prefixed with the file path.
    void Problem(const std::string& what) { script_.problems.push_back(path_ + ": " + what); }

    std::string path_;
    int file_;
    CompiledScript script_;
};

}  // namespace

std::string CompiledPath(const std::string& name) { return "data/cnv/" + name + ".dat"; }

std::string CompiledEnglishPath(const std::string& name) { return "data/en/cnv/" + name + ".dat"; }

CompiledScript ReadCompiledScript(const std::string& path) { return Reader(path).Run(); }

// The variant kinds come first, then the single-script kinds.
std::vector<int> TalkKinds() {
    std::vector<int> kinds(story::VariantKinds.begin(), story::VariantKinds.end());
    kinds.insert(kinds.end(), story::SingleScriptKinds.begin(), story::SingleScriptKinds.end());
    return kinds;
}

std::vector<std::string> TalkScriptNames() {
    std::vector<std::string> names;
    for (int kind : TalkKinds()) {
        // Every kind is asked for its name at each progress from 0 to LastVariantChange inclusive,
        // so a kind whose script does not change yields the same name many times.
        for (int p = 0; p <= story::LastVariantChange; ++p) names.push_back(story::ScriptNameAt(kind, p));
    }
    // Sorting and unique leave each name once, in name order rather than kind order.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// A script that sets nothing leaves progress at p; otherwise its last value wins. For example, a
// script setting 3 after a talk started at 1 gives 3.
int ProgressAfter(const CompiledScript& script, int p) {
    return script.progressValues.empty() ? p : script.progressValues.back();
}
