#include "kit/Places.h"

#include <utility>

namespace {

std::string dataFolder = "data";
std::string saveFolder;

std::string Join(const std::string& folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    std::string path = folder;
    if (path.back() != '/') path += '/';
    path += name;
    return path;
}

}  // namespace

std::string DataPath(std::string_view name) { return Join(dataFolder, name); }

std::string SavePath(std::string_view name) { return Join(saveFolder, name); }

const std::string& SaveFolder() { return saveFolder; }

void SetPlaces(std::string data, std::string save) {
    dataFolder = std::move(data);
    saveFolder = std::move(save);
}
