/*
 * Moves the cursor; Up adds itemCount - 1, which the modulo turns into a step back, so with 4
 * items 0 becomes 3.
 */
#include "scenes/MenuCursor.h"

#include "input/KeyPadIn.h"

bool MoveMenuCursor(int& cursor, int itemCount) {
    const KeyPadIn& keys = KeyPadIn::GetInstance();
    int step = 0;
    if (keys.Pressed(ButtonId::Down)) {
        step = 1;
    } else if (keys.Pressed(ButtonId::Up)) {
        step = itemCount - 1;
    }
    if (step == 0) return false;
    cursor = (cursor + step) % itemCount;
    return true;
}
