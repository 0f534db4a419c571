// The configuration dialog and the command editor as the user runs them.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextLayout>
#include <filesystem>

#include "add_command_dlg.h"
#include "cmd_editor_dlg.h"
#include "command_ids.h"
#include "editor_config_dlg.h"
#include "editor_fixture.h"
#include "qtplatform/control_ids.h"
#include "qtplatform/file_chooser.h"
#include "qtplatform/report_list.h"
#include "quillet/command_list.h"
#include "shell/path_cleaning.h"

namespace quillet::testing {
namespace {

using platform::MbResult;
using qtplatform::FindControl;
using qtplatform::testing::WhenModalShown;
using trevalo::SettingId;

class ConfigDialogTest : public EditorTest {
protected:
    // The answers queue up for the message boxes of the test, in the order the boxes appear. The
    // derived fixtures give Yes or No.
    explicit ConfigDialogTest(std::vector<MbResult> answers = {}) : EditorTest(std::move(answers)) {}

    // Runs the dialog, types the directory and presses "&Done".
    void RunWithDirectory(const char* directory, const std::function<void(QWidget*)>& more = {}) {
        // The handler is registered before the command runs, because the command returns only once
        // the modal dialog has closed.
        WhenModalShown([=](QWidget* modal) {
            FindControl<QLineEdit>(modal, CEditorConfigDlg::kDirectory)->setText(QString::fromLatin1(directory));
            // Extra steps, such as ticking boxes or pressing Browse, happen after the directory is
            // typed and before Done.
            if (more) more(modal);
            static_cast<QDialog*>(modal)->accept();
        });
        // This command opens the configuration dialog.
        ASSERT_TRUE(Run(kCmdShortcutFiles));
    }
};

TEST_F(ConfigDialogTest, AnExistingFolderIsStoredWithItsBackslashAndLeftUntouched) {
    // An existing file in the chosen folder must survive the folder's use as the base directory.
    WriteSource("Data/000000.txt", "a user's file");
    CQuilletDoc& document = Open(WriteSource("Adv/A.txt", ""));
    qtplatform::FileChooserRecorder files({"C:\\Tools\\Duze32.exe"});
    RunWithDirectory("C:\\Data", [](QWidget* modal) {
        FindControl<QCheckBox>(modal, CEditorConfigDlg::kAutoTab)->setChecked(false);
        FindControl<QPushButton>(modal, CEditorConfigDlg::kBrowseCompiler)->click();
    });
    // The directory was typed without a trailing backslash; it is stored with one.
    EXPECT_EQ(settings_.ReadString(SettingId::Directory), "C:\\Data\\");
    EXPECT_EQ(ReadHost("Data/000000.txt"), "a user's file");
    // The command file is created in the new base directory, and the command list moves there with
    // it.
    EXPECT_TRUE(std::filesystem::exists(env_.driveC() / "Data" / kCommandFileName));
    EXPECT_EQ(app_.GetCommandList().Path(), "C:\\Data\\CmdFile.cmd");
    EXPECT_EQ(settings_.ReadString(SettingId::AutoTab), "0");
    // Unticking automatic tabs reaches a view that is already open, as well as the setting.
    EXPECT_FALSE(ViewOf(document).AutoTabOn());
    EXPECT_EQ(settings_.ReadString(SettingId::AdventureBuild), "C:\\Tools\\Duze32.exe");
    ASSERT_EQ(files.requests().size(), 1u);
    // The filter is a list of description and pattern pairs joined by | and closed by an empty
    // pair. Only the two compiler names are offered.
    EXPECT_EQ(files.requests().front().filter,
              "Valid Compiler (Duze.exe)|Duze.exe|Valid Compiler (Duze32.exe)|Duze32.exe||");
    EXPECT_TRUE(boxes_.texts().empty());
}

// Drives C and D are the suite's: a directory on another drive, or without a drive, is
// refused and nothing is made for it.
TEST_F(ConfigDialogTest, ADirectoryOutsideTheSuitesDrivesIsRefused) {
    // Three refused forms: another drive, a relative name, and a path climbing upward.
    for (const char* directory : {"Z:\\Adventures", "Adv", "..\\..\\up"}) {
        // Clearing the boxes each round makes each expectation hold the one refusal alone.
        boxes_.clear();
        RunWithDirectory(directory);
        // The dialog adds the backslash before checking, so the expected refusal is built from the
        // directory plus a backslash.
        EXPECT_EQ(boxes_.texts(),
                  std::vector<std::string>{*trevalo::BaseDirectoryRefusal(directory + std::string("\\"))});
        // The default base directory stays after every refusal.
        EXPECT_EQ(settings_.ReadString(SettingId::Directory), "C:\\Quillet\\");
    }
}

class ConfigDialogNoTest : public ConfigDialogTest {
protected:
    // The one question, whether to make the missing folder, is answered No.
    ConfigDialogNoTest() : ConfigDialogTest({MbResult::No}) {}
};

TEST_F(ConfigDialogNoTest, AMissingFolderIsLeftAsItWasWhenTheUserSaysNo) {
    RunWithDirectory("C:\\Missing");
    EXPECT_EQ(boxes_.texts(), std::vector<std::string>{kDirectoryMissingQuestion});
    EXPECT_EQ(settings_.ReadString(SettingId::Directory), "C:\\Quillet\\");
    // A refusal leaves nothing behind: the setting is unchanged and no folder is made.
    EXPECT_FALSE(std::filesystem::exists(env_.driveC() / "Missing"));
}

class ConfigDialogYesTest : public ConfigDialogTest {
protected:
    // Yes to making the missing folder.
    ConfigDialogYesTest() : ConfigDialogTest({MbResult::Yes}) {}
};

TEST_F(ConfigDialogYesTest, AMissingFolderIsMadeWhenTheUserAgrees) {
    RunWithDirectory("C:\\Made\\Here");
    EXPECT_EQ(settings_.ReadString(SettingId::Directory), "C:\\Made\\Here\\");
    // Both levels of the nested path are made.
    EXPECT_TRUE(std::filesystem::is_directory(env_.driveC() / "Made/Here"));
}

class CommandEditorTest : public EditorTest {
protected:
    // The answers are taken in order by the first test's three boxes: the added message, the
    // delete question, and the reload question.
    CommandEditorTest() : EditorTest({MbResult::Ok, MbResult::Yes, MbResult::Yes}) {}

