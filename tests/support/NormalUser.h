#pragma once

#include <sys/types.h>

#include <functional>

// Root writes anywhere, so what a read-only folder does to the game is seen
// only by a normal user: runs `body` in a forked child that becomes `user`
// when this process is root and stays this user otherwise. Returns the exit
// code `body` returned, or CouldNotChangeUser.
struct NormalUser {
    uid_t uid;
    gid_t gid;
};
inline constexpr NormalUser Nobody{65534, 65534};
// A second user, named nowhere, for what one user leaves and another meets.
inline constexpr NormalUser SecondUser{61234, 61234};

constexpr int CouldNotChangeUser = 99;
int InChildAsNormalUser(const std::function<int()>& body, NormalUser user = Nobody);
