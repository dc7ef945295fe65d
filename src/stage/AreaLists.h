#pragma once

#include <forward_list>
#include <memory>
#include <string>

#include "stage/Architecture.h"
#include "talk/Chara.h"

// The character and gate lists of an area, built the same way for the stage
// and the ending's tableau. Both come out newest first, as the files list them
// last to first.
namespace area_lists {

// A mirror flag of 1 turns the character round.
std::unique_ptr<Chara> ReadCharas(const std::string& path);

// Only the gates whose required progress has been reached.
std::forward_list<Architecture> ReadGates(const std::string& path, int progress);

}  // namespace area_lists
