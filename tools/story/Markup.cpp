/*
 * Turns a story script's markup into a Script: pages of up to three encoded lines, plus @effect
 * and @progress commands. Problems go into Diagnostics with the path and line. Run splits the
 * source into lines, strips a trailing CR, and passes each line to Line. A page stays open in
 * `page_` until a blank line, a directive or the end of the source closes it through EndPage. Text
 * encodes each line through the PageLines it was given, along with the line's index in the page.
 */
#include "Markup.h"

#include <charconv>
#include <optional>

#include "ScriptTable.h"

namespace {

constexpr int LinesPerPage = 3;

// Trims only spaces and tabs. CR has already been removed by Run.
std::string_view Trim(std::string_view text) {
    const auto space = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

class Parser {
public:
    Parser(const std::string& path, PageLines& lines, Diagnostics& diagnostics)
        : path_(path), lines_(lines), diagnostics_(diagnostics) {}

    Script Run(std::string_view source) {
        script_.path = path_;
        if (source.starts_with("\xEF\xBB\xBF")) source.remove_prefix(3);  // a BOM some editors add
        int number = 0;
        while (!source.empty()) {
            const std::size_t end = source.find('\n');
            std::string_view line = source.substr(0, end);
            // A last line with no newline is taken whole.
            source.remove_prefix(end == std::string_view::npos ? source.size() : end + 1);
            if (line.ends_with('\r')) line.remove_suffix(1);
            Line(++number, line);
        }
        // The end of the source closes the final page.
        EndPage();
        if (script_.commands.empty()) Report(0, "the script has nothing to show");
        return std::move(script_);
    }

private:
    void Line(int number, std::string_view raw) {
        const std::string_view line = Trim(raw);
        if (line.empty()) {
            // Extra blank lines do no harm: with no open page, EndPage only clears the flag.
            EndPage();
        } else if (line.front() == '#') {
            // A comment belongs to no page.
        } else if (line.front() == '@') {
            // Closing the page first keeps it ahead of the directive in the command order.
            EndPage();
            Directive(number, line);
        } else {
            Text(number, line);
        }
    }

    void Text(int number, std::string_view line) {
        // A page carries the number of its first text line.
        if (!page_) page_ = Command{Command::Code::Page, number, {}, 0};
        if (static_cast<int>(page_->text.size()) == LinesPerPage) {
            // Reported once per page. Later extra lines are dropped without another message.
            if (!pageTooLong_) Report(number, "a page holds three lines; leave a blank line before this one");
            pageTooLong_ = true;
            return;
        }
        EncodedLine encoded = lines_.Encode(line, static_cast<int>(page_->text.size()));
        if (!encoded.error.empty()) Report(number, encoded.error);
        // The bytes are kept even when encoding failed (they are empty then), so the next line
        // still gets the right index.
        page_->text.push_back(std::move(encoded.bytes));
    }

    void Directive(int number, std::string_view line) {
        const std::size_t space = line.find_first_of(" \t");
        const std::string_view word = line.substr(0, space);
        const std::string_view argument = space == std::string_view::npos ? "" : Trim(line.substr(space));
        // An @effect with nothing after it passes here. One with an argument falls through to the
        // error two branches below.
        if (word == "@effect" && argument.empty()) {
            script_.commands.push_back({Command::Code::Effect, number, {}, 0});
        } else if (word == "@progress") {
            Progress(number, argument);
        } else if (word == "@effect") {
            Report(number, "@effect takes nothing after it");
        } else {
            Report(number, "unknown directive '" + std::string(word) + "' (known: @effect, @progress N)");
        }
    }

    void Progress(int number, std::string_view argument) {
        int value = -1;
        const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), value);
        // The whole argument must be digits: "12a" stops at 'a', "-1" parses but is below 0, and a
        // number too large for int returns an error.
        if (argument.empty() || error != std::errc() || end != argument.data() + argument.size() || value < 0 ||
            value > story::HighestStorableProgress) {
            Report(number, "@progress needs a whole number from 0 to " + std::to_string(story::HighestStorableProgress));
            return;
        }
        script_.commands.push_back({Command::Code::Progress, number, {}, value});
    }

    void EndPage() {
        if (page_) script_.commands.push_back(std::move(*page_));
        page_.reset();
        // Resetting the flag lets the next page report its own fourth line.
        pageTooLong_ = false;
    }

    void Report(int line, std::string message) { diagnostics_.push_back({path_, line, std::move(message)}); }

    // A reference, so the Parser must not outlive the path. ParseMarkup uses the Parser only
    // within one call.
    const std::string& path_;
    PageLines& lines_;
    Diagnostics& diagnostics_;
    Script script_;
    std::optional<Command> page_;
    bool pageTooLong_ = false;
};

}  // namespace

Script ParseMarkup(const std::string& path, std::string_view source, PageLines& lines,
                   Diagnostics& diagnostics) {
    return Parser(path, lines, diagnostics).Run(source);
}
