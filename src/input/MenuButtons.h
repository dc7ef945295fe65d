#pragma once

// Menus decide on Jump or Enter and cancel on Ability or Pause, each on the
// frame the button goes down.
bool DecidePressed();
bool CancelPressed();
