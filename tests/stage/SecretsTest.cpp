/*
 * Checks secrets read from the list data/sec/<difficulty>/secret000.dat: false walls the player
 * walks through and shards that are taken once. Each test writes an area and a list, starts the
 * stage, steps frames with a key held and reads the headless records back. Draw positions are
 * turned back into world positions by adding the camera for the player's current place, so a cell
 * in column 17 reads as x 1020 with 60-pixel cells.
 */
#include "stage/Secrets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StageFixture.h"
#include "stage/Camera.h"
#include "stage/SharedTables.h"
#include "state/Finds.h"
#include "state/FindsFile.h"
#include "state/Save.h"

namespace {

constexpr const char* ShardPicture = "data/img/shard.png";
constexpr const char* CrackPicture = "data/img/crack.png";

Finds& finds() { return Finds::GetInstance(); }

class SecretsTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        WriteStageAssets(0);
        WritePng(ShardPicture, 112, 28);
        WritePng(CrackPicture, 60, 60);
        WriteWav("data/se/shard.wav");
    }

    void WriteSecrets(const std::vector<std::string>& lines) {
        // The list path takes the difficulty from the save, so that has to be set before the
        // secrets are written.
        WriteList("data/sec/" + std::to_string(Save::GetInstance().difficulty) + "/secret000.dat", lines);
    }

    // The draws of one picture in the last frame, with where they stood in the world.
    struct Seen {
        int worldX, worldY;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> DrawsOf(const std::string& path) {
        // The camera is worked out from where the player stands now, which matches the last
        // frame's draws only while nothing has moved since.
        const Camera camera = CameraFor(stage_->playerX, stage_->playerY);
        std::vector<Seen> seen;
        for (const DrawRecord& draw : headless().draws()) {
            if (headless().ImagePath(draw.image) != path) continue;
            seen.push_back({draw.x + static_cast<int>(camera.cameraX), draw.y + static_cast<int>(camera.cameraY)});
        }
        return seen;
    }
    // Where the picture is first drawn among the frame's draws.
    std::size_t PlaceOfDraw(const std::string& path) {
        const std::vector<DrawRecord>& draws = headless().draws();
        for (std::size_t i = 0; i < draws.size(); ++i) {
            if (headless().ImagePath(draws[i].image) == path) return i;
        }
        // An undrawn picture reports the draw count, so it compares as later than any drawn one.
        return draws.size();
    }
    int ShardSounds() {
        int plays = 0;
        for (const SoundRecord& record : headless().sounds()) {
            if (record.op == SoundRecord::Op::Play && headless().SoundPath(record.sound) == "data/se/shard.wav") {
                ++plays;
            }
        }
        return plays;
    }
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const DrawRecord& draw : headless().draws()) {
            if (draw.op == DrawRecord::Op::Text) texts.push_back(draw.text);
        }
        return texts;
    }
};

TEST_F(SecretsTest, AFalseWallLetsThePlayerThroughAndIsDrawnOverHimWithItsCrack) {
    // A wall three cells high across the floor, the middle one false.
    AreaSpec spec = FlatArea(900, 1050);
    spec.rows[15] = std::string(17, '.') + "#";
    spec.rows[16] = std::string(17, '.') + "#";
    WriteArea(0, 0, 0, spec);
    WriteSecrets({"1,17,17,2"});
    WritePng("data/img/playerchip.png", 1200, 60);
    Stage& stage = Start();

    Hold(KeyRight, true);
    bool seenInside = false;
    for (int frame = 0; frame < 120 && stage.playerX < 1140; ++frame) {
        Frame();
        // While the player's x lies within column 17, the crack shows at world (1020, 1020), the
        // corner of that cell.
        if (stage.playerX > 1035 && stage.playerX < 1065) {
            seenInside = true;
            EXPECT_EQ(DrawsOf(CrackPicture), (std::vector<Seen>{{1020, 1020}}));
            EXPECT_LT(PlaceOfDraw("data/img/playerchip.png"), PlaceOfDraw(CrackPicture))
                << "the wall hides the player inside it";
        }
    }
    EXPECT_TRUE(seenInside);
    EXPECT_GE(stage.playerX, 1140) << "walked through the false wall";
    EXPECT_EQ(stage.playerY, 1050);
    // Drawn as the rock it imitates.
    const Camera camera = CameraFor(stage.playerX, stage.playerY);
    // Once passed, the false wall still draws the wall tile, TileImages[2], at its cell.
    bool wallTile = false;
    for (const DrawRecord& draw : headless().draws()) {
        wallTile |= draw.image == shared::TileImages[2] && draw.x == 1020 - static_cast<int>(camera.cameraX) &&
                    draw.y == 1020 - static_cast<int>(camera.cameraY);
    }
    EXPECT_TRUE(wallTile);
}

