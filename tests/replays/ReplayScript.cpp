/*
 * Parses replay text into Commands line by line, collecting errors instead of stopping. ParseLines
 * strips '#' comments and skips blank lines. A LineParser splits each remaining line into words,
 * takes off a trailing `within N`, then reads the verb and its arguments. A line appends a command
 * only if it raised no error and used every word. include reads another file next to the including
 * one and feeds it back through ParseLines one level deeper, so every file's commands and errors
 * land in the same Script.
 */
#include "ReplayScript.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "GameView.h"

namespace replay {
namespace {

const std::map<std::string, Key> KeyNames{
    {"Up", Key::Up},         {"Down", Key::Down},         {"Left", Key::Left},   {"Right", Key::Right},
    {"Jump", Key::Jump},     {"Ability", Key::Ability},   {"HighJump", Key::HighJump},
    {"Glide", Key::Glide},   {"Dash", Key::Dash},         {"Pause", Key::Pause}, {"Enter", Key::Enter}};

// Names that stand for numbers in conditions: scenes, play states, player modes.
const std::map<std::string, double> ValueNames{
    {"Title", 0}, {"Game", 1},     {"Ending", 2},
    {"Play", 0},  {"Talk", 1},     {"Warp", 2},   {"Dead", 3},
    {"Stand", 0}, {"Walk", 1},     {"Air", 2},    {"HighJump", 3}, {"Glide", 4}, {"Dash", 5},
    {"Vanish", 6}, {"Appear", 7},  {"EASY", 0},   {"HARD", 1}};

// A test with no operator from this list falls back to ==.
const std::vector<std::string> Ops{"==", "!=", "<", "<=", ">", ">="};

// Where the lines being read come from: the folder an include is looked up
// in, the file's name as errors give it ("" for the script itself), and how
// deep in includes it lies.
struct Source {
    std::string folder;
    std::string name;
    int depth = 0;
};

// Bounds include nesting, so a file that includes itself ends in an error instead of recursing
// forever.
constexpr int MaxIncludeDepth = 8;

void ParseLines(const std::string& text, const Source& source, Script& script);

class LineParser {
public:
    LineParser(int line, const std::string& text, const Source& source, Script& script)
        : source_(source), script_(script) {
        command_.line = line;
        command_.file = source.name;
        command_.text = text;
        std::istringstream in(text);
        for (std::string word; in >> word;) words_.push_back(word);
    }

    void Run() {
        TakeLimit();
        const std::string verb = Word();
        if (verb == "press") {
            Keys(Op::Press);
        } else if (verb == "hold") {
            Keys(Op::HoldFor);
            Duration(Op::HoldFor, Op::HoldUntil);
        } else if (verb == "tap" || verb == "walk") {
            Keys(verb == "tap" ? Op::TapUntil : Op::Walk);
            if (Word() != "until") return Fail(verb + " KEY until COND");
            Until();
        } else if (verb == "wait") {
            command_.op = Op::WaitFor;
            if (Peek() == "until") {
                Word();
                command_.op = Op::WaitUntil;
                Until();
            } else {
                Count();
            }
        } else if (verb == "talk" || verb == "gate") {
            command_.op = verb == "talk" ? Op::Talk : Op::Gate;
            // A talk that kept the default 600-frame limit gets 6000 instead.
            if (verb == "talk" && command_.limit == 600) command_.limit = 6000;
        } else if (verb == "expect") {
            command_.op = Op::Expect;
            Until();
        } else if (verb == "mark") {
            if (Word().empty()) return Fail("mark NAME");
            // mark adds no command. Its name matters only to Include, which scans raw lines for
            // it.
            if (next_ < words_.size()) return Fail("unexpected '" + words_[next_] + "'");
            return;
        } else if (verb == "include") {
            return Include();
        } else {
            return Fail("unknown command '" + verb + "'");
        }
        // A line that failed adds nothing, so the script never holds half-read commands.
        if (failed_) return;
        if (next_ < words_.size()) return Fail("unexpected '" + words_[next_] + "'");
        script_.commands.push_back(command_);
    }

private:
    std::string Word() { return next_ < words_.size() ? words_[next_++] : std::string(); }
    std::string Peek() const { return next_ < words_.size() ? words_[next_] : std::string(); }

    void Fail(const std::string& message) {
        // Only a line's first error is recorded, so later checks may call Fail without piling up
        // messages.
        if (failed_) return;
        failed_ = true;
        const std::string file = source_.name.empty() ? "" : source_.name + " ";
        script_.errors.push_back(file + "line " + std::to_string(command_.line) + ": " + message);
    }

