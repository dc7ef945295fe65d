#include "scenes/PauseMenu.h"

#include <array>

#include "input/MenuButtons.h"
#include "kit/FileStore.h"
#include "kit/Places.h"
#include "scenes/AssistNotice.h"
#include "scenes/CentredText.h"
#include "scenes/MenuCursor.h"
#include "state/ShardCounts.h"
#include "state/Finds.h"
#include "state/Save.h"
#include "text/Texts.h"

namespace {

// The map comes last, so the three items the game always had keep their
// places and their keys.
enum Item { ResumeItem = 0, ToTitleItem = 1, QuitItem = 2, MapItem = 3, ItemCount = 4 };

constexpr std::array<TextId, ItemCount> ItemTexts{TextId::PauseResume, TextId::PauseSaveToTitle,
                                                  TextId::PauseSaveAndQuit, TextId::PauseMap};
constexpr int FirstItemY = 270;
constexpr int ItemSpacing = 30;
// The shards stand apart under the items, and the assist's line under them.
constexpr int ShardsY = FirstItemY + ItemSpacing * ItemCount + 10;
constexpr int AssistY = ShardsY + 25;
constexpr int ShadeAlpha = 192;
// The panel reaches from above the emblem to a line below the shards, so one
// more line fits under them.
constexpr int PanelX = 180, PanelY = 105;

// Nothing is found while the game is paused: the count is made as the menu opens.
std::string ShardsText() {
    const int stage = Save::GetInstance().stage;
    return FormattedText(TextId::PauseShardsFormat, ShardsFoundIn(stage), ShardsHiddenIn(stage),
                         ShardsFoundInWorld(), Finds::ShardsInWorld);
}

std::string SaveTimeText(const LocalTime& time) {
    if (time.year == 0) return Text(TextId::PauseNoSaveTime);
    return DateTimeText(time);
}

}  // namespace

PauseMenu::PauseMenu()
    : saveTimeText_(SaveTimeText(Save::GetInstance().ReadSaveTime())),
      shardsText_(ShardsText()),
      image_(kit().LoadImage(DataPath("img/pause.png"))),
      panel_(kit().LoadImage(DataPath("img/pausepanel.png"))),
      black_(kit().GetColor(0, 0, 0)),
      white_(kit().GetColor(255, 255, 255)),
      grey_(kit().GetColor(128, 128, 128)),
      selectSound_(kit().LoadSound(DataPath("se/select.wav"), 3)) {}

PauseMenu::~PauseMenu() {
    kit().DeleteImage(image_);
    kit().DeleteImage(panel_);
    kit().DeleteSound(selectSound_);
}

PauseResult PauseMenu::Update() {
    if (map_) {
        // The press that leaves the map is spent on it, not on the menu.
        if (!map_->Update()) map_.reset();
        return PauseResult::Stay;
    }
    if (MoveMenuCursor(cursor_, ItemCount)) kit().PlaySound(selectSound_, false);
    if (DecidePressed()) return Decide();
    if (CancelPressed()) return PauseResult::Resume;
    return PauseResult::Stay;
}

PauseResult PauseMenu::Decide() {
    if (cursor_ == ResumeItem) return PauseResult::Resume;
    if (cursor_ == MapItem) {
        map_ = std::make_unique<MapScreen>();
        return PauseResult::Stay;
    }
    Save::GetInstance().Write();
    if (cursor_ == ToTitleItem) return PauseResult::ToTitle;
    kit().PostClose();
    return PauseResult::Quit;
}

void PauseMenu::Draw() const {
    kit().SetBlend(BlendMode::Alpha, ShadeAlpha);
    kit().DrawBox(0, 0, 800, 600, black_, true);
    kit().SetBlend(BlendMode::None, 0);
    if (map_) {
        map_->Draw();
        return;
    }
    // Its own panel keeps the texts apart from a talk box or anything else
    // the stage shows under them.
    kit().DrawImage(PanelX, PanelY, panel_, true);
    kit().DrawImage(365, 120, image_, true);

    DrawCentredText(170, white_,
                    Text(Save::GetInstance().difficulty == 0 ? TextId::PauseDifficultyEasy
                                                             : TextId::PauseDifficultyHard));
    DrawCentredText(200, white_, Text(TextId::PauseSaveTime));
    DrawCentredText(220, white_, saveTimeText_);
    for (int item = 0; item < ItemCount; ++item) {
        DrawCentredText(FirstItemY + ItemSpacing * item, item == cursor_ ? white_ : grey_,
                        Text(ItemTexts[item]));
    }
    DrawCentredText(ShardsY, white_, shardsText_);
    DrawAssistNotice(AssistY, white_);
}

