#pragma once

// Where the screen looks at the 1800 x 1200 area: the player's centre stays
// at screen (400, 300) except near the area's borders, where the camera stops.
struct Camera {
    double cameraX = 0.0;  // world position of the screen's top-left corner
    double cameraY = 0.0;
    double screenX = 0.0;  // screen position of the player's sprite's top-left corner
    double screenY = 0.0;
    int firstColumn = 0;   // first cell of the tile window
    int firstRow = 0;
};

Camera CameraFor(double playerX, double playerY);
