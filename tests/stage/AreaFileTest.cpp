/*
 * Checks the line parsers of area files: tile rows of thirty codes, four-field records and the
 * start point. Also checks the file paths built for areas, characters, objects and gates.
 */
#include "stage/AreaFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds a row of count fields, the given first field followed by "0" fields, joined by separator:
// Row("2", ",", 3) gives "2,0,0".
std::string Row(const std::string& first, const std::string& separator = ",", int count = 30) {
    std::string line = first;
    for (int k = 1; k < count; ++k) line += separator + "0";
    return line;
}

TEST(AreaFileTest, TileRowsReadLikeThirtyWidthThreeFields) {
    struct Case {
        std::string line;
        bool complete;
        int firstCode;
    };
    // Each code is read at most three characters wide and must be followed by a comma, though the
    // last code may end the line. Codes outside the sheet, such as 44, -2 and 999, read as 0. For
    // "1000", 100 is taken and the 0 after it fails as a separator.
    const std::vector<Case> cases{
        {Row("2"), true, 2},
        {Row("2") + ",", true, 2},            // a comma after the last code
        {Row("  7") + "\r", true, 7},         // blanks before a code
        {Row("043"), true, 43},
        {Row("44"), true, 0},                 // beyond the tile sheet: empty
        {Row("-2"), true, 0},
        {Row("999"), true, 0},
        {Row("1000"), false, 0},              // the fourth digit is not a comma
        {Row("2", ",", 29), false, 2},
        {Row("2", " ,"), false, 2},           // a blank before a comma does not match
        {Row("x"), false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        std::array<int, area_file::Columns> codes{};
        EXPECT_EQ(area_file::ParseTileRow(c.line, codes), c.complete) << c.line;
        // The codes are checked only for complete rows, since the cases do not fix what a failed
        // row leaves in them.
        if (c.complete) {
            EXPECT_EQ(codes[0], c.firstCode) << c.line;
        }
    }
}

TEST(AreaFileTest, RecordsMustParseCompletely) {
    struct Case {
        std::string line;
        bool complete;
    };
    // A sign, blanks before a number and text after the fourth field are accepted. An empty field,
    // a blank before a comma, too few fields or a value beyond int fail the record.
    const std::vector<Case> cases{
        {"1,-20,+30,4", true}, {" 1, 2, 3, 4", true}, {"1,2,3,4 trailing", true},
        {"1,2,3", false},      {"1,2,,4", false},     {"1 ,2,3,4", false},
        {"", false},           {"1,2,3,99999999999", false},
    };
    for (const Case& c : cases) {
        std::array<int, 4> fields{};
        EXPECT_EQ(area_file::ParseRecord(c.line, fields), c.complete) << c.line;
    }
    std::array<int, 4> fields{};
    ASSERT_TRUE(area_file::ParseRecord("1,-20,+30,4", fields));
    EXPECT_EQ(fields, (std::array<int, 4>{1, -20, 30, 4}));
}

TEST(AreaFileTest, StartPointAndPaths) {
    int x = 0;
    int y = 0;
    EXPECT_TRUE(area_file::ParseStart("120 -45", x, y));
    EXPECT_EQ(x, 120);
    EXPECT_EQ(y, -45);
    // Each index is written as one digit. For AreaPath and ObjectPath the first value names the
    // folder instead.
    EXPECT_EQ(area_file::AreaPath(1, 0, 2, 3), "data/stg/1/area023.dat");
    EXPECT_EQ(area_file::CharaPath(4, 0, 1), "data/chr/chara401.dat");
    EXPECT_EQ(area_file::ObjectPath(0, 2, 1, 0), "data/obj/0/object210.dat");
    EXPECT_EQ(area_file::GatePath(3, 9, 9), "data/arc/architecture399.dat");
}

}  // namespace
