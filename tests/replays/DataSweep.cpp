/*
 * Damages one file of a data folder per run and checks that the game copes. A first pass of each
 * route records the frame before which every file of the folder is first opened. One shared play
 * of the route then forks a child just before each of those frames. The child damages its file in
 * a folder of its own and plays on under a Probe, which writes one line per finding into a pipe.
 * The parent waits for each child in turn and turns its lines and exit status into entries of the
 * report.
 */
#include "DataSweep.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "OpenWatch.h"
#include "ReplayRunner.h"
#include "stage/AreaFile.h"
#include "state/Save.h"
#include "support/DataMirror.h"
#include "support/ScratchFolder.h"

namespace replay {
namespace {

namespace fs = std::filesystem;
using Damage = DataMirror::Damage;

// FirstOpens stores the watch's frame minus one, so a file already opened when the watch sees
// frame 0 gets this value; Sweep gives such targets a fresh run from the start instead of a fork
// from the shared run.
constexpr int BeforeStart = -1;  // opened while the first scene is made
// Compared with GameView::state and GameView::scene, where GameView.h numbers scenes 0 title, 1
// game, 2 ending.
constexpr int PlayState = 0;
constexpr int WarpState = 2;
constexpr int GameScene = 1;

// An area named by difficulty, stage and grid position, compared field by field with a view by
// InArea.
struct Area {
    int difficulty = 0, stage = 0, row = 0, column = 0;
};

// "data/stg/1/area312.dat" is HARD's area (3, 1, 2).
std::optional<Area> AreaOfFile(const std::string& file) {
    // Both fields must be filled, and the digit run must be exactly three long: for "area31.dat"
    // digits holds "31", size 2, and the name is rejected.
    int difficulty = 0;
    char digits[4] = {};
    if (std::sscanf(file.c_str(), "data/stg/%d/area%3[0-9].dat", &difficulty, digits) != 2 ||
        std::string_view(digits).size() != 3) {
        return std::nullopt;
    }
    // Subtracting '0' turns each digit character into its number, so stage, row and column each
    // lie in 0..9.
    return Area{difficulty, digits[0] - '0', digits[1] - '0', digits[2] - '0'};
}

// Off the game scene this is always false, whatever the stage fields hold.
bool InArea(const GameView& view, const Area& area) {
    return view.scene == GameScene && view.difficulty == area.difficulty && view.stage == area.stage &&
           view.row == area.row && view.column == area.column;
}

// The size test comes first, so compare is never given a start before the beginning of text.
bool EndsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// One damaged run: the file, how it is damaged, and the shared run's frame to fork before.
struct Target {
    std::string file;
    Damage damage = Damage::Missing;
    int frame = BeforeStart;  // the run forks before this frame
};

// One damaged run, inside the forked copy: watches every frame and reports
// through the pipe when the run is over.
class Probe {
public:
    // Decides once, from the file's extension and the damage, which per-frame checks apply.
    Probe(const Target& target, fs::path folder, std::string dataDir, int stopAt, int out)
        : target_(target), folder_(std::move(folder)), dataDir_(std::move(dataDir)), stopAt_(stopAt), out_(out) {
        const bool picture = EndsWith(target.file, ".png");
        const bool sound = EndsWith(target.file, ".wav") || EndsWith(target.file, ".ogg");
        // A cut sound still plays what it has; a cut or flipped picture fails whole.
        drawnNever_ = picture;
        playedNever_ = sound && target.damage != Damage::Truncated;
        // Every damage but Flipped marks an area file as broken and turns on CheckHeld; a file
        // AreaOfFile does not parse leaves broken_ empty.
        if (target.damage != Damage::Flipped) broken_ = AreaOfFile(target.file);
    }

    const fs::path& folder() const { return folder_; }

    // Called after each frame; it scans that frame's draw and sound records for the damaged file's
    // path, and its result tells the run to go on until frames reaches stopAt_.
    bool Watch(int frames, const GameView& view, const HeadlessKit& kit) {
        if (view.scene == GameScene) sawGame_ = true;
        if (drawnNever_) {
            for (const DrawRecord& draw : kit.draws()) {
                if (kit.ImagePath(draw.image) == target_.file) Fail("the picture was drawn", frames);
            }
        }
        if (playedNever_) {
            for (const SoundRecord& sound : kit.sounds()) {
                if (sound.op == SoundRecord::Op::Play && kit.SoundPath(sound.sound) == target_.file) {
                    Fail("the sound was played", frames);
                }
            }
        }
        if (broken_) CheckHeld(frames, view);
        // Stored after CheckHeld, which needs the previous frame's view to spot a step into the
        // area.
        previous_ = view;
        return frames < stopAt_;
    }

