#pragma once

#include <string>

// Where the player's files outlast the game. On the desktop they are files on
// disk; in the browser the folder lives in the browser's storage, loaded when
// the game starts and written back after every write (src/kit/web/).

// Readies the player's folder before its first read.
void OpenPlayerStorage(const std::string& folder);

// After a file was renamed into place: true when the change will outlast the
// game, false when it will be lost.
bool KeepReplacedFile(const std::string& path);
