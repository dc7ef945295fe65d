#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The built data/ tree laid out as ./data out of links to its files, so a
// test can damage one file at a time and put it back cheaply.
class DataMirror {
public:
    enum class Damage { Missing, Empty, Truncated, Flipped };
    static constexpr Damage AllDamages[] = {Damage::Missing, Damage::Empty, Damage::Truncated,
                                            Damage::Flipped};

    // real: the data/ folder the build made.
    explicit DataMirror(std::filesystem::path real);

    // Paths of the files under data/<folder> as the game names them
    // ("data/cnv/cnv0_0.dat"), sorted.
    std::vector<std::string> Files(const std::string& folder) const;

    void Apply(const std::string& file, Damage damage);
    // Puts a copy of the real file in place of its link, so that opening it
    // touches nothing outside the mirror.
    void Detach(const std::string& file);
    void Restore(const std::string& file);

private:
    std::filesystem::path real_;
};

// Paths of the files under real/<folder> as the game names them
// ("data/cnv/cnv0_0.dat"), sorted; none when there is no such folder.
std::vector<std::string> DataFiles(const std::filesystem::path& real, const std::string& folder);

const char* DamageName(DataMirror::Damage damage);

// The file's bytes after the damage (Missing gives none, like Empty).
std::string Damaged(const std::string& bytes, DataMirror::Damage damage);
