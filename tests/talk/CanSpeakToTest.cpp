#include <gtest/gtest.h>

#include <vector>

#include "talk/Chara.h"
#include "talk/TalkFixture.h"

namespace {

constexpr int Left = 0;
constexpr int Right = 1;

class SpeakTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        KeyPadIn::GetInstance().holdFrames.fill(0);
        WritePng("data/img/chara0.png", 3 * 108, 108);
        WritePng("data/img/chara7.png", 3 * 60, 60);
    }
    void HoldUp(int frames) { KeyPadIn::GetInstance().holdFrames[static_cast<int>(ButtonId::Up)] = frames; }
};

// The player may talk only on the character's floor line, beside it and facing it.
TEST_F(SpeakTest, TalkWindowLiesBesideTheCharacter) {
    struct Case {
        int type;
        int facing;
        double px, py;
        bool inRange;
    };
    // A 60-wide character at x 1000 has its centre at 1030; the guide (108
    // wide) at x 1000 has it at 1054. Both stand on the line y = 600.
    const std::vector<Case> cases = {
        {7, Left, 1045, 570, true},    {7, Left, 1044.9, 570, false}, {7, Left, 1100, 570, true},
        {7, Left, 1100.1, 570, false}, {7, Right, 960, 570, true},    {7, Right, 959.9, 570, false},
        {7, Right, 1015, 570, true},   {7, Right, 1015.1, 570, false}, {7, Right, 1045, 570, false},
        {7, Left, 1015, 570, false},   {7, Left, 1060, 569, false},   {7, Left, 1060, 571, false},
        {7, Left, 1060, 570.5, false}, {7, Left, 1060, 569.9999, false},
        {0, Left, 1081, 570, true},    {0, Left, 1080, 570, false},   {0, Left, 1148, 570, true},
        {0, Left, 1149, 570, false},   {0, Right, 960, 570, true},    {0, Right, 959, 570, false},
        {0, Right, 1027, 570, true},   {0, Right, 1028, 570, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " facing " << c.facing << " at (" << c.px
                                        << ", " << c.py << ")");
        Chara chara(c.type, 1000, 600);
        bool marker = false;
        EXPECT_FALSE(CanSpeakTo(chara, c.px, c.py, c.facing, marker)) << "no Up, no talk";
        EXPECT_EQ(marker, c.inRange);
    }
}

TEST_F(SpeakTest, FreshUpStartsTheTalkAndTurnsTheCharacterToThePlayer) {
    Chara chara(7, 1000, 600);  // centre 1030
    bool marker = false;

    HoldUp(2);
    EXPECT_FALSE(CanSpeakTo(chara, 1050, 570, Left, marker)) << "Up held from before";
    EXPECT_TRUE(marker);

    HoldUp(1);
    marker = false;
    EXPECT_TRUE(CanSpeakTo(chara, 1050, 570, Left, marker));
    EXPECT_TRUE(marker);
    EXPECT_EQ(chara.mirrored, 1) << "the player stands to the right";

    // Facing right now, spoken to from its left: it turns back to the left.
    EXPECT_TRUE(CanSpeakTo(chara, 1000, 570, Right, marker));
    EXPECT_EQ(chara.mirrored, 0);

    // Out of range, Up changes nothing.
    marker = false;
    EXPECT_FALSE(CanSpeakTo(chara, 1200, 570, Left, marker));
    EXPECT_FALSE(marker);
    EXPECT_EQ(chara.mirrored, 0);
}

}  // namespace
