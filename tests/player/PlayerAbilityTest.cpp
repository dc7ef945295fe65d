/*
 * Checks the player's four abilities, air jump, high jump, glide and dash, against progress,
 * charges, mode and timing. Each AbilityInput lists the button frames that should start one
 * ability from the ground or the air, the level it needs and the mode it leads to.
 * AbilityTest::Prepare makes a fresh player of the given progress, places it in medium 1, jumps
 * and waits three frames when asked for the air, then sets four charges. Input goes in through
 * PlayerTest's Frame and Frames helpers.
 */
#include <string>
#include <vector>

#include "PlayerFixture.h"
#include "state/Assist.h"

namespace {

using B = ButtonId;
using M = PlayerMode;

// Whether Prepare leaves the player standing, or a few frames into a jump.
enum class From { Ground, Air };

struct AbilityInput {
    const char* name;
    From from;
    std::vector<std::vector<ButtonId>> frames;  // the last one should start it
    int level;
    PlayerMode mode;
};

// Each ability appears once by its shortcut in a single frame, and once as Ability held for a
// frame followed by Ability plus a direction. Levels run from 1 for the air jump to 4 for the
// dash.
const AbilityInput abilityInputs[] = {
    {"air jump", From::Air, {{B::Jump}}, 1, M::Air},
    {"high jump by shortcut", From::Ground, {{B::ShortcutDown}}, 2, M::HighJump},
    {"high jump by ability and down", From::Ground, {{B::Ability}, {B::Ability, B::Down}}, 2, M::HighJump},
    {"glide by shortcut", From::Air, {{B::ShortcutUp}}, 3, M::Glide},
    {"glide by ability and up", From::Air, {{B::Ability}, {B::Ability, B::Up}}, 3, M::Glide},
    {"dash by shortcut", From::Ground, {{B::ShortcutSide}}, 4, M::Dash},
    {"dash by ability and left", From::Ground, {{B::Ability}, {B::Ability, B::Left}}, 4, M::Dash},
    {"dash by ability and right in the air", From::Air, {{B::Ability}, {B::Ability, B::Right}}, 4, M::Dash},
};

class AbilityTest : public PlayerTest {
protected:
    // A player of this progress standing, or a few frames into a jump, with
    // four charges whatever the level.
    void Prepare(int progress, From from) {
        MakePlayer(progress);
        PlaceIn(1);
        if (from == From::Air) {
            Frame({B::Jump});
            Frames(3);
        }
        player->charges = 4;
    }
};

TEST_F(AbilityTest, EachAbilityNeedsItsLevelAndCostsACharge) {
    for (int progress = 0; progress <= 9; ++progress) {
        for (const AbilityInput& input : abilityInputs) {
            SCOPED_TRACE(std::string(input.name) + ", progress " + std::to_string(progress));
            Prepare(progress, input.from);
            const PlayerMode before = player->mode;
            for (const auto& buttons : input.frames) Frame(buttons);
            // The level is progress / 2, so a high jump (level 2) needs progress 4 or 5 and up,
            // and abilityKind is level - 1.
            const bool works = progress / 2 >= input.level;
            EXPECT_EQ(player->charges, works ? 3 : 4);
            EXPECT_EQ(player->abilityActive, works);
            if (works) {
                EXPECT_EQ(player->mode, input.mode);
                EXPECT_EQ(player->abilityKind, input.level - 1);
            } else {
                // A failed start leaves the mode as it was, or Walk when the direction button
                // alone moves the player.
                EXPECT_TRUE(player->mode == before || player->mode == M::Walk);
            }
        }
    }
}

TEST_F(AbilityTest, NoChargeNoAbility) {
    for (const AbilityInput& input : abilityInputs) {
        SCOPED_TRACE(input.name);
        Prepare(8, input.from);
        player->charges = 0;
        for (const auto& buttons : input.frames) Frame(buttons);
        EXPECT_FALSE(player->abilityActive);
        EXPECT_EQ(player->charges, 0);
    }
}

TEST_F(AbilityTest, ChargesFollowTheLevelAtStartAndOnEveryLanding) {
    // Charges are progress / 2 capped at 4: progress 7 gives 3, and both 9 and 11 give 4.
    const int expected[] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4, 4};
    for (int progress = 0; progress < 12; ++progress) {
        SCOPED_TRACE(progress);
        MakePlayer(progress);
        EXPECT_EQ(player->charges, expected[progress]);
        player->charges = 0;
        player->mode = M::Air;
        // Landing refills charges to the same level-based count, whatever was spent.
        player->Land();
        EXPECT_EQ(player->charges, expected[progress]);
    }
}

