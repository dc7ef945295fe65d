/*
 * Builds the files a stage reads from compact grid specs and drives a Stage the way the game scene
 * does. Grids become text through CodeOf, AreaLines and AreaText. The Write helpers put that text,
 * and the list files, at paths built from the stage, area row and column, and for areas and
 * objects also the save record's difficulty. Start writes the chosen area into the save record
 * before constructing the Stage, so the files must already exist. Frame then runs input, update
 * and draw in that order, and ReadSave checks the save file without disturbing the running record.
 */
#include "StageFixture.h"

#include <filesystem>

#include "input/KeyPadIn.h"
#include "stage/SharedTables.h"
#include "state/Save.h"

AreaSpec FlatArea(int startX, int startY) {
    AreaSpec spec;
    spec.startX = startX;
    spec.startY = startY;
    // Row 18 is filled with 30 blocks, so every column has floor.
    spec.rows[18] = std::string(30, '#');
    return spec;
}

int CodeOf(char cell) {
    switch (cell) {
        case '~': return 1;
        case '#': return 2;
        case '=': return 3;
        case '*': return 20;
        case '/': return 32;
        case '\\': return 34;
        case 'v': return 36;
        case '^': return 38;
        case '>': return 40;
        case '<': return 42;
        // '.' and any unlisted character give code 0, an empty cell.
        default: return 0;
    }
}

std::vector<std::string> AreaLines(const AreaSpec& spec) {
    std::vector<std::string> lines{std::to_string(spec.startX) + " " + std::to_string(spec.startY)};
    // Every stage row is written with Stage::Columns codes, each followed by a comma; rows and
    // cells the spec omits become 0. For example, a spec row "~#" gives 1,2,0,0,… on that line.
    for (int row = 0; row < Stage::Rows; ++row) {
        const auto found = spec.rows.find(row);
        const std::string cells = found == spec.rows.end() ? "" : found->second;
        std::string line;
        for (std::size_t column = 0; column < Stage::Columns; ++column) {
            line += std::to_string(CodeOf(column < cells.size() ? cells[column] : '.')) + ",";
        }
        lines.push_back(line);
    }
    return lines;
}

std::string AreaText(const AreaSpec& spec) {
    std::string text;
    // Each line, the start line included, ends in CR LF.
    for (const std::string& line : AreaLines(spec)) text += line + "\r\n";
    return text;
}

void StageTest::SetUp() {
    GameTest::SetUp();
    // The plant and character frame counters are shared, so each test starts them at 0 rather than
    // where the last test left them.
    shared::PlantFrame = 0;
    shared::CharaFrame = 0;
}

void StageTest::TearDown() {
    stage_.reset();
    GameTest::TearDown();
}

void StageTest::WriteArea(int stage, int row, int column, const AreaSpec& spec) {
    // The numbers are joined as plain digits: stage 1, row 0, column 0 gives area100.dat.
    WriteFile("data/stg/" + std::to_string(Save::GetInstance().difficulty) + "/area" +
                  std::to_string(stage) + std::to_string(row) + std::to_string(column) + ".dat",
              AreaText(spec));
}

void StageTest::WriteList(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    WriteFile(path, text);
}

void StageTest::WriteCharas(int stage, int row, int column, const std::vector<std::string>& lines) {
    WriteList("data/chr/chara" + std::to_string(stage) + std::to_string(row) + std::to_string(column) + ".dat",
              lines);
}

void StageTest::WriteObjects(int stage, int row, int column, const std::vector<std::string>& lines) {
    // Objects, like areas, sit under the difficulty folder; character and gate lists do not.
    WriteList("data/obj/" + std::to_string(Save::GetInstance().difficulty) + "/object" + std::to_string(stage) +
                  std::to_string(row) + std::to_string(column) + ".dat",
              lines);
}

void StageTest::WriteGates(int stage, int row, int column, const std::vector<std::string>& lines) {
    WriteList("data/arc/architecture" + std::to_string(stage) + std::to_string(row) + std::to_string(column) +
                  ".dat",
              lines);
}

void StageTest::WriteStageAssets(int stage) {
    const std::string s = std::to_string(stage);
    WritePng("data/img/back" + s + ".png", 800, 600);
    WritePng("data/img/mapchip" + s + ".png", 44 * 60, 60);
    WritePng("data/img/obj" + s + ".png", 240, 60);
    WritePng("data/img/plant" + s + ".png", 180, 60);
    WriteWav("data/se/obj" + s + ".wav");
    for (const char* name : {"gate1", "gate2", "gate3", "waterblock", "speak", "exclamation", "deadstar"}) {
        WritePng(std::string("data/img/") + name + ".png", 20, 20);
    }
    WritePng("data/img/deadeffect.png", 360, 120);
    WriteWav("data/se/dead.wav");
    WriteWav("data/se/move.wav");
}

Stage& StageTest::Start(int stage, int row, int column) {
    Save& save = Save::GetInstance();
    save.stage = stage;
    save.areaRow = row;
    save.areaColumn = column;
    stage_.reset();  // one stage at a time: they share the per-stage tables
    stage_ = std::make_unique<Stage>(&changer);
    return *stage_;
}

void StageTest::Frame() {
    KeyPadIn::GetInstance().UpdateInput();
    Stage& stage = *stage_;
    ++stage.frameCounter;
    // Both markers are cleared before the update, so after it they show only what this frame set.
    stage.speakMarker = false;
    stage.gateMarker = false;
    switch (stage.playState) {
        case PlayState::Play: stage.UpdatePlay(); break;
        case PlayState::Talk: stage.UpdateTalk(); break;
        case PlayState::Warp: stage.UpdateWarp(); break;
        case PlayState::Dead: stage.UpdateDead(); break;
    }
    headless().ClearScreen();
    stage.Draw();
}

void StageTest::Hold(int key, bool down) { headless().SetKey(key, down); }

std::optional<SavedFields> StageTest::ReadSave() {
    Save& save = Save::GetInstance();
    const auto fields = [&save] {
        return SavedFields{save.progress, save.stage, save.areaRow, save.areaColumn, save.blessingCount};
    };
    // The in-memory fields are copied first because Load overwrites them. They are put back
    // whether or not the load succeeds, so the running record is unchanged.
    const SavedFields kept = fields();
    std::optional<SavedFields> read;
    // A missing file or a failed Load leaves the result empty.
    if (std::filesystem::exists(Save::Path) && save.Load(1)) read = fields();
    save.progress = kept.progress;
    save.stage = kept.stage;
    save.areaRow = kept.areaRow;
    save.areaColumn = kept.areaColumn;
    save.blessingCount = kept.blessingCount;
    return read;
}
