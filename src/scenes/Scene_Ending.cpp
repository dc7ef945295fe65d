/*
 * Plays the ending as four phases in order: the village tableau with its conversation and a fade
 * to white, a second conversation on its own, the closing picture, then the counts. Update and
 * Draw both dispatch on phase. counter is shared, and each phase change resets it and gives it a
 * new meaning. The constructor prepares every text, the first conversation, the images, the seeded
 * area, the characters and the gates before any frame runs.
 */
#include "scenes/Scene_Ending.h"

#include "input/MenuButtons.h"
#include "kit/DataFile.h"
#include "kit/Places.h"
#include "stage/AreaFile.h"
#include "stage/AreaLists.h"
#include "stage/Chain.h"
#include "stage/SharedTables.h"
#include "state/Assist.h"
#include "state/Finds.h"
#include "state/Music.h"
#include "state/Random.h"
#include "state/Save.h"
#include "state/ShardCounts.h"
#include "text/Texts.h"

namespace {

// The tableau is a fixed view of the village: stage 0, area (0, 1).
constexpr double CameraX = 800.0;
constexpr double CameraY = 330.0;
constexpr double PlayerScreenX = 370.0;
constexpr double PlayerScreenY = 270.0;
constexpr int FirstViewRow = 5;
constexpr int FirstViewColumn = 13;
constexpr const char* TableauArea = "stg/0/area001.dat";
constexpr const char* TableauCharas = "chr/charaEnding.dat";
constexpr const char* TableauGates = "arc/architecture001.dat";
constexpr std::uint32_t TableauSeed = 1;  // what the stage seeds for that area

// Timing is in frames. The fade to white lasts 120, then nothing is drawn for 180 because
// EndPicture starts counter at -180. The picture fades in until 600 and the fin mark until 780,
// and the counts ignore presses for their first 120.
constexpr int FadeFrames = 120;
constexpr int WhiteFrames = 180;
constexpr int PictureFadeEnd = 600;
constexpr int MarkFadeEnd = 780;
constexpr int CountDelay = 120;
constexpr int PictureX = 50, PictureY = 80;
constexpr int PictureWidth = 520, PictureHeight = 440;
constexpr int MarkX = 600, MarkY = 100;
constexpr int CountX = 600, CountY = 180;
constexpr int ShardsY = CountY + 24;
constexpr int AssistMarkY = ShardsY + 24;
constexpr int AllShardsY = PictureY + PictureHeight + 20;  // under the picture, centred on it
constexpr int PictureCentreX = PictureX + PictureWidth / 2;

}  // namespace

Scene_Ending::Scene_Ending(ISceneChanger* changer)
    : BaseScene(changer),
      white(kit().GetColor(255, 255, 255)),
      black(kit().GetColor(0, 0, 0)),
      player(std::make_unique<Player>()),
      cells(area_view::MakeCellGrid()),
      conversation(std::make_unique<Conversation>()) {
    blessingText = FormattedText(TextId::BlessingsFormat, Save::GetInstance().blessingCount);
    if (CurrentAssist().AnyOn()) assistMark = Text(TextId::EndingAssistUsed);
    // Each text is built once here; the two optional lines stay empty unless their case holds, and
    // DrawShowCount tests that.
    const int shards = ShardsFoundInWorld();
    shardsText = FormattedText(TextId::ShardsFormat, shards, Finds::ShardsInWorld);
    if (shards == Finds::ShardsInWorld) allShardsLine = Text(TextId::EndingAllShards);
    // The conversation is started now so the tableau's first update already runs it.
    conversation->StartFile(DataPath("cnv/cnvEnding1.dat"), true, true, true, true, 4, false,
                            false);

    background = kit().LoadImage(DataPath("img/back0.png"));
    finImage = kit().LoadImage(DataPath("img/fin.png"));
    LoadGateImages();
    kit().LoadSplitImage(DataPath("img/plant0.png"), 3, 3, 1, 60, 60, shared::PlantImages.data());
    kit().LoadSplitImage(DataPath("img/mapchip0.png"), 44, 44, 1, 60, 60,
                         shared::TileImages.data());

    // Seeding comes before the area, characters and gates are read, so any random draws made while
    // reading them or afterwards start from the same state.
    game_random::Seed(TableauSeed);
    LoadTableauArea();
    charas = area_lists::ReadCharas(DataPath(TableauCharas));
    gates = area_lists::ReadGates(DataPath(TableauGates), Save::GetInstance().progress);
    Music::GetInstance().Play(6);
}

Scene_Ending::~Scene_Ending() {
    kit().DeleteImage(background);
    kit().DeleteImage(finImage);
    kit().DeleteSplitImage(shared::TileImages[0]);
    kit().DeleteSplitImage(shared::PlantImages[0]);
    player.reset();
    conversation.reset();
    ClearChain(charas);
    frontPlants.clear();
    backPlants.clear();
    gates.clear();
    ReleaseGateImages();
}

// Rows that are missing or do not parse are skipped; the start line is unused.
void Scene_Ending::LoadTableauArea() {
    const int file = OpenDataFile(DataPath(TableauArea));
    // A file that cannot be opened leaves the grid as MakeCellGrid made it.
    if (file == 0) return;
    char line[area_file::LineSize];
    ReadDataLine(file, line, area_file::LineSize);
    for (int row = 0; row < area_view::Rows; ++row) {
        // Once the file ends, the remaining rows are skipped and keep what they had.
        if (DataFileAtEnd(file)) continue;
        ReadDataLine(file, line, area_file::LineSize);
        std::array<int, area_view::Columns> codes{};
        // A row that fails to parse is not stored, so its cells keep what they had.
        if (area_file::ParseTileRow(line, codes)) {
            area_view::StoreRow(cells, row, codes, frontPlants, backPlants);
        }
    }
    CloseDataFile(file);
}

