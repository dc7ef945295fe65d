#include "kit/sdl/DisplayLoss.h"

// A page has no display server to lose.
void LeaveOnDisplayLoss() {}
