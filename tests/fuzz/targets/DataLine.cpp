// The data-file layer's read-line rule over any bytes and any buffer size.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "kit/DataFile.h"

namespace {

constexpr std::size_t MaxInput = 16384;
constexpr const char* Path = "input.dat";

// The file's bytes with every CR LF taken out: what the lines hold together.
std::string WithoutLineEnds(std::string_view bytes) {
    std::string kept;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            ++i;
        } else {
            kept.push_back(bytes[i]);
        }
    }
    return kept;
}

void ReadWhole(std::string_view bytes, int size) {
    const int file = OpenDataFile(Path);
    Check(file > 0, "an existing file opens");
    std::vector<char> buffer(static_cast<std::size_t>(size));
    std::string joined;
    std::size_t reads = 0;
    while (!DataFileAtEnd(file)) {
        const int length = ReadDataLine(file, buffer.data(), size);
        Check(length >= 0 && length < size, "a line fits its buffer");
        Check(buffer[static_cast<std::size_t>(length)] == '\0', "a line is NUL-terminated");
        Check(++reads <= bytes.size(), "every read moves on");
        joined.append(buffer.data(), static_cast<std::size_t>(length));
    }
    Check(ReadDataLine(file, buffer.data(), size) == -1, "nothing is left at the end");
    // Only a one-byte buffer, with no room for any character, drops bytes.
    if (size > 1) Check(joined == WithoutLineEnds(bytes), "no byte is lost or added");
    CloseDataFile(file);
    Check(ReadDataLine(file, buffer.data(), size) == -1, "a closed handle reads nothing");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    EnterScratchFolder();
    return 0;
}

// The first byte picks one more buffer size beside the game's own 50 and 200.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > MaxInput) return 0;
    const std::string_view bytes = AsBytes(data + 1, size - 1);
    WriteInput(Path, bytes);
    for (const int buffer : {50, 200, data[0] % 64 + 1}) ReadWhole(bytes, buffer);
    return 0;
}
