/*
 * Names the game's three scenes; None means that no scene change is pending.
 */
#pragma once

enum class SceneId { Title = 0, Game = 1, Ending = 2, None = 3 };
