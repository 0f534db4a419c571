/*
 * Tests the tip-of-the-day dialog and the tip editor against a tips file in a temporary tree.
 * Lines that begin with ";" are comments and are skipped. Next Tip cycles through the tips and
 * wraps around, and accepting stores the show-at-start-up box in Settings. The editor's Save and
 * New appends one trimmed tip per CRLF line and refuses comment tips and characters outside the
 * single-byte code page. Its text has a length cap, and Preview opens a tip dialog on the file.
 * MessageBoxRecorder catches every message and, in the editor tests, answers Yes.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "periphery/edit_tip_dlg.h"
#include "periphery/tip_dlg.h"
#include "platform/message_box.h"
#include "qtplatform/control_ids.h"
#include "qtplatform/testing/qt_test.h"
#include "shell/settings.h"
#include "testing/temp_environment.h"

namespace trevalo {
namespace {

using qtplatform::FindControl;

constexpr const char* kTipsPath = "C:\\Quillet\\AdvTip.txt";
constexpr const char* kTipsFile = "drive_c/Quillet/AdvTip.txt";

class TipDlgTest : public ::testing::Test {
protected:
    platform::testing::TempEnvironment env_;
    Settings settings_;
};

TEST_F(TipDlgTest, NextTipShowsTheFollowingTipAndCloseStoresTheStartUpBox) {
    // The comment line is skipped, so the dialog cycles through just two tips.
    env_.writeFile(kTipsFile, "First tip\r\n; comment\r\nSecond tip\r\n");
    CTipDlg dialog(kTipsPath);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Tip of the Day");
    auto* text = FindControl<QLabel>(&dialog, CTipDlg::kTipText);
    auto* next = FindControl<QPushButton>(&dialog, CTipDlg::kNextTip);
    auto* startUp = FindControl<QCheckBox>(&dialog, CTipDlg::kShowAtStartUp);
    ASSERT_NE(text, nullptr);
    ASSERT_NE(next, nullptr);
    ASSERT_NE(startUp, nullptr);
    EXPECT_EQ(text->text(), "First tip");
    EXPECT_TRUE(startUp->isChecked());
    ASSERT_TRUE(next->isEnabled());
    next->click();
    EXPECT_EQ(text->text(), "Second tip");
    next->click();
    // After the last tip, Next Tip wraps around to the first.
    EXPECT_EQ(text->text(), "First tip");

    startUp->setChecked(false);
    dialog.accept();
    // Accepting writes the box's state to TipStartUp; an unticked box reads back as 1.
    EXPECT_EQ(settings_.ReadInt(SettingId::TipStartUp), 1);
}

// The buttons stay under the mouse: the dialog is sized once, for the longest tip, which
// is shown whole at opening and after Next Tip.
TEST_F(TipDlgTest, KeepsOneSizeThatShowsTheLongestTipWhole) {
    std::string words;
    // 120 words make one tip far longer than the others, so that tip alone decides the dialog's
    // size.
    for (int i = 0; i < 120; ++i) words += "tip" + std::to_string(i) + " ";
    env_.writeFile(kTipsFile, words + "\r\nShort\r\nA tip of a few more words than the short one\r\n");
    CTipDlg dialog(kTipsPath);
    dialog.show();
    auto* text = FindControl<QLabel>(&dialog, CTipDlg::kTipText);
    auto* next = FindControl<QPushButton>(&dialog, CTipDlg::kNextTip);
    ASSERT_NE(text, nullptr);
    ASSERT_NE(next, nullptr);
    // Handles pending layout requests so that sizes and positions are final before they are read.
    const auto settle = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); };
    settle();
    const QSize size = dialog.size();
    const QPoint button = next->mapTo(&dialog, QPoint());
    for (int shown = 0; shown < 6; ++shown) {
        SCOPED_TRACE("showing " + std::to_string(shown));
        // With three tips, showings 0 and 3 bring the long tip back.
        if (shown % 3 == 0) {
            EXPECT_EQ(text->text().toStdString(), words);
        }
        // The label is at least as tall as its text needs at its width, so no line is cut off.
        EXPECT_GE(text->height(), text->heightForWidth(text->width()));
        EXPECT_EQ(dialog.size(), size);
        EXPECT_EQ(next->mapTo(&dialog, QPoint()), button);
        next->click();
        settle();
    }
}

TEST_F(TipDlgTest, WithoutATipNextTipIsDisabled) {
    struct Case {
        const char* name;
        const char* bytes;  // null: no file
        const char* shown;
    };
    // A missing file and a file of comments only show different texts, and both leave nothing to
    // step to.
    const Case cases[] = {{"missing file", nullptr, kTipsNotFoundText}, {"comments only", ";\r\n;\r\n", kNoTipsText}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.bytes != nullptr) env_.writeFile(kTipsFile, c.bytes);
        CTipDlg dialog(kTipsPath);
        dialog.show();
        EXPECT_EQ(FindControl<QLabel>(&dialog, CTipDlg::kTipText)->text(), c.shown);
        EXPECT_FALSE(FindControl<QPushButton>(&dialog, CTipDlg::kNextTip)->isEnabled());
        // Closes the dialog before the next case writes the file and opens a new one.
        dialog.reject();
    }
}

class EditTipDlgTest : public TipDlgTest {
protected:
    // Shown at once, so every editor test starts with a visible dialog.
    EditTipDlgTest() { dialog_.show(); }

    QPlainTextEdit* Edit() { return FindControl<QPlainTextEdit>(&dialog_, CEditTipDlg::kTip); }
    void SaveAndNew() { FindControl<QPushButton>(&dialog_, CEditTipDlg::kSaveAndNew)->click(); }

    // Answers Yes to every question, including the save question that accept asks.
    platform::MessageBoxRecorder boxes_{{platform::MbResult::Yes}};
    // Declared after the recorder, so any message the dialog shows is caught.
    CEditTipDlg dialog_{kTipsPath};
};

TEST_F(EditTipDlgTest, SaveAndNewAppendsTheTipOnItsOwnLineAndClearsOnlyWhenSaved) {
    Edit()->setPlainText(QStringLiteral("Not saved"));
    SaveAndNew();
    // Before the file exists the tip cannot be saved: the message is shown and the typed text
    // stays.
    EXPECT_EQ(boxes_.texts(), std::vector<std::string>{kNoTipsAccessMessage});
    EXPECT_EQ(Edit()->toPlainText(), "Not saved");

    const auto host = env_.writeFile(kTipsFile, "Old tip");
    // The spaces at both ends are trimmed and the line break becomes a space, which gives "Two
    // lines".
    Edit()->setPlainText(QStringLiteral("  Two\nlines  "));
    SaveAndNew();
    EXPECT_TRUE(Edit()->toPlainText().isEmpty());
    Edit()->setPlainText(QStringLiteral("; hidden"));
    SaveAndNew();
    // A tip that begins with ";" would be read back as a comment, so it is refused and kept for
    // editing.
    EXPECT_EQ(boxes_.texts().back(), kCommentTipMessage);
    EXPECT_EQ(Edit()->toPlainText(), "; hidden");

    Edit()->setPlainText(QStringLiteral("Last one"));
    dialog_.accept();  // "Save current tip": Yes
    EXPECT_EQ(boxes_.texts().back(), kSaveTipQuestion);
    // Each tip goes on a new line even though "Old tip" had no line end, and the last tip gets no
    // line end of its own.
    EXPECT_EQ(env_.readFile(host), "Old tip\r\nTwo lines\r\nLast one");
    EXPECT_EQ(dialog_.result(), QDialog::Accepted);
}

// AdvTip.txt is single-byte: a letter beyond its code page is refused by name and kept.
TEST_F(EditTipDlgTest, ALetterBeyondTheCodePageIsRefusedByNameAndKept) {
    const auto host = env_.writeFile(kTipsFile, "Old tip");
    const QString greek = QString::fromUtf8("Caf\u00e9 \u03a9");
    Edit()->setPlainText(greek);
    SaveAndNew();
    ASSERT_EQ(boxes_.shown().size(), 1u);
    EXPECT_EQ(boxes_.shown()[0].text.rfind("The character \"\u03a9\" cannot be used here.", 0), 0u);
    EXPECT_EQ(Edit()->toPlainText(), greek);
    EXPECT_EQ(env_.readFile(host), "Old tip");
    Edit()->setPlainText(QString::fromUtf8("Caf\u00e9"));
    SaveAndNew();
    // "é" fits the code page and is written as the single byte 0xE9.
    EXPECT_EQ(env_.readFile(host), "Old tip\r\nCaf\xe9");
}

TEST_F(EditTipDlgTest, TypingPastTheLimitKeepsTheFirstCharacters) {
    Edit()->setPlainText(QString(1000, QLatin1Char('a')));
    // Text past the cap keeps its first 998 characters and shows one message.
    EXPECT_EQ(Edit()->toPlainText().size(), 998);
    EXPECT_EQ(boxes_.texts(), std::vector<std::string>{kMaxTextMessage});
}

TEST_F(EditTipDlgTest, PreviewShowsTheNextTipOfTheFile) {
    env_.writeFile(kTipsFile, "From the file\r\n");
    Edit()->setPlainText(QStringLiteral("Typed"));
    QString shown;
    // Reads the tip shown by the modal tip dialog and rejects it, so that the Preview click
    // returns.
    qtplatform::testing::WhenModalShown([&shown](QWidget* modal) {
        shown = FindControl<QLabel>(modal, CTipDlg::kTipText)->text();
        qobject_cast<QDialog*>(modal)->reject();
    });
    FindControl<QPushButton>(&dialog_, CEditTipDlg::kPreview)->click();
    // Preview shows the tip from the file, not the text typed in the editor.
    EXPECT_EQ(shown, "From the file");
}

}  // namespace
}  // namespace trevalo
