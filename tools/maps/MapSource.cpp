/*
 * Parses one designer's area file into a World and collects problems instead of stopping at them.
 * Reader reads one line at a time and sends each to a directive handler. An 'area' line must open
 * the file; grid lines then consume the next 20 lines themselves, and the objects and shards that
 * follow attach to the last grid read. After 'ending', characters go to the world's ending list.
 * The finished area is appended only when the file ends. CheckWhole runs afterwards over all the
 * files read.
 */
#include "MapSource.h"

#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>

#include "Legend.h"
#include "stage/TileCode.h"
#include "state/Finds.h"

namespace map_source {
namespace {

class Reader {
public:
    Reader(const std::string& path, World& world, std::vector<std::string>& errors)
        : path_(path), world_(world), errors_(errors), in_(path) {}

    void Run() {
        if (!in_) {
            errors_.push_back(path_ + ": cannot be read");
            return;
        }
        std::string line;
        while (Next(line)) Directive(line);
        // The area is appended only once reading ends, so a file that never reaches a valid 'area'
        // line adds nothing.
        if (area_) world_.areas.push_back(std::move(*area_));
    }

private:
    bool Next(std::string& line) {
        if (!std::getline(in_, line)) return false;
        ++lineNumber_;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return true;
    }

    void Error(const std::string& message) {
        errors_.push_back(path_ + ":" + std::to_string(lineNumber_) + ": " + message);
    }

    void Directive(const std::string& line) {
        std::istringstream words(line);
        std::string word;
        // Blank lines and lines whose first word starts with '#' are skipped. A successful read
        // guarantees that front() exists.
        if (!(words >> word) || word.front() == '#') return;
        if (word == "area") {
            Area(words);
        } else if (word == "ending") {
            ending_ = true;
        } else if (word == "easy" || word == "hard") {
            Grid(word == "easy" ? 0 : 1, words);
        } else if (word == "object") {
            Object(words);
        } else if (word == "shard") {
            Shard(words);
        } else if (word == "chara") {
            Chara(words);
        } else if (word == "gate") {
            Gate(words);
        } else {
            Error("unknown word '" + word + "'");
        }
    }

    // Reads the integers a directive needs; false (and an error) when any is missing.
    template <typename... Ints>
    bool Numbers(std::istringstream& words, Ints&... values) {
        // The && fold stops at the first failed read, so a single error covers any number of
        // missing values.
        if ((... && static_cast<bool>(words >> values))) return true;
        Error("a number is missing");
        return false;
    }

    bool InArea() {
        if (area_) return true;
        Error("'area' must come first");
        return false;
    }

    void Area(std::istringstream& words) {
        // Because area_ is set only here and only once, current_ keeps pointing into the same
        // layouts for the rest of the file.
        if (area_ || ending_) {
            Error("one area per file");
            return;
        }
        AreaSource area;
        area.file = path_;
        if (!Numbers(words, area.stage, area.row, area.column)) return;
        // Out-of-range numbers are reported, but the area is still kept, so the rest of the file
        // is still checked.
        for (int n : {area.stage, area.row, area.column}) {
            if (n < 0 || n > 9) Error("area numbers are single digits");
        }
        area_ = std::move(area);
    }

    void Grid(int difficulty, std::istringstream& words) {
        if (!InArea()) return;
        Layout& layout = area_->layouts[static_cast<std::size_t>(difficulty)];
        if (layout.present) Error("this layout is drawn twice");
        std::string rest;
        words >> rest;
        if (rest == "like") {
            std::string other;
            words >> other;
            // The hard layout copies the easy one, including its grid and shards. Its objects are
            // cleared so that the hard objects can follow, while shard lines are refused for it
            // below.
            if (difficulty != 1 || other != "easy" || !area_->layouts[0].present) {
                Error("only 'hard like easy', after the easy grid");
                return;
            }
            layout = area_->layouts[0];
            layout.likeEasy = true;
            layout.objects.clear();
            current_ = &layout;
            return;
        }
        // present is set before the rows are read, so a grid cut short still counts as drawn.
        layout.present = true;
        current_ = &layout;
        int starts = 0;
        // The grid's rows are taken straight from the file here, so they never pass through
        // Directive.
        for (int r = 0; r < Rows; ++r) {
            std::string row;
            if (!Next(row)) {
                Error("the grid has fewer than 20 rows");
                return;
            }
            if (static_cast<int>(row.size()) != Columns) Error("a grid row is 30 cells wide");
            // A short row is padded with empty cells and a long one is cut, which keeps the 30
            // codes in step with the text row.
            row.resize(Columns, '.');
            layout.rows[static_cast<std::size_t>(r)] = row;
            for (int k = 0; k < Columns; ++k) {
                const char symbol = row[static_cast<std::size_t>(k)];
                const auto code = legend::CodeOf(symbol);
                if (!code) Error(std::string("unknown cell '") + symbol + "'");
                // An unknown symbol is stored as code 0 after its error.
                layout.codes[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)] = code.value_or(0);
                if (symbol == legend::StartMarker) {
                    ++starts;
                    // The start is the centre of the marker's cell: '@' at column 3, row 5 gives
                    // (210, 330). With several markers, the last one wins.
                    layout.startX = Cell * k + Cell / 2;
                    layout.startY = Cell * r + Cell / 2;
                }
            }
        }
        if (starts != 1) Error("a grid has exactly one start '@'");
    }

