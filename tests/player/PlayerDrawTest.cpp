/*
 * Checks what Player::Draw adds to the headless kit's draw record in one frame: the sprite cell
 * chosen by mode, timer and medium, facing and blinking, the charge orbs, ability overlays,
 * particle bursts and puffs, and the order of these layers. Each DrawAt call clears the earlier
 * records before drawing, so every check sees exactly one Draw. The records are then read back
 * either as per-sheet lists (DrawsOf) or as an ordered sequence of short "sheet:cell" names
 * (Drawn). Most tests set Player fields directly before drawing; others run frames through the
 * PlayerTest fixture to reach a state. A last test loads the real data and checks that every cell
 * handle the player keeps is positive.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "state/Random.h"

namespace {

using B = ButtonId;
using M = PlayerMode;

class PlayerDrawTest : public PlayerTest {
protected:
    // The frame's draws as "sheet:cell", in order.
    std::vector<std::string> Drawn() {
        // Maps each image path to a short tag. std::map::at throws std::out_of_range for a path
        // that is not listed, so a draw from any other sheet makes Drawn fail instead of being
        // skipped.
        static const std::map<std::string, std::string> sheets = {
            {"data/img/playerchip.png", "chip"},  {"data/img/magic.png", "orb"},
            {"data/img/player_effect.png", "fx"}, {"data/img/particle.png", "particle"},
            {"data/img/environmenteffect.png", "env"},
        };
        std::vector<std::string> names;
        // Records are read in draw order, so the result also shows which layer was drawn first.
        for (const DrawRecord& record : headless().draws()) {
            names.push_back(sheets.at(headless().ImagePath(record.image)) + ":" +
                            std::to_string(headless().CellIndex(record.image)));
        }
        return names;
    }

    // Keeps only the draws whose image was cut from the given path, in draw order. An empty result
    // means that sheet was not drawn this frame.
    std::vector<DrawRecord> DrawsOf(const std::string& path) {
        std::vector<DrawRecord> found;
        for (const DrawRecord& record : headless().draws()) {
            if (headless().ImagePath(record.image) == path) found.push_back(record);
        }
        return found;
    }

    // The defaults put the sprite at screen (370, 270) with the camera at (500, 300). Clearing
    // first keeps records from earlier frames out of the lists read afterwards.
    void DrawAt(double sx = 370, double sy = 270, double cameraX = 500, double cameraY = 300) {
        headless().ClearRecords();
        player->Draw(sx, sy, cameraX, cameraY);
    }
};

// One row of the sprite table: the mode, timer and medium set before drawing, and the chip cell
// expected.
struct SpriteCase {
    PlayerMode mode;
    int timer;
    int medium;
    int cell;  // -1: nothing drawn
};

// Water doubles the timer thresholds. For example, Air switches from cell 9 to cell 11 at timer 20
// in medium 1, but at timer 40 in medium 2. Vanish draws nothing from timer 16 on, and Appear
// draws nothing below timer 32.
TEST_F(PlayerDrawTest, TheSpriteCellFollowsTheModeAndTheTimerAtHalfPaceInWater) {
    const SpriteCase cases[] = {
        {M::Stand, 0, 0, 0},     {M::Stand, 90, 1, 0},    {M::Stand, 91, 1, 1},    {M::Stand, 101, 2, 2},
        {M::Stand, 110, 1, 2},   {M::Stand, 111, 1, 1},   {M::Stand, 119, 1, 1},   {M::Stand, 240, 1, 0},
        {M::Walk, 30, 1, 3},     {M::Walk, 34, 1, 3},     {M::Walk, 35, 1, 4},     {M::Walk, 59, 1, 8},
        {M::Walk, 10, 2, 4},     {M::Walk, 59, 2, 8},     {M::Air, 19, 1, 9},      {M::Air, 20, 1, 11},
        {M::Air, 30, 1, 10},     {M::Air, 44, 1, 12},     {M::Air, 39, 2, 9},      {M::Air, 40, 2, 11},
        {M::HighJump, 39, 1, 9}, {M::HighJump, 40, 1, 12}, {M::HighJump, 79, 2, 9}, {M::Glide, 20, 1, 12},
        {M::Glide, 30, 1, 10},   {M::Glide, 40, 2, 12},   {M::Dash, 0, 1, 13},     {M::Dash, 14, 2, 15},
        {M::Dash, 15, 1, 13},    {M::Vanish, 0, 1, 16},   {M::Vanish, 15, 1, 19},  {M::Vanish, 16, 1, -1},
        {M::Vanish, 48, 1, -1},  {M::Appear, 0, 0, -1},   {M::Appear, 31, 0, -1},  {M::Appear, 32, 0, 19},
        {M::Appear, 47, 0, 16},  {M::Appear, 48, 0, 0},
    };
    // The rows are not separate tests, so SCOPED_TRACE names a failing row by its mode number,
    // timer and medium.
    for (const SpriteCase& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " timer " + std::to_string(c.timer) +
                     " medium " + std::to_string(c.medium));
        player->mode = c.mode;
        player->timer = c.timer;
        player->medium = c.medium;
        DrawAt();
        const auto chips = DrawsOf("data/img/playerchip.png");
        // A negative cell means the sprite must be absent. Otherwise exactly one chip draw is
        // required before its cell is read.
        if (c.cell < 0) {
            EXPECT_TRUE(chips.empty());
            continue;
        }
        ASSERT_EQ(chips.size(), 1u);
        EXPECT_EQ(headless().CellIndex(chips[0].image), c.cell);
    }
}

// The fractional screen position must be truncated to (370, 270). Facing 0 draws plainly and
// facing 1 draws mirrored. With grace at 37, an odd value, the sprite is left out for the frame.
TEST_F(PlayerDrawTest, TheSpriteFacesItsWayAndBlinksWhileGraceIsOdd) {
    player->facing = 0;
    DrawAt(370.9, 270.5);
    auto chips = DrawsOf("data/img/playerchip.png");
    ASSERT_EQ(chips.size(), 1u);
    EXPECT_EQ(chips[0].op, DrawRecord::Op::Image);
    EXPECT_EQ(chips[0].x, 370);
    EXPECT_EQ(chips[0].y, 270);
    EXPECT_TRUE(chips[0].transparent);
    player->facing = 1;
    DrawAt();
    chips = DrawsOf("data/img/playerchip.png");
    ASSERT_EQ(chips.size(), 1u);
    EXPECT_EQ(chips[0].op, DrawRecord::Op::Mirrored);
    player->grace = 37;
    DrawAt();
    EXPECT_TRUE(DrawsOf("data/img/playerchip.png").empty());
}

// A gate passage started while grace 7 is still running must keep the sprite hidden on all 98
// frames. That span is the 49 frames of Vanish plus the 49 of Appear, after which the player is
// back in Stand.
TEST_F(PlayerDrawTest, AGatePassageDuringGraceStaysHiddenThroughout) {
    PlaceIn(1);
    player->grace = 7;
    player->mode = M::Vanish;
    player->timer = 0;
    for (int frame = 0; frame < 98; ++frame) {
        Frame();
        DrawAt();
        ASSERT_TRUE(DrawsOf("data/img/playerchip.png").empty()) << frame;
    }
    EXPECT_EQ(player->mode, M::Stand);
}

TEST_F(PlayerDrawTest, OneOrbPerChargeCirclesBehindOrInFront) {
    struct Case {
        int charges;
        int orbs;
    };
    // One orb is drawn per charge, capped at four, so five charges still draw four orbs.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{3, 3}, Case{4, 4}, Case{5, 4}}) {
        player->charges = c.charges;
        DrawAt();
        EXPECT_EQ(DrawsOf("data/img/magic.png").size(), static_cast<std::size_t>(c.orbs)) << c.charges;
    }
    // cycle 0: orbs 1 and 4 behind (drawn before the sprite), 2 and 3 in front.
    player->charges = 4;
    DrawAt(370, 270);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"orb:1", "orb:1", "chip:0", "orb:1", "orb:1"}));
    // The expected orb path is an ellipse around (sx + 15, sy + 25) with radii 40 and 5. At angle
    // 0, orb 1 sits at x 345, y 295. Orb 4 is 15 of the 60 cycle steps ahead, at angle 15 × 2π /
    // 60.
    const auto orbs = DrawsOf("data/img/magic.png");
    EXPECT_EQ(orbs[0].x, 370 + 15 - 40);  // orb 1 at the left end of its swing
    EXPECT_EQ(orbs[0].y, 270 + 25);
    const double a = 15 * 6.2831853 / 60;  // orb 4, a quarter turn on
    EXPECT_EQ(orbs[1].x, static_cast<int>(370 + 15 - std::cos(a) * 40));
    EXPECT_EQ(orbs[1].y, static_cast<int>(270 + 25 - std::sin(a) * 5));

    // Holding Ability must switch every orb from cell 1 to cell 0.
    Hold({B::Ability});
    DrawAt();
    for (const DrawRecord& orb : DrawsOf("data/img/magic.png")) EXPECT_EQ(headless().CellIndex(orb.image), 0);

    // No orbs are drawn while the player vanishes or appears, even with charges left.
    for (PlayerMode hidden : {M::Vanish, M::Appear}) {
        player->mode = hidden;
        DrawAt();
        EXPECT_TRUE(DrawsOf("data/img/magic.png").empty());
    }
}

// Per ability kind: the ability timer set, the effect cell expected, and whether the overlay is
// mirrored when facing 1.
struct OverlayCase {
    const char* name;
    int kind;
    int abilityTimer;
    int cell;
    bool mirrored;
};

// From screen (370.7, 270.2), every overlay is expected at (350, 250) except the high jump, kind
// 1. The high jump is expected at (350, 275) and is never mirrored.
TEST_F(PlayerDrawTest, AbilityOverlaysFaceThePlayersWayExceptTheHighJumps) {
    const OverlayCase cases[] = {
        {"air jump", 0, 7, 3, true}, {"high jump", 1, 19, 7, false},
        {"glide", 2, 27, 11, true},  {"dash", 3, 9, 12, true},
    };
    for (const OverlayCase& c : cases) {
        SCOPED_TRACE(c.name);
        player->facing = 1;
        player->abilityActive = true;
        player->abilityKind = c.kind;
        player->abilityTimer = c.abilityTimer;
        player->highJumpFxX = 850.5;
        player->highJumpFxY = 560.0;
        DrawAt(370.7, 270.2, 500, 300);
        const auto overlays = DrawsOf("data/img/player_effect.png");
        ASSERT_EQ(overlays.size(), 1u);
        EXPECT_EQ(headless().CellIndex(overlays[0].image), c.cell);
        EXPECT_EQ(overlays[0].op, c.mirrored ? DrawRecord::Op::Mirrored : DrawRecord::Op::Image);
        if (c.kind == 1) {
            EXPECT_EQ(overlays[0].x, 350);
            EXPECT_EQ(overlays[0].y, 275);
        } else {
            EXPECT_EQ(overlays[0].x, 350);
            EXPECT_EQ(overlays[0].y, 250);
        }
    }
    // With no ability active, no overlay is drawn, whatever the remaining ability fields hold.
    player->abilityActive = false;
    DrawAt();
    EXPECT_TRUE(DrawsOf("data/img/player_effect.png").empty());
}

// With progress 2, a second Jump press three frames into the jump starts an air jump with a
// 20-particle burst. The particles are drawn rotated with cell 0 at full scale. After one Tick the
// scale is 29/30 and particle 0 has moved out by a radius of 1.5 along its angle. The burst is
// still drawn after 29 ticks and gone after the 30th.
TEST_F(PlayerDrawTest, ABurstFliesOutShrinksAndIsGoneAfterThirtyFrames) {
    MakePlayer(2);
    PlaceIn(1);
    Frame({B::Jump});
    Frames(3);
    Frame({B::Jump});
    // The burst is placed by the world position X, Y, so its particles are expected at that point
    // minus the camera (500, 300), whatever sx and sy are passed to Draw.
    const double cx = X;
    const double cy = Y;
    DrawAt(370, 270, 500, 300);
    auto particles = DrawsOf("data/img/particle.png");
    ASSERT_EQ(particles.size(), 20u);
    for (const DrawRecord& p : particles) {
        EXPECT_EQ(p.op, DrawRecord::Op::Rotated);
        EXPECT_EQ(headless().CellIndex(p.image), 0);
        EXPECT_EQ(p.x, static_cast<int>(cx - 500));
        EXPECT_EQ(p.y, static_cast<int>(cy - 300));
        EXPECT_DOUBLE_EQ(p.scale, 1.0);
        EXPECT_FALSE(p.mirrored);
    }
    player->Tick();
    DrawAt(370, 270, 500, 300);
    particles = DrawsOf("data/img/particle.png");
    ASSERT_EQ(particles.size(), 20u);
    EXPECT_DOUBLE_EQ(particles[0].scale, 29.0 / 30);
    const auto& burst = player->bursts[0];
    const double r = 3 * 0.5;  // particle 0 after one frame
    EXPECT_EQ(particles[0].x, static_cast<int>(burst.x - 500 + std::cos(burst.angle[0]) * r));
    for (int i = 0; i < 28; ++i) player->Tick();
    DrawAt();
    EXPECT_EQ(DrawsOf("data/img/particle.png").size(), 20u);
    player->Tick();
    DrawAt();
    EXPECT_TRUE(DrawsOf("data/img/particle.png").empty());
}

// Reseeding with the same value replays the random sequence, so each of the 20 angles must equal
// (Next() % 360) degrees in radians. One Tick then turns particle 4 forward and particle 5
// backward by the same amount.
TEST_F(PlayerDrawTest, BurstAnglesAreDrawnFromTheGameRandomSourceAndSwirl) {
    game_random::Seed(12345);
    player->StartBurst(3, 100, 100);
    game_random::Seed(12345);
    for (int j = 0; j < 20; ++j) {
        EXPECT_DOUBLE_EQ(player->bursts[0].angle[j], (game_random::Next() % 360) * 6.2831853 / 360);
    }
    const auto before = player->bursts[0].angle;
    player->Tick();
    EXPECT_DOUBLE_EQ(player->bursts[0].angle[4] - before[4], 0.06981317);
    EXPECT_DOUBLE_EQ(player->bursts[0].angle[5] - before[5], -0.06981317);
}

// Six puffs are started a frame apart, alternating kinds 0 and 1, at x = 0, 100, …, 500. Only five
// may be drawn, oldest first, so the sixth must have taken the first one's slot.
TEST_F(PlayerDrawTest, PuffsAreDrawnOldestFirstAndASixthOverwritesTheFirst) {
    for (int i = 0; i < 6; ++i) {
        player->StartPuff(i % 2, 100.0 * i, 50);
        player->Tick();
    }
    // With screen and camera at zero, the drawn x equals the world x, so each draw's x tells which
    // puff it is.
    DrawAt(0, 0, 0, 0);
    const auto puffs = DrawsOf("data/img/environmenteffect.png");
    ASSERT_EQ(puffs.size(), 5u);
    // Oldest first: the puffs started second to sixth; the first is gone.
    // Splashes and dust by turns, 5 to 1 frames old.
    const int expectedX[] = {100, 200, 300, 400, 500};
    // Kind-1 puffs 5 frames old use cell 4, and those 3 or 1 frames old use cell 3. Kind-0 puffs
    // of these ages use cell 0.
    const int expectedCell[] = {4, 0, 3, 0, 3};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(puffs[i].x, expectedX[i]);
        EXPECT_EQ(headless().CellIndex(puffs[i].image), expectedCell[i]);
        EXPECT_EQ(puffs[i].op, DrawRecord::Op::Image);
    }
}

// A kind-1 puff at (30, 40) with the camera at (10, 20) must be drawn at (20, 20). It shows cell 3
// for five frames, then cell 4 for five, then cell 5 for five, and nothing on the sixteenth draw.
TEST_F(PlayerDrawTest, APuffShowsThreeCellsOfFiveFramesAndEndsAtFifteen) {
    player->StartPuff(1, 30, 40);
    std::vector<int> cells;
    for (int frame = 0; frame < 16; ++frame) {
        DrawAt(0, 0, 10, 20);
        const auto puffs = DrawsOf("data/img/environmenteffect.png");
        cells.push_back(puffs.empty() ? -1 : headless().CellIndex(puffs[0].image));
        if (!puffs.empty()) {
            EXPECT_EQ(puffs[0].x, 20);
            EXPECT_EQ(puffs[0].y, 20);
        }
        player->Tick();
    }
    EXPECT_EQ(cells, (std::vector<int>{3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, -1}));
}

// With progress 8: a ground jump, one frame, then a second press for an air jump. The sprite is
// Air cell 9 this early, the air-jump overlay uses effect cell 0, and the 20 burst particles come
// before the two dust puffs from the ground jump.
TEST_F(PlayerDrawTest, OrbsSpriteOverlayOrbsBurstsAndPuffsInThatOrder) {
    MakePlayer(8);
    PlaceIn(1);
    Frame({B::Jump});
    Frame();
    Frame({B::Jump});  // an air jump: overlay and burst; the jump left two puffs
    DrawAt();
    // Three charges left: orb 1 behind, orbs 2 and 3 in front.
    std::vector<std::string> expected = {"orb:1", "chip:9", "fx:0", "orb:1", "orb:1"};
    for (int i = 0; i < 20; ++i) expected.push_back("particle:0");
    expected.insert(expected.end(), {"env:0", "env:0"});
    EXPECT_EQ(Drawn(), expected);
}

}  // namespace

namespace {

// Derives from GameTest rather than PlayerTest, so the blank images and sounds that
// PlayerTest::SetUp writes are not created here.
class ShippedPlayerSheets : public GameTest {};

TEST_F(ShippedPlayerSheets, CutIntoEveryCellThePlayerDraws) {
    LinkRealData();
    Player player;
    // A handle above zero counts as a loaded cell. The check covers the three per-player cell
    // arrays and the two static arrays.
    auto allLoaded = [](const auto& cells) {
        return std::all_of(cells.begin(), cells.end(), [](int handle) { return handle > 0; });
    };
    EXPECT_TRUE(allLoaded(player.chipCells));
    EXPECT_TRUE(allLoaded(player.orbCells));
    EXPECT_TRUE(allLoaded(player.effectCells));
    EXPECT_TRUE(allLoaded(Player::particleCells));
    EXPECT_TRUE(allLoaded(Player::envEffectCells));
}

}  // namespace
