/*
 * Shows the map of one stage at a time inside the pause menu. The constructor fixes which stages
 * can be shown, and Show rebuilds layout_ and both texts whenever the shown index changes, so Draw
 * only reads prepared data. Update turns Left and Right into a new index and reports cancel, and
 * frame_ drives the blink of the player's mark.
 */
#include "scenes/MapScreen.h"

#include <array>

#include "input/KeyPadIn.h"
#include "input/MenuButtons.h"
#include "kit/Places.h"
#include "scenes/CentredText.h"
#include "state/ShardCounts.h"
#include "stage/WorldMap.h"
#include "state/Finds.h"
#include "state/Save.h"
#include "text/Texts.h"

namespace {

constexpr std::array<TextId, Finds::Stages> StageNames{TextId::StageVillage, TextId::StageMountain,
                                                       TextId::StageForest, TextId::StageRuins,
                                                       TextId::StageTower};
constexpr int PanelX = 20, PanelY = 20, PanelWidth = 760;
constexpr int TitleY = 36;
constexpr int ArrowInset = 24;
constexpr int ShardsY = 516;
constexpr int HelpY = 544;
// DrawMark subtracts this from both coordinates, so every mark is placed by its centre.
constexpr int HalfMark = MapLayout::MarkSize / 2;

bool InStages(int stage) { return stage >= 0 && stage < Finds::Stages; }

}  // namespace

MapScreen::MapScreen()
    : here_{Save::GetInstance().stage, Save::GetInstance().areaRow, Save::GetInstance().areaColumn},
      panel_(kit().LoadImage(DataPath("img/mappanel.png"))),
      selectSound_(kit().LoadSound(DataPath("se/select.wav"), 3)),
      white_(kit().GetColor(255, 255, 255)),
      boxFill_(kit().GetColor(52, 64, 110)),
      hereFill_(kit().GetColor(47, 110, 100)),
      rim_(kit().GetColor(156, 122, 46)),
      hereRim_(kit().GetColor(143, 227, 192)),
      way_(kit().GetColor(143, 227, 192)),
      stub_(kit().GetColor(104, 144, 156)),
      innerRim_(kit().GetColor(98, 120, 178)) {
    // The cells land in marks_ in MarkCell order, and the destructor passes marks_[0] back to free
    // them.
    kit().LoadSplitImage(DataPath("img/mapmarks.png"), MarkCells, MarkCells, 1, MapLayout::MarkSize,
                         MapLayout::MarkSize, marks_.data());
    std::size_t opening = 0;
    for (int stage = 0; stage < Finds::Stages; ++stage) {
        // The index is taken before the push, so it is where the current stage lands. Standing in
        // stage 2 with stages 0 and 2 visited gives stages_ {0, 2} and opening 1.
        if (stage == here_.stage) opening = stages_.size();
        if (stage == here_.stage || Finds::GetInstance().Visited(stage)) stages_.push_back(stage);
    }
    // A save from outside the stages still opens on a map, if an empty one.
    if (stages_.empty()) stages_.push_back(0);
    // In the fallback, opening is still 0, which names the pushed stage.
    Show(opening);
}

MapScreen::~MapScreen() {
    kit().DeleteImage(panel_);
    kit().DeleteSplitImage(marks_[0]);
    kit().DeleteSound(selectSound_);
}

void MapScreen::Show(std::size_t index) {
    shown_ = index;
    const world_map::StageMap map = world_map::ReadStageMap(
        Save::GetInstance().difficulty, shownStage(), Save::GetInstance().progress);
    layout_ = LayOutStage(map, Finds::GetInstance(), here_);
    const int stage = shownStage();
    // Every stages_ entry comes from the loop over 0 to Stages - 1, so this index is in range.
    titleText_ = FormattedText(TextId::MapTitleFormat, Text(StageNames[static_cast<std::size_t>(stage)]));
    shardsText_ = FormattedText(TextId::ShardsFormat, ShardsFoundIn(stage), ShardsHiddenIn(stage));
}

