#pragma once

#include <functional>

// Root writes anywhere, so what a read-only folder does to the game is seen
// only by a normal user: runs `body` in a forked child that becomes "nobody"
// when this process is root and stays this user otherwise. Returns the exit
// code `body` returned, or CouldNotChangeUser.
constexpr int CouldNotChangeUser = 99;
int InChildAsNormalUser(const std::function<int()>& body);
