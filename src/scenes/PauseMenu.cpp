#include "scenes/PauseMenu.h"

#include <array>
#include <cstdio>

#include "input/MenuButtons.h"
#include "kit/FileStore.h"
#include "kit/Places.h"
#include "scenes/MenuCursor.h"
#include "state/Save.h"

namespace {

enum Item { ResumeItem = 0, ToTitleItem = 1, QuitItem = 2, ItemCount = 3 };

constexpr std::array<const char*, ItemCount> ItemTexts{
    "ゲーム再開", "セーブしてタイトルに戻る", "セーブしてゲームを終了する"};
constexpr int FirstItemY = 270;
constexpr int ItemSpacing = 30;
constexpr int ShadeAlpha = 192;

std::string SaveTimeText(const LocalTime& time) {
    if (time.year == 0) return "セーブファイルの取得に失敗しました";
    std::array<char, 96> text{};
    std::snprintf(text.data(), text.size(), "%d/%d/%d %d時%d分%d秒", time.year, time.month, time.day,
                  time.hour, time.minute, time.second);
    return text.data();
}

}  // namespace

PauseMenu::PauseMenu()
    : saveTimeText_(SaveTimeText(Save::GetInstance().ReadSaveTime())),
      image_(kit().LoadImage(DataPath("img/pause.png"))),
      black_(kit().GetColor(0, 0, 0)),
      white_(kit().GetColor(255, 255, 255)),
      grey_(kit().GetColor(128, 128, 128)),
      selectSound_(kit().LoadSound(DataPath("se/select.wav"), 3)) {}

PauseMenu::~PauseMenu() {
    kit().DeleteImage(image_);
    kit().DeleteSound(selectSound_);
}

PauseResult PauseMenu::Update() {
    if (MoveMenuCursor(cursor_, ItemCount)) kit().PlaySound(selectSound_, false);
    if (DecidePressed()) return Decide();
    if (CancelPressed()) return PauseResult::Resume;
    return PauseResult::Stay;
}

PauseResult PauseMenu::Decide() const {
    if (cursor_ == ResumeItem) return PauseResult::Resume;
    Save::GetInstance().Write();
    if (cursor_ == ToTitleItem) return PauseResult::ToTitle;
    kit().PostClose();
    return PauseResult::Quit;
}

void PauseMenu::Draw() const {
    kit().SetBlend(BlendMode::Alpha, ShadeAlpha);
    kit().DrawBox(0, 0, 800, 600, black_, true);
    kit().SetBlend(BlendMode::None, 0);
    kit().DrawImage(365, 120, image_, true);

    DrawCentred(170, white_, Save::GetInstance().difficulty == 0 ? "難易度：EASY" : "難易度：HARD");
    DrawCentred(200, white_, "セーブ日時");
    DrawCentred(220, white_, saveTimeText_);
    for (int item = 0; item < ItemCount; ++item) {
        DrawCentred(FirstItemY + ItemSpacing * item, item == cursor_ ? white_ : grey_, ItemTexts[item]);
    }
}

void PauseMenu::DrawCentred(int y, Color color, const std::string& text) const {
    kit().DrawTextEdge(400 - kit().TextWidth(text) / 2, y, color, 0, text);
}
