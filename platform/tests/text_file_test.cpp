/*
 * Tests TextFile and the line helpers on a temporary drive C. They check CR LF on disk, both line
 * ends when reading, the text-line and fault checks, byte-exact Tell and Seek over fixed-stride
 * records, rewriting a record in place, appending, and whole-file replacement.
 */
#include "platform/text_file.h"

#include <gtest/gtest.h>

#include "testing/temp_environment.h"

namespace platform {
namespace {

class TextFileTest : public ::testing::Test {
protected:
    testing::TempEnvironment env_;
};

TEST_F(TextFileTest, WritesCrLfOnDisk) {
    TextFile file;
    ASSERT_TRUE(file.Open("C:\\out.txt", TextFile::Mode::Write));
    // Each '\n' becomes CR LF, and text without a final '\n' is left unterminated.
    EXPECT_TRUE(file.WriteString("one\ntwo\n"));
    EXPECT_TRUE(file.WriteLine("three"));
    EXPECT_TRUE(file.WriteString("no end"));
    file.Close();
    EXPECT_EQ(testing::TempEnvironment::readFile(env_.driveC() / "out.txt"), "one\r\ntwo\r\nthree\r\nno end");
}

TEST_F(TextFileTest, ReadsLinesWithEitherLineEnd) {
    // The lone "\r\n" after "lf\n" gives an empty line, and "last" is kept without a line end.
    env_.writeFile("drive_c/in.txt", "crlf\r\nlf\n\r\nlast");
    std::vector<std::string> lines;
    ASSERT_TRUE(ReadLines("C:\\IN.TXT", lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"crlf", "lf", "", "last"}));
    EXPECT_FALSE(ReadLines("C:\\missing.txt", lines));
}

TEST(TextLines, ControlCharactersButBlanksAreNoText) {
    // Tab, CR and high bytes count as text; NUL, ESC, DEL and form feed do not.
    const std::pair<std::string, bool> cases[] = {
        {"", true},       {"\tGOSUB = 1", true}, {"C\xf4te", true},  {std::string("a\0b", 3), false},
        {"a\rb\r", true}, {"\x1b[0m", false},    {"del\x7f", false}, {"\x0c", false}};
    for (const auto& [line, text] : cases) EXPECT_EQ(IsTextLine(line), text) << line;
}

// The first faulty line is named with its reason, and the rest are counted.
TEST(TextLines, FaultsAreCountedFromTheFirst) {
    const auto shortLine = [](std::string_view line) { return line.size() < 3 ? "is short" : nullptr; };
    const LineFault none = FindLineFault({"long", "longer"}, shortLine);
    EXPECT_EQ(none.line, 0u);
    EXPECT_EQ(none.count, 0u);
    const LineFault one = FindLineFault({"long", "ab", "longer"}, shortLine);
    EXPECT_EQ(LineFaultText(one), "line 2 is short");
    const LineFault three = FindLineFault({"long", "", "x", "longest", "ab"}, shortLine);
    EXPECT_EQ(three.line, 2u);
    EXPECT_EQ(LineFaultText(three), "line 2 is short (3 faulty lines in all)");
}

// The databases seek to record n at n times the record's stride on disk.
class FixedStrideTest : public TextFileTest, public ::testing::WithParamInterface<int> {};

TEST_P(FixedStrideTest, TellAndSeekCountBytesOfCrLfRecords) {
    const int stride = GetParam();
    // Two bytes are left for CR LF, so each WriteLine writes exactly stride bytes; with stride 94
    // that is 92 letters plus "\r\n".
    const int lineLength = stride - 2;
    TextFile file;
    ASSERT_TRUE(file.Open("C:\\records.nav", TextFile::Mode::Write));
    for (int record = 0; record < 5; ++record) {
        EXPECT_EQ(file.Tell(), record * stride);
        file.WriteLine(std::string(static_cast<size_t>(lineLength), static_cast<char>('a' + record)));
    }
    // Length is taken while the file is still open, so it depends on Length flushing first.
    EXPECT_EQ(file.Length(), 5 * stride);
    file.Close();

    ASSERT_TRUE(file.Open("C:\\records.nav", TextFile::Mode::Read));
    for (int record : {3, 0, 4}) {
        ASSERT_TRUE(file.Seek(record * stride));
        std::string line;
        ASSERT_TRUE(file.ReadString(line));
        EXPECT_EQ(line, std::string(static_cast<size_t>(lineLength), static_cast<char>('a' + record)));
        // After reading record 3, ReadString has consumed its CR LF, so Tell is 4 times the
        // stride.
        EXPECT_EQ(file.Tell(), (record + 1) * stride);
    }
}

// Strides of three different record lengths.
INSTANTIATE_TEST_SUITE_P(DatabaseStrides, FixedStrideTest, ::testing::Values(337, 172, 94));

TEST_F(TextFileTest, ReadWriteRewritesARecordInPlace) {
    env_.writeFile("drive_c/db.nav", "aaaa\r\nbbbb\r\ncccc\r\n");
    TextFile file;
    ASSERT_TRUE(file.Open("C:\\db.nav", TextFile::Mode::ReadWrite));
    // Offset 6 is the start of the second record: four letters plus CR LF.
    ASSERT_TRUE(file.Seek(6));
    file.WriteLine("BBBB");
    file.Close();
    EXPECT_EQ(testing::TempEnvironment::readFile(env_.driveC() / "db.nav"), "aaaa\r\nBBBB\r\ncccc\r\n");
    // ReadWrite does not create a missing file.
    EXPECT_FALSE(file.Open("C:\\none.nav", TextFile::Mode::ReadWrite));
}

TEST_F(TextFileTest, AppendAddsAtTheEnd) {
    env_.writeFile("drive_c/Land.nav", "first\r\n");
    TextFile file;
    ASSERT_TRUE(file.Open("C:\\Land.nav", TextFile::Mode::Append));
    file.WriteLine("second");
    file.Close();
    EXPECT_EQ(testing::TempEnvironment::readFile(env_.driveC() / "Land.nav"), "first\r\nsecond\r\n");
}

TEST_F(TextFileTest, WriteLinesReplacesTheWholeFileWithCrLf) {
    env_.writeFile("drive_c/Country.nav", "old content that is longer\r\n");
    ASSERT_TRUE(WriteLines("C:\\country.nav", {"2", "France\t1", "Spain\t0"}));
    EXPECT_EQ(testing::TempEnvironment::readFile(env_.driveC() / "Country.nav"), "2\r\nFrance\t1\r\nSpain\t0\r\n");
    // Only Country.nav may remain in the folder, so no temporary file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(env_.driveC()), {}), 1);  // no temp left
    // A missing folder makes the write fail.
    EXPECT_FALSE(WriteLines("C:\\NoFolder\\x.nav", {"1"}));
}

}  // namespace
}  // namespace platform
