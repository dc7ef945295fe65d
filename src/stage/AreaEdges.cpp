#include "stage/Stage.h"

// The area is 1800 x 1200; the player's centre crossing a band 30 pixels wide
// at an edge enters the neighbouring area. Where there is none, the player is
// held at the edge (or falls back from the top) and the load is tried again
// on every frame it stays there.

void Stage::CheckAreaEdges() {
    if (CrossHorizontalEdge()) CrossVerticalEdge();
}

bool Stage::CrossHorizontalEdge() {
    if (playerX <= 30) {
        --areaColumn;
        playerX = 1740;
        if (!LoadArea()) {
            ++areaColumn;
            playerX = 30;
            return false;
        }
    } else if (playerX >= 1770) {
        ++areaColumn;
        playerX = 60;
        if (!LoadArea()) {
            --areaColumn;
            playerX = 1770;
            return false;
        }
    } else {
        return true;
    }
    WriteAreaToSave();
    return true;
}

void Stage::CrossVerticalEdge() {
    if (playerY < 30) {
        --areaRow;
        playerY = 1170;
        if (!LoadArea()) {
            ++areaRow;
            playerY = 30;
            StartFall();
            return;
        }
    } else if (playerY > 1170) {
        ++areaRow;
        playerY = 30;
        if (!LoadArea()) {
            --areaRow;
            playerY = 1170;
            return;
        }
    } else {
        return;
    }
    WriteAreaToSave();
}
