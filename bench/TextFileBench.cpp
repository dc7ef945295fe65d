/*
 * Times how fast the data-file reader and the Shift-JIS to UTF-8 conversion run. The file is
 * written once before the timed loop, and each iteration then opens it, reads it line by line
 * until the reader returns a negative value, and closes it.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "kit/DataFile.h"
#include "kit/Sjis.h"

namespace {

// A script-sized line: 20 double-byte characters.
std::string SjisLine() {
    std::string line;
    for (int i = 0; i < 20; ++i) line += "\x82\xa0";
    return line;
}

void BM_ReadDataLines(benchmark::State& state) {
    const auto path = std::filesystem::temp_directory_path() / "verdelune-bench-lines.txt";
    {
        // Each line ends in CRLF, as the game's data files do.
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < state.range(0); ++i) out << SjisLine() << "\r\n";
    }
    // At 256 bytes, the buffer is far larger than each 40-byte line.
    char buffer[256];
    for (auto _ : state) {
        const int file = OpenDataFile(path.string());
        while (ReadDataLine(file, buffer, sizeof buffer) >= 0) benchmark::DoNotOptimize(buffer);
        CloseDataFile(file);
    }
    // Items are lines, so 2000 lines over 3 iterations count 6000.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    std::filesystem::remove(path);
}
BENCHMARK(BM_ReadDataLines)->Arg(100)->Arg(2000);

void BM_SjisToUtf8Line(benchmark::State& state) {
    const std::string line = SjisLine();
    for (auto _ : state) benchmark::DoNotOptimize(SjisToUtf8(line));
}
BENCHMARK(BM_SjisToUtf8Line);

}  // namespace
