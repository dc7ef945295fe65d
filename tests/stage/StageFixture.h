#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ISceneChanger.h"
#include "stage/Stage.h"
#include "support/GameTest.h"
#include "support/RecordingChanger.h"

// Areas written by the tests from compact grids. A grid row is a string of
// up to 30 characters, one per cell (missing cells and rows are empty):
//   .  empty       ~  water       #  block        =  block in water
//   *  plant bed   /  slope up    \  slope down
//   v ^ > <  hazards reaching below, above, right, left
struct AreaSpec {
    int startX = 900;
    int startY = 1050;
    std::map<int, std::string> rows;  // area row -> cells
};

// The cells of a floor along area row 18 (tops at y = 1080), wall to wall.
AreaSpec FlatArea(int startX = 900, int startY = 1050);

int CodeOf(char cell);
// The lines of the area file, without their CR LF.
std::vector<std::string> AreaLines(const AreaSpec& spec);
std::string AreaText(const AreaSpec& spec);

// Game key numbers of the default mapping.
inline constexpr int KeyUp = 200;
inline constexpr int KeyLeft = 203;
inline constexpr int KeyRight = 205;
inline constexpr int KeyJump = 44;

struct SavedFields {
    int progress = 0, stage = 0, areaRow = 0, areaColumn = 0, blessingCount = 0;
    bool operator==(const SavedFields&) const = default;
};

class StageTest : public GameTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Area files of the save record's difficulty (HARD unless a test changes it).
    void WriteArea(int stage, int row, int column, const AreaSpec& spec);
    void WriteList(const std::string& path, const std::vector<std::string>& lines);
    void WriteCharas(int stage, int row, int column, const std::vector<std::string>& lines);
    void WriteObjects(int stage, int row, int column, const std::vector<std::string>& lines);
    void WriteGates(int stage, int row, int column, const std::vector<std::string>& lines);
    // Every image and sound the stage and the gates load, so their draws are recorded.
    void WriteStageAssets(int stage);

    // Starts the game scene's stage in the saved area.
    Stage& Start(int stage = 0, int row = 0, int column = 0);

    // One frame as the game scene runs it: input, the play state's update, the draw.
    void Frame();
    void Hold(int key, bool down);

    // The save file as the game reads it back; nothing when it is missing or bad.
    std::optional<SavedFields> ReadSave();

    RecordingChanger changer;
    std::unique_ptr<Stage> stage_;
};
