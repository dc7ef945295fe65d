#pragma once

#include <initializer_list>
#include <string>

// The files of an area fuller than any in the world: a floor, plant beds and
// water over half of it, 20 objects, 6 gates and 4 characters around the
// start. `digits` names it (stage, row, column, as in "area200.dat"); its
// tiles and objects go to the folder of each difficulty given.
void WriteCrowdedArea(const std::string& digits, std::initializer_list<int> difficulties);
