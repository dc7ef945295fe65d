#include "scenes/Scene_Title.h"

#include "input/KeyPadIn.h"
#include "kit/Kit.h"
#include "state/Music.h"
#include "state/Save.h"

namespace {
constexpr int TitleTrack = 0;
}

Scene_Title::Scene_Title(ISceneChanger* changer)
    : BaseScene(changer),
      titleImage_(kit().LoadImage("data/img/title.png")),
      logoImage_(kit().LoadImage("data/img/titlelogo.png")) {
    Music& music = Music::GetInstance();
    if (music.currentTrack != TitleTrack) music.Play(TitleTrack);
}

Scene_Title::~Scene_Title() {
    kit().DeleteImage(titleImage_);
    kit().DeleteImage(logoImage_);
}

void Scene_Title::Update() {
    KeyPadIn& keys = KeyPadIn::GetInstance();
    if (!keys.Pressed(ButtonId::Jump) && !keys.Pressed(ButtonId::Enter)) return;
    const bool ready = Save::GetInstance().Load(0);
    // The key that answered a save dialog must not count as a fresh press.
    keys.UpdateInput();
    if (ready) changer_->ChangeScene(SceneId::Game);
}

void Scene_Title::Draw() {
    kit().DrawImage(20, 20, logoImage_, true);
    kit().DrawImage(430, 80, titleImage_, true);
}
