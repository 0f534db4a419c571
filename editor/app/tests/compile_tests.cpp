// Compile against the stand-in compiler (found beside the test binary) and stepping
// through its errors with F4 and the previous-error command.
#include <QListWidget>
#include <filesystem>

#include "build_bar.h"
#include "command_ids.h"
#include "editor_fixture.h"
#include "platform/process.h"
#include "platform/text.h"
#include "quillet/adventure_build.h"

namespace quillet::testing {
namespace {

// The IF is closed by ENDIF and the one GOSUB names the label sub, which exists, so the first test
// expects a listing with 0 errors and an .adv file written.
constexpr const char* kGoodSource = "start:\r\n\tIF X > 2\r\n\t\tGOSUB sub\r\n\tENDIF\r\nsub:\r\n\tRETURN\r\n";
constexpr const char* kBadSource = "start:\r\n\tIF X > 2\r\n\tGOSUB nowhere\r\n";

class CompileTest : public EditorTest {
protected:
    CBuildBar& Bar() const { return app_.MainFrame()->BuildBar(); }
    // The lines the build bar keeps as text. The first test also checks that its list widget shows
    // as many rows.
    std::vector<std::string> Listed() const { return Bar().Lines(); }
    // The error commands select the whole error line in the document's edit control. An empty
    // string means nothing is selected. The leading tab stays in the text.
    std::string SelectedLineOf(const CQuilletDoc& document) const {
        return EditOf(document).textCursor().selectedText().toStdString();
    }
};

TEST_F(CompileTest, ASoundSourceIsListedAndItsAdventureCreated) {
    Open(WriteSource("My Adv/Flight.txt", kGoodSource));
    ASSERT_TRUE(Run(kCmdCompileMenu));
    EXPECT_TRUE(Bar().isVisibleTo(app_.MainFrame()));
    // The four lines are: two lines before the result, the error count at index 2, and the created
    // adventure at index 3.
    ASSERT_EQ(Listed().size(), 4u);
    EXPECT_EQ(Listed()[2], "Flight.txt - 0 - Error(s)");
    EXPECT_EQ(Listed()[3], "Flight.txt (adv) - Created");
    EXPECT_EQ(Bar().List().count(), 4);
    // The adventure is written beside the source, with the same base name and the extension adv.
    EXPECT_TRUE(ReadHost("My Adv/Flight.adv").starts_with("ADVENTURE"));
    EXPECT_TRUE(boxes_.texts().empty());
}

TEST_F(CompileTest, F4StepsThroughTheErrorsAndStartsAgainAtTheTop) {
    CQuilletDoc& document = Open(WriteSource("Adv/Flight.txt", kBadSource));
    ASSERT_TRUE(Run(kCmdCompile));
    ASSERT_EQ(Listed().size(), 6u);
    // The error line carries the document's full path and the source line number.
    EXPECT_EQ(Listed()[2], document.GetPathName() + " 2: IF not closed");
    // A build with errors writes no adventure file.
    EXPECT_FALSE(std::filesystem::exists(env_.driveC() / "Adv/Flight.adv"));

    ASSERT_TRUE(Run(kCmdNextError));
    EXPECT_EQ(SelectedLineOf(document), "\tIF X > 2");
    // The bar's current row follows the stepping, so the first error is row 2, under the lines
    // above it.
    EXPECT_EQ(Bar().List().currentRow(), 2);
    ASSERT_TRUE(Run(kCmdNextError));
    EXPECT_EQ(SelectedLineOf(document), "\tGOSUB nowhere");
    ASSERT_TRUE(Run(kCmdPreviousError));
    EXPECT_EQ(SelectedLineOf(document), "\tIF X > 2");
    // Past the last error the next F4 finds nothing, the one after starts at the top.
    ASSERT_TRUE(Run(kCmdNextError));
    ASSERT_TRUE(Run(kCmdNextError));
    EditOf(document).moveCursor(QTextCursor::End);
    ASSERT_TRUE(Run(kCmdNextError));
    EXPECT_EQ(SelectedLineOf(document), "\tIF X > 2");
}

// F4 makes the document that owns the error current again, even after another window was opened
// over it. The folder name with blanks checks that the path is still matched.
TEST_F(CompileTest, ErrorsOfOneDocumentAreFoundWhileAnotherIsCurrent) {
    CQuilletDoc& bad = Open(WriteSource("Adventures With Blanks/Flight.txt", kBadSource));
    ASSERT_TRUE(Run(kCmdCompile));
    CQuilletDoc& other = Open(WriteSource("B/A much longer name than the first one.txt", "x"));
    ASSERT_EQ(app_.CurrentDocument(), &other);
    ASSERT_TRUE(Run(kCmdNextError));
    EXPECT_EQ(app_.CurrentDocument(), &bad);
    EXPECT_EQ(SelectedLineOf(bad), "\tIF X > 2");
    // A second compile of the other document lists its own result.
    EditOf(other).setFocus();
    ASSERT_TRUE(Run(kCmdCompile));
    EXPECT_EQ(Bar().ListedPath(), other.GetPathName());
}

TEST_F(CompileTest, ErrorLinesOutsideTheTextSelectTheFirstOrLastLine) {
    CQuilletDoc& document = Open(WriteSource("Adv/Flight.txt", "first\r\nlast"));
    const std::string path = document.GetPathName();
    for (const auto& [line, selected] : {std::pair{"0", "first"}, {"-4", "first"}, {"99", "last"}}) {
        Bar().ShowList({"heading", path + " " + line + ": message"}, path);
        // Resetting the stepping before each round makes F4 land on the one listed error every
        // time.
        app_.MainFrame()->SetErrorIndex(0);
        ASSERT_TRUE(Run(kCmdNextError));
        EXPECT_EQ(SelectedLineOf(document), selected) << line;
    }
}

TEST_F(CompileTest, AnUntitledDocumentIsSavedUnderTheFirstFreeBuildName) {
    // A user's own Build1.txt takes the first name, so the build must pick Build2.txt and leave
    // Build1.txt as it was.
    WriteSource("Quillet/Build1.txt", "a user's file");
    CQuilletDoc& document = *app_.OnFileNew();
    TypeAtEnd(document, "start:");
    ASSERT_TRUE(Run(kCmdCompile));
    EXPECT_EQ(document.GetPathName(), "C:\\Quillet\\Build2.txt");
    EXPECT_EQ(ReadHost("Quillet/Build1.txt"), "a user's file");
    EXPECT_EQ(ReadHost("Quillet/Build2.txt"), "start:");
    EXPECT_EQ(Listed().back(), "Build2.txt (adv) - Created");
    // The new name also goes to the top of the recent files.
    EXPECT_EQ(app_.Recent().Paths().front(), "C:\\Quillet\\Build2.txt");
}

TEST_F(CompileTest, AnUntitledDocumentThatCannotBeSavedStopsTheBuild) {
    // The base directory is set to C:\Blocked\, and a file named Blocked stands in the folder's
    // place, so the untitled text cannot be saved there.
    settings_.WriteString(trevalo::SettingId::Directory, "C:\\Blocked\\");
    WriteSource("Blocked", "a file where the folder should be");
    TypeAtEnd(*app_.OnFileNew(), "start:");
    ASSERT_TRUE(Run(kCmdCompile));
    EXPECT_EQ(boxes_.texts(), std::vector<std::string>{kBuildSaveFailedMessage});
    EXPECT_TRUE(Listed().empty());
}

TEST_F(CompileTest, AMissingCompilerStopsTheBuild) {
    // The compiler setting names a program that does not exist on the drive.
    settings_.WriteString(trevalo::SettingId::AdventureBuild, "C:\\Quillet\\Nowhere.exe");
    Open(WriteSource("Adv/Flight.txt", kGoodSource));
    ASSERT_TRUE(Run(kCmdCompile));
    EXPECT_EQ(boxes_.texts(), std::vector<std::string>{kBuildCompilerMissingMessage});
    EXPECT_TRUE(Listed().empty());
}

// The errors of the build before are gone with it: F4 finds none of them.
TEST_F(CompileTest, ACompilerThatDoesNotRunIsNamedAndNothingIsListed) {
    CQuilletDoc& document = Open(WriteSource("Adv/Flight.txt", kBadSource));
    ASSERT_TRUE(Run(kCmdCompile));
    ASSERT_EQ(Listed().size(), 6u);
    // The cursor is moved off any selection, so the empty selection at the end shows that F4 found
    // nothing.
    EditOf(document).moveCursor(QTextCursor::End);
    // The recorder answers the next program start with the pair given. The resulting box names the
    // compiler path and carries the Stop icon.
    platform::ProgramStartRecorder starts({{true, 127}});
    ASSERT_TRUE(Run(kCmdCompile));
    ASSERT_EQ(boxes_.texts(),
              std::vector<std::string>{platform::Format(kBuildCompilerDidNotRunMessage, "C:\\Quillet\\DuzE.exe")});
    EXPECT_EQ(boxes_.shown().front().icon, platform::MbIcon::Stop);
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(Bar().List().count(), 0);
    ASSERT_TRUE(Run(kCmdNextError));
    EXPECT_EQ(SelectedLineOf(document), "");
}

TEST_F(CompileTest, ACompilerThatCannotStartIsReported) {
    platform::ProgramStartRecorder starts({{false, 0}});
    Open(WriteSource("Adv/Flight.txt", kGoodSource));
    ASSERT_TRUE(Run(kCmdCompile));
    ASSERT_EQ(starts.requests().size(), 1u);
    EXPECT_EQ(starts.requests().front().show, platform::ShowMode::Hidden);
    // The compiler runs in a hidden window. Its arguments are checked only at their ends: they
    // open with -e and a quote, and close with a quoted name ending in Build.txt followed by
    // build. The name is not the document's own.
    EXPECT_TRUE(starts.requests().front().arguments.starts_with(" -e \""));
    EXPECT_TRUE(starts.requests().front().arguments.ends_with("Build.txt\" build"));
    EXPECT_EQ(boxes_.texts(), std::vector<std::string>{kBuildCompilerMissingMessage});
}

}  // namespace
}  // namespace quillet::testing