    // Each row becomes "name|type", so an entry without a type ends in a bare bar.
    static std::vector<std::string> Names(QWidget* dialog) {
        auto* list = FindControl<qtplatform::ReportList>(dialog, CCmdEditorDlg::kList);
        std::vector<std::string> names;
        for (int row = 0; row < list->RowCount(); ++row) names.push_back(list->Cell(row, 0) + "|" + list->Cell(row, 1));
        return names;
    }
};

TEST_F(CommandEditorTest, CommandsAreAddedAndDeletedAndTheDocumentRecoloured) {
    // The command file holds IF without a type and WAIT with TRIGGER. The source line uses gosub
    // in lower case.
    WriteSource("Quillet/CmdFile.cmd", CommandField("IF") + "\r\n" + CommandField("WAIT") + "TRIGGER\r\n");
    app_.LoadCommandList();
    CQuilletDoc& document = Open(WriteSource("Adv/A.txt", "gosub x\r\n"));
    std::vector<std::string> before, afterAdd, afterDelete;
    bool deleteEnabledAtFirst = true;
    WhenModalShown([&](QWidget* editor) {
        before = Names(editor);
        auto* remove = FindControl<QPushButton>(editor, CCmdEditorDlg::kDelete);
        // Delete is read before any row is selected. It is expected to be disabled.
        deleteEnabledAtFirst = remove->isEnabled();
        WhenModalShown([](QWidget* add) {
            // The name is typed in lower case; the list shows it as GOSUB.
            FindControl<QLineEdit>(add, CAddCommandDlg::kName)->setText(QStringLiteral("gosub"));
            static_cast<QDialog*>(add)->accept();
        });
        FindControl<QPushButton>(editor, CCmdEditorDlg::kAdd)->click();
        afterAdd = Names(editor);
        // Row 0 is IF, so the delete that follows removes IF and keeps WAIT and the new GOSUB.
        FindControl<qtplatform::ReportList>(editor, CCmdEditorDlg::kList)->SelectRow(0);
        remove->click();
        afterDelete = Names(editor);
        static_cast<QDialog*>(editor)->accept();
    });
    ASSERT_TRUE(Run(kCmdCommands));
    EXPECT_FALSE(deleteEnabledAtFirst);
    EXPECT_EQ(before, (std::vector<std::string>{CommandField("IF") + "|", CommandField("WAIT") + "|TRIGGER"}));
    EXPECT_EQ(afterAdd.back(), CommandField("GOSUB") + "|");
    EXPECT_EQ(afterDelete, (std::vector<std::string>{CommandField("WAIT") + "|TRIGGER", CommandField("GOSUB") + "|"}));
    // The file is rewritten at once, with a CRLF after each entry.
    EXPECT_EQ(ReadHost("Quillet/CmdFile.cmd"), CommandField("WAIT") + "TRIGGER\r\n" + CommandField("GOSUB") + "\r\n");
    EXPECT_EQ(boxes_.texts(), (std::vector<std::string>{kCommandAddedMessage, kDeleteQuestion,
                                                        "Would you like to reload the current Document"}));
    const QTextBlock first = EditOf(document).document()->firstBlock();
    ASSERT_FALSE(first.layout()->formats().isEmpty());
    // After the Yes to reloading, the lower-case gosub in the open document is coloured blue. The
    // new command matches regardless of case.
    EXPECT_EQ(first.layout()->formats().front().format.foreground().color(), QColor(0, 0, 255));
}

TEST_F(CommandEditorTest, ALongEntryIsShownWhole) {
    // An entry 300 characters long checks that the list cell does not cut the type short.
    const std::string type(300, 'T');
    WriteSource("Quillet/CmdFile.cmd", CommandField("IF") + type + "\r\n");
    app_.LoadCommandList();
    std::vector<std::string> shown;
    WhenModalShown([&](QWidget* editor) {
        shown = Names(editor);
        static_cast<QDialog*>(editor)->accept();
    });
    ASSERT_TRUE(Run(kCmdCommands));
    EXPECT_EQ(shown, std::vector<std::string>{CommandField("IF") + "|" + type});
}

TEST_F(CommandEditorTest, ANameAddedTwiceIsRefused) {
    // GOSUB is added straight through the list, so the dialog meets a name that already exists.
    AddCommandResult first = app_.GetCommandList().AddCommand("GOSUB");
    ASSERT_EQ(first, AddCommandResult::Added);
    CAddCommandDlg dialog(app_.GetCommandList(), app_.MainFrame());
    WhenModalShown([](QWidget* add) {
        FindControl<QLineEdit>(add, CAddCommandDlg::kName)->setText(QStringLiteral("GOSUB"));
        static_cast<QDialog*>(add)->accept();
    });
    dialog.exec();
    // A refused name leaves Added() false and shows only the exists message.
    EXPECT_FALSE(dialog.Added());
    EXPECT_EQ(boxes_.texts(), std::vector<std::string>{kCommandExistsMessage});
}

}  // namespace
}  // namespace quillet::testing
