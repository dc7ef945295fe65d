/*
 * Runs the game's own Stage headlessly, one frame at a time, for the trial player. The constructor
 * saves six save-record fields, sets the difficulty and full progress, builds a Stage whose scene
 * changes do nothing, strips what moves and keeps a copy of the first area. Step turns Keys into
 * the key pad's hold counters, runs one frame of play, keeps each new area the first time it
 * appears, and reports a death instead of reviving. Snapshot and Restore copy player fields and
 * hold counters both ways, and Restore re-enters an area from its kept copy. Because sink_ is
 * declared before stage_, it redirects saves before the Stage exists and puts them back only after
 * the Stage is gone.
 */
#include "MoveSim.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "app/ISceneChanger.h"
#include "kit/Places.h"
#include "input/KeyPadIn.h"
#include "stage/Chain.h"
#include "stage/Stage.h"
#include "state/Save.h"

namespace move_sim {
namespace {

// Progress at which the player has every ability.
constexpr int EveryAbility = 8;

// Scene changes are dropped, so no end of stage or death ever takes the trial out of play.
class NoScenes : public ISceneChanger {
public:
    void ChangeScene(SceneId) override {}
};

// One instance outlives every Runner, since each Stage holds a pointer to it.
NoScenes noScenes;

// The counter is the number of frames a button has been held: held for three frames it reads 1, 2,
// 3, and it reads 0 on the first frame the button is up.
void Hold(std::array<std::int32_t, ButtonCount>& holds, ButtonId button, bool down) {
    int& frames = holds[static_cast<std::size_t>(button)];
    frames = down ? frames + 1 : 0;
}

}  // namespace

// The current data and save folders are recorded so the destructor can restore them.
Runner::SaveSink::SaveSink() : dataFolder_(DataPath("")), saveFolder_(SaveFolder()) {
    // Should no file be made, the saves land in a temporary folder instead.
    file_ = (std::filesystem::temp_directory_path() / "world_check.XXXXXX").string();
    // mkstemp rewrites the X's in file_ in place, so on success file_ names the file it made.
    const int made = mkstemp(file_.data());
    // Only the descriptor is closed; the file stays until the destructor removes it.
    if (made >= 0) close(made);
    SetPlaces(dataFolder_, file_ + "/saves");
}

// The folders are restored before the file goes; the error_code overload of remove_all does not
// throw, so a failed removal is ignored.
Runner::SaveSink::~SaveSink() {
    SetPlaces(dataFolder_, saveFolder_);
    std::error_code ignored;
    std::filesystem::remove_all(file_, ignored);
}

Runner::Runner(int difficulty) {
    // The trial leaves the player's record as it found it.
    Save& save = Save::GetInstance();
    record_ = {save.difficulty, save.progress,   save.stage,
               save.areaRow,    save.areaColumn, save.blessingCount};
    save.difficulty = difficulty;
    save.progress = EveryAbility;
    // The first area is kept as it is here, so any later return to it reads this copy.
    save.MoveToNewGameArea();
    stage_ = std::make_unique<Stage>(&noScenes);
    KeepWhatMoves();
    Keep();
}

Runner::~Runner() {
    // The Stage goes before the record is put back, and the holds are zeroed so no key stays held
    // for later input.
    stage_.reset();
    KeyPadIn::GetInstance().holdFrames.fill(0);
    Save& save = Save::GetInstance();
    save.difficulty = record_.difficulty;
    save.progress = record_.progress;
    save.stage = record_.stage;
    save.areaRow = record_.areaRow;
    save.areaColumn = record_.areaColumn;
    save.blessingCount = record_.blessingCount;
}

// Characters and gates act only on an Up press, which no trial makes.
void Runner::KeepWhatMoves() {
    // Objects stay only where MapObject::HardHitLifts says so for this stage.
    if (!MapObject::HardHitLifts(stage_->stage)) ClearChain(stage_->objects);
    ClearChain(stage_->charas);
    stage_->gates.clear();
}

// The areas a trial goes back to are kept as read the first time: the grid,
// the start point and the currents' homes.
void Runner::EnterArea(const world_data::AreaKey& area) {
    // Re-entering the current area reloads nothing, so objects keep their present positions.
    if (Area() == area) return;
    stage_->stage = std::get<0>(area);
    stage_->areaRow = std::get<1>(area);
    stage_->areaColumn = std::get<2>(area);
    const auto kept = kept_.find(area);
    if (kept == kept_.end()) {
        stage_->LoadArea();
        KeepWhatMoves();
        Keep();
        return;
    }
    const KeptArea& copy = kept->second;
    // Cell codes are written back, undoing any change play made to the grid.
    for (std::size_t i = 0; i < copy.codes.size(); ++i) stage_->cells[i].code = copy.codes[i];
    stage_->startX = copy.startX;
    stage_->startY = copy.startY;
    ClearChain(stage_->objects);
    // Currents are rebuilt from their home position and first counter, so each starts over rather
    // than resuming where it was when the area was left.
    for (const auto& [x, y, counter] : copy.currents) {
        PushFront(stage_->objects, std::make_unique<MapObject>(stage_->stage, x, y, counter));
    }
}

void Runner::Keep() {
    KeptArea copy;
    for (std::size_t i = 0; i < copy.codes.size(); ++i) copy.codes[i] = stage_->cells[i].code;
    copy.startX = stage_->startX;
    copy.startY = stage_->startY;
    ForEachInChain(stage_->objects, [&](const MapObject& object) {
        // Home positions are truncated to int.
        copy.currents.emplace_back(static_cast<int>(object.homeX), static_cast<int>(object.homeY),
                                   object.counter);
    });
    // emplace never overwrites, so the first copy of an area is the one kept.
    kept_.emplace(Area(), std::move(copy));
}

State Runner::StandingAt(const world_data::AreaKey& area, double x, double y, int facing) {
    State state;
    state.area = area;
    state.x = x;
    state.y = y;
    state.mode = PlayerMode::Stand;
    state.facing = facing;
    // Timer, grace, ability fields and holds keep State's defaults: grace 60 and every hold at 0.
    state.charges = Player::AbilityLevel();
    state.medium = 0;
    return state;
}

State Runner::Snapshot() const {
    const Player& p = *stage_->player;
    State state;
    state.area = Area();
    state.x = stage_->playerX;
    state.y = stage_->playerY;
    state.mode = p.mode;
    state.facing = p.facing;
    state.charges = p.charges;
    state.timer = p.timer;
    state.medium = p.medium;
    state.grace = p.grace;
    state.abilityActive = p.abilityActive;
    state.abilityKind = p.abilityKind;
    state.abilityTimer = p.abilityTimer;
    // The holds are saved too, so a jump held for 5 frames goes on at 6 after Restore.
    state.holds = KeyPadIn::GetInstance().holdFrames;
    return state;
}

void Runner::Restore(const State& state) {
    // The area must be entered first, because loading it may rebuild the stage the following lines
    // write to.
    EnterArea(state.area);
    Player& p = *stage_->player;
    stage_->playerX = state.x;
    stage_->playerY = state.y;
    stage_->playState = PlayState::Play;
    stage_->deathEffect.reset();
    p.mode = state.mode;
    p.facing = state.facing;
    p.charges = state.charges;
    p.timer = state.timer;
    p.medium = state.medium;
    p.grace = state.grace;
    p.abilityActive = state.abilityActive;
    p.abilityKind = state.abilityKind;
    p.abilityTimer = state.abilityTimer;
    KeyPadIn::GetInstance().holdFrames = state.holds;
}

Frame Runner::Step(const Keys& keys) {
    auto& holds = KeyPadIn::GetInstance().holdFrames;
    Hold(holds, ButtonId::Left, keys.direction < 0);
    Hold(holds, ButtonId::Right, keys.direction > 0);
    Hold(holds, ButtonId::Jump, keys.jump);
    Hold(holds, ButtonId::ShortcutDown, keys.highJump);
    Hold(holds, ButtonId::ShortcutUp, keys.glide);
    Hold(holds, ButtonId::ShortcutSide, keys.dash);

    const world_data::AreaKey before = Area();
    stage_->UpdatePlay();
    // A change of area during the frame means the stage loaded a new area itself, so its moving
    // things must be stripped at once.
    if (Area() != before) {
        KeepWhatMoves();
        if (!kept_.count(Area())) Keep();
    }
    if (stage_->playState == PlayState::Dead) {
        // The stage is put back into play with no death effect; the caller decides where the
        // player resumes.
        stage_->playState = PlayState::Play;
        stage_->deathEffect.reset();
        return Frame::Dies;
    }
    return Frame::Goes;
}

world_data::AreaKey Runner::Area() const {
    return {stage_->stage, stage_->areaRow, stage_->areaColumn};
}

double Runner::X() const { return stage_->playerX; }
double Runner::Y() const { return stage_->playerY; }

bool Runner::Grounded() const {
    const PlayerMode mode = stage_->player->mode;
    return mode == PlayerMode::Stand || mode == PlayerMode::Walk;
}

bool Runner::Standing() const { return stage_->player->mode == PlayerMode::Stand; }

}  // namespace move_sim
