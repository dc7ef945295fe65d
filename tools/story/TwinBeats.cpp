/*
 * Compares each translated script with the Japanese script of the same name, using only their
 * non-page commands. Each script's beats are collected in order as pointers into its command list,
 * so the scripts must outlive them. The two lists are compared position by position, and the first
 * difference is reported on the translation's path, which ends that pair's check.
 */
#include "TwinBeats.h"

#include <algorithm>
#include <string>

namespace {

// The commands that move the story; pages are the words around them.
std::vector<const Command*> Beats(const Script& script) {
    std::vector<const Command*> beats;
    for (const Command& command : script.commands) {
        if (command.code != Command::Code::Page) beats.push_back(&command);
    }
    return beats;
}

std::string Describe(const Command* beat) {
    if (!beat) return "nothing";
    if (beat->code == Command::Code::Effect) return "@effect";
    return "@progress " + std::to_string(beat->progress);
}

bool SameBeat(const Command* a, const Command* b) {
    // Effects match by code alone; progress beats must also carry the same value.
    return a->code == b->code && (a->code != Command::Code::Progress || a->progress == b->progress);
}

void CheckPair(const Script& script, const Script& twin, Diagnostics& diagnostics) {
    const auto beats = Beats(script);
    const auto twinBeats = Beats(twin);
    // The loop runs to the longer list, so a missing beat shows as "nothing": three beats against
    // two reports beat 3.
    for (std::size_t i = 0; i < std::max(beats.size(), twinBeats.size()); ++i) {
        const Command* here = i < beats.size() ? beats[i] : nullptr;
        const Command* there = i < twinBeats.size() ? twinBeats[i] : nullptr;
        if (here && there && SameBeat(here, there)) continue;
        diagnostics.push_back(
            {script.path, here ? here->line : 0,
             "beat " + std::to_string(i + 1) + " is " + Describe(here) + ", but in " + twin.path +
                 (there ? ":" + std::to_string(there->line) : std::string()) + " it is " + Describe(there)});
        return;
    }
}

}  // namespace

void CheckTwinBeats(const std::vector<Script>& scripts, const std::vector<Script>& twins,
                    Diagnostics& diagnostics) {
    for (const Script& script : scripts) {
        // The first twin with the same name is the one used.
        const auto twin = std::find_if(twins.begin(), twins.end(),
                                       [&](const Script& t) { return t.name == script.name; });
        if (twin == twins.end()) {
            diagnostics.push_back({script.path, 0, "has no Japanese twin to follow"});
        } else {
            CheckPair(script, *twin, diagnostics);
        }
    }
}
