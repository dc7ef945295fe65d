/*
 * Draws one frame of the game scene from back to front: background, water overlays, gates, back
 * plants, characters, shards, the death effect, the player and its markers, front plants, tiles,
 * false walls, objects, the talk box and the shard count. World items are shifted by the camera
 * offset that CameraFor derives from the player's centre, while the player's sprite and what hangs
 * on it use the camera's screen position.
 */
#include <cmath>

#include "kit/Kit.h"
#include "stage/Camera.h"
#include "stage/AreaView.h"
#include "stage/Chain.h"
#include "stage/SharedTables.h"
#include "stage/Stage.h"

namespace {

// At 120 frames per turn the speak icon turns a quarter every 30 frames; the gate icon turns
// faster.
constexpr int SpeakIconTurn = 120;     // frames per turn of the spinning icons
constexpr int GateIconTurn = 90;

void DrawAt(double x, double y, int image) {
    kit().DrawImage(static_cast<int>(x), static_cast<int>(y), image, true);
}

// An icon 20 pixels tall standing on the sprite's top edge, spinning about its
// vertical axis (mirrored while its back is turned) and tilting slightly.
void DrawSpinningIcon(int image, int frameCounter, int framesPerTurn, const Camera& camera) {
    // a is the turn angle in radians: at frameCounter 30 with 120 frames per turn it is about
    // 1.57, so c is near 0 (edge-on) and s is 1.5, the widest tilt.
    const double a = 6.2831853 * frameCounter / framesPerTurn;
    const double s = 1.5 * std::sin(a);
    const double c = 10 * std::cos(a);
    // When c turns negative the left and right corners swap places, which is what draws the image
    // mirrored.
    const double cx = camera.screenX + 30;
    const double top = camera.screenY - 20;
    const double bottom = camera.screenY;
    kit().DrawQuad(static_cast<int>(cx - c), static_cast<int>(top - s),
                   static_cast<int>(cx + c), static_cast<int>(top + s),
                   static_cast<int>(cx + c), static_cast<int>(bottom + s),
                   static_cast<int>(cx - c), static_cast<int>(bottom - s), image, true);
}

}  // namespace

void Stage::Draw() {
    const Camera camera = CameraFor(playerX, playerY);
    const double cameraX = camera.cameraX;
    const double cameraY = camera.cameraY;

    // Drawn first and unshifted, so it stays fixed on screen behind everything else.
    kit().DrawImage(0, 0, backgroundImage, false);
    for (const PosNode& water : waters) DrawAt(water.x - cameraX, water.y - cameraY, waterImage);
    for (const Architecture& gate : gates) gate.Draw(cameraX, cameraY);
    area_view::DrawPlants(backPlants, cameraX, cameraY);
    ForEachInChain(charas, [&](Chara& chara) { chara.Draw(cameraX, cameraY); });
    secrets->DrawShards(cameraX, cameraY, frameCounter);
    if (deathEffect) deathEffect->Draw(camera.screenX, camera.screenY);
    player->Draw(camera.screenX, camera.screenY, cameraX, cameraY);
    if (speakMarker) DrawSpinningIcon(speakIcon, frameCounter, SpeakIconTurn, camera);
    if (gateMarker) DrawSpinningIcon(gateIcon, frameCounter, GateIconTurn, camera);
    area_view::DrawPlants(frontPlants, cameraX, cameraY);
    // Tiles go over the player and front plants, so solid cells hide sprites overlapping them;
    // only the window from the camera's first row and column is drawn.
    area_view::DrawTileWindow(cells, camera.firstRow, camera.firstColumn, cameraX, cameraY);
    secrets->DrawFalseWalls(cameraX, cameraY);

    // Objects and the talk box are drawn after the tiles, so tiles never hide them.
    ForEachInChain(objects, [&](MapObject& object) { object.draw(cameraX, cameraY); });
    if (playState == PlayState::Talk) conversation->Draw(camera.screenX, camera.screenY);
    secrets->DrawCount(frameCounter);
}
