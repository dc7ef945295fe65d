#pragma once

#include <string>

// Keeps a second copy of the game off the same save folder, so two copies
// never write the same save. The lock is an flock on the save folder itself:
// nothing is created or left behind, no write permission is needed, and the
// system drops it when the process ends, however it ends.
class InstanceLock {
public:
    InstanceLock() = default;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    // False only when another holder has the folder. A folder that cannot be
    // made or opened guards no save, so the game runs (its writes then fail
    // with the game's own messages). An empty folder is the working folder.
    bool Acquire(const std::string& folder);

private:
    [[maybe_unused]] int fd_ = -1;  // the browser takes no lock (src/kit/web/)
};
