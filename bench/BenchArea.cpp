/*
 * Writes a synthetic area to the data folders under the current directory: a 30 x 20 tile grid, 20
 * object lines, 6 gate lines and 4 character lines. Every file is built in memory first and
 * written whole through Write. Tiles and objects go once per difficulty given; gates and
 * characters go once.
 */
#include "BenchArea.h"

#include <filesystem>
#include <fstream>

namespace {

void Write(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream writes the bytes and closes when the statement ends.
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

void WriteCrowdedArea(const std::string& digits, std::initializer_list<int> difficulties) {
    std::string area = "900 1050\r\n";
    for (int row = 0; row < 20; ++row) {
        for (int column = 0; column < 30; ++column) {
            // The last two rows are a band of 2 above a band of 4; above them the code cycles by
            // diagonal, so row 0 reads 20,1,2,20,...
            const int code = row == 18 ? 2 : row > 18 ? 4 : (row + column) % 3 == 0 ? 20 : (row + column) % 3;
            area += std::to_string(code) + ",";
        }
        area += "\r\n";
    }
    std::string objects;
    for (int i = 0; i < 20; ++i) {
        // Line i is x = 90 i, y = 60 (i mod 6), then 7 i; for i = 7 that gives "630,60,49".
        objects += std::to_string(90 * i) + "," + std::to_string(60 * (i % 6)) + "," + std::to_string(7 * i) + "\r\n";
    }
    std::string gates;
    for (int i = 0; i < 6; ++i) gates += "0," + std::to_string(300 * i) + ",840,2,0,0\r\n";
    for (const int difficulty : difficulties) {
        Write("data/stg/" + std::to_string(difficulty) + "/area" + digits + ".dat", area);
        Write("data/obj/" + std::to_string(difficulty) + "/object" + digits + ".dat", objects);
    }
    Write("data/arc/architecture" + digits + ".dat", gates);
    Write("data/chr/chara" + digits + ".dat", "10,600,1080,0\r\n11,700,1080,1\r\n12,1100,1080,0\r\n13,1300,1080,1\r\n");
}