void Scene_Ending::Update() {
    switch (phase) {
        case EndingPhase::Tableau: UpdateTableau(); break;
        case EndingPhase::ClosingText: UpdateClosingText(); break;
        case EndingPhase::EndPicture: UpdateEndPicture(); break;
        case EndingPhase::ShowCount: UpdateShowCount(); break;
    }
}

void Scene_Ending::UpdateTableau() {
    // A counter of 0 means the conversation runs and the scene animates. When Update reports the
    // conversation finished, counter becomes 1 and the fade begins, with gates, player and plants
    // frozen.
    if (counter == 0) {
        ++shared::CharaFrame;
        for (Architecture& gate : gates) gate.Update();
        player->Tick();
        area_view::AdvancePlants();
        if (!conversation->Update(*player)) counter = 1;
        return;
    }
    ++counter;
    // The second conversation starts at counter 121. The last fade frame drawn had counter 120 and
    // alpha 255, so the screen is fully white.
    if (counter > FadeFrames) {
        conversation->Release();
        conversation->StartFile(DataPath("cnv/cnvEnding2.dat"), false, false, false, false, 8, true,
                                true);
        phase = EndingPhase::ClosingText;
        counter = 0;
    }
}

void Scene_Ending::UpdateClosingText() {
    if (conversation->Update(*player)) return;
    conversation->Release();
    // The tableau backdrop is freed and the handle reused for the end picture, which EndPicture
    // and ShowCount draw.
    kit().DeleteImage(background);
    background = kit().LoadImage(DataPath("img/end.png"));
    phase = EndingPhase::EndPicture;
    counter = -WhiteFrames;
}

void Scene_Ending::UpdateEndPicture() {
    // counter stops at MarkFadeEnd, so DrawEndPicture stays in its last branch and shows both
    // images.
    if (counter < MarkFadeEnd) ++counter;
    // A press counts from the update that completes the picture.
    if (counter == MarkFadeEnd && DecidePressed()) {
        // counter is reset so ShowCount's delay counts from this press.
        counter = 0;
        phase = EndingPhase::ShowCount;
    }
}

void Scene_Ending::UpdateShowCount() {
    ++counter;
    // The counts stay on screen for at least 120 frames before a press returns to the title.
    if (counter > CountDelay && DecidePressed()) changer_->ChangeScene(SceneId::Title);
}

void Scene_Ending::Draw() {
    switch (phase) {
        case EndingPhase::Tableau: DrawTableau(); break;
        // This phase draws the conversation alone, without the tableau.
        case EndingPhase::ClosingText: conversation->Draw(PlayerScreenX, PlayerScreenY); break;
        case EndingPhase::EndPicture: DrawEndPicture(); break;
        case EndingPhase::ShowCount: DrawShowCount(); break;
    }
}

void Scene_Ending::DrawTableau() {
    kit().DrawImage(0, 0, background, false);
    for (const Architecture& gate : gates) gate.Draw(CameraX, CameraY);
    area_view::DrawPlants(backPlants, CameraX, CameraY);
    ForEachInChain(charas, [](Chara& chara) { chara.Draw(CameraX, CameraY); });
    player->Draw(PlayerScreenX, PlayerScreenY, CameraX, CameraY);
    area_view::DrawPlants(frontPlants, CameraX, CameraY);
    area_view::DrawTileWindow(cells, FirstViewRow, FirstViewColumn, CameraX, CameraY);
    // During the fade a white box covers the tableau with alpha counter * 255 / 120, so counter 60
    // gives 127 and counter 120 gives 255.
    if (counter == 0) {
        conversation->Draw(PlayerScreenX, PlayerScreenY);
        return;
    }
    kit().SetBlend(BlendMode::Alpha, counter * 255 / FadeFrames);
    kit().DrawBox(0, 0, 800, 600, white, true);
    kit().SetBlend(BlendMode::None, 0);
}

void Scene_Ending::DrawEndPicture() {
    const int c = counter;
    // Nothing is drawn while counter climbs from -180 to 0.
    if (c <= 0) return;
    if (c < PictureFadeEnd) {
        kit().SetBlend(BlendMode::Alpha, c * 255 / PictureFadeEnd);
        kit().DrawImage(PictureX, PictureY, background, false);
    } else if (c < MarkFadeEnd) {
        kit().DrawImage(PictureX, PictureY, background, false);
        // The mark fades in over 180 frames; at c 690 its alpha is 90 * 255 / 180 = 127.
        kit().SetBlend(BlendMode::Alpha, (c - PictureFadeEnd) * 255 / (MarkFadeEnd - PictureFadeEnd));
        kit().DrawImage(MarkX, MarkY, finImage, true);
    } else {
        kit().DrawImage(PictureX, PictureY, background, false);
        kit().DrawImage(MarkX, MarkY, finImage, true);
    }
    kit().SetBlend(BlendMode::None, 0);
}

void Scene_Ending::DrawShowCount() {
    kit().DrawImage(PictureX, PictureY, background, false);
    kit().DrawImage(MarkX, MarkY, finImage, true);
    kit().DrawTextEdge(CountX, CountY, black, 0, blessingText);
    kit().DrawTextEdge(CountX, ShardsY, black, 0, shardsText);
    if (!assistMark.empty()) kit().DrawTextEdge(CountX, AssistMarkY, black, 0, assistMark);
    if (!allShardsLine.empty()) {
        // The line is centred on the picture's middle, x 310 (50 + 260), at y 540 (80 + 440 + 20).
        kit().DrawTextEdge(PictureCentreX - kit().TextWidth(allShardsLine) / 2, AllShardsY, black, 0,
                           allShardsLine);
    }
}
