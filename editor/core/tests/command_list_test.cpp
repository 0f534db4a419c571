#include "quillet/command_list.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/message_box.h"
#include "testing/temp_environment.h"

namespace quillet {
namespace {

// The trailing backslash matters: Load joins the file name straight onto this base.
constexpr const char* kBase = "C:\\Quillet\\";

class CommandListTest : public ::testing::Test {
protected:
    // The same file that Load reaches through kBase, which lets the tests read the bytes the list
    // wrote.
    std::filesystem::path FilePath() const { return env_.driveC() / "Quillet" / kCommandFileName; }
    std::string FileBytes() const { return platform::testing::TempEnvironment::readFile(FilePath()); }
    // Writes to the file that FilePath names, addressed from the environment's root, before the
    // list loads it.
    void WriteFile(const std::string& bytes) const { env_.writeFile("drive_c/Quillet/CmdFile.cmd", bytes); }

    platform::testing::TempEnvironment env_;
    CommandList list_;
};

TEST_F(CommandListTest, AMissingFileIsCreatedEmpty) {
    ASSERT_TRUE(list_.Load(kBase));
    EXPECT_TRUE(list_.Entries().empty());
    ASSERT_TRUE(std::filesystem::exists(FilePath()));
    EXPECT_EQ(FileBytes(), "");
}

TEST_F(CommandListTest, AFolderThatCannotBeMadeIsReported) {
    // A plain file stands where the Blocked folder would go, so the folder search finds nothing
    // and creating the folder fails.
    env_.writeFile("drive_c/Blocked", "a file where the folder should be");
    platform::MessageBoxRecorder boxes;
    EXPECT_FALSE(list_.Load("C:\\Blocked\\"));
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{kCommandFolderErrorMessage});
    EXPECT_TRUE(list_.Entries().empty());
}

TEST_F(CommandListTest, AddedNamesAreStoredRightAlignedInUpperCaseOnce) {
    ASSERT_TRUE(list_.Load(kBase));
    EXPECT_EQ(list_.AddCommand("GOSUB"), AddCommandResult::Added);
    // 25 spaces plus the 5 letters fill the field, and the line is written with CRLF.
    EXPECT_EQ(FileBytes(), std::string(25, ' ') + "GOSUB\r\n");
    EXPECT_EQ(list_.AddCommand("gosub"), AddCommandResult::Exists);
    EXPECT_EQ(list_.AddCommand(""), AddCommandResult::Failed);
    EXPECT_EQ(list_.AddCommand("settimer"), AddCommandResult::Added);
    EXPECT_EQ(list_.Entries(), (std::vector<std::string>{CommandField("GOSUB"), CommandField("SETTIMER")}));
    EXPECT_EQ(list_.LookupCommand("SetTimer"), CommandField("SETTIMER"));
    EXPECT_TRUE(list_.IsUpperCaseCommand("GOSUB"));
    // names_ holds upper-case names only, so a lower-case word is not a command to this quick
    // test.
    EXPECT_FALSE(list_.IsUpperCaseCommand("gosub"));
}

TEST_F(CommandListTest, EntriesReadWithTheirTypesFromCrLfOrLf) {
    // The third line, "SHORT", is shorter than the field. It is still loaded as an entry but can
    // never be found by name.
    WriteFile(CommandField("TRIGGER") + "TRIGGER\r\n" + CommandField("IF") + "\n" + "SHORT\n");
    ASSERT_TRUE(list_.Load(kBase));
    ASSERT_EQ(list_.Entries().size(), 3u);
    EXPECT_EQ(EntryName(list_.GetCommand(0)), CommandField("TRIGGER"));
    EXPECT_EQ(EntryType(list_.GetCommand(0)), "TRIGGER");
    EXPECT_EQ(EntryType(list_.GetCommand(1)), "");
    // Index 3 is one past the three entries, so the result is empty text.
    EXPECT_EQ(list_.GetCommand(3), "");
    EXPECT_EQ(list_.FindCommand("IF"), 1);
    // A name outside its field is never found.
    EXPECT_EQ(list_.FindCommand("SHORT"), -1);
    EXPECT_FALSE(list_.IsUpperCaseCommand("SHORT"));
}

// Lines that the editor writes are entries; others are named by the first and counted.
TEST(CommandFileFault, NamesTheFirstLineThatIsNoEntry) {
    // Each case pairs lines with the expected fault, given as line, message and count; an empty
    // fault means no line is wrong.
    constexpr const char* kNoName = "is no command name right-aligned in 30 characters";
    const std::string longName = "A_NAME_OF_MORE_THAN_THIRTY_CHARACTERS";
    const std::pair<std::vector<std::string>, platform::LineFault> cases[] = {
        {{CommandField("GOSUB"), CommandField("IF") + "TRIGGER", CommandField("SET TIMER"), longName, "", "   "}, {}},
        {{CommandField("GOSUB"), "SHORT"}, {2, kNoName, 1}},
        {{std::string(30, ' ') + "TYPE ONLY"}, {1, kNoName, 1}},
        {{CommandField("A"), CommandField("B\x01"), std::string("\x9b\0\xff", 3), "X"}, {2, platform::kNotTextLine, 3}},
    };
    for (const auto& [lines, fault] : cases)
        EXPECT_EQ(FindCommandFileFault(lines), fault) << platform::LineFaultText(fault);
}

TEST_F(CommandListTest, AFaultIsKeptFromTheFileAsLoaded) {
    // The faulty second line is still kept as an entry; only the fault records it.
    WriteFile(CommandField("GOSUB") + "\r\n\x07\x13garbage\r\n");
    ASSERT_TRUE(list_.Load(kBase));
    EXPECT_EQ(list_.Fault().line, 2u);
    EXPECT_EQ(list_.Entries().size(), 2u);
    // Loading a sound file again clears the fault left by the earlier load.
    WriteFile(CommandField("GOSUB") + "\r\n");
    ASSERT_TRUE(list_.Load(kBase));
    EXPECT_EQ(list_.Fault().count, 0u);
}

TEST_F(CommandListTest, DeletingKeepsTheOtherEntriesInOrder) {
    WriteFile(CommandField("A") + "\r\n" + CommandField("B") + "\r\n" + CommandField("C") + "\r\n" + CommandField("D") +
              "\r\n" + CommandField("E") + "\r\n");
    ASSERT_TRUE(list_.Load(kBase));
    // A whole field is found as well as the bare name, since CommandField returns a 30-character
    // field unchanged.
    EXPECT_EQ(list_.DeleteCommand(CommandField("C")), DeleteCommandResult::Deleted);
    EXPECT_EQ(FileBytes(), CommandField("A") + "\r\n" + CommandField("B") + "\r\n" + CommandField("D") + "\r\n" +
                               CommandField("E") + "\r\n");
    // "C" is gone after the delete, so a second delete finds nothing.
    EXPECT_EQ(list_.DeleteCommand("C"), DeleteCommandResult::Failed);
    EXPECT_EQ(list_.DeleteCommand(""), DeleteCommandResult::Failed);
}

TEST_F(CommandListTest, AChangeThatCannotBeWrittenChangesNothing) {
    WriteFile(CommandField("A") + "\r\n" + CommandField("B") + "\r\n");
    ASSERT_TRUE(list_.Load(kBase));
    const std::string before = FileBytes();
    // With the file made read-only, the test expects both changes to fail and the entries and
    // bytes to stay as they were.
    ASSERT_EQ(::chmod(FilePath().c_str(), 0444), 0);
    EXPECT_EQ(list_.DeleteCommand("A"), DeleteCommandResult::Failed);
    EXPECT_EQ(list_.AddCommand("C"), AddCommandResult::Failed);
    EXPECT_EQ(list_.Entries(), (std::vector<std::string>{CommandField("A"), CommandField("B")}));
    EXPECT_EQ(FileBytes(), before);
}

TEST_F(CommandListTest, AListOfDuplicatesRefusesADeleteThatWouldLeaveTheName) {
    // Both lines share the name field "A". Deleting the first would leave the second, so the
    // delete is refused.
    WriteFile(CommandField("A") + "\r\n" + CommandField("A") + "TWICE\r\n");
    ASSERT_TRUE(list_.Load(kBase));
    EXPECT_EQ(list_.DeleteCommand("A"), DeleteCommandResult::Failed);
    EXPECT_EQ(list_.Entries().size(), 2u);
}

}  // namespace
}  // namespace quillet
