#pragma once

// The face and size every text of the game is drawn in. The tools that
// measure or draw the game's text ask for the same.
inline constexpr const char* GameFontFace = "Meiryo";
inline constexpr int GameFontSize = 16;
