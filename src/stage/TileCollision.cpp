#include "stage/Stage.h"
#include "stage/HazardZone.h"
#include "stage/TileCode.h"

// Resolves the position the previous frame's movement reached against the
// cells around the player's centre: its own cell, one horizontal and one
// vertical neighbour, then the cell under its feet.

void Stage::CheckTiles() {
    const int column = static_cast<int>(playerX / 60);
    const int xr = static_cast<int>(playerX) % 60;
    const int row = static_cast<int>(playerY / 60);
    const int yr = static_cast<int>(playerY) % 60;
    // A start point outside the area (bad data) puts the centre here, and so
    // does rising or falling while held at a side edge, where no vertical
    // crossing is tried: the player is in air there, so its medium is known.
    if (row < 0 || row >= Rows || column < 0 || column >= Columns) {
        player->SetMedium(playerX, playerY, 0);
        return;
    }

    const Cell& own = CellAt(row, column);
    TouchCell(own);
    player->SetMedium(playerX, playerY, tile::Water(own.code));
    if (xr < 30 && column > 0) {
        TouchCell(CellAt(row, column - 1));
    } else if (xr > 30 && column < Columns - 1) {
        TouchCell(CellAt(row, column + 1));
    }
    if (yr < 30 && row > 0) {
        TouchCell(CellAt(row - 1, column));
    } else if (yr > 30 && row < Rows - 1) {
        TouchCell(CellAt(row + 1, column));
    }

    const int footRow = static_cast<int>((playerY + 30) / 60);
    if (footRow >= Rows) return;
    const bool grounded = player->mode == PlayerMode::Stand || player->mode == PlayerMode::Walk;
    if (grounded && !Supports(CellAt(footRow, column))) {
        player->mode = PlayerMode::Air;
        player->timer = 20 * player->medium;
    }
}

void Stage::TouchCell(const Cell& cell) {
    const int kind = tile::Kind(cell.code);
    if (tile::IsSolid(kind)) {
        TouchSolid(cell);
    } else if (kind == tile::SlopeUp || kind == tile::SlopeDown) {
        TouchSlope(cell, kind);
    } else if (tile::IsHazard(kind)) {
        TouchHazard(cell, kind);
    }
}

void Stage::StartFall() {
    if (player->mode > PlayerMode::HighJump) return;
    player->mode = PlayerMode::Air;
    player->timer = 20 * player->medium;
}

void Stage::TouchSolid(const Cell& cell) {
    const double cx = cell.x + 30;
    const double cy = cell.y + 30;
    if (cx - 30 <= playerX && playerX < cx + 30) {
        if (playerY <= cy) {
            player->Land();
            playerY = cy - 60;
        } else {
            playerY = cy + 60;
            StartFall();
        }
    } else {
        playerX = playerX < cx ? cx - 60 : cx + 60;
    }
}

void Stage::TouchSlope(const Cell& cell, int kind) {
    const double cx = cell.x + 30;
    const double cy = cell.y + 30;
    const bool rising = kind == tile::SlopeUp;
    if (cx - 30 <= playerX && playerX < cx + 31) {
        const double feet = playerY + 29;  // one pixel above the feet
        const double line = rising ? cy + (cx - playerX) : cy - (cx - playerX);
        if (line - 5 < feet && feet < line + 20) {
            player->Land();
            playerY = line - 29;
            return;
        }
        if (playerY > cy + 15) {
            playerY = cy + 60;
            StartFall();
            return;
        }
    }
    const bool besideWall = rising ? playerX > cx : playerX < cx;
    if (besideWall && cy - 30 < playerY && playerY <= cy + 30) {
        playerX = rising ? cx + 60 : cx - 60;
    }
}

void Stage::TouchHazard(const Cell& cell, int kind) {
    const double dx = playerX - (cell.x + 30);
    const double dy = playerY - (cell.y + 30);
    if (tile::InHazardZone(kind, dx, dy) && playState != PlayState::Dead) HurtPlayer();
}

bool Stage::Supports(const Cell& cell) const {
    const int kind = tile::Kind(cell.code);
    const double cx = cell.x + 30;
    const double cy = cell.y + 30;
    // A slope carries feet at most 2 pixels above its floor line.
    if (kind == tile::SlopeUp) return !(cx - playerX + cy - 32 > playerY);
    if (kind == tile::SlopeDown) return !(cy - cx + playerX - 32 > playerY);
    return tile::IsSolid(kind);
}
