#include "state/Save.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "kit/Kit.h"
#include "kit/LittleEndian.h"
#include "kit/Places.h"
#include "state/Finds.h"
#include "state/FindsFile.h"
#include "text/Texts.h"

namespace {

// Fixed for good: changing any of these makes every save already written
// unreadable.
constexpr std::uint32_t ProgressMask = 0xA7;
constexpr std::uint32_t StageMask = 0x3C;
constexpr std::uint32_t AreaRowMask = 0x5E;
constexpr std::uint32_t AreaColumnMask = 0xC1;
constexpr std::uint32_t BlessingMask = 0x9E3779B9;
// Its low bit is 0 and it makes the hash one-to-one on the low 16 bits of
// its input, so a change confined to either half always shows.
constexpr std::uint32_t HashFeedback = 0x8E4C1D72;
constexpr std::uint32_t HashFinal = 0x5A3C;
constexpr int PackStep = 8;
constexpr std::uint32_t CounterInversion = 0x6C93;
constexpr std::uint32_t FieldConstant = 0x4B;

constexpr std::size_t FileSize = 16;
constexpr std::size_t CounterOffset = 4;
constexpr std::size_t WordsOffset = 8;
constexpr std::size_t WordCount = 4;

// The saved fields as they come back from the file: one byte each, and the
// counter in full.
struct Stored {
    std::uint32_t progress = 0;
    std::uint32_t stage = 0;
    std::uint32_t areaRow = 0;
    std::uint32_t areaColumn = 0;
    std::uint32_t blessingCount = 0;
};

using CheckWords = std::array<std::uint16_t, WordCount>;

std::uint16_t Hash(std::uint32_t value) {
    for (int step = 0; step < 16; ++step) {
        if ((value & 1u) != 0) value ^= HashFeedback;
        value >>= 1;
    }
    return static_cast<std::uint16_t>((value ^ HashFinal) & 0xFFFFu);
}

std::uint32_t Pack(std::initializer_list<std::uint32_t> parts) {
    std::uint32_t sum = 0;
    for (const std::uint32_t part : parts) sum = (sum << PackStep) + part;
    return sum;
}

// Every second bit of the counter from `first` on, gathered into 16 bits.
std::uint32_t CounterHalf(std::uint32_t counter, int first) {
    std::uint32_t half = 0;
    for (int bit = 0; bit < 16; ++bit) half |= ((counter >> (first + 2 * bit)) & 1u) << bit;
    return half ^ CounterInversion;
}

CheckWords ComputeCheckWords(const Stored& s) {
    return {Hash(Pack({s.progress, s.stage, s.areaRow, s.areaColumn})),
            Hash(s.blessingCount),
            Hash(Pack({CounterHalf(s.blessingCount, 0), s.progress ^ FieldConstant,
                       s.areaRow ^ FieldConstant})),
            Hash(Pack({CounterHalf(s.blessingCount, 1), s.stage ^ FieldConstant,
                       s.areaColumn ^ FieldConstant}))};
}

std::uint32_t LowByte(std::int32_t value) { return static_cast<std::uint32_t>(value) & 0xFFu; }

void ShowError(TextId text) {
    kit().ShowMessage(Text(text), Text(TextId::ErrorCaption), MessageKind::Error);
}

}  // namespace

bool Save::Exists() { return ReadFileHead(SavePath(Path), 0).status != FileHead::Status::Missing; }

bool Save::Load(int mode) {
    if (mode == 0) {
        if (Exists()) {
            // Opens on No: this answer destroys the player's save.
            const MessageAnswer answer =
                kit().ShowMessage(Text(TextId::OverwriteSaveQuestion), Text(TextId::ConfirmCaption),
                                  MessageKind::YesNo, MessageAnswer::No);
            if (answer != MessageAnswer::Yes) return false;
        }
        progress = 0;
        MoveToNewGameArea();
        blessingCount = 0;
        // The file follows at the new game's first save, so backing out
        // before it leaves the old game's finds to Continue.
        Finds::GetInstance().Clear();
        return true;
    }
    if (mode != 1) return false;

    const FileHead file = ReadFileHead(SavePath(Path), FileSize);
    if (file.status == FileHead::Status::Missing) {
        ShowError(TextId::NoSaveData);
        return false;
    }
    if (file.status == FileHead::Status::Unreadable) {
        ShowError(TextId::SaveReadError);
        return false;
    }
    if (file.bytes.size() < FileSize) {
        ShowError(TextId::SaveDataInvalid);
        return false;
    }
    const unsigned char* bytes = file.bytes.data();
    const Stored read{bytes[0] ^ ProgressMask, bytes[1] ^ StageMask, bytes[2] ^ AreaRowMask,
                      bytes[3] ^ AreaColumnMask,
                      ReadLittleEndian(bytes + CounterOffset, 4) ^ BlessingMask};
    const CheckWords expected = ComputeCheckWords(read);
    for (std::size_t i = 0; i < WordCount; ++i) {
        if (ReadLittleEndian(bytes + WordsOffset + 2 * i, 2) != expected[i]) {
            ShowError(TextId::SaveDataInvalid);
            return false;
        }
    }
    // The fields change only when the whole file was accepted.
    progress = static_cast<std::int32_t>(read.progress);
    stage = static_cast<std::int32_t>(read.stage);
    areaRow = static_cast<std::int32_t>(read.areaRow);
    areaColumn = static_cast<std::int32_t>(read.areaColumn);
    blessingCount = static_cast<std::int32_t>(read.blessingCount);
    finds_file::Read();
    return true;
}

void Save::Write() {
    // The check words cover the bytes as they will read back, so a field
    // outside 0..255 comes back as its low byte rather than spoiling the file.
    const Stored out{LowByte(progress), LowByte(stage), LowByte(areaRow), LowByte(areaColumn),
                     static_cast<std::uint32_t>(blessingCount)};
    std::vector<unsigned char> bytes{
        static_cast<unsigned char>(out.progress ^ ProgressMask),
        static_cast<unsigned char>(out.stage ^ StageMask),
        static_cast<unsigned char>(out.areaRow ^ AreaRowMask),
        static_cast<unsigned char>(out.areaColumn ^ AreaColumnMask)};
    AppendLittleEndian(bytes, out.blessingCount ^ BlessingMask, 4);
    for (const std::uint16_t word : ComputeCheckWords(out)) AppendLittleEndian(bytes, word, 2);
    if (!WriteWholeFile(SavePath(Path), bytes.data(), bytes.size())) {
        ShowError(TextId::SaveWriteFailed);
    }
    finds_file::Write();
}

void Save::MoveToNewGameArea() {
    stage = 0;
    areaRow = 0;
    areaColumn = 2;
}

LocalTime Save::ReadSaveTime() { return FileModifiedTime(SavePath(Path)).value_or(LocalTime{}); }

void Save::Reset() {
    progress = 0;
    stage = 0;
    areaRow = 0;
    areaColumn = 0;
    blessingCount = 0;
    difficulty = 1;
}
