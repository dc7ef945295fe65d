#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Helpers shared by the fuzz targets. Each target works in a scratch folder of
// its own, entered once and removed at exit, since the game reads and writes
// its files relative to the working folder.

// Makes the scratch folder the working folder (call from LLVMFuzzerInitialize:
// corpus paths handed to the target must therefore be absolute).
void EnterScratchFolder();

// Links the built pictures and sounds in as data/img and data/se, when the
// run names the built data/ (VERDELUNE_DATA_DIR); without them the game draws
// and plays nothing, which is worth fuzzing too but covers less.
void LinkRealArt();

// Empties the working folder but for the links to the real art, so no file
// outlives the input that wrote it.
void ClearScratchFolder();

// Writes bytes to a path relative to the working folder, making folders.
void WriteInput(const std::string& path, std::string_view bytes);
std::string ReadBack(const std::string& path);

inline std::string_view AsBytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A property the input broke: report it and abort, so the fuzzer keeps the input.
[[noreturn]] void Broken(const char* what);
inline void Check(bool holds, const char* what) {
    if (!holds) Broken(what);
}