    void Object(std::istringstream& words) {
        if (!InArea()) return;
        if (current_ == nullptr) {
            Error("objects follow the grid they belong to");
            return;
        }
        ObjectLine object;
        if (!Numbers(words, object.column, object.row, object.parameter)) return;
        // These two problems are reported, but the object is still kept.
        if (area_->stage == 0) Error("the village has no objects");
        if (object.parameter < 0) Error("object parameters are not negative");
        current_->objects.push_back(object);
    }

    void Shard(std::istringstream& words) {
        if (!InArea()) return;
        if (current_ == nullptr) {
            Error("shards follow the grid they belong to");
            return;
        }
        ShardLine shard;
        if (!Numbers(words, shard.column, shard.row)) return;
        // A shard line after 'hard like easy' is rejected before its position is checked.
        if (current_->likeEasy) {
            Error("'hard like easy' keeps the easy shards; draw the hard grid to place others");
            return;
        }
        if (shard.column < 0 || shard.column >= Columns || shard.row < 0 || shard.row >= Rows) {
            Error("a shard lies in the grid: column 0 to 29, row 0 to 19");
            return;
        }
        const int code = current_->codes[static_cast<std::size_t>(shard.row)][static_cast<std::size_t>(shard.column)];
        if (tile::IsSolid(tile::Kind(code))) {
            Error("a shard hangs in an open cell, not in a solid one");
            return;
        }
        for (const ShardLine& other : current_->shards) {
            if (other.column == shard.column && other.row == shard.row) {
                Error("two shards hang in one cell");
                return;
            }
        }
        // The count check comes after the duplicate check, so a full list still reports a repeated
        // cell as a duplicate.
        if (static_cast<int>(current_->shards.size()) == Finds::ShardsPerArea) {
            Error("an area holds at most " + std::to_string(Finds::ShardsPerArea) + " shards");
            return;
        }
        current_->shards.push_back(shard);
    }

    void Chara(std::istringstream& words) {
        if (!area_ && !ending_) {
            Error("'area' or 'ending' must come first");
            return;
        }
        CharaLine chara;
        if (!Numbers(words, chara.type, chara.column, chara.floorRow)) return;
        std::string flag;
        if (words >> flag) {
            if (flag != "mirrored") Error("after the position only 'mirrored' may follow");
            chara.mirrored = true;
        }
        (ending_ ? world_.endingCharas : area_->charas).push_back(chara);
    }

    void Gate(std::istringstream& words) {
        if (!InArea()) return;
        GateLine gate;
        std::string to;
        if (!Numbers(words, gate.need, gate.column, gate.row)) return;
        if (!(words >> to) || to != "to") {
            Error("a gate reads: gate NEED COLUMN ROW to STAGE ROW COLUMN");
            return;
        }
        if (!Numbers(words, gate.stage, gate.areaRow, gate.areaColumn)) return;
        area_->gates.push_back(gate);
    }

    std::string path_;
    World& world_;
    std::vector<std::string>& errors_;
    std::ifstream in_;
    int lineNumber_ = 0;
    std::optional<AreaSource> area_;
    // Points into area_'s layouts. It is null until the first grid, which is why objects and
    // shards check it.
    Layout* current_ = nullptr;
    bool ending_ = false;
};

}  // namespace

void ReadSource(const std::string& path, World& world, std::vector<std::string>& errors) {
    Reader(path, world, errors).Run();
}

void CheckWhole(const World& world, std::vector<std::string>& errors) {
    // Areas are keyed by their three numbers across all files, so two files drawing the same area
    // are caught here.
    std::set<std::tuple<int, int, int>> seen;
    for (const AreaSource& area : world.areas) {
        const std::string name = area.file + ": area " + std::to_string(area.stage) + " " +
                                 std::to_string(area.row) + " " + std::to_string(area.column);
        if (!seen.insert({area.stage, area.row, area.column}).second) errors.push_back(name + " is drawn twice");
        if (!area.layouts[0].present) errors.push_back(name + " has no easy grid");
        if (!area.layouts[1].present) errors.push_back(name + " has no hard grid");
    }
}

}  // namespace map_source
