#pragma once

#include <string>

// Keeps a second copy of the game out of the same folder, so two copies never
// write the same save. The lock is an flock on a file in the folder: the
// system drops it when the process ends, however it ends.
class InstanceLock {
public:
    InstanceLock() = default;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    // True when this process holds the lock (already, or from now on).
    bool Acquire(const std::string& path);

private:
    int fd_ = -1;
};
