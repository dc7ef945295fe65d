/*
 * Works out the camera and the first cell of the tile window from the player's position, each axis
 * on its own: the camera follows the player in the middle of the area and stops at either border.
 */
#include "stage/Camera.h"

#include <algorithm>
#include <cmath>

Camera CameraFor(double playerX, double playerY) {
    Camera camera;
    const double x = playerX;
    if (x < 400) {
        camera.cameraX = 0;
        camera.screenX = x - 30;
        camera.firstColumn = 0;
    } else if (x >= 1400) {
        camera.cameraX = 1000;
        // Past x = 1400 the camera holds at 1000 and the sprite moves instead; for example, x =
        // 1500 gives screenX 800 - 300 - 30 = 470.
        camera.screenX = 800 - (1800 - x) - 30;
        camera.firstColumn = 16;
    } else {
        camera.cameraX = x - 400;
        camera.screenX = 370;
        camera.firstColumn = std::max(0, static_cast<int>(std::floor(x / 60)) - 7);
    }
    const double y = playerY;
    if (y < 300) {
        camera.cameraY = 0;
        camera.screenY = y - 30;
        camera.firstRow = 0;
    } else if (y >= 900) {
        camera.cameraY = 600;
        camera.screenY = 600 - (1200 - y) - 30;
        camera.firstRow = 9;
    } else {
        camera.cameraY = y - 300;
        camera.screenY = 270;
        camera.firstRow = static_cast<int>(std::floor(y / 60)) - 5;
    }
    return camera;
}
