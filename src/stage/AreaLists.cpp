/*
 * Builds the character and gate lists from their files through ReadRecords; each record goes to
 * the front, so the lists end up in reverse file order.
 */
#include "stage/AreaLists.h"

#include "stage/AreaFile.h"
#include "stage/Chain.h"

namespace area_lists {

std::unique_ptr<Chara> ReadCharas(const std::string& path) {
    std::unique_ptr<Chara> charas;
    area_file::ReadRecords<4>(path, [&](const auto& f) {
        auto chara = std::make_unique<Chara>(f[0], f[1], f[2]);
        if (f[3] == 1) chara->mirrored = 1;
        PushFront(charas, std::move(chara));
    });
    return charas;
}

std::forward_list<Architecture> ReadGates(const std::string& path, int progress) {
    std::forward_list<Architecture> gates;
    area_file::ReadRecords<6>(path, [&](const auto& f) {
        // Gates that need more progress than the save holds are dropped.
        if (f[0] <= progress) gates.emplace_front(f[1], f[2], f[3], f[4], f[5]);
    });
    return gates;
}

}  // namespace area_lists