    // Ends the forked copy with _exit, so the parent's atexit handlers, destructors and stdio
    // buffers are not run a second time in the child.
    [[noreturn]] void Finish(const Outcome& outcome) {
        // CheckSave looks for Save::Path from the current directory, which must be the run's own
        // folder.
        fs::current_path(folder_);
        CheckSave();
        if (!outcome.passed) Send("diverged");
        std::error_code ignored;
        // The folder is left before it is removed; remove_all errors are ignored so the exit code
        // stays 0.
        fs::current_path(fs::temp_directory_path());
        fs::remove_all(folder_, ignored);
        // Closing the write end lets the read loop in Collect reach end of file.
        close(out_);
        _exit(0);
    }

private:
    // Across an edge the broken area is never entered: the player stays at
    // the edge (a gate still leads into it).
    void CheckHeld(int frames, const GameView& view) {
        const Area& area = *broken_;
        // A step from a play-state frame outside the area to a frame inside it that is not a warp
        // means the player came in across an edge.
        if (previous_.scene == GameScene && previous_.state == PlayState && !InArea(previous_, area) &&
            InArea(view, area) && view.state != WarpState) {
            Fail("the broken area was entered across an edge", frames);
        }
        // The edge test applies only while playing in the broken area's difficulty and stage.
        if (view.scene != GameScene || view.state != PlayState || view.difficulty != area.difficulty ||
            view.stage != area.stage) {
            return;
        }
        // The broken area's offset from the player's area: player at (1,1) and broken area (1,2)
        // give rows 0 and columns 1, so x above 1770 counts as past the right edge.
        const int rows = area.row - view.row;
        const int columns = area.column - view.column;
        // For an area above or below, x must lie strictly between the side limits, so a player in
        // a corner is not counted.
        const bool inside = view.x > 30 && view.x < 1770;
        const bool beyond = (rows == 0 && columns == -1 && view.x < 30) ||
                            (rows == 0 && columns == 1 && view.x > 1770) ||
                            (columns == 0 && rows == -1 && inside && view.y < 30) ||
                            (columns == 0 && rows == 1 && inside && view.y > 1170);
        if (beyond) Fail("the player was not held at the edge of the broken area", frames);
    }

    void CheckSave() {
        // A missing save fails only if the run ever reached the game scene.
        if (!fs::exists(Save::Path)) {
            if (sawGame_) Fail("the game wrote no save", -1);
            return;
        }
        Save& save = Save::GetInstance();
        // Load fills the Save singleton's fields; if it fails, the range checks are skipped.
        if (!save.Load(1)) {
            Fail("the save does not load", -1);
            return;
        }
        // Inclusive at both ends.
        const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
        if (!within(save.progress, 0, 255) || !within(save.stage, 0, 255) || !within(save.areaRow, 0, 255) ||
            !within(save.areaColumn, 0, 255) || save.blessingCount < 0) {
            Fail("a saved field is out of its range", -1);
        }
        // A damaged gate list may name any area; everything else keeps the
        // player in areas that exist.
        if (target_.file.starts_with("data/arc/")) return;
        const fs::path area = area_file::AreaPath(save.difficulty, save.stage, save.areaRow, save.areaColumn);
        // Stage, row and column must each be one digit, as in the names AreaOfFile reads;
        // lexically_relative drops a leading data so the path can be joined onto dataDir_.
        if (!within(save.stage, 0, 9) || !within(save.areaRow, 0, 9) || !within(save.areaColumn, 0, 9) ||
            !fs::exists(fs::path(dataDir_) / area.lexically_relative("data"))) {
            Fail("the save names an area that does not exist", -1);
        }
    }

    void Fail(const std::string& what, int frame) {
        // Each message is sent once per run, with the first frame it failed on, however many
        // frames repeat it; frame -1 leaves the frame out.
        if (!reported_.insert(what).second) return;
        Send("failure " + what + (frame >= 0 ? " (frame " + std::to_string(frame) + ")" : ""));
    }

