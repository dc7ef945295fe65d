#pragma once

#include <cstdint>
#include <string>

class HeadlessKit;

// The stage fuzz targets' common run: start the game scene's stage in the
// saved area, play it for a while with keys held in a pattern the input
// chose, end it, and check the save it wrote still loads.

// stage, area (0, 0) on HARD, with `progress` in the save record.
void PrepareSave(int stage, int progress);

// `keys` picks which of the play keys are held; the pattern shifts as the
// frames go, so the player walks, jumps, talks and uses abilities.
void PlayStage(HeadlessKit& headless, std::uint8_t keys, int frames);

// The area file of (stage, 0, 0) on HARD.
std::string AreaPathOf(int stage);
