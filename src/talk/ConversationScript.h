#pragma once

#include <optional>
#include <string>

// Which script and voice a conversation of a given kind uses, and how its
// command lines are read.
namespace conversation_script {

// Script codes.
inline constexpr int ShowPage = 0;
inline constexpr int RunEffect = 1;
inline constexpr int SetProgress = 2;

// The kinds with story variants pick one by progress; the rest have one script.
std::string ScriptPath(int kind, int progress);
std::string VoicePath(int kind);

// The integer a line begins with ("%d": blanks, a sign, digits), or nothing
// when it begins with none. Out-of-range values saturate.
std::optional<int> LeadingInt(const char* line);

}  // namespace conversation_script