bool MapScreen::Update() {
    ++frame_;
    // Cancel is checked first, so it leaves the map without turning the page.
    if (CancelPressed()) return false;
    const KeyPadIn& keys = KeyPadIn::GetInstance();
    std::size_t next = shown_;
    // Left wins when both are pressed, and at either end of stages_ the press does nothing and
    // plays no sound.
    if (keys.Pressed(ButtonId::Left) && shown_ > 0) {
        next = shown_ - 1;
    } else if (keys.Pressed(ButtonId::Right) && shown_ + 1 < stages_.size()) {
        next = shown_ + 1;
    }
    if (next != shown_) {
        kit().PlaySound(selectSound_, false);
        Show(next);
    }
    return true;
}

void MapScreen::Draw() const {
    kit().DrawImage(PanelX, PanelY, panel_, true);
    DrawTitle();
    DrawBoxes();
    DrawMarks();
    DrawCentredText(ShardsY, white_, shardsText_);
    DrawCentredText(HelpY, white_, Text(TextId::MapHelp));
}

void MapScreen::DrawTitle() const {
    DrawCentredText(TitleY, white_, titleText_);
    // The emblem's centre is one mark width left of the text, so the 16-pixel emblem ends 8 pixels
    // before the text, with its top level with TitleY.
    DrawMark(FirstStageCell + shownStage(), CentredTextLeft(titleText_) - MapLayout::MarkSize, TitleY + HalfMark);
    // These are the same bounds Update uses, so an arrow shows only when that turn is possible.
    if (shown_ > 0) DrawMark(LeftArrowCell, PanelX + ArrowInset + HalfMark, TitleY + HalfMark);
    if (shown_ + 1 < stages_.size()) {
        DrawMark(RightArrowCell, PanelX + PanelWidth - ArrowInset - HalfMark, TitleY + HalfMark);
    }
}

void MapScreen::DrawBoxes() const {
    // Order matters: boxes painted after the ways cover any part of a way inside them, and the
    // dots go on top of both.
    for (const MapLayout::Way& way : layout_.ways) {
        const MapRect& r = way.rect;
        kit().DrawBox(r.x, r.y, r.x + r.width, r.y + r.height, way.stub ? stub_ : way_, true);
    }
    for (const MapLayout::Box& box : layout_.boxes) {
        const MapRect& r = box.rect;
        kit().DrawBox(r.x, r.y, r.x + r.width, r.y + r.height, box.here ? hereFill_ : boxFill_,
                      true);
        kit().DrawBox(r.x, r.y, r.x + r.width, r.y + r.height, box.here ? hereRim_ : rim_, false);
        // A second, fainter line inside, as the panels have.
        kit().DrawBox(r.x + 2, r.y + 2, r.x + r.width - 2, r.y + r.height - 2, innerRim_, false);
    }
    for (const MapRect& dot : layout_.dots) {
        kit().DrawBox(dot.x, dot.y, dot.x + dot.width, dot.y + dot.height, way_, true);
    }
}

void MapScreen::DrawMarks() const {
    // 40 * 2 / 3 is 26, so the here mark shows for 26 frames and then hides for 14.
    const bool blinkOn = frame_ % BlinkFrames < BlinkFrames * 2 / 3;
    for (const MapLayout::Mark& mark : layout_.marks) {
        switch (mark.kind) {
            case MapLayout::MarkKind::Shard: DrawMark(ShardCell, mark.x, mark.y); break;
            case MapLayout::MarkKind::MissingShard:
                // The alpha is 80 of 255, and the blend is reset at once so the marks that follow
                // draw opaque.
                kit().SetBlend(BlendMode::Alpha, MissingShardAlpha);
                DrawMark(ShardCell, mark.x, mark.y);
                kit().SetBlend(BlendMode::None, 0);
                break;
            case MapLayout::MarkKind::Person: DrawMark(PersonCell, mark.x, mark.y); break;
            case MapLayout::MarkKind::Gate:
                DrawMark(GateCell, mark.x, mark.y);
                // The stage it leads to stands over it.
                if (InStages(mark.leadsTo)) {
                    // The emblem is raised 14 pixels, so it overlaps the gate by 2.
                    DrawMark(FirstStageCell + mark.leadsTo, mark.x,
                             mark.y - MapLayout::MarkSize + 2);
                }
                break;
            case MapLayout::MarkKind::Here:
                if (blinkOn) DrawMark(HereCell, mark.x, mark.y);
                break;
        }
    }
}

void MapScreen::DrawMark(int cell, int x, int y) const {
    kit().DrawImage(x - HalfMark, y - HalfMark, marks_[static_cast<std::size_t>(cell)], true);
}
