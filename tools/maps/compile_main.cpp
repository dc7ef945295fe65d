// Compiles the map sources of content/world into the area, character, object
// and gate files of a data folder.
//   map_compiler --out <data folder> <source.map>...
#include <iostream>
#include <string>
#include <vector>

#include "MapSource.h"
#include "MapWriter.h"

int main(int argc, char** argv) {
    std::string out;
    std::vector<std::string> sources;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else {
            sources.push_back(arg);
        }
    }
    if (out.empty() || sources.empty()) {
        std::cerr << "usage: map_compiler --out <data folder> <source.map>...\n";
        return 2;
    }
    map_source::World world;
    std::vector<std::string> errors;
    for (const std::string& source : sources) map_source::ReadSource(source, world, errors);
    map_source::CheckWhole(world, errors);
    if (errors.empty()) map_writer::WriteWorld(world, out, errors);
    for (const std::string& error : errors) std::cerr << error << '\n';
    return errors.empty() ? 0 : 1;
}
