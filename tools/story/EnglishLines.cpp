/*
 * Turns one English script line into the bytes the game shows, or into an error message. Encode
 * rejects bad characters first, then pads the line to an even length, then checks the padded byte
 * count and the pixel width against the room box_room gives for the line's place in the page.
 */
#include "EnglishLines.h"

#include <string>

#include "BoxRoom.h"

namespace {

// The character at `at` as the writer typed it (a whole UTF-8 sequence).
std::string_view CharacterAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // Length from the UTF-8 lead byte: a lead of 0xE2 gives 3 bytes. substr stops at the end of
    // the text.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return text.substr(at, length);
}

std::string CharacterProblem(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const std::string where = "character " + std::to_string(at + 1);
        // Only the first problem is reported. Its position is a 1-based byte count, not a
        // character count.
        if (byte == '\\') return where + " is a backslash: the game's Japanese font draws it as a yen sign";
        if (byte < 0x20 || byte > 0x7E) {
            return where + " '" + std::string(CharacterAt(text, at)) +
                   "' is not printable ASCII (write typographic quotes and dashes as ' \" and -)";
        }
    }
    return "";
}

std::string TooWide(int width, int lineInPage) {
    const int room = box_room::ForLine(lineInPage);
    return "line is " + std::to_string(width) + " pixels wide in the game's font; the box has room for " +
           std::to_string(room) + (lineInPage == box_room::PromptLine ? " beside the prompt" : "");
}

}  // namespace

EncodedLine EnglishLines::Encode(std::string_view utf8, int lineInPage) {
    if (std::string problem = CharacterProblem(utf8); !problem.empty()) return {"", problem};
    std::string bytes(utf8);
    if (bytes.size() % 2 != 0) bytes += ' ';
    // The size is checked after padding, so the added space counts toward MaxLineBytes.
    if (bytes.size() > MaxLineBytes) {
        return {"", "line is " + std::to_string(bytes.size()) + " bytes; the game reads " +
                        std::to_string(MaxLineBytes) + " at most"};
    }
    const auto width = measure_.Width(bytes);
    if (!width) return {"", "the game's font cannot measure this line"};
    // Line index 2, which stands beside the prompt, has less room than the others.
    if (*width > box_room::ForLine(lineInPage)) return {"", TooWide(*width, lineInPage)};
    return {bytes, ""};
}