TEST_F(SecretsTest, AShardIsTakenOnceCountsSoundsAndStaysTaken) {
    WriteArea(0, 0, 0, FlatArea(900, 1050));
    WriteSecrets({"0,17,17,0"});  // centre (1050, 1050)
    // Taking this shard beforehand makes the count after the pickup read 2 of 2.
    finds().TakeShard(0, 3, 3, 0);  // the village's other shard, found before
    Stage& stage = Start();
    Frame();
    ASSERT_EQ(DrawsOf(ShardPicture).size(), 1u);

    Hold(KeyRight, true);
    int takenAt = -1;
    for (int frame = 0; frame < 90; ++frame) {
        Frame();
        // Records the first frame the shard counts as taken; the sound and the count must not
        // repeat on the later frames spent over it.
        if (takenAt < 0 && finds().HasShard(0, 0, 0, 0)) takenAt = frame;
    }
    ASSERT_GE(takenAt, 0);
    EXPECT_GT(stage.playerX, 1050 + 20) << "walked on over it";
    EXPECT_EQ(ShardSounds(), 1);
    EXPECT_EQ(finds().ShardsFound(0), 2);
    EXPECT_TRUE(DrawsOf(ShardPicture).size() == 1u) << "only the count's own mark";
    EXPECT_EQ(Texts(), (std::vector<std::string>{"2 / 2"}));

    // Written at once: a crash now keeps it.
    finds().Clear();
    finds_file::Read();
    EXPECT_TRUE(finds().HasShard(0, 0, 0, 0));

    // The count goes after two seconds; the shard does not come back.
    for (int frame = 0; frame < Secrets::CountFrames; ++frame) Frame();
    EXPECT_TRUE(Texts().empty());
    // Reloading the area reads the list again, and the taken shard is skipped rather than placed
    // anew.
    ASSERT_TRUE(stage.LoadArea());
    Hold(KeyRight, false);
    Hold(KeyLeft, true);
    for (int frame = 0; frame < 60; ++frame) Frame();
    EXPECT_TRUE(DrawsOf(ShardPicture).empty());
    EXPECT_EQ(ShardSounds(), 1);
    EXPECT_EQ(finds().ShardsFound(0), 2);
}

TEST_F(SecretsTest, AFoundShardIsNotPlacedAgain) {
    WriteArea(0, 0, 0, FlatArea(900, 1050));
    WriteSecrets({"0,16,17,0", "0,17,17,0"});
    finds().TakeShard(0, 0, 0, 0);
    Start();
    Frame();
    const std::vector<Seen> shards = DrawsOf(ShardPicture);
    ASSERT_EQ(shards.size(), 1u);
    // Shard 0 is taken, so only shard 1 is drawn: column 17's centre, 1050, less 14 gives 1036.
    EXPECT_NEAR(shards[0].worldX, 17 * 60 + 30 - 14, 1);
}

TEST_F(SecretsTest, ADamagedListKeepsWhatParsesAndEveryShardItsNumber) {
    WriteArea(0, 0, 0, FlatArea(900, 1050));
    WriteSecrets({
        "0,14,17,0",   // shard 0
        "garbage",     // no record at all
        "0,30,17,0",   // shard 1, off the grid
        "1,31,2,2",    // off the grid
        "1,4,4,44",    // no such tile
        "1,-1,4,2",    // off the grid
        "1,15,16,4",   // a false wall
        "2,1,1,0",     // no such kind
        "0,16,17,0",   // shard 2
        "0,17",        // cut short
    });
    // Shards are numbered by their place among the shard lines, off-grid ones included, so the
    // line in column 16 is shard 2.
    finds().TakeShard(0, 0, 0, 0);
    Stage& stage = Start();
    Frame();
    const std::vector<Seen> shards = DrawsOf(ShardPicture);
    ASSERT_EQ(shards.size(), 1u);
    EXPECT_NEAR(shards[0].worldX, 16 * 60 + 30 - 14, 1);
    // The one valid wall line, 1,15,16,4, puts its crack at (900, 960): column 15 and row 16 at 60
    // pixels each.
    EXPECT_EQ(DrawsOf(CrackPicture), (std::vector<Seen>{{900, 960}}));

    Hold(KeyRight, true);
    for (int frame = 0; frame < 60; ++frame) Frame();
    // Walking right takes shard 2, while shard 1, off the grid, is not taken.
    EXPECT_TRUE(finds().HasShard(0, 0, 0, 2));
    EXPECT_FALSE(finds().HasShard(0, 0, 0, 1));
    EXPECT_GT(stage.playerX, 1020);
}

}  // namespace
