/*
 * Stores Finds as a fixed-size binary file: a four-byte magic, a version byte, one byte of shard
 * bits per area, visited bits packed eight areas to a byte, met bits likewise, then a
 * little-endian CRC-32 of all before it. Encode and Decode walk areas in the same stage, row,
 * column order, so a slot means the same area on both sides. Read always leaves Finds decoded: a
 * missing, short, long or damaged file decodes as nothing found.
 */
#include "state/FindsFile.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "kit/FileStore.h"
#include "kit/LittleEndian.h"
#include "kit/Places.h"

namespace {

constexpr std::array<unsigned char, 4> Magic{'F', 'N', 'D', 'S'};
constexpr unsigned char Version = 1;

// 5 stages of 10 by 10 areas give 500 slots.
constexpr int AreasInWorld = Finds::Stages * Finds::AreaRows * Finds::AreaColumns;
constexpr std::size_t HeadSize = Magic.size() + 1;
constexpr std::size_t ShardsSize = AreasInWorld;  // one byte of shard bits per area
// 500 visited bits round up to 63 bytes, while 64 met bits fill 8 exactly.
constexpr std::size_t VisitedSize = (AreasInWorld + 7) / 8;
constexpr std::size_t MetSize = Finds::Charas / 8;
constexpr std::size_t BodySize = HeadSize + ShardsSize + VisitedSize + MetSize;
// 5 + 500 + 63 + 8 = 576 bytes of body, 580 with the checksum.
constexpr std::size_t FileSize = BodySize + 4;

static_assert(Finds::ShardsPerArea <= 8, "an area's shards fit one byte");

// CRC-32 (the polynomial of zip and PNG), bit by bit: the file is a few
// hundred bytes, written and read a handful of times.
std::uint32_t Checksum(const unsigned char* bytes, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= bytes[i];
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is XORed in only then, without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Calls visit(stage, row, column, slot) for every area, in the file's order.
template <typename Visit>
void ForEachArea(Visit&& visit) {
    int slot = 0;
    for (int stage = 0; stage < Finds::Stages; ++stage) {
        for (int row = 0; row < Finds::AreaRows; ++row) {
            for (int column = 0; column < Finds::AreaColumns; ++column) visit(stage, row, column, slot++);
        }
    }
}

// Bits run lowest first within each byte: index 10 is bit 2 of byte 1.
bool Bit(const unsigned char* bits, int index) { return ((bits[index / 8] >> (index % 8)) & 1) != 0; }

void SetBit(unsigned char* bits, int index) { bits[index / 8] |= static_cast<unsigned char>(1 << (index % 8)); }

}  // namespace

namespace finds_file {

std::vector<unsigned char> Encode(const Finds& finds) {
    std::vector<unsigned char> bytes(BodySize, 0);
    std::copy(Magic.begin(), Magic.end(), bytes.begin());
    bytes[Magic.size()] = Version;
    unsigned char* shards = bytes.data() + HeadSize;
    unsigned char* visited = shards + ShardsSize;
    unsigned char* met = visited + VisitedSize;
    ForEachArea([&](int stage, int row, int column, int slot) {
        for (int index = 0; index < Finds::ShardsPerArea; ++index) {
            if (finds.HasShard(stage, row, column, index)) SetBit(shards + slot, index);
        }
        if (finds.Visited(stage, row, column)) SetBit(visited, slot);
    });
    for (int chara = 0; chara < Finds::Charas; ++chara) {
        if (finds.Met(chara)) SetBit(met, chara);
    }
    // The checksum covers head and all three tables and is appended after them, making the vector
    // FileSize long.
    AppendLittleEndian(bytes, Checksum(bytes.data(), bytes.size()), 4);
    return bytes;
}

bool Decode(const std::vector<unsigned char>& bytes, Finds& finds) {
    // Cleared first, so a rejected file leaves nothing found rather than what was held before.
    finds.Clear();
    // Size, magic, version and checksum are all checked before any bit is applied.
    if (bytes.size() != FileSize || !std::equal(Magic.begin(), Magic.end(), bytes.begin()) ||
        bytes[Magic.size()] != Version ||
        ReadLittleEndian(bytes.data() + BodySize, 4) != Checksum(bytes.data(), BodySize)) {
        return false;
    }
    const unsigned char* shards = bytes.data() + HeadSize;
    const unsigned char* visited = shards + ShardsSize;
    const unsigned char* met = visited + VisitedSize;
    ForEachArea([&](int stage, int row, int column, int slot) {
        for (int index = 0; index < Finds::ShardsPerArea; ++index) {
            // Going through TakeShard, Visit and Meet keeps the tables' own range checks.
            if (Bit(shards + slot, index)) finds.TakeShard(stage, row, column, index);
        }
        if (Bit(visited, slot)) finds.Visit(stage, row, column);
    });
    for (int chara = 0; chara < Finds::Charas; ++chara) {
        if (Bit(met, chara)) finds.Meet(chara);
    }
    return true;
}

void Read() {
    // One byte more than a whole file, so a longer file is not taken for one.
    const FileHead file = ReadFileHead(SavePath(Finds::Path), FileSize + 1);
    // A file that was not read decodes as empty bytes, which fails the size check after clearing.
    Decode(file.status == FileHead::Status::Read ? file.bytes : std::vector<unsigned char>{},
           Finds::GetInstance());
}

void Write() {
    const std::vector<unsigned char> bytes = Encode(Finds::GetInstance());
    WriteWholeFile(SavePath(Finds::Path), bytes.data(), bytes.size());
}

}  // namespace finds_file
