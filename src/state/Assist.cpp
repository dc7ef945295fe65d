/*
 * One process-wide Assist value, returned by reference and replaced whole.
 */
#include "state/Assist.h"

namespace {
Assist current;
}  // namespace

const Assist& CurrentAssist() { return current; }

void SetAssist(const Assist& assist) { current = assist; }
