#pragma once

#include <string>
#include <string_view>

// Where the game's read-only data and the player's own files live. Every
// data path and every save path is made here, so one place decides both.
// Until SetPlaces is called the data is "data/" and the player's files are in
// the working folder (what tests and tools rely on).

// "img/title.png" -> "<data folder>/img/title.png", or, while a variant is
// set, "<data folder>/<variant>/img/title.png" where that file exists.
std::string DataPath(std::string_view name);
// "savedata.dat" -> "<save folder>/savedata.dat".
std::string SavePath(std::string_view name);
// The folder of the player's files; empty means the working folder.
const std::string& SaveFolder();

void SetPlaces(std::string dataFolder, std::string saveFolder);
// The folder inside the data folder whose files stand in for the data
// folder's own ("en" for English); empty for none.
void SetDataVariant(std::string variant);
