/*
 * Reads an area's secret records through ReadRecords, splitting them into shards and false walls
 * and numbering the shards in file order.
 */
#include "stage/SecretList.h"

#include "stage/AreaFile.h"
#include "stage/TileCode.h"
#include "state/Finds.h"

namespace secret_list {

List Read(int difficulty, int stage, int row, int column) {
    List list;
    int nextShard = 0;
    area_file::ReadRecords<4>(area_file::SecretPath(difficulty, stage, row, column), [&](const auto& f) {
        const int kind = f[0];
        // The number is taken before the bounds check, so shards in the first, second and third
        // parsed records get 0, 1 and 2 even when the second one is skipped.
        const int number = kind == ShardKind ? nextShard++ : -1;
        const bool inside = f[1] >= 0 && f[1] < area_file::Columns && f[2] >= 0 && f[2] < area_file::Rows &&
                            tile::IsValidCode(f[3]);
        if (!inside) return;
        if (kind == ShardKind && number < Finds::ShardsPerArea) {
            list.shards.push_back({number, f[1], f[2]});
        } else if (kind == FalseWallKind) {
            list.falseWalls.push_back({f[1], f[2], f[3]});
        }
    });
    return list;
}

}  // namespace secret_list
