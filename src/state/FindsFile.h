#pragma once

#include <vector>

#include "state/Finds.h"

// finds.dat: what the player has found, kept beside the save and written
// with it. The save keeps its own format, so this file is the finds' alone.
// It is small, versioned and checked; a file that is missing, damaged or of
// another version reads as nothing found and is never an error: the save is
// what the player cannot lose.
namespace finds_file {

// The whole file for the finds as they stand.
std::vector<unsigned char> Encode(const Finds& finds);
// Replaces the finds with the file's; false, leaving nothing found, when the
// bytes are not a whole file of this version.
bool Decode(const std::vector<unsigned char>& bytes, Finds& finds);

// Reads finds.dat from the player's folder into Finds.
void Read();
// Writes finds.dat the way the save is written (whole or not at all). A
// failure shows nothing: the save's own write tells the player of a disk
// that refuses.
void Write();

}  // namespace finds_file
