/*
 * Runs a parsed script on the real game. Scratch moves into a working folder. ReplayKit wraps the
 * headless kit so that each flip first asks the Driver for the next frame's keys. RunFrames drives
 * the scene manager until the kit is told to close. The scene factory callback tracks the current
 * scene and counts endings, so each frame's GameView can be built. The driver's verdict becomes
 * the Outcome.
 */
#include "ReplayRunner.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "Driver.h"
#include "app/GameLoop.h"
#include "app/SceneFactory.h"
#include "app/SceneMgr.h"
#include "kit/headless/HeadlessKit.h"
#include "support/FreshGame.h"
#include "support/ScratchFolder.h"

namespace replay {
namespace {

namespace fs = std::filesystem;

// The kit's key numbers for the default key mapping.
const std::map<Key, int> KeyCodes{
    {Key::Up, 200},      {Key::Down, 208},  {Key::Left, 203},     {Key::Right, 205},
    {Key::Jump, 44},     {Key::Ability, 45}, {Key::HighJump, 30}, {Key::Glide, 31},
    {Key::Dash, 32},     {Key::Pause, 1},   {Key::Enter, 28}};

// The headless kit with a hand on the keyboard: before every frame (at the
// flip that starts it) it asks for the keys to hold.
class ReplayKit : public HeadlessKit {
public:
    std::function<void()> beforeFrame;

    int Flip() override {
        // The hook runs before the base flip, so the keys it sets are held through the frame that
        // follows.
        if (beforeFrame) beforeFrame();
        return HeadlessKit::Flip();
    }
};

// A working folder of its own, with the data folder linked in (or one the
// caller laid out); the previous working folder comes back at the end.
class Scratch {
public:
    explicit Scratch(const Options& options) : previous_(fs::current_path()) {
        if (!options.workDir.empty()) {
            fs::current_path(options.workDir);
            ready_ = true;
            return;
        }
        try {
            folder_.emplace(ScratchFolder::Entered);
        } catch (const fs::filesystem_error&) {
            return;
        }
        // The data folder is resolved against the folder that was current before entering the
        // scratch one, so a relative dataDir still works.
        fs::create_directory_symlink(fs::absolute(previous_ / options.dataDir), "data");
        ready_ = true;
    }
    // The destructor body runs before folder_ is destroyed, so the old folder is current again
    // before the scratch folder goes away.
    ~Scratch() { fs::current_path(previous_); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    bool ready() const { return ready_; }

private:
    fs::path previous_;
    std::optional<ScratchFolder> folder_;
    bool ready_ = false;
};

}  // namespace

Outcome Run(const Script& script, const Options& options) {
    Outcome outcome;
    if (!script.errors.empty()) {
        outcome.failure = script.errors.front();
        return outcome;
    }
    Scratch scratch(options);
    if (!scratch.ready()) {
        outcome.failure = "no working folder";
        return outcome;
    }
    auto backend = std::make_unique<ReplayKit>();
    ReplayKit& keyboard = *backend;
    StartFreshGame(std::move(backend));
    SetLanguage(options.language);
    SetAssist(options.assist);

    BaseScene* current = nullptr;
    int endings = 0;
    Driver driver(script);
    bool finished = false;
    {
        SceneMgr scenes([&](SceneId id, ISceneChanger* changer) {
            if (id == SceneId::Ending) ++endings;
            std::unique_ptr<BaseScene> scene = MakeScene(id, changer);
            current = scene.get();
            return scene;
        });
        keyboard.beforeFrame = [&] {
            const GameView view = GameView::Of(current, endings);
            outcome.last = view;
            // Frame 0 is never reported. With every = 60, reports come on frames 60, 120 and so
            // on.
            if (outcome.frames > 0 && outcome.frames % options.every == 0 && options.report) {
                options.report(outcome.frames, view);
            }
            // Once the run has finished, the watcher is not called again. A false from it ends the
            // run the same way an exhausted script does.
            const bool watched = finished || !options.watch || options.watch(outcome.frames, view, keyboard);
            keyboard.ReleaseAllKeys();
            keyboard.ClearRecords();
            const std::optional<KeySet> keys = finished || !watched ? std::nullopt : driver.Next(view);
            if (!keys) {
                finished = true;
                // PostClose makes RunFrames return. finished keeps any later flip from consulting
                // the driver or the watcher.
                keyboard.PostClose();
                return;
            }
            for (Key key : *keys) keyboard.SetKey(KeyCodes.at(key), true);
            ++outcome.frames;
        };
        RunFrames(scenes);
        // The hook captures locals of this scope by reference, while the kit it sits on is owned
        // by the game, so it is cleared before these locals go away.
        keyboard.beforeFrame = nullptr;
    }
    outcome.passed = !driver.failed();
    outcome.failure = driver.failure();
    return outcome;
}

}  // namespace replay
