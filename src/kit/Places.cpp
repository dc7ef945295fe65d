#include "kit/Places.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace {

std::string dataFolder = "data";
std::string saveFolder;
std::string dataVariant;

std::string Join(const std::string& folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    std::string path = folder;
    if (path.back() != '/') path += '/';
    path += name;
    return path;
}

}  // namespace

// A variant file that is missing (or not a file) leaves the original in use,
// so a partial variant is still a whole game.
std::string DataPath(std::string_view name) {
    if (!dataVariant.empty()) {
        std::string variant = Join(Join(dataFolder, dataVariant), name);
        std::error_code error;
        if (std::filesystem::is_regular_file(variant, error)) return variant;
    }
    return Join(dataFolder, name);
}

std::string SavePath(std::string_view name) { return Join(saveFolder, name); }

const std::string& SaveFolder() { return saveFolder; }

void SetPlaces(std::string data, std::string save) {
    dataFolder = std::move(data);
    saveFolder = std::move(save);
}

void SetDataVariant(std::string variant) { dataVariant = std::move(variant); }
