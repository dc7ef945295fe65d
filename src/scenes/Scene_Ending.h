#pragma once

#include <forward_list>
#include <memory>
#include <string>

#include "app/BaseScene.h"
#include "kit/Kit.h"
#include "player/Player.h"
#include "stage/Architecture.h"
#include "stage/AreaView.h"
#include "stage/PosNode.h"
#include "talk/Chara.h"
#include "talk/Conversation.h"

// The last scene: the village tableau with a closing conversation, a fade to
// white, an epilogue in black text, the closing picture and the count of
// blessings received, marked when an assist helped, with the moon shards
// found and, when every one was, a closing line under the picture.
class Scene_Ending : public BaseScene {
public:
    enum class EndingPhase { Tableau = 0, ClosingText = 1, EndPicture = 2, ShowCount = 3 };

    explicit Scene_Ending(ISceneChanger* changer);
    ~Scene_Ending() override;
    Scene_Ending(const Scene_Ending&) = delete;
    Scene_Ending& operator=(const Scene_Ending&) = delete;

    void Update() override;
    void Draw() override;

    int background = -1;
    int finImage = -1;
    int counter = 0;
    Color white;
    Color black;
    std::string blessingText;
    // Under the count, when any assist was on as the ending began; else empty.
    std::string assistMark;
    std::string shardsText;
    // Under the picture, when every shard was found; else empty.
    std::string allShardsLine;
    std::unique_ptr<Player> player;
    area_view::CellGrid cells;
    std::unique_ptr<Chara> charas;
    std::unique_ptr<Conversation> conversation;
    std::forward_list<PosNode> frontPlants;
    std::forward_list<PosNode> backPlants;
    std::forward_list<Architecture> gates;
    EndingPhase phase = EndingPhase::Tableau;

private:
    void LoadTableauArea();
    void UpdateTableau();
    void UpdateClosingText();
    void UpdateEndPicture();
    void UpdateShowCount();
    void DrawTableau();
    void DrawEndPicture();
    void DrawShowCount();
};
