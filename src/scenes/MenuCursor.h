#pragma once

// Down moves a menu's cursor on and Up moves it back, both wrapping round;
// Down wins when both are pressed. True when the cursor moved.
bool MoveMenuCursor(int& cursor, int itemCount);
