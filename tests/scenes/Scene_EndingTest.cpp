/*
 * Drives Scene_Ending frame by frame against the headless kit, using files written in SetUp: a
 * small village area with one bed row, two characters, two gates, two one-line conversations and
 * the pictures. Frame clears the recorded draws, reads input, then updates and draws once, so
 * every check on draws() sees only the last frame. The tests follow the phases Tableau,
 * ClosingText, EndPicture and ShowCount through the scene's phase and counter, and set those
 * directly to reach a late phase. They also check what is fixed when the scene is built: the
 * blessing text, the shard count, the assist mark and the closing line.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "input/KeyPadIn.h"
#include "scenes/Scene_Ending.h"
#include "scenes/TitleTestSupport.h"
#include "stage/SharedTables.h"
#include "state/Assist.h"
#include "state/Finds.h"
#include "state/Music.h"
#include "state/Save.h"

namespace {

using Phase = Scene_Ending::EndingPhase;

// An area row of thirty codes; `bedColumns` get a plant bed (code 20).
std::string Row(std::initializer_list<int> bedColumns = {}) {
    // Each column adds four characters, so Row({14}) gives fourteen zero codes, one 20 and fifteen
    // more zeros, then CRLF.
    std::string line;
    for (int column = 0; column < 30; ++column) {
        bool bed = false;
        // A column listed twice is still one bed: the inner loop only ORs the matches.
        for (int c : bedColumns) bed = bed || c == column;
        line += bed ? " 20," : "  0,";
    }
    return line + "\r\n";
}

// Make builds the scene only when a test calls it, so a test can first delete or change the files
// SetUp wrote, as MissingScriptsAndDataLeadStraightOn does.
class Scene_EndingTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The first line is the area header, then twenty rows follow. Only row 11 has beds, in the
        // seven columns 14 to 20, which is what bounds the plant count checked in the first test.
        std::string area = "1200 630\r\n";
        for (int row = 0; row < 20; ++row) area += row == 11 ? Row({14, 15, 16, 17, 18, 19, 20}) : Row();
        WriteFile("data/stg/0/area001.dat", area);
        // Two characters, types 10 and 11; the head of `charas` is the second line's type 11, so
        // the list is in reverse file order.
        WriteFile("data/chr/charaEnding.dat", "10,900,660,0\r\n11,1500,660,1\r\n");
        // Two gates, at x 1000 and x 1300; with the progress set below only the one at x 1000 is
        // built.
        WriteFile("data/arc/architecture001.dat", "3,1000,480,1,0,0\r\n12,1300,480,2,0,0\r\n");
        WriteFile("data/cnv/cnvEnding1.dat", "0\r\nWelcome home\r\n\r\n\r\n");
        WriteFile("data/cnv/cnvEnding2.dat", "0\r\nThe end\r\n\r\n\r\n");
        WritePng("data/img/back0.png", 800, 600);
        WritePng("data/img/end.png", 520, 440);
        WritePng("data/img/fin.png", 180, 70);
        WritePng("data/img/mapchip0.png", 2640, 60);
        WritePng("data/img/plant0.png", 180, 60);
        WritePng("data/img/chara10.png", 180, 60);
        WritePng("data/img/chara11.png", 180, 60);
        // The blessing count 7 reappears in the count text; the progress decides which gates
        // stand.
        Save::GetInstance().progress = 9;
        Save::GetInstance().blessingCount = 7;
    }
    void TearDown() override {
        // The scene is destroyed before GameTest::TearDown runs.
        ending.reset();
        GameTest::TearDown();
    }

    void Make() { ending = std::make_unique<Scene_Ending>(&changer); }
    void Frame() {
        // Clearing first leaves only this frame's records in draws(), which every check after a
        // Frame relies on.
        headless().ClearScreen();
        // Input is read before Update, so a key set with SetKey counts in this same frame.
        KeyPadIn::GetInstance().UpdateInput();
        ending->Update();
        ending->Draw();
    }
    // Two frames, pressed then released, so consecutive taps are separate presses rather than one
    // held key.
    void Tap(int key) {
        headless().SetKey(key, true);
        Frame();
        headless().SetKey(key, false);
        Frame();
    }
    // Taps Jump every other frame until the running conversation has ended.
    void FinishConversation() {
        const Phase start = ending->phase;
        // Stops when the phase moves on or the counter leaves 0, which marks the talk's end. The
        // 400-frame cap keeps a stuck scene from hanging the test.
        for (int i = 0; i < 400 && ending->phase == start && ending->counter == 0; ++i) {
            // Key 44 alternates on and off, giving a fresh press every second frame.
            headless().SetKey(44, i % 2 == 0);
            Frame();
        }
        // Released on exit, so the next phase does not begin with the key down.
        headless().SetKey(44, false);
    }
    // First draw of the image at `path` in this frame, or nullptr when it was not drawn.
    const DrawRecord* DrawnImage(const char* path) const {
        for (const DrawRecord& record : headless().draws()) {
            if (headless().ImagePath(record.image) == path) return &record;
        }
        return nullptr;
    }

    RecordingChanger changer;
    std::unique_ptr<Scene_Ending> ending;
};

TEST_F(Scene_EndingTest, BuildsTheTableauFromTheVillageData) {
    Make();
    EXPECT_EQ(ending->blessingText, "加護を受けた回数: 7回");
    EXPECT_EQ(Music::GetInstance().currentTrack, 6);
    // Characters in reverse file order; only the gate the story has reached.
    ASSERT_NE(ending->charas, nullptr);
    EXPECT_EQ(ending->charas->type, 11);
    EXPECT_EQ(ending->charas->mirrored, 1);
    // Two gates in the file, one built.
    EXPECT_EQ(std::distance(ending->gates.begin(), ending->gates.end()), 1);
    EXPECT_EQ(ending->gates.front().x, 1000);
    // Row 11, column 14 of the 30-column grid: index 344 holds the first bed code.
    EXPECT_EQ(ending->cells[30 * 11 + 14].code, 20);

    // Plants grow where the stage grows them in that area: the same seed.
    int plants = 0;
    // Every plant, front or back, stands at y 600. Fewer than 8 matches the seven bed columns.
    for (const PosNode& plant : ending->frontPlants) {
        EXPECT_EQ(plant.y, 600);
        ++plants;
    }
    for (const PosNode& plant : ending->backPlants) {
        EXPECT_EQ(plant.y, 600);
        ++plants;
    }
    EXPECT_GT(plants, 0);
    EXPECT_LT(plants, 8);
}

TEST_F(Scene_EndingTest, TableauIsDrawnFromTheFixedCamera) {
    Make();
    ending->Draw();
    const DrawRecord* back = DrawnImage("data/img/back0.png");
    ASSERT_NE(back, nullptr);
    // The back picture is drawn without transparency.
    EXPECT_FALSE(back->transparent);
    // Tile (11, 14) on screen at (60 * 14 - 800, 60 * 11 - 330).
    bool tile = false;
    for (const DrawRecord& record : headless().draws()) {
        if (headless().ImagePath(record.image) == "data/img/mapchip0.png" && record.x == 40 &&
            record.y == 330) {
            // The mapchip cell drawn is 20, the same number as the area code at that tile.
            tile = headless().CellIndex(record.image) == 20;
        }
    }
    EXPECT_TRUE(tile);
    const DrawRecord* villager = DrawnImage("data/img/chara10.png");
    ASSERT_NE(villager, nullptr);
    // x 100 is 900 − 800. y 270 is 660 − 330 − 60, where 60 is chara10.png's height.
    EXPECT_EQ(villager->x, 100);
    EXPECT_EQ(villager->y, 270);
}

TEST_F(Scene_EndingTest, RunsFromTheTableauToTheCountAndBackToTheTitle) {
    Make();
    // cnvEnding1.dat ends with the counter at 1 and the phase still Tableau.
    FinishConversation();
    ASSERT_EQ(ending->phase, Phase::Tableau);
    ASSERT_EQ(ending->counter, 1);

    // The fade to white starts in the frame the talk ends, frozen underneath.
    EXPECT_EQ(headless().draws().back().alpha, 2);
    // CharaFrame must not move while the fade runs: the tableau stays still under the white.
    const int frameBefore = shared::CharaFrame;
    // Alpha of the white box, one value per frame after the 2 of the frame the talk ended in.
    const int expected[] = {4, 6, 8, 10, 12, 14, 17};
    for (int alpha : expected) {
        Frame();
        ASSERT_FALSE(headless().draws().empty());
        EXPECT_EQ(headless().draws().back().op, DrawRecord::Op::Box);
        EXPECT_EQ(headless().draws().back().alpha, alpha);
    }
    EXPECT_EQ(shared::CharaFrame, frameBefore);
    while (ending->counter < 120) Frame();
    EXPECT_EQ(ending->phase, Phase::Tableau);
    Frame();
    ASSERT_EQ(ending->phase, Phase::ClosingText);

    // cnvEnding2.dat; when it ends, the picture phase starts with its counter at −180.
    FinishConversation();
    ASSERT_EQ(ending->phase, Phase::EndPicture);
    EXPECT_EQ(ending->counter, -180);
    while (ending->counter < 1) Frame();
    EXPECT_EQ(DrawnImage("data/img/end.png")->alpha, 0);
    while (ending->counter < 600) Frame();
    EXPECT_EQ(DrawnImage("data/img/end.png")->blend, BlendMode::None);
    EXPECT_EQ(DrawnImage("data/img/fin.png")->alpha, 0);

    // Held from before the picture is complete: not a fresh press.
    headless().SetKey(28, true);
    while (ending->counter < 780) Frame();
    // Ten frames past 780 with the key still held: the phase stays, since only a new press counts.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(ending->phase, Phase::EndPicture);
    headless().SetKey(28, false);
    // One frame with the key up, then a fresh tap moves on to ShowCount.
    Frame();
    Tap(28);
    ASSERT_EQ(ending->phase, Phase::ShowCount);

    const DrawRecord* count = nullptr;
    for (const DrawRecord& record : headless().draws()) {
        // The first text drawn is the blessing count.
        if (record.op == DrawRecord::Op::Text && !count) count = &record;
    }
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text, "加護を受けた回数: 7回");
    EXPECT_EQ(count->x, 600);
    EXPECT_TRUE(count->edged);

    while (ending->counter < 119) Tap(28);
    EXPECT_TRUE(changer.requests.empty());
    for (int i = 0; i < 3; ++i) Frame();
    Tap(28);
    ASSERT_EQ(changer.requests.size(), 1u);
    EXPECT_EQ(changer.requests[0], SceneId::Title);
}

// The mark follows the assist as the ending begins, like the count; turning
// it off afterwards does not take the mark away.
TEST_F(Scene_EndingTest, TheCountIsMarkedWhenAnAssistWasOnAsTheEndingBegan) {
    // `{}` is the case with no mark. Each other case turns on one part of Assist: the speed 90,
    // the second flag, or the third flag. The English case shows the lines in English.
    const struct {
        Assist assist;
        Language language;
        std::vector<std::string> texts;
    } cases[] = {
        {{}, Language::Japanese, {"加護を受けた回数: 7回", "月のかけら 0 / 22"}},
        {{90, false, false}, Language::Japanese, {"加護を受けた回数: 7回", "月のかけら 0 / 22", "アシスト使用"}},
        {{100, true, false}, Language::English, {"Times revived: 7", "Moon shards: 0 / 22", "Assist used"}},
        {{100, false, true}, Language::Japanese, {"加護を受けた回数: 7回", "月のかけら 0 / 22", "アシスト使用"}},
    };
    for (const auto& c : cases) {
        // The assist in force at Make decides the mark. Setting it back to {} right after shows
        // that the scene keeps what it saw then.
        SetAssist(c.assist);
        SetLanguage(c.language);
        Make();
        SetAssist({});
        // Jumping to ShowCount and drawing once, with no Update, shows just the count lines.
        ending->phase = Phase::ShowCount;
        headless().ClearScreen();
        ending->Draw();
        std::vector<std::string> texts;
        std::vector<int> rows;
        for (const DrawRecord& record : headless().draws()) {
            if (record.op != DrawRecord::Op::Text) continue;
            texts.push_back(record.text);
            rows.push_back(record.y);
            EXPECT_EQ(record.x, 600);
            EXPECT_EQ(record.color, headless().GetColor(0, 0, 0));
        }
        EXPECT_EQ(texts, c.texts);
        // Each line stands at least 20 below the one before.
        for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_GE(rows[i], rows[i - 1] + 20) << "one under another";
    }
}

// The shards found in all stand under the count; finding every one adds a
// closing line under the picture. Both are fixed as the ending begins.
TEST_F(Scene_EndingTest, TheShardsFoundAndALineWhenEveryOneWas) {
    const struct {
        const char* name;
        int missing;
        Language language;
        const char* count;
        const char* line;  // none when null
    } cases[] = {
        {"AllFound", 0, Language::Japanese, "月のかけら 22 / 22", "月は ふたたび 満ちた"},
        {"AllFoundInEnglish", 0, Language::English, "Moon shards: 22 / 22", "The moon is whole again."},
        {"OneMissing", 1, Language::Japanese, "月のかけら 21 / 22", nullptr},
    };
    for (const auto& c : cases) {
        Finds& finds = Finds::GetInstance();
        finds.Clear();
        // The first `missing` shards are skipped and every other one is taken, so 0 gives 22 of 22
        // and 1 gives 21.
        int skip = c.missing;
        for (int stage = 0; stage < Finds::Stages; ++stage) {
            for (int index = 0; index < Finds::ShardsInStage[static_cast<std::size_t>(stage)]; ++index) {
                if (skip > 0) {
                    --skip;
                    continue;
                }
                finds.TakeShard(stage, 0, index, 0);
            }
        }
        SetLanguage(c.language);
        // Reset before Make, so only one scene exists at a time.
        ending.reset();
        Make();
        // Clearing after Make shows that both lines were fixed when the scene was built.
        finds.Clear();
        ending->phase = Phase::ShowCount;
        headless().ClearScreen();
        ending->Draw();
        const DrawRecord* count = nullptr;
        const DrawRecord* line = nullptr;
        for (const DrawRecord& record : headless().draws()) {
            if (record.op != DrawRecord::Op::Text) continue;
            if (record.text == c.count) count = &record;
            if (c.line && record.text == c.line) line = &record;
        }
        ASSERT_NE(count, nullptr) << c.name;
        EXPECT_EQ(count->x, 600) << c.name;
        EXPECT_EQ(count->y, 204) << c.name << ": under the blessings";
        EXPECT_EQ(line != nullptr, c.line != nullptr) << c.name;
        if (!line) continue;
        // Centred under the picture, which stands at (50, 80), 520 x 440.
        EXPECT_EQ(line->x, 310 - headless().TextWidth(c.line) / 2) << c.name;
        // Between the picture's bottom edge, 80 + 440 = 520, and the screen's 600, leaving 20 for
        // the line.
        EXPECT_GT(line->y, 520) << c.name;
        EXPECT_LE(line->y + 20, 600) << c.name;
    }
    SetLanguage(Language::Japanese);
}

TEST_F(Scene_EndingTest, APressCountsFromTheUpdateThatCompletesThePicture) {
    struct Case {
        int counterBefore;  // of the update in which Jump or Enter is pressed
        int key;
        Phase expectPhase;
        int expectCounter;
    };
    // From 778 a press with key 44 only moves the counter to 779. From 779 the completing update
    // takes it, and key 28 counts there and at 780 too.
    const Case cases[] = {
        {778, 44, Phase::EndPicture, 779},
        {779, 44, Phase::ShowCount, 0},  // the update that brings it to 780
        {779, 28, Phase::ShowCount, 0},
        {780, 28, Phase::ShowCount, 0},
    };
    for (const Case& c : cases) {
        ending.reset();  // one player at a time: they share the particle images
        Make();
        // Setting phase and counter directly skips the talks and the fade.
        ending->phase = Phase::EndPicture;
        ending->counter = c.counterBefore;
        headless().SetKey(c.key, true);
        Frame();
        headless().SetKey(c.key, false);
        EXPECT_EQ(ending->phase, c.expectPhase) << c.counterBefore << " " << c.key;
        EXPECT_EQ(ending->counter, c.expectCounter) << c.counterBefore << " " << c.key;
        // One frame with the key up lets KeyPadIn see the release before the next case builds a
        // scene.
        Frame();
    }
}

TEST_F(Scene_EndingTest, MissingScriptsAndDataLeadStraightOn) {
    std::filesystem::remove_all("data/cnv");
    std::filesystem::remove_all("data/chr");
    std::filesystem::remove_all("data/arc");
    std::filesystem::remove_all("data/stg");
    Make();
    EXPECT_EQ(ending->charas, nullptr);
    EXPECT_TRUE(ending->gates.empty());
    EXPECT_TRUE(ending->frontPlants.empty());
    // With no first conversation the counter is already 1 after one frame.
    Frame();
    EXPECT_EQ(ending->counter, 1);
    // 119 frames bring the counter to 120, one more enters ClosingText, which ends at once with no
    // script, and the last enters EndPicture.
    for (int i = 0; i < 121; ++i) Frame();
    EXPECT_EQ(ending->phase, Phase::EndPicture);
}

}  // namespace
