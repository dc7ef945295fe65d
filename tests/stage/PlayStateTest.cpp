/*
 * Drives the stage's play states frame by frame through the StageTest fixture, which writes small
 * areas, starts a Stage and steps it with Frame. A death leads from Play to Dead and back after 97
 * frames, a gate leads to Warp, and Up beside a character leads to Talk; each path is checked
 * through the player's mode and timer, the saved fields and the sounds played. Other tests cover
 * object hits and the no-deaths assist, the ending request after a talk on the last stage, the
 * shared animation counters, the music kept at the start, and the release of everything the stage
 * loaded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "StageFixture.h"
#include "input/KeyPadIn.h"
#include "kit/DataFile.h"
#include "stage/SharedTables.h"
#include "state/Assist.h"
#include "state/Finds.h"
#include "state/Music.h"
#include "state/Save.h"

namespace {

class PlayStateTest : public StageTest {
protected:
    // A flat area of the given stage with the player standing at (900, 1050).
    Stage& Standing(int stageNumber, int row = 0, int column = 0) {
        WriteStageAssets(stageNumber);
        WriteArea(stageNumber, row, column, FlatArea());
        Stage& stage = Start(stageNumber, row, column);
        Frame();  // the first pass finds the floor and the medium
        return stage;
    }
    // Counts every Play record the headless audio holds for the handle, so callers compare against
    // an earlier count to see a new play.
    int Plays(int sound) {
        int plays = 0;
        for (const SoundRecord& record : headless().sounds()) {
            if (record.op == SoundRecord::Op::Play && record.sound == sound) ++plays;
        }
        return plays;
    }
};

TEST_F(PlayStateTest, ADeathCountsWritesTheSaveAndStartsTheEffect) {
    Stage& stage = Standing(0);
    stage.player->mode = PlayerMode::Walk;
    stage.player->timer = 17;
    // KillPlayer acts at once, without a frame: the mode, timer and effect are reset, and the save
    // read back already carries the death in its last field.
    stage.KillPlayer();
    EXPECT_EQ(stage.playState, PlayState::Dead);
    EXPECT_EQ(stage.player->mode, PlayerMode::Vanish);
    EXPECT_EQ(stage.player->timer, 0);
    ASSERT_NE(stage.deathEffect, nullptr);
    EXPECT_EQ(stage.deathEffect->counter, 0);
    EXPECT_EQ(Plays(stage.deadSound), 1);
    EXPECT_EQ(ReadSave(), (SavedFields{0, 0, 0, 0, 1}));
}

TEST_F(PlayStateTest, AHazardDeathRevivesAtTheStartPointNinetySevenFramesLater) {
    AreaSpec spec = FlatArea(300, 1050);
    spec.rows[17] = std::string(16, '.') + "<";  // reaches 50 pixels left of x 990
    WriteStageAssets(0);
    WriteArea(0, 0, 0, spec);
    Stage& stage = Start();
    Frame();
    // The player is moved onto the hazard only after the first frame has settled it on the floor,
    // so the death falls in the next frame.
    stage.playerX = 945;
    Frame();  // frame D: killed in the tile collision, then the player's Tick
    ASSERT_EQ(stage.playState, PlayState::Dead);
    // The timer already reads 1 because the player's Tick runs after the kill in that same frame;
    // counting from it, Appear comes at D+48 and play resumes at D+97.
    EXPECT_EQ(stage.player->timer, 1);
    for (int frame = 1; frame <= 47; ++frame) Frame();
    EXPECT_EQ(stage.player->mode, PlayerMode::Vanish);
    EXPECT_EQ(stage.playerX, 945) << "the player vanishes where it died";
    Frame();  // D+48
    EXPECT_EQ(stage.player->mode, PlayerMode::Appear);
    // Revival goes to the area's start point (300, 1050) given to FlatArea, not to where the
    // player died.
    EXPECT_EQ(stage.playerX, 300);
    EXPECT_EQ(stage.playerY, 1050);
    EXPECT_EQ(stage.player->grace, 0);
    EXPECT_EQ(stage.deathEffect->counter, 48);
    const int deathSounds = Plays(stage.deadSound);
    for (int frame = 49; frame <= 80; ++frame) Frame();
    EXPECT_EQ(Plays(stage.deadSound), deathSounds + 1) << "the death sound again at Appear 32";
    for (int frame = 81; frame <= 96; ++frame) Frame();
    EXPECT_EQ(stage.playState, PlayState::Dead);
    Frame();  // D+97
    EXPECT_EQ(stage.playState, PlayState::Play);
    EXPECT_EQ(stage.player->mode, PlayerMode::Stand);
    // Returning to Play destroys the death effect, and the save still holds only the one death
    // written at the kill.
    EXPECT_EQ(stage.deathEffect, nullptr);
    EXPECT_EQ(ReadSave(), (SavedFields{0, 0, 0, 0, 1}));
}

TEST_F(PlayStateTest, AnObjectDeathStartsCountingInTheNextFrame) {
    // A type-4 object staying at home, its centre on the player's.
    Stage& stage = Standing(4);
    WriteObjects(4, 0, 0, {"870,1020,0"});
    ASSERT_TRUE(stage.LoadArea());
    Frame();
    // Objects are checked after the player's Tick, so the timer is still 0 in the death frame and
    // every later step lands one frame later than after a hazard death: Appear at 49, Play at 98.
    ASSERT_EQ(stage.playState, PlayState::Dead);
    EXPECT_EQ(stage.player->timer, 0);
    for (int frame = 1; frame <= 48; ++frame) Frame();
    EXPECT_EQ(stage.player->mode, PlayerMode::Vanish);
    Frame();
    EXPECT_EQ(stage.player->mode, PlayerMode::Appear);
    for (int frame = 50; frame <= 97; ++frame) Frame();
    EXPECT_EQ(stage.playState, PlayState::Dead);
    Frame();
    EXPECT_EQ(stage.playState, PlayState::Play);
}

TEST_F(PlayStateTest, ObjectHitsByKindStageAndGrace) {
    struct Case {
        const char* what;
        int stage;
        std::string object;
        PlayerMode mode;
        int timer;
        int grace;
        bool dies;
        int expectTimer;
    };
    // Each object sits on the player's centre (900, 1050) after its first move.
    const std::vector<Case> cases{
        {"a staying body kills at once", 4, "870,1020,0", PlayerMode::Walk, 3, 60, true, 0},
        {"even during grace", 4, "870,1020,0", PlayerMode::Walk, 3, 10, true, 0},
        {"a flyer's soft hit kills with full grace", 2, "750,1020,149", PlayerMode::Walk, 3, 60, true, 0},
        {"but not during grace", 2, "750,1020,149", PlayerMode::Walk, 3, 59, false, 4},
        {"an up-current lifts a fast fall", 3, "870,1020,40", PlayerMode::Air, 50, 60, false, 13},
        {"and leaves a slow one", 3, "870,1020,40", PlayerMode::Air, 11, 60, false, 12},
        {"a lifted walker is not hurt (off the floor it falls from rest)", 3, "870,1020,40", PlayerMode::Walk, 50,
         60, false, 21},
    };
    // Each case runs one UpdatePlay rather than a full Frame, so a single update decides the hit
    // and the timer.
    for (const Case& c : cases) {
        // Removing the objects folder keeps an object file written for an earlier case from
        // loading into this case's area.
        std::filesystem::remove_all("data/obj");
        Stage& stage = Standing(c.stage);
        WriteObjects(c.stage, 0, 0, {c.object});
        ASSERT_TRUE(stage.LoadArea());
        stage.playerX = 900;
        stage.playerY = 1050;
        stage.player->mode = c.mode;
        stage.player->timer = c.timer;
        stage.player->grace = c.grace;
        stage.UpdatePlay();
        // The flyer's hit kills at grace 60 and not at 59, while the staying body kills at either
        // grace; a surviving player otherwise gains one timer step, 3 to 4 or 11 to 12.
        EXPECT_EQ(stage.playState == PlayState::Dead, c.dies) << c.what;
        EXPECT_EQ(stage.player->timer, c.expectTimer) << c.what;
    }
}

// Each kind of object reaches a player standing still; with no deaths on none
// of them hurts him, and the currents still push and lift.
TEST_F(PlayStateTest, WithNoDeathsNoObjectHitsThePlayer) {
    struct Case {
        const char* what;
        int stage;
        std::string object;
        int frames;  // enough for it to reach the player
    };
    const std::vector<Case> cases{
        {"a falling body", 1, "870,1020,0", 150},
        {"a flyer", 2, "750,1020,149", 5},
        {"a staying body", 4, "870,1020,0", 5},
        {"a crossing body", 4, "-200,1020,0", 400},
    };
    for (const Case& c : cases) {
        // Each kind runs twice, without and with the no-deaths assist, and the frame loop stops
        // early once the player is dead.
        for (const bool noDeaths : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (noDeaths ? ", no deaths" : ""));
            SetAssist({Assist::FullSpeed, noDeaths, false});
            std::filesystem::remove_all("data/obj");
            // Reset for every run, so the count afterwards shows whether this run's death was
            // recorded.
            Save::GetInstance().blessingCount = 0;
            Stage& stage = Standing(c.stage);
            WriteObjects(c.stage, 0, 0, {c.object});
            ASSERT_TRUE(stage.LoadArea());
            int frame = 0;
            for (; frame < c.frames && stage.playState == PlayState::Play; ++frame) Frame();
            EXPECT_EQ(stage.playState == PlayState::Dead, !noDeaths) << "after " << frame << " frames";
            EXPECT_EQ(Save::GetInstance().blessingCount, noDeaths ? 0 : 1);
            if (noDeaths) {
                EXPECT_EQ(stage.playerX, 900) << "nothing pushed him";
            }
        }
    }

    // The assist removes only harm: with it on, one update still turns an Air timer of 50 into 13
    // over the up-current.
    SetAssist({Assist::FullSpeed, true, false});
    std::filesystem::remove_all("data/obj");
    Stage& stage = Standing(3);
    WriteObjects(3, 0, 0, {"870,1020,40"});
    ASSERT_TRUE(stage.LoadArea());
    stage.player->mode = PlayerMode::Air;
    stage.player->timer = 50;
    stage.UpdatePlay();
    EXPECT_EQ(stage.player->timer, 13) << "an up-current still lifts a fast fall";
}

TEST_F(PlayStateTest, TheFirstGateUnderThePlayerTakesItAwayWhenUpIsPressed) {
    Stage& stage = Standing(0);
    WriteStageAssets(2);
    WriteArea(2, 9, 1, FlatArea(500, 1050));
    // In file order: the gate to (2, 9, 1) is last, so it is first in the list.
    WriteGates(0, 0, 0, {"0,870,900,1,0,0", "0,870,900,2,9,1"});
    ASSERT_TRUE(stage.LoadArea());
    Frame();
    EXPECT_TRUE(stage.gateMarker);
    EXPECT_EQ(stage.playState, PlayState::Play);

    Hold(KeyUp, true);
    Frame();  // frame W
    Hold(KeyUp, false);
    // The warp acts in the frame Up is pressed: the stage number and the save already point at the
    // target area (2, 9, 1), though its tiles are loaded only at W+49.
    EXPECT_EQ(stage.playState, PlayState::Warp);
    EXPECT_EQ(stage.player->mode, PlayerMode::Vanish);
    EXPECT_EQ(stage.stage, 2);
    EXPECT_EQ(stage.gates.front().frame, 2);
    EXPECT_EQ(std::next(stage.gates.begin())->frame, 1) << "gates after the one taken wait this frame";
    EXPECT_EQ(ReadSave(), (SavedFields{0, 2, 9, 1, 0}));
    EXPECT_EQ(Plays(stage.moveSound), 1);

    for (int frame = 1; frame <= 48; ++frame) Frame();
    EXPECT_EQ(stage.player->mode, PlayerMode::Vanish);
    EXPECT_EQ(headless().ImagePath(shared::TileImages[0]), "data/img/mapchip0.png");
    Frame();  // W+49: the target area, with its stage's resources, music and start point
    EXPECT_EQ(stage.player->mode, PlayerMode::Appear);
    EXPECT_EQ(headless().ImagePath(shared::TileImages[0]), "data/img/mapchip2.png");
    EXPECT_EQ(headless().ImagePath(stage.backgroundImage), "data/img/back2.png");
    EXPECT_EQ(stage.playerX, 500);
    EXPECT_EQ(Music::GetInstance().currentTrack, Music::None) << "row 9 plays in silence";
    // The target area has no gate file written, so the list is empty after the swap.
    EXPECT_TRUE(stage.gates.empty());
    for (int frame = 50; frame <= 81; ++frame) Frame();
    EXPECT_EQ(Plays(stage.moveSound), 2);
    for (int frame = 82; frame <= 97; ++frame) Frame();
    EXPECT_EQ(stage.playState, PlayState::Warp);
    // Play resumes at W+98, counted from the frame Up was pressed, one more than the 97 counted
    // from a hazard death's frame.
    Frame();  // W+98
    EXPECT_EQ(stage.playState, PlayState::Play);
}

TEST_F(PlayStateTest, UpBesideACharacterStartsATalkBeforeAnyGateIsLookedAt) {
    Stage& stage = Standing(0);
    WritePng("data/img/chara10.png", 180, 60);
    WritePng("data/img/chara11.png", 180, 60);
    // Both stand in talking range of the player at (900, 1050) facing right;
    // the later line is first in the list and answers.
    WriteCharas(0, 0, 0, {"10,900,1080,0", "11,890,1080,1"});
    WriteGates(0, 0, 0, {"0,870,900,1,0,0"});
    WriteList("data/cnv/cnv11_0.dat", {"0", "line one", "", ""});
    ASSERT_TRUE(stage.LoadArea());
    stage.player->mode = PlayerMode::Walk;
    stage.player->timer = 7;

    Hold(KeyUp, true);
    Frame();
    // Only the later character, kind 11, is marked met; the player is stopped to Stand with timer
    // 0 and the gate marker is cleared.
    EXPECT_EQ(stage.playState, PlayState::Talk);
    EXPECT_EQ(stage.conversation->kind, 11);
    EXPECT_TRUE(Finds::GetInstance().Met(11));
    EXPECT_FALSE(Finds::GetInstance().Met(10));
    EXPECT_EQ(stage.charas->mirrored, 0) << "turned to face the player on its left";
    EXPECT_EQ(stage.player->mode, PlayerMode::Stand);
    EXPECT_EQ(stage.player->timer, 0);
    EXPECT_TRUE(stage.speakMarker);
    EXPECT_FALSE(stage.gateMarker);
    EXPECT_EQ(stage.gates.front().frame, 0) << "the gate is not examined in that frame";
    Hold(KeyUp, false);

    // Leaving mid-talk (back to the title) closes the script: its handle is free again.
    const int script = stage.conversation->file;
    ASSERT_NE(script, 0);
    // Destroying the stage closes the script, and the test relies on the next OpenDataFile handing
    // back that freed handle.
    stage_.reset();
    const int reopened = OpenDataFile("data/cnv/cnv11_0.dat");
    EXPECT_EQ(reopened, script);
    CloseDataFile(reopened);
}

TEST_F(PlayStateTest, AConversationThatEndsOnTheLastStageLeadsToTheEnding) {
    for (int stageNumber : {2, 4}) {
        Stage& stage = Standing(stageNumber);
        // Both the save file and the changer's requests are cleared each round, so each round sees
        // only what its own talk produced.
        std::filesystem::remove(Save::Path);
        changer.requests.clear();
        stage.conversation->Start(0);
        stage.playState = PlayState::Talk;
        Frame();  // no script: the talk ends at its first update
        EXPECT_EQ(stage.playState, PlayState::Play);
        // Only stage 4 counts as the last: there the talk's end requests the ending and writes the
        // save, while stage 2 does neither.
        const bool last = stageNumber == 4;
        EXPECT_EQ(changer.requests, last ? std::vector<SceneId>{SceneId::Ending} : std::vector<SceneId>{});
        EXPECT_EQ(ReadSave().has_value(), last) << "the save is written before the ending";
    }
}

TEST_F(PlayStateTest, TheAnimationCountersRunInEveryStateButPlayDecidesWhen) {
    Stage& stage = Standing(0);
    const auto advance = [&] {
        const int plants = shared::PlantFrame;
        const int charas = shared::CharaFrame;
        Frame();
        // The plant counter wraps at 80, so adding 80 before the modulo keeps the step positive
        // across the wrap: from 79 the next frame reads 0, a step of 1.
        return std::make_pair((shared::PlantFrame - plants + 80) % 80, shared::CharaFrame - charas);
    };
    EXPECT_EQ(advance(), std::make_pair(1, 0)) << "play without characters";
    WriteCharas(0, 0, 0, {"10,2000,0,0"});
    ASSERT_TRUE(stage.LoadArea());
    // The character counter moves only once the area has characters, and dying stops neither
    // counter.
    EXPECT_EQ(advance(), std::make_pair(1, 1)) << "play with characters";
    stage.KillPlayer();
    EXPECT_EQ(advance(), std::make_pair(1, 1)) << "dead";
    shared::PlantFrame = 79;
    Frame();
    EXPECT_EQ(shared::PlantFrame, 0);
}

TEST_F(PlayStateTest, MusicFollowsTheSavedAreaAtTheStart) {
    WriteStageAssets(2);
    WriteArea(2, 0, 0, FlatArea());
    WriteArea(2, 9, 0, FlatArea());
    CopyBuiltTrack("stage2.ogg", "data/bgm/stage2.ogg");
    // Track 3 already playing before Start(2) is kept: the start does not load stage2.ogg again.
    Music::GetInstance().Play(3);
    const std::size_t loads = headless().sounds().size();
    Start(2);
    EXPECT_EQ(Music::GetInstance().currentTrack, 3);
    EXPECT_EQ(headless().SoundPath(Music::GetInstance().soundHandle), "data/bgm/stage2.ogg");
    for (std::size_t i = loads; i < headless().sounds().size(); ++i) {
        EXPECT_NE(headless().sounds()[i].path, "data/bgm/stage2.ogg") << "the track keeps playing";
    }
    Start(2, 9, 0);
    // Row 9 of stage 2 starts with no track, as the warp into (2, 9, 1) also shows.
    EXPECT_EQ(Music::GetInstance().currentTrack, Music::None);
}

TEST_F(PlayStateTest, TheStageReleasesEverythingItLoaded) {
    const int images = headless().LiveImageCount();
    WriteStageAssets(1);
    WriteArea(1, 0, 0, FlatArea());
    WriteCharas(1, 0, 0, {"10,100,1080,0"});
    Stage& stage = Start(1);
    // Killing the player first makes the death effect's images part of what the reset has to free.
    stage.KillPlayer();
    const int music = Music::GetInstance().soundHandle;
    stage_.reset();
    EXPECT_EQ(headless().LiveImageCount(), images);
    // Only the music's sound may outlive the stage, since Music still holds its handle; the shared
    // tile and gate tables go back to -1.
    EXPECT_EQ(headless().LiveSoundCount(), headless().SoundAlive(music) ? 1 : 0);
    for (int image : shared::TileImages) EXPECT_EQ(image, -1);
    for (int image : shared::GateImages) EXPECT_EQ(image, -1);
}

}  // namespace