    void Send(const std::string& line) {
        const std::string text = line + "\n";
        // A failed write exits with 3, which Collect reports as "exited with 3".
        if (write(out_, text.data(), text.size()) < 0) _exit(3);
    }

    Target target_;
    fs::path folder_;
    std::string dataDir_;
    // The last frame Watch lets the run reach.
    int stopAt_;
    // Write end of the pipe to the parent.
    int out_;
    bool drawnNever_ = false;
    bool playedNever_ = false;
    std::optional<Area> broken_;
    bool sawGame_ = false;
    // Starts with scene -1, so the first frame can never count as a step across an edge.
    GameView previous_;
    std::set<std::string> reported_;
};

// Drives the routes for one SweepOptions; in a forked child folder_ and probe_ are set, and from
// then on every frame goes to the probe.
class Sweeper {
public:
    Sweeper(const SweepOptions& options, SweepReport& report) : options_(options), report_(report) {}

    // The frame before which each file of the folder is first opened on the route.
    std::map<std::string, int> FirstOpens(const Script& route) const {
        // Every file of the folder is detached in a mirror and watched by OpenWatch in the scratch
        // folder; the watch always returns true, so the run lasts as long as the route.
        const ScratchFolder work(ScratchFolder::Entered);
        DataMirror mirror(options_.dataDir);
        for (const std::string& file : mirror.Files(options_.folder)) mirror.Detach(file);
        OpenWatch opens(work.path() / "data" / options_.folder, "data/" + options_.folder);
        std::map<std::string, int> first;
        Options run;
        run.dataDir = options_.dataDir;
        run.workDir = work.path().string();
        run.watch = [&](int frames, const GameView&, const HeadlessKit&) {
            // A file seen opened at frame n was opened during it, so the fork comes at n - 1;
            // try_emplace keeps only the first sighting.
            for (const std::string& file : opens.Opened()) first.try_emplace(file, frames - 1);
            return true;
        };
        Run(route, run);
        return first;
    }

    // Plays the route once, forking a damaged run before each target's frame.
    void Sweep(const Script& route, const std::vector<Target>& targets) {
        // Targets grouped by fork frame, in frame order.
        std::map<int, std::vector<Target>> forks;
        for (const Target& target : targets) forks[target.frame].push_back(target);
        // Indexing forks[BeforeStart] inserts an empty group when there is none, so forks is never
        // empty when rbegin is read below; these targets start a fresh run with no save or key
        // config carried over.
        for (const Target& target : forks[BeforeStart]) {
            if (Launch(target, false)) {
                Options run;
                run.dataDir = options_.dataDir;
                run.workDir = probe_->folder().string();
                run.watch = [&](int frames, const GameView& view, const HeadlessKit& kit) {
                    return probe_->Watch(frames, view, kit);
                };
                // Finish never returns, so a child never reaches the shared run below.
                probe_->Finish(Run(route, run));
            }
        }
        const int last = forks.rbegin()->first;
        Options run;
        run.dataDir = options_.dataDir;
        // Launch returns true only in the child, which from then on hands every frame to its
        // probe; the parent stops after the last fork frame.
        run.watch = [&](int frames, const GameView& view, const HeadlessKit& kit) {
            if (probe_) return probe_->Watch(frames, view, kit);
            const auto here = forks.find(frames);
            if (here != forks.end()) {
                for (const Target& target : here->second) {
                    // In the parent, Launch returns false only after the child has been collected,
                    // so children run one at a time.
                    if (Launch(target, true)) return probe_->Watch(frames, view, kit);
                }
            }
            return frames < last;
        };
        const Outcome outcome = Run(route, run);
        // Only a child has probe_ set here, once its route ended or its window passed.
        if (probe_) probe_->Finish(outcome);
    }

private:
    // Forks a damaged run. True in the copy, which goes on playing with the
    // file damaged in a folder of its own; the original waits for its verdict.
    bool Launch(const Target& target, bool carryFiles) {
        // Flushing stdio before fork keeps buffered output from being written by both processes.
        std::fflush(nullptr);
        int pipe_ends[2];
        if (pipe(pipe_ends) != 0) {
            report_.failures.push_back(target.file + ": no pipe");
            return false;
        }
        const pid_t child = fork();
        if (child == 0) {
            close(pipe_ends[0]);
            BecomeDamagedRun(target, carryFiles, pipe_ends[1]);
            // The child's caller goes on playing the route with probe_ now set.
            return true;
        }
        close(pipe_ends[1]);
        Collect(child, pipe_ends[0], target);
        return false;
    }

