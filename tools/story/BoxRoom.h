#pragma once

// Pixels a page line may take where the conversation draws it. The box
// picture (img/messagebox.png, 316 pixels wide) is drawn at x 238 and its text
// starts 12 pixels in at x 250; the same margin on the right leaves 292. The
// prompt stands at x 532 beside the third line and keeps a small gap from it.
namespace box_room {

inline constexpr int BoxX = 238;
inline constexpr int BoxWidth = 316;
inline constexpr int TextX = 250;
inline constexpr int PromptX = 532;
inline constexpr int PromptGap = 4;
inline constexpr int PromptLine = 2;

inline constexpr int Full = BoxWidth - 2 * (TextX - BoxX);
inline constexpr int BesidePrompt = PromptX - PromptGap - TextX;

constexpr int ForLine(int lineInPage) { return lineInPage == PromptLine ? BesidePrompt : Full; }

}  // namespace box_room
