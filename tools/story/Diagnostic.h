#pragma once

#include <string>
#include <vector>

// One reason to refuse the story, pointing at a source file and line
// (line 0 when it concerns the file as a whole).
struct Diagnostic {
    std::string path;
    int line = 0;
    std::string message;
};

using Diagnostics = std::vector<Diagnostic>;
