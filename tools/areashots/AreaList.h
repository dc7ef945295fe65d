#pragma once

#include <string>
#include <vector>

// One area of the built world on one difficulty, as its file names it:
// data/stg/<difficulty>/area<stage><row><column>.dat.
struct AreaId {
    int difficulty = 0;
    int stage = 0;
    int row = 0;
    int column = 0;

    // "area012" for stage 0, row 1, column 2.
    std::string Name() const;
    // "easy" or "hard".
    std::string DifficultyName() const;
};

// Every area file of both difficulties under dataFolder, in name order
// (difficulty, stage, row, column); other files are passed over.
std::vector<AreaId> ListAreas(const std::string& dataFolder);