TEST_F(AbilityTest, AbilitiesStartOnlyInTheirOwnModes) {
    Prepare(8, From::Air);
    Frame({B::ShortcutDown});  // no high jump in the air
    EXPECT_EQ(player->mode, M::Air);
    Prepare(8, From::Ground);
    Frame({B::Ability});
    Frame({B::Ability, B::Up});  // no glide on the ground
    EXPECT_EQ(player->mode, M::Stand);
    EXPECT_EQ(player->charges, 4);
}

// Progress 8 gives four charges, spent on a high jump, a glide, an air jump that ends the glide,
// and a dash. Once back in the air, Jump starts no air jump: timer runs on instead of resetting to
// 1. Land restores all four.
TEST_F(AbilityTest, FourUsesInOneFlightAndNotAFifth) {
    MakePlayer(8);
    PlaceIn(1);
    Frame({B::ShortcutDown});
    EXPECT_EQ(player->mode, M::HighJump);
    Frames(5);
    Frame({B::ShortcutUp});
    EXPECT_EQ(player->mode, M::Glide);
    Frame({B::ShortcutUp, B::Jump});  // an air jump ends the glide
    EXPECT_EQ(player->mode, M::Air);
    EXPECT_EQ(player->timer, 1);
    Frames(3);
    Frame({B::ShortcutSide});
    EXPECT_EQ(player->mode, M::Dash);
    EXPECT_EQ(player->charges, 0);
    Frames(40);
    EXPECT_EQ(player->mode, M::Air);
    Frame({B::Jump});
    EXPECT_EQ(player->charges, 0);
    EXPECT_GT(player->timer, 1);
    player->Land();
    EXPECT_EQ(player->charges, 4);
}

TEST_F(AbilityTest, WithUnlimitedUsesNoAbilityTakesAnOrb) {
    // The third Assist field set here is what the test name calls unlimited uses. Every ability
    // still starts, and the single charge is never spent; six air jumps in one flight each restart
    // the timer at 1.
    SetAssist({Assist::FullSpeed, false, true});
    for (const AbilityInput& input : abilityInputs) {
        SCOPED_TRACE(input.name);
        Prepare(8, input.from);
        player->charges = 1;
        for (const auto& buttons : input.frames) Frame(buttons);
        EXPECT_EQ(player->mode, input.mode);
        EXPECT_EQ(player->charges, 1);
    }

    // One orb, and six air jumps in one flight.
    MakePlayer(2);
    PlaceIn(1);
    Frame({B::Jump});
    ASSERT_EQ(player->charges, 1);
    for (int jump = 1; jump <= 6; ++jump) {
        Frames(3);
        Frame({B::Jump});
        EXPECT_EQ(player->timer, 1) << "air jump " << jump;
    }
    EXPECT_EQ(player->charges, 1);
}

TEST_F(AbilityTest, TwoAbilitiesMayStartInOneFrameAndTheLaterOneDecides) {
    Prepare(8, From::Ground);
    // Both shortcuts start in the same frame and each costs a charge. The dash, handled later,
    // sets the mode and abilityKind 3, and each start leaves a burst.
    Frame({B::ShortcutDown, B::ShortcutSide});
    EXPECT_EQ(player->mode, M::Dash);
    EXPECT_EQ(player->charges, 2);
    EXPECT_EQ(player->abilityKind, 3);
    EXPECT_EQ(player->burstNext, 2);

    Prepare(8, From::Ground);
    const double start = Y;
    // Jump together with ShortcutDown still gives a high jump, and only one charge goes. Its first
    // frame rises 24 pixels.
    Frame({B::Jump, B::ShortcutDown});
    EXPECT_EQ(player->mode, M::HighJump);
    EXPECT_EQ(player->timer, 1);
    EXPECT_DOUBLE_EQ(start - Y, 24.0);
    EXPECT_EQ(player->charges, 3);
}

TEST_F(AbilityTest, AHighJumpRisesFourTimesAsHighAsAJumpInEitherMedium) {
    struct Case {
        int medium;
        double rise;
    };
    // Medium 2 rises 632.2 against 312.4 in medium 1. When the high jump ends, the timer reads 20
    // times the medium.
    for (const Case c : {Case{1, 312.4}, Case{2, 632.2}}) {
        SCOPED_TRACE(c.medium);
        MakePlayer(4);
        PlaceIn(c.medium);
        const double start = Y;
        Frame({B::ShortcutDown});
        double top = Y;
        while (player->mode == M::HighJump) {
            Frame();
            top = std::min(top, Y);
        }
        EXPECT_NEAR(start - top, c.rise, 1e-9);
        EXPECT_EQ(player->timer, 20 * c.medium);
        EXPECT_DOUBLE_EQ(player->highJumpFxX, 900.0 - 50);
        EXPECT_DOUBLE_EQ(player->highJumpFxY, start - 16 - 50);
    }
}

