#pragma once

#include <string>
#include <vector>

// A conversation script as the game runs it: pages of three Shift_JIS lines,
// the event effect, and new progress values.
struct Command {
    enum class Code { Page = 0, Effect = 1, Progress = 2 };
    Code code = Code::Page;
    int line = 0;                    // where it starts in the source
    std::vector<std::string> text;   // Page: up to three lines, Shift_JIS
    int progress = 0;                // Progress: the new value
};

struct Script {
    std::string path;  // the source
    std::string name;  // "cnv0_3": the output is name + ".dat"
    std::vector<Command> commands;
};
