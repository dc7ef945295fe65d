/*
 * Builds a ./data tree of folders and symbolic links that mirrors the build's data folder. A test
 * can then replace one link with damaged bytes, a private copy or nothing, and later put the link
 * back. Apply reads the file through its link before removing the link, so the damage starts from
 * the real bytes and the real file is never written. DataFiles lists files as game paths under
 * data, sorted so tests run in a stable order, and Damaged produces each kind of damage.
 */
#include "support/DataMirror.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Reads the whole file as bytes; a path that cannot be opened gives an empty string.
std::string Contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A few bytes spread over the file, each flipped in a different way, so that
// digits, separators, line ends and picture headers all get hit somewhere.
std::string Flipped(std::string bytes) {
    constexpr unsigned char Masks[] = {0x80, 0x01, 0xFF, 0x20, 0x0F};
    // An empty string is returned as it is.
    for (std::size_t i = 0; i < std::size(Masks) && !bytes.empty(); ++i) {
        // Positions spread evenly from the first byte to the last. For 11 bytes, 10 × i / 4 gives
        // 0, 2, 5, 7 and 10. On very short files positions repeat and flips combine; a 1-byte file
        // gets all five masks on byte 0.
        const std::size_t at = (bytes.size() - 1) * i / (std::size(Masks) - 1);
        bytes[at] = static_cast<char>(static_cast<unsigned char>(bytes[at]) ^ Masks[i]);
    }
    return bytes;
}

}  // namespace

DataMirror::DataMirror(fs::path real) : real_(std::move(real)) {
    for (const auto& entry : fs::recursive_directory_iterator(real_)) {
        // Each entry is made relative to the real folder and rebuilt under data in the working
        // folder; folders become real folders and files become links to their originals.
        const fs::path mirrored = "data" / fs::relative(entry.path(), real_);
        if (entry.is_directory()) {
            fs::create_directories(mirrored);
        } else {
            fs::create_directories(mirrored.parent_path());
            fs::create_symlink(entry.path(), mirrored);
        }
    }
}

std::vector<std::string> DataMirror::Files(const std::string& folder) const { return DataFiles(real_, folder); }

void DataMirror::Apply(const std::string& file, Damage damage) {
    const std::string bytes = Contents(file);
    // The link is removed before writing, so the damaged bytes go into a new file in the mirror
    // and not into the real file the link points to.
    fs::remove(file);
    // Missing leaves nothing at the path.
    if (damage == Damage::Missing) return;
    const std::string damaged = Damaged(bytes, damage);
    std::ofstream(file, std::ios::binary).write(damaged.data(), static_cast<std::streamsize>(damaged.size()));
}

void DataMirror::Detach(const std::string& file) {
    fs::remove(file);
    // The real file is found by mapping the data-relative path back under real_.
    fs::copy_file(real_ / fs::relative(file, "data"), file);
}

void DataMirror::Restore(const std::string& file) {
    fs::remove(file);
    // Links the path back to the real file, undoing either Apply or Detach.
    fs::create_symlink(real_ / fs::relative(file, "data"), file);
}

std::vector<std::string> DataFiles(const fs::path& real, const std::string& folder) {
    std::vector<std::string> files;
    const fs::path root = real / folder;
    // A folder that does not exist gives an empty list instead of an iteration error.
    if (!fs::is_directory(root)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) files.push_back(("data" / fs::relative(entry.path(), real)).string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

const char* DamageName(DataMirror::Damage damage) {
    switch (damage) {
        case DataMirror::Damage::Missing: return "missing";
        case DataMirror::Damage::Empty: return "empty";
        case DataMirror::Damage::Truncated: return "truncated";
        case DataMirror::Damage::Flipped: return "flipped";
    }
    // Reached only for a value outside the four named ones.
    return "";
}

std::string Damaged(const std::string& bytes, DataMirror::Damage damage) {
    switch (damage) {
        case DataMirror::Damage::Missing:
        case DataMirror::Damage::Empty: return {};
        // Truncated keeps the first half, rounded down: 7 bytes keep 3.
        case DataMirror::Damage::Truncated: return bytes.substr(0, bytes.size() / 2);
        case DataMirror::Damage::Flipped: return Flipped(bytes);
    }
    return {};
}
