/*
 * Checks the line reader for data files opened by handle. OpenDataFile returns a positive handle,
 * or 0 on failure. ReadDataLine fills a NUL-terminated buffer and returns the line length, or -1
 * once nothing is left. Lines end only at CR LF. A line longer than the buffer minus its
 * terminator continues on the next read. A double-byte character's lead byte is not left at the
 * end of a read without its trail byte.
 */
#include "kit/DataFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/GameTest.h"

namespace {

class DataFileTest : public GameTest {
protected:
    // Every line of a file read with the given buffer size.
    std::vector<std::string> ReadLines(const std::string& path, int size) {
        // The buffer size includes the terminator. For example, a size of 4 holds three bytes per
        // read.
        const int file = OpenDataFile(path);
        EXPECT_NE(file, 0);
        std::vector<std::string> lines;
        std::vector<char> buffer(static_cast<std::size_t>(size));
        // Reading stops at the first negative return, and the reader must then report that it is
        // at the end.
        for (int length; (length = ReadDataLine(file, buffer.data(), size)) >= 0;) {
            // The terminator must sit right after the returned length, even when the line itself
            // holds NUL bytes.
            EXPECT_EQ(buffer[static_cast<std::size_t>(length)], '\0');
            lines.emplace_back(buffer.data(), static_cast<std::size_t>(length));
        }
        EXPECT_TRUE(DataFileAtEnd(file));
        CloseDataFile(file);
        return lines;
    }
};

struct LineCase {
    const char* name;
    std::string bytes;
    int size;
    std::vector<std::string> lines;
};

TEST_F(DataFileTest, SplitsBytesIntoLines) {
    using namespace std::string_literals;
    // Each case writes its bytes, reads them with its buffer size and compares the lines. For
    // example, "abcdefg" read with size 4 gives "abc", "def", "g".
    const std::vector<LineCase> cases{
        {"CR LF ends a line and is dropped", "ab\r\ncd\r\n", 16, {"ab", "cd"}},
        {"lone LF is an ordinary byte", "ab\ncd\r\n", 16, {"ab\ncd"}},
        {"lone CR is an ordinary byte", "ab\rcd\r\n", 16, {"ab\rcd"}},
        {"CR at end of file stays", "ab\r", 16, {"ab\r"}},
        {"last line without CR LF", "ab\r\ncd", 16, {"ab", "cd"}},
        {"empty file has no line", "", 16, {}},
        {"empty lines", "\r\n\r\nx\r\n", 16, {"", "", "x"}},
        {"line exactly filling the buffer", "abc\r\nd\r\n", 4, {"abc", "d"}},
        {"longer line continues on the next read", "abcdefg\r\n", 4, {"abc", "def", "g"}},
        {"double-byte character not split at the limit", "ab\x82\xa0" "c\r\n", 4,
         {"ab", "\x82\xa0" "c"}},
        {"trail byte that looks like a lead byte", "\x82\x81\x82\x81", 3,
         {"\x82\x81", "\x82\x81"}},
        {"double-byte character whose trail byte is LF", "\x82\n\r\n", 16, {"\x82\n"}},
        {"lead byte before CR LF stays alone", "a\x82\r\nb", 16, {"a\x82", "b"}},
        {"lead byte cut off by the end of file", "a\x82", 16, {"a\x82"}},
        {"NUL bytes are kept", "a\0b\r\n"s, 16, {"a\0b"s}},
        {"buffer of 1 drops bytes but moves on", "ab\r\nc", 1, {"", "", ""}},
        {"buffer of 2 splits a double-byte character", "\x82\xa0x\r\n", 2,
         {"\x82", "\xa0", "x"}},
    };
    // Every case rewrites the same file, so no case depends on an earlier one.
    for (const LineCase& c : cases) {
        WriteFile("case.txt", c.bytes);
        EXPECT_EQ(ReadLines("case.txt", c.size), c.lines) << c.name;
    }
}

TEST_F(DataFileTest, MissingFileOrFolderDoesNotOpen) {
    std::filesystem::create_directory("folder");
    // A missing file and a directory both give handle 0.
    EXPECT_EQ(OpenDataFile("missing.txt"), 0);
    EXPECT_EQ(OpenDataFile("folder"), 0);
}

// Handles 0, -1 and 99 are not open. Reading one returns -1 and empties the buffer, it counts as
// at the end, and closing it does nothing.
TEST_F(DataFileTest, InvalidHandlesAreHarmless) {
    char buffer[8] = "x";
    for (const int handle : {0, -1, 99}) {
        EXPECT_EQ(ReadDataLine(handle, buffer, sizeof buffer), -1);
        EXPECT_STREQ(buffer, "");
        EXPECT_TRUE(DataFileAtEnd(handle));
        CloseDataFile(handle);
    }
    WriteFile("a.txt", "a\r\n");
    const int file = OpenDataFile("a.txt");
    CloseDataFile(file);
    // Once closed, a handle reads like an invalid one, and closing it a second time is harmless.
    EXPECT_EQ(ReadDataLine(file, buffer, sizeof buffer), -1);
    CloseDataFile(file);
}

// Each handle keeps its own read position.
TEST_F(DataFileTest, OpenFilesReadIndependentlyAndClosedHandlesAreReused) {
    WriteFile("a.txt", "a1\r\na2\r\n");
    WriteFile("b.txt", "b1\r\n");
    const int a = OpenDataFile("a.txt");
    const int b = OpenDataFile("b.txt");
    ASSERT_GT(a, 0);
    ASSERT_GT(b, 0);
    ASSERT_NE(a, b);
    char buffer[8];
    ReadDataLine(a, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "a1");
    ReadDataLine(b, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "b1");
    EXPECT_TRUE(DataFileAtEnd(b));
    EXPECT_FALSE(DataFileAtEnd(a));
    ReadDataLine(a, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "a2");
    CloseDataFile(a);
    CloseDataFile(b);
    // After both files are closed, the next open gets a's number back.
    EXPECT_EQ(OpenDataFile("b.txt"), a);
    CloseDataFile(a);
}

}  // namespace
