#pragma once

#include <array>
#include <string>
#include <vector>

#include "kit/Kit.h"
#include "scenes/MapLayout.h"

// The pause menu's map: the areas of a stage the player has visited, the
// ways between them, the people met and the shards found or still missing.
// It opens on the stage where the player stands; Left and Right turn to the
// other stages he has been to, and cancel goes back to the pause menu.
class MapScreen {
public:
    // The sheet of marks, one 16 x 16 cell each.
    enum MarkCell {
        ShardCell,
        PersonCell,
        GateCell,
        HereCell,
        LeftArrowCell,
        RightArrowCell,
        FirstStageCell,
        MarkCells = FirstStageCell + Finds::Stages  // an emblem for each stage
    };
    static constexpr int BlinkFrames = 40;  // the player's area: shown, then hidden, a third of it
    static constexpr int MissingShardAlpha = 80;

    MapScreen();
    ~MapScreen();
    MapScreen(const MapScreen&) = delete;
    MapScreen& operator=(const MapScreen&) = delete;

    // False once the player leaves the map.
    bool Update();
    void Draw() const;

    int shownStage() const { return stages_[shown_]; }
    const MapLayout& layout() const { return layout_; }

private:
    void Show(std::size_t index);
    void DrawTitle() const;
    void DrawBoxes() const;
    void DrawMarks() const;
    void DrawMark(int cell, int x, int y) const;

    MapPlace here_;
    std::vector<int> stages_;  // those visited, in order
    std::size_t shown_ = 0;
    MapLayout layout_;
    std::string titleText_;   // of the stage shown
    std::string shardsText_;
    int frame_ = 0;
    int panel_;
    std::array<int, MarkCells> marks_{};
    int selectSound_;
    Color white_;
    Color boxFill_;
    Color hereFill_;
    Color rim_;
    Color hereRim_;
    Color way_;
    Color stub_;
    Color innerRim_;
};