    // include FILE [until|from mark NAME]: the file's lines, or those before
    // or from its line `mark NAME`.
    void Include() {
        const std::string name = Word();
        const std::string part = Word();
        const bool whole = part.empty();
        // After FILE, the only forms accepted are nothing, or until/from followed by mark and a
        // name. For example, `include r.replay after mark x` fails here.
        if (name.empty() || (!whole && ((part != "until" && part != "from") || Word() != "mark"))) {
            return Fail("include FILE [until|from mark NAME]");
        }
        const std::string markName = Word();
        if (!whole && markName.empty()) return Fail("include FILE [until|from mark NAME]");
        if (next_ < words_.size()) return Fail("unexpected '" + words_[next_] + "'");
        // The top script is depth 0, so an include inside a file at depth 8 is refused.
        if (source_.depth >= MaxIncludeDepth) return Fail("includes nest too deep");

        const std::filesystem::path path = std::filesystem::path(source_.folder) / name;
        std::ifstream in(path);
        if (!in) return Fail(name + " cannot be read");
        std::vector<std::string> lines;
        for (std::string raw; std::getline(in, raw);) lines.push_back(raw);

        std::size_t begin = 0;
        std::size_t end = lines.size();
        if (!whole) {
            const auto mark = std::find_if(lines.begin(), lines.end(), [&](const std::string& raw) {
                // A mark line is matched the way ParseLines would read it: comment stripped, then
                // exactly the two words mark NAME.
                std::istringstream words(raw.substr(0, raw.find('#')));
                std::string verb, named, extra;
                return words >> verb >> named && verb == "mark" && named == markName && !(words >> extra);
            });
            if (mark == lines.end()) return Fail(name + " has no 'mark " + markName + "'");
            const auto at = static_cast<std::size_t>(mark - lines.begin());
            // until keeps the lines before the mark. from keeps the mark line onward; that line
            // parses as a mark and adds nothing.
            if (part == "until") end = at;
            else begin = at;
        }
        // Blank lines keep the included lines' own numbers in errors.
        std::string text;
        for (std::size_t i = 0; i < lines.size(); ++i) text += (i >= begin && i < end ? lines[i] : "") + "\n";
        // Includes nested in this file resolve beside it, and its errors are prefixed with the
        // name as written in the include.
        const Source included{path.parent_path().string(), name, source_.depth + 1};
        ParseLines(text, included, script_);
    }

    static bool Number(const std::string& word, double& value) {
        std::istringstream in(word);
        // The eof check rejects trailing text, so '3x' is not a number while '3' and '2.5' are.
        return static_cast<bool>(in >> value) && in.eof();
    }

    void TakeLimit() {
        const std::size_t n = words_.size();
        if (n >= 2 && words_[n - 2] == "within") {
            double frames = 0;
            // within is taken from the last two words before the verb is read, so any command line
            // accepts it. A fraction is truncated: within 2.9 means 2.
            if (!Number(words_[n - 1], frames) || frames < 1) return Fail("within takes a frame count");
            command_.limit = static_cast<int>(frames);
            words_.resize(n - 2);
        }
    }

    void Keys(Op op) {
        command_.op = op;
        std::string joined = Word();
        std::stringstream names(joined);
        // KEYS is one word split at '+': Right+Jump gives [Right, Jump]. Right++Jump fails as
        // unknown key '', and a missing word yields no keys at all.
        for (std::string name; std::getline(names, name, '+');) {
            const auto found = KeyNames.find(name);
            if (found == KeyNames.end()) return Fail("unknown key '" + name + "'");
            command_.keys.push_back(found->second);
        }
        if (command_.keys.empty()) Fail("a key is missing");
    }

    void Duration(Op forOp, Op untilOp) {
        const std::string word = Word();
        if (word == "for") {
            command_.op = forOp;
            Count();
        } else if (word == "until") {
            command_.op = untilOp;
            Until();
        } else {
            Fail("'for N' or 'until COND' is missing");
        }
    }

    void Count() {
        double frames = 0;
        if (!Number(Word(), frames) || frames < 1) return Fail("a frame count is missing");
        // Truncated like within: wait 2.5 waits 2 frames.
        command_.frames = static_cast<int>(frames);
    }

    void Until() {
        // Tests are read while the next word is `and`, and each `and` is consumed. Any other
        // leftover word is reported by Run as unexpected.
        do {
            Test test;
            test.variable = Word();
            // Whether a default GameView's Get knows the name decides if the variable exists.
            if (!GameView().Get(test.variable)) {
                return Fail("unknown variable '" + test.variable + "'");
            }
            test.op = "==";
            if (std::find(Ops.begin(), Ops.end(), Peek()) != Ops.end()) test.op = Word();
            const std::string value = Word();
            const auto named = ValueNames.find(value);
            // Named values are tried first, so Stand reads as 0 and Game as 1. Anything else must
            // parse as a number.
            if (named != ValueNames.end()) {
                test.value = named->second;
            } else if (!Number(value, test.value)) {
                return Fail("'" + value + "' is not a value");
            }
            command_.until.tests.push_back(test);
        } while (Peek() == "and" && !Word().empty());
    }

    const Source& source_;
    Script& script_;
    Command command_;
    std::vector<std::string> words_;
    std::size_t next_ = 0;
    bool failed_ = false;
};

void ParseLines(const std::string& text, const Source& source, Script& script) {
    std::istringstream in(text);
    int line = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++line;
        const std::string content = raw.substr(0, raw.find('#'));
        // Comment-only and blank lines are skipped but still counted, so line numbers match the
        // file.
        if (content.find_first_not_of(" \t\r") == std::string::npos) continue;
        LineParser(line, content.substr(0, content.find_last_not_of(" \t\r") + 1), source, script).Run();
    }
}

}  // namespace

Script Parse(const std::string& text, const std::string& folder) {
    Script script;
    ParseLines(text, Source{folder, "", 0}, script);
    return script;
}

Script Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        Script script;
        script.errors.push_back(path + ": cannot be read");
        return script;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Includes in a loaded script are resolved relative to that script's own folder.
    return Parse(text.str(), std::filesystem::path(path).parent_path().string());
}

}  // namespace replay
