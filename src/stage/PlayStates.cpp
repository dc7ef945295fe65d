/*
 * Runs one frame of each Stage play state and moves between the states. Play goes to Talk when a
 * character can be spoken to, to Warp when Up is pressed inside a gate, and to Dead when an object
 * hurts the player. Warp and Dead follow the player's vanish and appear modes: on the first Appear
 * frame, Warp reloads the stage resources and Dead puts the player back at the start point. Both
 * return to Play once the player stands.
 */
#include "input/KeyPadIn.h"
#include "kit/Kit.h"
#include "stage/AreaView.h"
#include "stage/Chain.h"
#include "stage/SharedTables.h"
#include "stage/Stage.h"
#include "state/Assist.h"
#include "state/Finds.h"
#include "state/Save.h"

namespace {

constexpr int LastStage = 4;       // a talk that ends here ends the game
constexpr int FullGrace = 60;
constexpr int ReturnSoundFrame = 32;  // of Appear: the arrival sound again

void StartVanish(Player& player) {
    if (player.mode == PlayerMode::Vanish) return;
    player.mode = PlayerMode::Vanish;
    player.timer = 0;
}

}  // namespace

void Stage::UpdatePlay() {
    // Talk is checked before the gates, so a character in reach wins over a gate. Either switch
    // ends the frame before the objects or tiles act.
    if (TalkToCharas() || PassGates()) return;
    HitByObjects();
    // If an object has just killed the player, the tiles, the movement and the edge checks all
    // wait, and the next frame runs in the Dead state.
    if (playState == PlayState::Dead) return;
    CheckTiles();
    player->Tick();
    player->Update(&playerX, &playerY);
    secrets->TakeTouched(playerX, playerY, frameCounter);
    area_view::AdvancePlants();
    CheckAreaEdges();
}

void Stage::UpdateTalk() {
    if (!conversation->Update(*player)) {
        conversation->Release();
        playState = PlayState::Play;
        // A talk that ends on the last stage ends the game: the save is written first, then the
        // ending scene is requested.
        if (stage == LastStage) {
            Save::GetInstance().Write();
            changer->ChangeScene(SceneId::Ending);
        }
    }
    player->Tick();
    ++shared::CharaFrame;
    UpdateGates();
    area_view::AdvancePlants();
}

void Stage::UpdateWarp() {
    area_view::AdvancePlants();
    ++shared::CharaFrame;
    ForEachInChain(objects, [this](MapObject& object) { object.move(&playerX, &playerY); });
    UpdateGates();
    player->Tick();
    player->Update(&playerX, &playerY);
    // Timer 0 in Appear is the first frame of the return; the resources are reloaded here for the
    // stage and area that PassGates stored.
    if (player->mode == PlayerMode::Appear && player->timer == 0) {
        ReleaseStageResources();
        LoadStageResources();
        PlayAreaMusic();
    } else if (player->mode == PlayerMode::Appear && player->timer == ReturnSoundFrame) {
        kit().PlaySound(moveSound, false);
    } else if (player->mode == PlayerMode::Stand) {
        playState = PlayState::Play;
    }
}

void Stage::UpdateDead() {
    area_view::AdvancePlants();
    ++shared::CharaFrame;
    // The objects go on, but nothing they do reaches the dead player.
    double x = playerX;
    double y = playerY;
    ForEachInChain(objects, [&](MapObject& object) { object.move(&x, &y); });
    UpdateGates();
    deathEffect->Advance();
    player->Tick();
    player->Update(&playerX, &playerY);
    if (player->mode == PlayerMode::Appear && player->timer == 0) {
        // Grace is zeroed on revival, and HitByObjects lets a soft hit hurt only at a grace of
        // FullGrace or more.
        player->grace = 0;
        playerX = startX;
        playerY = startY;
    } else if (player->mode == PlayerMode::Appear && player->timer == ReturnSoundFrame) {
        kit().PlaySound(deadSound, false);
    } else if (player->mode == PlayerMode::Stand) {
        deathEffect.reset();
        playState = PlayState::Play;
    }
}

void Stage::KillPlayer() {
    Save& save = Save::GetInstance();
    // Each death adds a blessing and is written to the save at once, before the vanish starts.
    ++save.blessingCount;
    save.Write();
    deathEffect = std::make_unique<DeathEffect>();
    StartVanish(*player);
    playState = PlayState::Dead;
    kit().PlaySound(deadSound, false);
}

void Stage::HurtPlayer() {
    // With the no-deaths assist on, hurts are ignored and the state stays Play.
    if (!CurrentAssist().noDeaths) KillPlayer();
}

bool Stage::TalkToCharas() {
    if (charas) ++shared::CharaFrame;
    for (Chara* chara = charas.get(); chara != nullptr; chara = chara->next.get()) {
        if (!CanSpeakTo(*chara, playerX, playerY, player->facing, speakMarker)) continue;
        if (player->mode != PlayerMode::Stand) {
            player->mode = PlayerMode::Stand;
            player->timer = 0;
        }
        conversation->Start(chara->type);
        Finds::GetInstance().Meet(chara->type);
        playState = PlayState::Talk;
        return true;
    }
    return false;
}

bool Stage::PassGates() {
    // Each gate is updated until one is taken; the gates after the taken one miss this frame's
    // update.
    for (Architecture& gate : gates) {
        gate.Update();
        if (!gate.Contains(playerX, playerY)) continue;
        gateMarker = true;
        if (!KeyPadIn::GetInstance().Pressed(ButtonId::Up)) continue;
        stage = gate.targetStage;
        areaRow = gate.targetRow;
        areaColumn = gate.targetColumn;
        WriteAreaToSave();
        kit().PlaySound(moveSound, false);
        StartVanish(*player);
        playState = PlayState::Warp;
        return true;
    }
    return false;
}

void Stage::HitByObjects() {
    ForEachInChain(objects, [this](MapObject& object) {
        const int hit = object.move(&playerX, &playerY);
        // Once one object has killed the player, the later objects still move, but their hits are
        // ignored for the rest of the frame.
        if (playState == PlayState::Dead) return;
        if (hit == MapObject::HardHit && MapObject::HardHitLifts(stage)) {
            // A current lifting a falling player keeps its fall from speeding up.
            const int cap = 12 * player->medium;
            const bool airborne = player->mode == PlayerMode::Air || player->mode == PlayerMode::HighJump;
            // For example, with medium 2 the cap is 24, so an airborne timer of 30 is set back to
            // 24.
            if (airborne && player->timer > cap) player->timer = cap;
        } else if (hit == MapObject::HardHit || (hit == MapObject::SoftHit && player->grace >= FullGrace)) {
            // A hard hit always hurts in a stage where hard hits do not lift; a soft hit hurts
            // only once grace has reached FullGrace.
            HurtPlayer();
        }
    });
}

void Stage::UpdateGates() {
    for (Architecture& gate : gates) gate.Update();
}

void Stage::WriteAreaToSave() {
    Save& save = Save::GetInstance();
    save.stage = stage;
    save.areaRow = areaRow;
    save.areaColumn = areaColumn;
    save.Write();
}
