/*
 * Checks the scripts as a set against the game's variant table. Each name must parse to a script
 * the game can pick, no script may set progress below a value at which it is heard, and endings
 * set no progress. For a whole story, every name the table picks must also be present. Checker
 * holds the scripts and the diagnostics by reference, along with the highest reachable progress,
 * which is computed once; CheckStory runs CheckEach and then, when asked, CheckComplete.
 */
#include "StoryRules.h"

#include <algorithm>
#include <optional>
#include <set>

#include "ScriptTable.h"

namespace {

using story::ScriptId;

// Kinds without variants play their one script at every progress, so the variant is not consulted.
bool Plays(const ScriptId& id, int p) {
    return story::HasVariants(id.kind) ? story::VariantAt(id.kind, p) == id.variant : true;
}

// Where progress can go: as far as the table reaches or any script sets it.
int HighestProgress(const std::vector<Script>& scripts) {
    // Starts at LastVariantChange so every change in the table is covered even when no script sets
    // progress; a script setting 12 raises it to 12.
    int highest = story::LastVariantChange;
    for (const Script& script : scripts) {
        for (const Command& command : script.commands) {
            if (command.code == Command::Code::Progress) highest = std::max(highest, command.progress);
        }
    }
    return highest;
}

// The progress values at which a script is heard, up to `highest`.
struct Heard {
    int first = 0;
    int last = 0;
    bool open = false;  // heard beyond `highest` too
};

std::optional<Heard> HeardAt(const ScriptId& id, int highest) {
    std::optional<Heard> heard;
    // Only the first and last progress at which the script plays are kept; for a kind without
    // variants that is 0 to highest.
    for (int p = 0; p <= highest; ++p) {
        if (!Plays(id, p)) continue;
        if (!heard) heard = Heard{p, p, false};
        heard->last = p;
    }
    // open means the script still plays at the last value scanned and also at 255, the most the
    // save can hold.
    if (heard) heard->open = heard->last == highest && Plays(id, story::HighestStorableProgress);
    return heard;
}

// "at progress 6 to 8", "from progress 9 on", ...
std::string WhenPlayed(const Heard& heard) {
    // Examples: first 9 and open reads "from progress 9 on"; first 6 and last 8, not open, reads
    // "at progress 6 to 8".
    if (heard.open) {
        return heard.first == 0 ? "at every progress" : "from progress " + std::to_string(heard.first) + " on";
    }
    if (heard.first == heard.last) return "at progress " + std::to_string(heard.last);
    return "at progress " + std::to_string(heard.first) + " to " + std::to_string(heard.last);
}

std::string VariantsOf(int kind) {
    std::string list;
    int previous = story::NoVariant;
    // Lists a variant each time the table changes between progress 0 and LastVariantChange, so a
    // variant that comes back after another is listed twice, as in 1, 2, 1.
    for (int p = 0; p <= story::LastVariantChange; ++p) {
        const int variant = story::VariantAt(kind, p);
        if (variant == previous) continue;
        list += (list.empty() ? "" : ", ") + std::to_string(variant);
        previous = variant;
    }
    return list;
}

class Checker {
public:
    Checker(const std::vector<Script>& scripts, Diagnostics& diagnostics)
        : scripts_(scripts), diagnostics_(diagnostics), highest_(HighestProgress(scripts)) {}

    void CheckEach() {
        std::set<std::string> seen;
        for (const Script& script : scripts_) {
            // A duplicate name is reported, but the script is still checked below.
            if (!seen.insert(script.name).second) Report(script.path, 0, "a second source for " + script.name);
            const auto id = Identify(script);
            if (!id) continue;
            if (id->ending) {
                CheckEnding(script);
            } else {
                CheckNeverLowers(script, *id);
            }
        }
    }

