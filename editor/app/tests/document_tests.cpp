// Documents and their views: loading, colouring, the modified mark, indentation after
// Enter, saving each document's own text, reading the file again, and printing.
#include <sys/stat.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextLayout>
#include <filesystem>

#include "command_ids.h"
#include "editor_fixture.h"
#include "platform/text.h"
#include "qtplatform/file_chooser.h"
#include "qtplatform/print_target.h"
#include "quillet/command_list.h"
#include "source_highlighter.h"
#include "source_printing.h"
#include "workstation_bar.h"

namespace quillet::testing {
namespace {

using DocumentTest = EditorTest;

// The colours the view shows on a line, as (text, red green blue) runs.
std::vector<std::pair<std::string, QColor>> ColoursOfLine(const CQuilletDoc& document, int line) {
    // Lines count from 0. Only the ranges the highlighter formatted are returned, so uncoloured
    // text is absent. For "\tGOSUB x ; go" that gives "GOSUB " in blue and "; go" in green, with
    // the tab and the x left out.
    const QTextBlock block = document.View()->Edit().document()->findBlockByNumber(line);
    std::vector<std::pair<std::string, QColor>> runs;
    for (const QTextLayout::FormatRange& range : block.layout()->formats())
        runs.emplace_back(block.text().mid(range.start, range.length).toStdString(), range.format.foreground().color());
    return runs;
}

TEST_F(DocumentTest, ASourceOpensColouredWithTheCommandList) {
    WriteSource("Quillet/CmdFile.cmd", CommandField("GOSUB") + "\r\n");
    app_.LoadCommandList();
    CQuilletDoc& document = Open(WriteSource("Adv/Flight.txt", "start:\r\n\tGOSUB x ; go\r\n\tSay \"hi\"\r\n"));
    // CRLF from the file shows as plain line ends in the view.
    EXPECT_EQ(ViewOf(document).Text(), "start:\n\tGOSUB x ; go\n\tSay \"hi\"\n");
    EXPECT_EQ(document.GetTitle(), "Flight.txt");
    // Loading and colouring do not mark the document modified.
    EXPECT_FALSE(document.IsModified());
    const QColor blue(0, 0, 255), green(0, 195, 0), red(220, 0, 0);
    // Blue covers a label and a listed command with its following blank, green a comment from the
    // semicolon on, and red a quoted text after its opening quote.
    EXPECT_EQ(ColoursOfLine(document, 0), (std::vector<std::pair<std::string, QColor>>{{"start:", blue}}));
    EXPECT_EQ(ColoursOfLine(document, 1),
              (std::vector<std::pair<std::string, QColor>>{{"GOSUB ", blue}, {"; go", green}}));
    EXPECT_EQ(ColoursOfLine(document, 2), (std::vector<std::pair<std::string, QColor>>{{"hi\"", red}}));
    // Typing colours the line as it changes.
    TypeAtEnd(document, "' note");
    EXPECT_EQ(ColoursOfLine(document, 3), (std::vector<std::pair<std::string, QColor>>{{"' note", green}}));
}

TEST_F(DocumentTest, ALargeFileLoadsWithoutColoursWhenTheUserSaysNo) {
    const std::string line = "\tGOSUB start ; a line of a long source\r\n";
    std::string text;
    while (text.size() < kLargeFileBytes) text += line;
    CQuilletDoc& document = Open(WriteSource("Adv/Large.txt", text));
    ASSERT_EQ(boxes_.texts(), std::vector<std::string>{kLargeFileQuestion});
    // The large-file question is asked with button 1 as its default.
    EXPECT_EQ(boxes_.shown().front().defaultButton, 1);
    EXPECT_TRUE(ColoursOfLine(document, 0).empty());
    EXPECT_TRUE(ViewOf(document).Highlighter().Colouring());
}

TEST_F(DocumentTest, AnyKeyMarksTheDocumentModifiedAndSavingClearsTheMark) {
    CQuilletDoc& document = Open(WriteSource("Adv/Flight.txt", "start:\r\n"));
    // A cursor key changes no text but still marks the document modified.
    QTest::keyClick(&EditOf(document), Qt::Key_Down);
    EXPECT_EQ(document.GetTitle(), "Flight.txt *");
    // The mark shows in the MDI window title as well as the document title.
    EXPECT_EQ(app_.MainFrame()->MdiArea()->activeSubWindow()->windowTitle(), "Flight.txt *");
    ASSERT_TRUE(Run(kCmdFileSave));
    EXPECT_EQ(document.GetTitle(), "Flight.txt");
}

// Alt and the keys held with it go to the menus and the window (Alt+F, Alt+F4): closing
// an untouched source that way asks nothing.
TEST_F(DocumentTest, KeysHeldWithAltLeaveTheDocumentUnmodified) {
    CQuilletDoc& document = Open(WriteSource("Adv/Flight.txt", "start:\r\n"));
    for (const Qt::Key key : {Qt::Key_Alt, Qt::Key_F, Qt::Key_F4}) {
        QTest::keyClick(&EditOf(document), key, Qt::AltModifier);
        EXPECT_FALSE(document.IsModified()) << key;
    }
    while (QWidget* menu = QApplication::activePopupWidget()) menu->close();  // the File menu Alt+F opened
    EXPECT_EQ(ViewOf(document).Text(), "start:\n");
    // Ctrl+End holds no Alt, so it marks the document modified even though the text stays the
    // same.
    QTest::keyClick(&EditOf(document), Qt::Key_End, Qt::ControlModifier);
    EXPECT_TRUE(document.IsModified());
}

TEST_F(DocumentTest, EachDocumentSavesItsOwnTextWithCrLf) {
    CQuilletDoc& first = Open(WriteSource("Adv/First.txt", "one\r\n"));
    // The second file uses bare LF line ends, which stay in the file as long as it is not saved.
    CQuilletDoc& second = Open(WriteSource("Adv/Second.txt", "two\n"));
    TypeAtEnd(first, "more");
    PressEnter(first);
    // The second document is made current so that the save below must take the first document's
    // own text, not the current one's.
    EditOf(second).setFocus();
    ASSERT_EQ(app_.CurrentDocument(), &second);
    ASSERT_TRUE(first.OnSaveDocument(first.GetPathName()));
    // Saving writes CRLF for every line end, including the one Enter added.
    EXPECT_EQ(ReadHost("Adv/First.txt"), "one\r\nmore\r\n");
    EXPECT_EQ(ReadHost("Adv/Second.txt"), "two\n");
}

TEST_F(DocumentTest, AFailedSaveIsReportedAndKeepsTheDocumentModified) {
    CQuilletDoc& document = Open(WriteSource("Adv/Flight.txt", "kept\r\n"));
    // POSIX mode 0444 makes the file read-only, so the save cannot write it.
    ASSERT_EQ(::chmod((env_.driveC() / "Adv/Flight.txt").c_str(), 0444), 0);
    TypeAtEnd(document, "x");
    ASSERT_TRUE(Run(kCmdFileSave));
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(document.GetTitle(), "Flight.txt *");
    // The failed save leaves the old contents on the disk.
    EXPECT_EQ(ReadHost("Adv/Flight.txt"), "kept\r\n");
    ASSERT_EQ(boxes_.texts().size(), 1u);
    EXPECT_NE(boxes_.texts().front().find("could not be saved"), std::string::npos);
}

TEST_F(DocumentTest, ANewDocumentIsProposedAsASourceWhenSaved) {
    std::filesystem::create_directories(env_.driveC() / "Adv");
    CQuilletDoc& document = *app_.OnFileNew();
    TypeAtEnd(document, "start:");
    qtplatform::FileChooserRecorder files({"C:\\Adv\\Trip.txt"});
    ASSERT_TRUE(Run(kCmdFileSave));
    ASSERT_EQ(files.requests().size(), 1u);
    EXPECT_EQ(files.requests().front().mode, qtplatform::FileChooserMode::Save);
    // An untitled document offers its title plus .txt, and the chooser asks before overwriting.
    EXPECT_EQ(files.requests().front().fileName, "Quillet1.txt");
    EXPECT_EQ(files.requests().front().defaultExtension, "txt");
    EXPECT_TRUE(files.requests().front().confirmOverwrite);
    EXPECT_EQ(document.GetTitle(), "Trip.txt");
    // No line break was typed, so none is added on save.
    EXPECT_EQ(ReadHost("Adv/Trip.txt"), "start:");
    // Saved under a name, the document saves there without asking.
    TypeAtEnd(document, " ; more");
    ASSERT_TRUE(Run(kCmdFileSave));
    // The request count stays at 1: the second save asks no name.
    EXPECT_EQ(files.requests().size(), 1u);
    EXPECT_EQ(ReadHost("Adv/Trip.txt"), "start: ; more");
}

TEST_F(DocumentTest, EnterIndentsSourcesAfterTheBlockKeywords) {
    CQuilletDoc& document = Open(WriteSource("Adv/Flight.txt", ""));
    const char* typed[] = {"start:", "IF A > 2", "x = 1", "ELSE", "y = 2", "ENDIF", "RETURN"};
    for (const char* line : typed) {
        TypeAtEnd(document, line);
        PressEnter(document);
    }
    // A label and the IF and ELSE lines are followed by a line one tab deeper. ELSE and ENDIF sit
    // one tab shallower than the lines inside them, RETURN ends at no tab, and the last Enter
    // leaves one tab on the new line.
    EXPECT_EQ(ViewOf(document).Text(), "start:\n\tIF A > 2\n\t\tx = 1\n\tELSE\n\t\ty = 2\n\tENDIF\nRETURN\n\t");
}

TEST_F(DocumentTest, DefinitionsAndUntitledDocumentsAreNotIndented) {
    CQuilletDoc& definition = Open(WriteSource("Adv/Flight.adf", ""));
    TypeAtEnd(definition, "IF A");
    PressEnter(definition);
    // A definition, with the extension adf, keeps the line flat after IF.
    EXPECT_EQ(ViewOf(definition).Text(), "IF A\n");
    CQuilletDoc& untitled = *app_.OnFileNew();
    EXPECT_EQ(untitled.GetTitle(), "Quillet1");
    TypeAtEnd(untitled, "IF A");
    PressEnter(untitled);
    EXPECT_EQ(ViewOf(untitled).Text(), "IF A\n");
    // Automatic tabbing is the view's own switch.
    CQuilletDoc& source = Open(WriteSource("Adv/Flight.txt", ""));
    // The command switches automatic tabs off for the current view.
    ASSERT_TRUE(Run(kCmdAutoTab));
    EXPECT_FALSE(ViewOf(source).AutoTabOn());
    TypeAtEnd(source, "IF A");
    PressEnter(source);
    EXPECT_EQ(ViewOf(source).Text(), "IF A\n");
}

class RefreshTest : public EditorTest {
protected:
    // The first test uses No then Yes for its two discard questions. The second uses No, Yes with
    // Save As cancelled, and Yes.
    RefreshTest() : EditorTest({platform::MbResult::No, platform::MbResult::Yes, platform::MbResult::Yes}) {}
};

TEST_F(RefreshTest, TheFileIsReadAgainAndChangesGoOnlyWhenTheUserAgrees) {
    CQuilletDoc& document = Open(WriteSource("Adv/Flight.txt", "old\r\n"));
    // Regenerated on the disk while open: shown, and saved, as it now stands.
    WriteSource("Adv/Flight.txt", "WAIT 5\r\n");
    // WAIT is added before the refresh, so the reloaded line is coloured with it.
    ASSERT_EQ(app_.GetCommandList().AddCommand("WAIT"), AddCommandResult::Added);
    ASSERT_TRUE(Run(kCmdRefreshDocument));
    EXPECT_EQ(ViewOf(document).Text(), "WAIT 5\n");
    EXPECT_EQ(ColoursOfLine(document, 0), (std::vector<std::pair<std::string, QColor>>{{"WAIT ", QColor(0, 0, 255)}}));
    // An unmodified document is read again without a question.
    EXPECT_TRUE(boxes_.texts().empty());
    ASSERT_TRUE(Run(kCmdFileSave));
    EXPECT_EQ(ReadHost("Adv/Flight.txt"), "WAIT 5\r\n");

    TypeAtEnd(document, "typed");
    WriteSource("Adv/Flight.txt", "third\r\n");
    ASSERT_TRUE(Run(kCmdRefreshDocument));  // No: the changes stay
    EXPECT_EQ(ViewOf(document).Text(), "WAIT 5\ntyped");
    EXPECT_TRUE(document.IsModified());
    ASSERT_TRUE(Run(kCmdRefreshDocument));  // Yes: the file as it is on the disk
    EXPECT_EQ(ViewOf(document).Text(), "third\n");
    EXPECT_EQ(document.GetTitle(), "Flight.txt");
    // The discard question names the document's title, not its path.
    const std::string discard = platform::Format(kRefreshDiscardQuestion, "Flight.txt");
    ASSERT_EQ(boxes_.texts(), (std::vector<std::string>{discard, discard}));
    EXPECT_EQ(boxes_.shown().front().buttons, platform::MbButtons::YesNo);
    EXPECT_EQ(boxes_.shown().front().defaultButton, 1);  // Enter keeps the changes
    // The refresh only reads: the file still holds its CRLF.
    EXPECT_EQ(ReadHost("Adv/Flight.txt"), "third\r\n");

    // A file gone from the disk is reported and the text stays.
    std::filesystem::remove(env_.driveC() / "Adv/Flight.txt");
    ASSERT_TRUE(Run(kCmdRefreshDocument));
    EXPECT_EQ(boxes_.texts().back(), kCannotOpenDocumentMessage);
    EXPECT_EQ(ViewOf(document).Text(), "third\n");
}

TEST_F(RefreshTest, AnUntitledDocumentIsSavedFirstWhenTheUserAgrees) {
    std::filesystem::create_directories(env_.driveC() / "Adv");
    CQuilletDoc& document = *app_.OnFileNew();
    TypeAtEnd(document, "start:");
    qtplatform::FileChooserRecorder files({std::nullopt, "C:\\Adv\\Trip.txt"});
    for (int refresh = 0; refresh < 2; ++refresh) {  // No, then Yes with Save As cancelled
        ASSERT_TRUE(Run(kCmdRefreshDocument));
        EXPECT_TRUE(document.GetPathName().empty()) << refresh;
        EXPECT_EQ(ViewOf(document).Text(), "start:") << refresh;
    }
    // Only the Yes round opened the chooser; the No round asked for no name.
    EXPECT_EQ(files.requests().size(), 1u);
    ASSERT_TRUE(Run(kCmdRefreshDocument));
    // Once saved under the chosen name, the document is read back from that file and is no longer
    // modified.
    EXPECT_EQ(document.GetPathName(), "C:\\Adv\\Trip.txt");
    EXPECT_EQ(ReadHost("Adv/Trip.txt"), "start:");
    EXPECT_EQ(ViewOf(document).Text(), "start:");
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(boxes_.texts(), std::vector<std::string>(3, kRefreshSaveQuestion));
}

TEST_F(DocumentTest, SaveAsOpensAtTheDocumentsFolderElseAtTheBaseDirectory) {
    WriteSource("Other/B.txt", "b");
    qtplatform::FileChooserRecorder files({"C:\\Other\\B.txt"});
    ASSERT_TRUE(Run(kCmdFileOpen));
    CQuilletDoc& opened = *app_.CurrentDocument();
    ASSERT_TRUE(Run(kCmdFileSaveAs));
    app_.OnFileNew();
    ASSERT_TRUE(Run(kCmdFileSaveAs));
    std::filesystem::remove_all(env_.driveC() / "Other");
    EditOf(opened).setFocus();
    ASSERT_TRUE(Run(kCmdFileSaveAs));
    std::vector<std::string> folders;
    // The loop starts at 1 to skip the Open request. It keeps the starting folder of the three
    // Save As requests that follow.
    for (std::size_t i = 1; i < files.requests().size(); ++i) folders.push_back(files.requests()[i].initialFolder);
    // The opened file starts at its own folder and the untitled one at the base directory. Once
    // Other is gone, the opened file also falls back to the base directory.
    EXPECT_EQ(folders, (std::vector<std::string>{"C:\\Other\\", "C:\\Quillet\\", "C:\\Quillet\\"}));
}

// Save As onto a file that another window holds is refused, so that the older window
// cannot later save its text over the newer one; the files and both windows stay.
TEST_F(DocumentTest, SaveAsOntoAFileOpenInAnotherWindowIsRefused) {
    CQuilletDoc& older = Open(WriteSource("Adv/Flight.txt", "older"));
    TypeAtEnd(older, " typed");
    CQuilletDoc& newer = Open(WriteSource("Adv/Other.txt", "newer"));
    // The second spelling differs only in case and is refused as well, so paths are compared
    // without case. The message repeats the spelling chosen.
    for (const char* chosen : {"C:\\Adv\\Flight.txt", "c:\\adv\\FLIGHT.TXT"}) {
        qtplatform::FileChooserRecorder files({chosen});
        boxes_.clear();
        EditOf(newer).setFocus();
        ASSERT_TRUE(Run(kCmdFileSaveAs));
        EXPECT_EQ(boxes_.texts(), std::vector<std::string>{platform::Format(kOpenElsewhereMessage, chosen)});
        EXPECT_EQ(newer.GetPathName(), "C:\\Adv\\Other.txt");
    }
    EXPECT_EQ(ReadHost("Adv/Flight.txt"), "older");
    EXPECT_EQ(ReadHost("Adv/Other.txt"), "newer");
    EXPECT_EQ(app_.Documents().size(), 2u);
    // The older window's typed text is still unsaved, so nothing was written over it.
    EXPECT_TRUE(older.IsModified());

    // Under its own name, or a free one, it saves.
    qtplatform::FileChooserRecorder files({"C:\\Adv\\Other.txt", "C:\\Adv\\Third.txt"});
    boxes_.clear();
    ASSERT_TRUE(Run(kCmdFileSaveAs));
    ASSERT_TRUE(Run(kCmdFileSaveAs));
    EXPECT_TRUE(boxes_.texts().empty());
    EXPECT_EQ(newer.GetPathName(), "C:\\Adv\\Third.txt");
    EXPECT_EQ(ReadHost("Adv/Third.txt"), "newer");
}

TEST_F(DocumentTest, TheTextPrintsAndPreviewsPageByPage) {
    std::string text;
    // The loop makes one line more than a page holds, each ending in CRLF.
    for (int i = 0; i <= kPrintedLinesPerPage; ++i) text += "\tline " + std::to_string(i) + "\r\n";
    Open(WriteSource("Adv/Flight.txt", text));
    qtplatform::PrintRecorder printed({true, false});
    ASSERT_TRUE(Run(kCmdFilePrint));
    ASSERT_TRUE(Run(kCmdFilePrintPreview));
    ASSERT_EQ(printed.jobs().size(), 2u);
    EXPECT_EQ(printed.jobs()[0].request.target, qtplatform::PrintTarget::Printer);
    EXPECT_EQ(printed.jobs()[0].documentName, "Flight.txt");
    EXPECT_EQ(printed.jobs()[0].pageCount, 2);  // the last line break starts an empty line
    ASSERT_EQ(printed.jobs()[0].pages.size(), 2u);
    const QImage& first = printed.jobs()[0].pages[0];
    bool inked = false;
    // Sampling every second pixel for a gray below 128 is enough to show that text was drawn on
    // the first page.
    for (int y = 0; y < first.height() && !inked; y += 2)
        for (int x = 0; x < first.width() && !inked; x += 2) inked = qGray(first.pixel(x, y)) < 128;
    EXPECT_TRUE(inked);
    EXPECT_EQ(printed.jobs()[1].request.target, qtplatform::PrintTarget::Preview);
}

TEST_F(DocumentTest, PrintSetupWorksWithNoDocumentAndItsChoicesReachThePrints) {
    QPrinter* setUp = nullptr;
    qtplatform::testing::WhenModalShown([&setUp](QWidget* modal) {
        auto* dialog = qobject_cast<QPageSetupDialog*>(modal);
        // Any other modal dialog is rejected, so only the page setup is answered.
        if (dialog == nullptr) {
            static_cast<QDialog*>(modal)->reject();
            return;
        }
        setUp = dialog->printer();
        // The landscape button is looked up by object name and clicked only when it exists.
        if (auto* landscape = dialog->findChild<QRadioButton*>(QStringLiteral("landscape"))) landscape->click();
        dialog->accept();
    });
    ASSERT_TRUE(Run(kCmdFilePrintSetup));
    ASSERT_NE(setUp, nullptr);
    EXPECT_EQ(setUp->pageLayout().orientation(), QPageLayout::Landscape);
    Open(WriteSource("Adv/Flight.txt", "start:\r\n"));
    qtplatform::PrintRecorder printed;
    ASSERT_TRUE(Run(kCmdFilePrint));
    ASSERT_TRUE(Run(kCmdFilePrintPreview));
    ASSERT_EQ(printed.jobs().size(), 2u);
    // Print and preview both use the printer the setup dialog changed.
    for (const auto& job : printed.jobs()) EXPECT_EQ(job.request.printer, setUp);
}

TEST_F(DocumentTest, UndoOnlySaysItIsDisabled) {
    CQuilletDoc& document = Open(WriteSource("Adv/Flight.txt", "a"));
    TypeAtEnd(document, "b");
    EditOf(document).setFocus();
    // The undo command only reports that it is disabled. The typed b stays in the text.
    ASSERT_TRUE(Run(kCmdEditUndo));
    EXPECT_EQ(boxes_.texts(), std::vector<std::string>{"Undo has been disabled in this version"});
    EXPECT_EQ(ViewOf(document).Text(), "ab");
}

}  // namespace
}  // namespace quillet::testing
