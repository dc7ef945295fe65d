#pragma once

#include <array>
#include <forward_list>
#include <memory>

#include "app/ISceneChanger.h"
#include "player/MapObject.h"
#include "player/Player.h"
#include "stage/Architecture.h"
#include "stage/AreaView.h"
#include "stage/Cell.h"
#include "stage/PlayState.h"
#include "stage/PosNode.h"
#include "stage/Secrets.h"
#include "talk/Chara.h"
#include "talk/Conversation.h"
#include "talk/DeathEffect.h"

// The game world of the game scene: the current area's grid and contents, the
// player and its position, the conversation runner and the play state. The
// game scene advances frameCounter, clears the two markers and calls the
// update of the current playState once per frame, then Draw.
class Stage {
public:
    static constexpr int Columns = area_view::Columns;
    static constexpr int Rows = area_view::Rows;

    explicit Stage(ISceneChanger* changer);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    int frameCounter = 0;
    double playerX = 0.0;  // the player's centre, world pixels
    double playerY = 0.0;
    int stage = 0;
    int areaRow = 0;
    int areaColumn = 0;
    int difficulty = 0;
    int startX = 0;
    int startY = 0;
    PlayState playState = PlayState::Play;
    bool speakMarker = false;
    bool gateMarker = false;
    int backgroundImage = -1;
    int waterImage = -1;
    int speakIcon = -1;
    int gateIcon = -1;
    int deadSound = -1;
    int moveSound = -1;
    std::unique_ptr<Player> player;
    area_view::CellGrid cells{};  // row-major: index 30 * row + column
    std::unique_ptr<Chara> charas;
    std::unique_ptr<Conversation> conversation;
    std::unique_ptr<MapObject> objects;
    std::forward_list<PosNode> frontPlants;
    std::forward_list<PosNode> backPlants;
    std::forward_list<Architecture> gates;
    std::forward_list<PosNode> waters;
    std::unique_ptr<DeathEffect> deathEffect;  // only while Dead
    std::unique_ptr<Secrets> secrets;
    ISceneChanger* changer;

    // Per-stage images and sound, then the area; places the player at the
    // start point and writes the save. False when the area did not load.
    bool LoadStageResources();
    void ReleaseStageResources();
    // Reads the current area's files. False when the area file is missing or
    // incomplete; a missing file leaves the stage untouched.
    bool LoadArea();

    void UpdatePlay();
    void UpdateTalk();
    void UpdateWarp();
    void UpdateDead();
    void KillPlayer();
    // A hazard or an object reaches the player: he dies, unless the assist spares him.
    void HurtPlayer();
    void CheckAreaEdges();

    void CheckTiles();
    void TouchCell(const Cell& cell);

    void Draw();

    Cell& CellAt(int row, int column) { return cells[static_cast<std::size_t>(Columns * row + column)]; }

private:
    void LoadCharas();
    void LoadObjects();
    void LoadGates();
    void StoreTileRow(int row, const std::array<int, Columns>& codes);

    void StartInNewGameArea();
    void PlayAreaMusic();
    void UpdateGates();
    // Both true when they started a talk or a warp, which ends the frame's update.
    bool TalkToCharas();
    bool PassGates();
    void HitByObjects();
    void WriteAreaToSave();
    // False when the player is held at a side edge, which ends the check.
    bool CrossHorizontalEdge();
    void CrossVerticalEdge();

    // A fall from rest, for a player that walks, stands, jumps or rises.
    void StartFall();
    void TouchSolid(const Cell& cell);
    void TouchSlope(const Cell& cell, int kind);
    void TouchHazard(const Cell& cell, int kind);
    bool Supports(const Cell& cell) const;
};
