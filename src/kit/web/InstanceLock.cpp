#include "kit/sdl/InstanceLock.h"

// A page has no folder to lock: its files live in the browser's storage, and
// each tab that opens the game loads them and writes them back on its own.
InstanceLock::~InstanceLock() = default;

bool InstanceLock::Acquire(const std::string&) { return true; }