    void BecomeDamagedRun(const Target& target, bool carryFiles, int out) {
        // A hung child is killed by SIGALRM, which Collect reports as hung.
        alarm(static_cast<unsigned>(options_.timeoutSeconds));
        folder_.emplace(ScratchFolder::Aside);
        for (const char* file : {Save::Path, "keyconfig.dat"}) {
            // With carryFiles, the save and key config written so far by the shared run are copied
            // in, so the child goes on from the same state.
            if (carryFiles && fs::exists(file)) fs::copy_file(file, folder_->path() / file);
        }
        fs::current_path(folder_->path());
        DataMirror mirror(options_.dataDir);
        mirror.Apply(target.file, target.damage);
        // A fork before frame 500 with a window of 1800 stops at frame 2300; a run from the start
        // (-1) stops at 1800.
        probe_.emplace(target, folder_->path(), options_.dataDir,
                       std::max(target.frame, 0) + options_.window, out);
    }

    void Collect(pid_t child, int in, const Target& target) {
        std::string said;
        char buffer[512];
        // Reads until the child closes the pipe or a read fails.
        for (ssize_t got; (got = read(in, buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<std::size_t>(got));
        close(in);
        int status = 0;
        waitpid(child, &status, 0);
        ++report_.runs;
        const std::string name = target.file + " " + DamageName(target.damage) + ": ";
        // A death by signal and a nonzero exit are failures on their own; the probe's findings
        // come as lines.
        if (WIFSIGNALED(status)) {
            const int signal = WTERMSIG(status);
            report_.failures.push_back(name + (signal == SIGALRM ? "hung" : "crashed with signal " + std::to_string(signal)));
        } else if (WEXITSTATUS(status) != 0) {
            report_.failures.push_back(name + "exited with " + std::to_string(WEXITSTATUS(status)));
        }
        // Splits at newlines, taking a last line without one up to the end; "failure " is 8
        // characters, so substr(8) leaves only the message, prefixed with file and damage.
        for (std::size_t at = 0; at < said.size();) {
            const std::size_t end = said.find('\n', at);
            const std::string line = said.substr(at, end - at);
            at = end == std::string::npos ? said.size() : end + 1;
            if (line == "diverged") ++report_.diverged;
            if (line.starts_with("failure ")) report_.failures.push_back(name + line.substr(8));
        }
    }

    const SweepOptions& options_;
    SweepReport& report_;
    std::optional<ScratchFolder> folder_;
    std::optional<Probe> probe_;
};

}  // namespace

// Each file is given to the first route, in options order, that opens it, then swept once per
// damage.
SweepReport Sweep(const SweepOptions& options) {
    SweepReport report;
    Sweeper sweeper(options, report);
    // Each file on the first route that opens it.
    std::vector<std::vector<Target>> byRoute(options.routes.size());
    std::set<std::string> placed;
    std::vector<std::pair<std::size_t, Target>> read;
    for (std::size_t r = 0; r < options.routes.size(); ++r) {
        for (const auto& [file, frame] : sweeper.FirstOpens(*options.routes[r])) {
            if (placed.insert(file).second) read.push_back({r, Target{file, Damage::Missing, frame}});
        }
    }
    // Sorting by file name fixes the order the sample picks from.
    std::sort(read.begin(), read.end(), [](const auto& a, const auto& b) { return a.second.file < b.second.file; });
    // Files of the folder no route opened are only reported, never swept.
    for (const std::string& file : DataFiles(options.dataDir, options.folder)) {
        if (!placed.count(file)) report.unread.push_back(file);
    }
    for (std::size_t d = 0; d < std::size(DataMirror::AllDamages); ++d) {
        for (std::size_t i = 0; i < read.size(); ++i) {
            // The sample spreads its one file per damage over the folder.
            if (options.sample && i != d * read.size() / std::size(DataMirror::AllDamages)) continue;
            Target target = read[i].second;
            target.damage = DataMirror::AllDamages[d];
            byRoute[read[i].first].push_back(target);
        }
    }
    for (std::size_t r = 0; r < options.routes.size(); ++r) {
        // A route with no targets is not played at all.
        if (!byRoute[r].empty()) sweeper.Sweep(*options.routes[r], byRoute[r]);
    }
    return report;
}

}  // namespace replay
