#pragma once

#include <string>
#include <vector>

// The compiled conversation scripts, read back through the game's own
// data-file layer with the game's line buffer.
struct CompiledScript {
    bool opened = false;
    std::vector<int> codes;                       // command codes in file order
    std::vector<std::vector<std::string>> pages;  // three Shift_JIS lines each
    std::vector<int> progressValues;              // what its command 2s set, in order
    std::vector<std::string> problems;            // anything the game would misread
};

// "cnv0_3" -> "data/cnv/cnv0_3.dat", relative to a folder that links the real data.
std::string CompiledPath(const std::string& name);
// "cnv0_3" -> "data/en/cnv/cnv0_3.dat", its English twin.
std::string CompiledEnglishPath(const std::string& name);
CompiledScript ReadCompiledScript(const std::string& path);

// Every kind that plays a script: the variant kinds, then those with one script.
std::vector<int> TalkKinds();

// Every script a character can play: each variant kind at every progress the
// table distinguishes, and the kinds with one script.
std::vector<std::string> TalkScriptNames();

// The progress after a talk that starts at p.
int ProgressAfter(const CompiledScript& script, int p);
