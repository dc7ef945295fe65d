#include "kit/DataFile.h"

#include <cstddef>
#include <optional>
#include <vector>

#include "kit/FileBytes.h"
#include "kit/Sjis.h"

namespace {

// Data files are small text lists and scripts, so each is read whole on open.
struct OpenFile {
    std::vector<unsigned char> bytes;
    std::size_t position = 0;
};

// Slot i holds handle i + 1; closed slots are reused.
std::vector<std::optional<OpenFile>> files;

OpenFile* Find(int handle) {
    if (handle <= 0 || static_cast<std::size_t>(handle) > files.size()) return nullptr;
    auto& slot = files[static_cast<std::size_t>(handle) - 1];
    return slot ? &*slot : nullptr;
}

int Store(OpenFile file) {
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!files[i]) {
            files[i] = std::move(file);
            return static_cast<int>(i) + 1;
        }
    }
    files.emplace_back(std::move(file));
    return static_cast<int>(files.size());
}

bool LineEndAt(const std::vector<unsigned char>& bytes, std::size_t at) {
    return at + 1 < bytes.size() && bytes[at] == '\r' && bytes[at + 1] == '\n';
}

// Bytes taken by the character at `at`: a lead byte keeps its trail byte with
// it, unless the file ends there or a line end follows (no trail byte is CR).
std::size_t CharLength(const std::vector<unsigned char>& bytes, std::size_t at) {
    if (!IsSjisLeadByte(bytes[at])) return 1;
    if (at + 1 >= bytes.size() || bytes[at + 1] == '\r') return 1;
    return 2;
}

}  // namespace

int OpenDataFile(const std::string& path) {
    auto bytes = ReadFileBytes(path);
    if (!bytes) return 0;
    return Store(OpenFile{std::move(*bytes), 0});
}

int ReadDataLine(int file, char* buffer, int size) {
    OpenFile* open = Find(file);
    if (buffer == nullptr || size < 1) return -1;
    buffer[0] = '\0';
    if (open == nullptr || open->position >= open->bytes.size()) return -1;

    const auto& bytes = open->bytes;
    const std::size_t room = static_cast<std::size_t>(size) - 1;
    std::size_t& at = open->position;
    std::size_t length = 0;
    while (at < bytes.size() && !LineEndAt(bytes, at)) {
        const std::size_t take = CharLength(bytes, at);
        if (length + take > room) break;
        for (std::size_t i = 0; i < take; ++i) buffer[length++] = static_cast<char>(bytes[at++]);
    }
    // A buffer too small for the next character would hand back the same empty
    // line forever; take what fits of it (or drop it) so every read moves on.
    if (length == 0 && at < bytes.size() && !LineEndAt(bytes, at)) {
        if (room > 0) buffer[length++] = static_cast<char>(bytes[at]);
        ++at;
    }
    // A line that exactly fills the buffer still owns its CR LF; leaving it
    // would hand the next read a phantom empty line.
    if (LineEndAt(bytes, at)) at += 2;
    buffer[length] = '\0';
    return static_cast<int>(length);
}

bool DataFileAtEnd(int file) {
    const OpenFile* open = Find(file);
    return open == nullptr || open->position >= open->bytes.size();
}

void CloseDataFile(int file) {
    if (Find(file) != nullptr) files[static_cast<std::size_t>(file) - 1].reset();
}
