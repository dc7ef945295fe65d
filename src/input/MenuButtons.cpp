/*
 * Answers from the shared input's last UpdateInput, true only on a button's first frame down.
 */
#include "input/MenuButtons.h"

#include "input/KeyPadIn.h"

bool DecidePressed() {
    const KeyPadIn& keys = KeyPadIn::GetInstance();
    return keys.Pressed(ButtonId::Jump) || keys.Pressed(ButtonId::Enter);
}

bool CancelPressed() {
    const KeyPadIn& keys = KeyPadIn::GetInstance();
    return keys.Pressed(ButtonId::Ability) || keys.Pressed(ButtonId::Pause);
}
