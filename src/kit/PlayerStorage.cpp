#include "kit/PlayerStorage.h"

// On the desktop the player's folder is plain files on disk: nothing to load,
// and a file synced in place already outlasts the game.
void OpenPlayerStorage(const std::string&) {}

bool KeepReplacedFile(const std::string&) { return true; }
