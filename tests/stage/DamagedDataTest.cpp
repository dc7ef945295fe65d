// Every file the stage reads from the built data (area files, the character,
// object, gate and secret lists, pictures and sounds), in turn missing, empty, cut in
// half or with flipped bytes, with the game scene started in that file's area
// (a continue into it, on every area of both difficulties, also those no
// route enters): the stage still starts and plays, a damaged picture draws
// nothing, and the save it writes loads again. The routes' sweep with damaged
// files is tests/replays/DataSweepTest.cpp.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Scene_Game.h"
#include "state/Save.h"
#include "support/DataMirror.h"
#include "support/GameFrame.h"
#include "support/GameTest.h"

namespace fs = std::filesystem;

namespace {

constexpr int Frames = 20;
// Right, then a jump, then Up (talk, gates) as the frames go.
constexpr int KeyRight = 205;
constexpr int KeyJump = 44;
constexpr int KeyUp = 200;

struct Area {
    int difficulty = 1;
    int stage = 0;
    int row = 0;
    int column = 0;
};

// Where a file is read: area files and lists end in their stage, row and
// column digits ("area312.dat"), stage pictures and sounds in their stage
// ("mapchip3.png"); anything else is tried on stage 0. Area and object files
// sit in a folder per difficulty.
Area AreaOf(const std::string& file) {
    const fs::path path(file);
    std::string digits;
    for (const char c : path.stem().string()) {
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    }
    Area area;
    const std::string parent = path.parent_path().filename().string();
    if (parent == "0" || parent == "1") area.difficulty = parent[0] - '0';
    if (digits.size() >= 3 && path.extension() == ".dat") {
        const std::string last = digits.substr(digits.size() - 3);
        area.stage = last[0] - '0';
        area.row = last[1] - '0';
        area.column = last[2] - '0';
    } else if (digits.size() == 1) {
        area.stage = digits[0] - '0';
    }
    return area;
}

class DamagedDataTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        const char* real = std::getenv("VERDELUNE_DATA_DIR");
        ASSERT_NE(real, nullptr) << "VERDELUNE_DATA_DIR is not set";
        data = std::make_unique<DataMirror>(real);
    }

    // Starts the game scene in the area, plays a few frames and ends it; false
    // when the damaged picture was drawn (no damage leaves a picture loadable).
    bool PlayArea(const Area& area, const std::string& damaged) {
        Save& save = Save::GetInstance();
        save.difficulty = area.difficulty;
        save.stage = area.stage;
        save.areaRow = area.row;
        save.areaColumn = area.column;
        bool drewMissing = false;
        IgnoringChanger changer;
        Scene_Game scene(&changer);
        for (int frame = 0; frame < Frames; ++frame) {
            headless().SetKey(KeyRight, frame < 10);
            headless().SetKey(KeyJump, frame == 5);
            headless().SetKey(KeyUp, frame >= 15);
            GameFrame(scene);
            for (const DrawRecord& draw : headless().draws()) {
                if (headless().ImagePath(draw.image) == damaged) drewMissing = true;
            }
        }
        return !drewMissing;
    }

    std::unique_ptr<DataMirror> data;
};

TEST_F(DamagedDataTest, StagePlaysOnWithAnyOneFileDamaged) {
    std::vector<std::string> files;
    for (const char* folder : {"stg", "chr", "obj", "arc", "sec", "img", "se"}) {
        const auto found = data->Files(folder);
        files.insert(files.end(), found.begin(), found.end());
    }
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        for (const DataMirror::Damage damage : DataMirror::AllDamages) {
            SCOPED_TRACE(file + " " + DamageName(damage));
            data->Apply(file, damage);
            EXPECT_TRUE(PlayArea(AreaOf(file), file)) << "a damaged picture was drawn";
            data->Restore(file);
            EXPECT_TRUE(Save::GetInstance().Load(1)) << "the save the stage wrote";
        }
    }
}

}  // namespace