    void CheckComplete(const std::string& sourceDir) {
        std::set<std::string> present;
        for (const Script& script : scripts_) present.insert(script.name);
        auto need = [&](const std::string& name, const std::string& why) {
            // present starts with the existing names, and each missing name is added once
            // reported, so a variant needed at several progress values is reported only once.
            if (!present.insert(name).second) return;
            Report((sourceDir.empty() ? "" : sourceDir + "/") + name + ".txt", 0, "missing: " + why);
        };
        for (int kind : story::VariantKinds) {
            for (int p = 0; p <= story::LastVariantChange; ++p) {
                const ScriptId id{false, kind, story::VariantAt(kind, p)};
                // The variant is taken from the table at p, so HeardAt finds at least p and the
                // dereference holds.
                need(story::ScriptName(kind, id.variant),
                     "kind " + std::to_string(kind) + " plays it " + WhenPlayed(*HeardAt(id, highest_)));
            }
        }
        for (int kind : story::SingleScriptKinds) {
            need(story::ScriptName(kind, story::NoVariant), "kind " + std::to_string(kind) + " plays it");
        }
        for (auto ending : story::EndingScripts) need(std::string(ending), "the ending plays it");
    }

private:
    std::optional<ScriptId> Identify(const Script& script) {
        const auto id = story::ParseScriptName(script.name);
        if (!id) {
            Report(script.path, 0,
                   "the game reads no script of this name (cnv<kind>_<variant>, cnv<kind>, cnvEnding1, cnvEnding2)");
            return std::nullopt;
        }
        if (id->ending) return id;
        if (story::HasVariants(id->kind) && id->variant == story::NoVariant) {
            Report(script.path, 0, "kind " + std::to_string(id->kind) + " picks its script by progress: name it cnv" +
                                       std::to_string(id->kind) + "_<variant> (" + VariantsOf(id->kind) + ")");
            return std::nullopt;
        }
        if (!story::HasVariants(id->kind) && id->variant != story::NoVariant) {
            Report(script.path, 0, "kind " + std::to_string(id->kind) + " always plays cnv" + std::to_string(id->kind));
            return std::nullopt;
        }
        // This asks over every storable progress, not just up to highest_, so a variant is refused
        // only when no progress up to 255 picks it.
        if (!HeardAt(*id, story::HighestStorableProgress)) {
            Report(script.path, 0, "kind " + std::to_string(id->kind) + " never plays variant " +
                                       std::to_string(id->variant) + " (it plays " + VariantsOf(id->kind) + ")");
            return std::nullopt;
        }
        return id;
    }

    // A script sets its values whatever the progress was, so it may only be
    // heard while progress is at most each value it sets.
    void CheckNeverLowers(const Script& script, const ScriptId& id) {
        const auto heard = HeardAt(id, highest_);
        if (!heard) return;
        for (const Command& command : script.commands) {
            // Only values below the last progress at which the script is heard are reported. If it
            // is heard from 6 to 8, @progress 7 would turn 8 into 7 and is reported, while
            // @progress 8 passes.
            if (command.code != Command::Code::Progress || command.progress >= heard->last) continue;
            Report(script.path, command.line,
                   "sets progress " + std::to_string(command.progress) + ", but kind " + std::to_string(id.kind) +
                       " plays this script " + WhenPlayed(*heard) + " (progress goes up to " +
                       std::to_string(highest_) + "): a talk there would lower it");
        }
    }

    void CheckEnding(const Script& script) {
        for (const Command& command : script.commands) {
            // Every progress command in an ending is reported, one diagnostic each.
            if (command.code == Command::Code::Progress) {
                Report(script.path, command.line, "the ending cannot move the story on: the game is saved before it");
            }
        }
    }

    void Report(const std::string& path, int line, std::string message) {
        diagnostics_.push_back({path, line, std::move(message)});
    }

    const std::vector<Script>& scripts_;
    Diagnostics& diagnostics_;
    const int highest_;
};

}  // namespace

void CheckStory(const std::vector<Script>& scripts, bool wholeStory, const std::string& sourceDir,
                Diagnostics& diagnostics) {
    Checker checker(scripts, diagnostics);
    checker.CheckEach();
    if (wholeStory) checker.CheckComplete(sourceDir);
}
