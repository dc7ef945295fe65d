/*
 * Turns a Script into the game's file bytes: each command becomes its numeric code on one CR LF
 * line, followed by the lines that command carries.
 */
#include "ScriptWriter.h"

namespace {

constexpr const char* LineEnd = "\r\n";
constexpr std::size_t LinesPerPage = 3;

void Line(std::string& out, const std::string& text) {
    out += text;
    out += LineEnd;
}

}  // namespace

std::string ScriptBytes(const Script& script) {
    std::string out;
    for (const Command& command : script.commands) {
        // Codes come from the enum (Page 0, Effect 1, Progress 2), so a Progress to 7 writes 2 and
        // then 7, each on its own line.
        Line(out, std::to_string(static_cast<int>(command.code)));
        switch (command.code) {
            case Command::Code::Page:
                // Short pages are padded, so no page depends on where the file ends.
                for (std::size_t i = 0; i < LinesPerPage; ++i) Line(out, i < command.text.size() ? command.text[i] : "");
                break;
            case Command::Code::Effect:
                break;
            case Command::Code::Progress:
                Line(out, std::to_string(command.progress));
                break;
        }
    }
    return out;
}
