#pragma once

#include <string>
#include <vector>

#include "MapSource.h"

// Writes the world into a data folder in the files the game reads: area grids,
// objects and secrets per difficulty, characters and gates shared. The five folders
// are emptied first, so an area removed from the sources leaves nothing behind.
namespace map_writer {

// False (with messages) when a file cannot be written.
bool WriteWorld(const map_source::World& world, const std::string& dataDir,
                std::vector<std::string>& errors);

// The lines of each file, without their CR LF, as the game will read them.
std::vector<std::string> AreaLines(const map_source::Layout& layout);
std::string CharaLine(const map_source::CharaLine& chara);
std::string ObjectLine(const map_source::ObjectLine& object);
std::string GateLine(const map_source::GateLine& gate);
// The area's secrets: its shards in their order, then its false walls, each
// with the tile code it is drawn as.
std::vector<std::string> SecretLines(const map_source::Layout& layout);

}  // namespace map_writer
