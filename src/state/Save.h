#pragma once

#include <cstdint>

#include "kit/FileStore.h"
#include "state/Singleton.h"

// The one save slot: the running game's progress and the file savedata.dat.
class Save : public Singleton<Save> {
public:
    static constexpr const char* Path = "savedata.dat";

    std::int32_t progress = 0;
    std::int32_t stage = 0;
    std::int32_t areaRow = 0;
    std::int32_t areaColumn = 0;
    std::int32_t blessingCount = 0;
    std::int32_t difficulty = 1;  // 0 EASY, 1 HARD; never stored in the file

    // Whether the file is there, readable or not: a save the player cannot
    // read is still his, and no new game replaces it unasked.
    static bool Exists();
    // Mode 0 prepares a new game (with nothing found), mode 1 continues
    // from the file and the finds kept beside it.
    bool Load(int mode);
    // Writes the save, then the finds beside it.
    void Write();
    // All zero when the file cannot be opened.
    LocalTime ReadSaveTime();
    // Puts the player where a new game begins; progress and counter stay.
    void MoveToNewGameArea();

    // Back to the values on creation (tests and the fuzzer).
    void Reset();

private:
    friend class Singleton<Save>;
    Save() = default;
};