TEST_F(AbilityTest, ADashFliesStraightForThirtyOneFramesThenFallsFromRest) {
    Prepare(8, From::Air);
    player->facing = 1;
    Frame({B::Ability});
    const double startX = X;
    // The Left press turns the player from facing 1 to 0 before the dash starts, so the dash goes
    // left.
    Frame({B::Ability, B::Left});  // turns left first, then dashes that way
    ASSERT_EQ(player->mode, M::Dash);
    EXPECT_EQ(player->facing, 0);
    const double startY = Y;
    int frames = 0;
    while (player->mode == M::Dash) {
        Frame({B::Ability, B::Left});
        ++frames;
    }
    // The dash holds Y for 31 frames of 9 pixels each and plays magic3 six times. It ends with
    // timer 20, and the first fall frame from rest drops 0.4.
    EXPECT_EQ(frames, 31);
    EXPECT_DOUBLE_EQ(startX - X, 9.0 * 31);
    EXPECT_DOUBLE_EQ(Y, startY);
    EXPECT_EQ(player->timer, 20);
    EXPECT_EQ(Plays("data/se/magic3.wav"), 6);
    const double before = Y;
    Frame();
    EXPECT_NEAR(Y - before, 0.4, 1e-9);
}

TEST_F(AbilityTest, AGlideSinksWhileEitherKeyIsHeldAndSoundsEveryThirtyFrames) {
    Prepare(6, From::Air);
    Frame({B::ShortcutUp});
    ASSERT_EQ(player->mode, M::Glide);
    EXPECT_EQ(player->timer, 20);
    EXPECT_EQ(Plays("data/se/magic2.wav"), 0);
    std::vector<int> soundTimers;
    const double start = Y;
    for (int i = 0; i < 45; ++i) {
        const int before = Plays("data/se/magic2.wav");
        Frame({B::Ability});  // the ability key keeps a glide the shortcut began
        if (Plays("data/se/magic2.wav") != before) soundTimers.push_back(player->timer);
    }
    // magic2 sounds when the timer reaches 30 and 60, not at the start. The glide sinks 1 pixel
    // per frame, and once both keys are up the mode turns to Air with timer 20 and no drop in that
    // frame.
    EXPECT_EQ(soundTimers, (std::vector<int>{30, 60}));
    EXPECT_DOUBLE_EQ(Y - start, 45.0);
    Frame();
    EXPECT_EQ(player->mode, M::Air);
    EXPECT_EQ(player->timer, 20);
    EXPECT_DOUBLE_EQ(Y - start, 45.0);
}

TEST_F(AbilityTest, TheAirJumpEffectEndsOnItsSixteenthTickUnlessTheFlightChanges) {
    Prepare(2, From::Air);
    Frame({B::Jump});
    ASSERT_TRUE(player->abilityActive);
    EXPECT_EQ(Plays("data/se/magic0.wav"), 1);
    int ticks = 0;
    while (player->abilityActive) {
        Frame();
        ++ticks;
    }
    EXPECT_EQ(ticks, 16);  // shown with abilityTimer 0 to 15
    // The effect lasts 16 ticks. Landing followed by a Tick ends it early.
    EXPECT_EQ(Plays("data/se/magic0.wav"), 4);  // the start and ticks 3, 8, 13

    Prepare(2, From::Air);
    Frame({B::Jump});
    Frame();
    player->Land();
    player->Tick();
    EXPECT_FALSE(player->abilityActive);
}

TEST_F(AbilityTest, EachAbilityLeavesABurstOfItsKindAtThePlayersCentre) {
    Prepare(8, From::Air);
    Frame({B::Jump});
    // Each burst takes the ability's kind at the player's centre. burstNext counts the bursts used
    // so far.
    EXPECT_EQ(player->bursts[0].kind, 0);
    EXPECT_EQ(player->bursts[0].timer, 0);
    EXPECT_DOUBLE_EQ(player->bursts[0].x, X);
    EXPECT_DOUBLE_EQ(player->bursts[0].y, Y);
    Frame({B::ShortcutUp});
    EXPECT_EQ(player->bursts[1].kind, 2);
    EXPECT_DOUBLE_EQ(player->bursts[1].y, Y);
    EXPECT_EQ(player->burstNext, 2);
}

TEST_F(AbilityTest, TheHighJumpEffectLastsTwentyTicks) {
    Prepare(4, From::Ground);
    Frame({B::ShortcutDown});
    int ticks = 0;
    while (player->abilityActive) {
        Frame();
        ++ticks;
    }
    // The high jump's effect stays active for 20 ticks after its start frame.
    EXPECT_EQ(ticks, 20);
}

}  // namespace
