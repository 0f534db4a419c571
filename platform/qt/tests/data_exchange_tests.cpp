/*
 * Tests DataExchange through a Dialog subclass whose DoDataExchange binds every kind of exchange
 * with its checks, or runs a replacement exchange set by a test. The fixture shows its dialog at
 * construction, so the members are already in the controls. A MessageBoxRecorder catches the
 * refusal boxes. The cases cover showing and reading, each refusal's text, encoding and focus, the
 * stop at the first refusal, and the Ok, Cancel and close paths. They also cover the fault reports
 * and the round trip of long lines through the plain text edit's pieces.
 */
#include "qtplatform/data_exchange.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "platform/message_box.h"
#include "qtplatform/control_ids.h"
#include "qtplatform/dialog.h"
#include "qtplatform/dialog_buttons.h"

namespace qtplatform {
namespace {

enum ControlId : int {
    kFlag = 1001,
    kName = 1002,
    kCount = 1003,
    kRatio = 1004,
    kNote = 1005,
    kRemarks = 1006,
    // The radio group takes the consecutive ids 1010 to 1012, which Radio walks from the first.
    kFirstChoice = 1010
};
constexpr int kChoices = 3;
// Set on the name's edit as its maxLength when shown, and checked when read.
constexpr int kLongestName = 8;
constexpr int kLongestRemarks = 20;

// Every kind of exchange with its checks: a name of at most 8 characters, a count from
// 1 to 99, a ratio from 0 to 1, remarks of at most 20 characters.
class SampleDialog : public Dialog {
public:
    SampleDialog() {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(WithId(new QCheckBox("Flag"), kFlag));
        layout->addWidget(WithId(new QLineEdit, kName));
        layout->addWidget(WithId(new QLineEdit, kCount));
        layout->addWidget(WithId(new QLineEdit, kRatio));
        layout->addWidget(WithId(new QLabel, kNote));
        layout->addWidget(WithId(new QPlainTextEdit, kRemarks));
        for (int i = 0; i < kChoices; ++i) layout->addWidget(WithId(new QRadioButton("Choice"), kFirstChoice + i));
        layout->addWidget(DialogButtons(*this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
    }

    // The starting values are what the shown controls are checked against: flag 1 checks the box,
    // and choice 2 checks the third button.
    int flag = 1;
    std::string name = "EGLL";
    int count = 8;
    double ratio = 0.5;
    std::string remarks;
    int choice = 2;
    // Counts the OnInitDialog runs, one per showing.
    int initialisations = 0;
    // Replaces the exchange, for the faults of a dialog's code.
    std::function<void(DataExchange&)> exchange;

protected:
    void DoDataExchange(DataExchange& dx) override {
        // A test's exchange replaces the whole binding, so only the controls it names are touched.
        if (exchange) return exchange(dx);
        dx.Check(kFlag, flag);
        // Taken as single-byte text, so a character beyond Latin-1 is refused, not stored as "?".
        dx.SingleByteText(kName, name);
        // Follows the text call, so lastControl_ is the name's edit when the limit is set or
        // checked.
        dx.MaxChars(name, kLongestName);
        dx.Int(kCount, count);
        dx.MinMaxInt(count, 1, 99);
        dx.Double(kRatio, ratio);
        dx.MinMaxDouble(ratio, 0.0, 1.0);
        dx.Text(kRemarks, remarks);
        dx.MaxChars(remarks, kLongestRemarks);
        dx.Radio(kFirstChoice, choice);
    }
    bool OnInitDialog() override {
        ++initialisations;
        return Dialog::OnInitDialog();
    }
};

class DataExchangeTest : public ::testing::Test {
protected:
    // Showing runs OnInitDialog, which puts the members into the controls before any test reads
    // them.
    DataExchangeTest() { dialog_.show(); }

    template <class T>
    T* Control(int id) {
        return FindControl<T>(&dialog_, id);
    }
    QLineEdit* Edit(int id) { return Control<QLineEdit>(id); }

    // Constructed before the dialog and destroyed after it, so it is in place for every box the
    // dialog shows.
    platform::MessageBoxRecorder boxes_;
    SampleDialog dialog_;
};

TEST_F(DataExchangeTest, ShowsMembersAndReadsEditsBack) {
    EXPECT_TRUE(Control<QCheckBox>(kFlag)->isChecked());
    EXPECT_EQ(Edit(kName)->text(), "EGLL");
    EXPECT_EQ(Edit(kName)->maxLength(), kLongestName);
    EXPECT_EQ(Edit(kCount)->text(), "8");
    EXPECT_EQ(Edit(kRatio)->text(), "0.5");
    EXPECT_TRUE(Control<QRadioButton>(kFirstChoice + 2)->isChecked());

    Control<QCheckBox>(kFlag)->setChecked(false);
    Edit(kName)->setText("LFPG");
    // Surrounding blanks and a leading plus sign are accepted by the reading.
    Edit(kCount)->setText(" 12 ");
    Edit(kRatio)->setText("+0.25");
    Control<QRadioButton>(kFirstChoice)->setChecked(true);
    // Ok reads the controls; with no refusal, the dialog is accepted and hidden.
    FindControl<QPushButton>(&dialog_, kIdOk)->click();
    EXPECT_EQ(dialog_.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog_.isVisible());
    EXPECT_EQ(dialog_.flag, 0);
    EXPECT_EQ(dialog_.name, "LFPG");
    EXPECT_EQ(dialog_.count, 12);
    EXPECT_EQ(dialog_.ratio, 0.25);
    // Checking the first button unchecks the third in the exclusive group, so the index reads as
    // 0.
    EXPECT_EQ(dialog_.choice, 0);
    EXPECT_TRUE(boxes_.shown().empty());
}

TEST_F(DataExchangeTest, ARefusedValueShowsTheStandardTextKeepsTheFocusAndRefusesOk) {
    struct Case {
        int id;
        const char* typed;
        const char* message;
        // Those messages are shown with the UTF-8 encoding; all the others use Latin-1.
        bool namesTyped = false;  // the message holds what was typed, in UTF-8
    };
    // Parsing comes before the range check: "" and "99999999999" get the plain integer text, while
    // "0" and "100" get the range text. "inf" is refused as no number, and the remarks case is 21
    // characters against a limit of 20.
    const Case cases[] = {
        {kCount, "twelve", "Please enter an integer."},
        {kCount, "12x", "Please enter an integer."},
        {kCount, "", "Please enter an integer."},
        {kCount, "99999999999", "Please enter an integer."},
        {kCount, "0", "Please enter an integer between 1 and 99."},
        {kCount, "100", "Please enter an integer between 1 and 99."},
        {kRatio, "half", "Please enter a number."},
        {kRatio, "inf", "Please enter a number."},
        {kRatio, "1.5", "Please enter a number between 0 and 1."},
        {kRemarks, "twenty-one characters", "Enter no more than 20 characters."},
        // Named as typed, not as the "?" that the single-byte text would hold.
        {kName, "\u0141\u00f3d\u017a",
         "The character \"\u0141\" cannot be used here.\nThe suite's files hold only the characters of the "
         "Western European (Latin-1) code page.",
         true},
        {kName, "Hi \U0001F600",
         "The character \"\U0001F600\" cannot be used here.\nThe suite's files hold only the characters of the "
         "Western European (Latin-1) code page.",
         true},
    };
    for (const Case& c : cases) {
        // A fresh dialog for each case, so an earlier refusal leaves nothing behind.
        SampleDialog dialog;
        dialog.show();
        if (auto* edit = FindControl<QLineEdit>(&dialog, c.id))
            edit->setText(QString::fromUtf8(c.typed));
        else
            FindControl<QPlainTextEdit>(&dialog, c.id)->setPlainText(QString::fromUtf8(c.typed));
        // If the exchange reached the radio group, choice would read as 0; it staying at 2 proves
        // the exchange stopped at the refusal.
        FindControl<QRadioButton>(&dialog, kFirstChoice)->setChecked(true);
        // Clears any box from earlier cases, so only this case's refusal is counted.
        boxes_.clear();
        // A refused reading keeps the dialog open.
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible()) << c.typed;
        ASSERT_EQ(boxes_.shown().size(), 1u) << c.typed;
        EXPECT_EQ(boxes_.shown()[0].text, c.message);
        EXPECT_EQ(boxes_.shown()[0].icon, platform::MbIcon::Exclamation);
        EXPECT_EQ(boxes_.shown()[0].encoding,
                  c.namesTyped ? platform::MbTextEncoding::Utf8 : platform::MbTextEncoding::Latin1);
        // The refused control has the focus again.
        EXPECT_EQ(dialog.focusWidget(), FindControl(&dialog, c.id)) << c.typed;
        EXPECT_EQ(dialog.choice, 2) << c.typed;  // the exchange stops at the refused value
        if (c.namesTyped) {
            // The member keeps the value shown, not the text with "?" in place of the character.
            EXPECT_EQ(dialog.name, "EGLL");  // not what the text would hold
        }
    }
}

TEST_F(DataExchangeTest, TheLimitsThemselvesAreTaken) {
    // Both bounds are inclusive.
    Edit(kCount)->setText("99");
    Edit(kRatio)->setText("1");
    // Nine characters are typed, and the edit's maxLength of 8 cuts them to "Zürichÿ1". Its ÿ,
    // U+00FF, is the last character that passes the code-page check.
    Edit(kName)->setText(QString::fromUtf8("Z\u00fcrich\u00ff12"));  // Latin-1 to its last; no more than the limit
    // Exactly 20 characters pass the 20-character check.
    Control<QPlainTextEdit>(kRemarks)->setPlainText(QString(kLongestRemarks, 'r'));
    dialog_.accept();
    EXPECT_EQ(dialog_.result(), QDialog::Accepted);
    EXPECT_EQ(dialog_.count, 99);
    EXPECT_EQ(dialog_.ratio, 1.0);
    // The member holds one Latin-1 byte per character.
    EXPECT_EQ(dialog_.name,
              "Z\xfc"
              "rich\xff"
              "1");
}

// Handlers that run while a refusal's box is up (a page's help shown when the refused
// control gets the focus back) read the controls again: no second box for one refusal.
TEST_F(DataExchangeTest, ARefusalIsShownOnceWhatEverReadsTheControlsMeanwhile) {
    Edit(kCount)->setText("twelve");
    int shown = 0;
    // SetMessageBoxHandler returns the handler it replaces, the fixture's recorder, which is put
    // back after the reading.
    const platform::MessageBoxHandler recorder =
        platform::SetMessageBoxHandler([&](const platform::MessageBoxRequest&) {
            if (++shown == 1) {
                // The nested reading while the box is up must also fail without a box of its own,
                // so shown stays 1.
                EXPECT_FALSE(dialog_.UpdateData(true));
            }
            return platform::MbResult::Ok;
        });
    EXPECT_FALSE(dialog_.UpdateData(true));
    platform::SetMessageBoxHandler(recorder);
    EXPECT_EQ(shown, 1);
    // Once it is over, a new reading refuses again.
    EXPECT_FALSE(dialog_.UpdateData(true));
    // The recorder counts only the reading made after it was put back; the first box went to the
    // replacing handler.
    EXPECT_EQ(boxes_.shown().size(), 1u);
}

TEST_F(DataExchangeTest, CancelTakesNothing) {
    // Cancel does not read, so an invalid count brings no box and the name stays as it was.
    Edit(kCount)->setText("not a number");
    Edit(kName)->setText("LFPG");
    FindControl<QPushButton>(&dialog_, kIdCancel)->click();
    EXPECT_EQ(dialog_.result(), QDialog::Rejected);
    EXPECT_EQ(dialog_.name, "EGLL");
    EXPECT_TRUE(boxes_.shown().empty());
}

TEST_F(DataExchangeTest, OnInitDialogRunsOnEveryShowAndShowsTheMembersAgain) {
    EXPECT_EQ(dialog_.initialisations, 1);
    Edit(kName)->setText("edited");
    // Showing an already visible dialog does not run OnInitDialog again.
    dialog_.show();  // already shown: the same run
    EXPECT_EQ(dialog_.initialisations, 1);
    dialog_.reject();
    dialog_.name = "KSEA";
    dialog_.show();  // a modeless dialog shown again
    EXPECT_EQ(dialog_.initialisations, 2);
    // Showing again puts the member back, discarding the "edited" text left in the edit.
    EXPECT_EQ(Edit(kName)->text(), "KSEA");
    dialog_.hide();
    dialog_.open();  // and run modally
    EXPECT_EQ(dialog_.initialisations, 3);
    dialog_.reject();
}

// The close box takes nothing, as Cancel does, unless the dialog closes otherwise there;
// a dialog that stays open refuses the close.
TEST_F(DataExchangeTest, TheCloseBoxRunsOnCloseWhichCancelsByDefault) {
    Edit(kName)->setText("LFPG");
    // With no OnClose override, closing acts as Cancel: the dialog is rejected and the member is
    // unchanged.
    EXPECT_TRUE(dialog_.close());
    EXPECT_EQ(dialog_.result(), QDialog::Rejected);
    EXPECT_EQ(dialog_.name, "EGLL");

    class StayingDialog : public Dialog {
    public:
        int closes = 0;

    protected:
        // Overridden without closing, so close() returns false and the dialog stays visible.
        void OnClose() override { ++closes; }
    } staying;
    staying.show();
    EXPECT_FALSE(staying.close());
    EXPECT_TRUE(staying.isVisible());
    EXPECT_EQ(staying.closes, 1);
}

// A wrong id or control type in DoDataExchange is a fault of the dialog's code.
TEST(DataExchangeFaults, AWrongIdOrControlTypeFailsLoudly) {
    // The threadsafe style re-executes the test binary for each death test instead of forking the
    // running process with its QApplication.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* what;
        std::function<void(DataExchange&, SampleDialog&)> exchange;
        const char* report;
    };
    // Each report is matched against stderr as a regular expression; it is the text after
    // "DoDataExchange of <class>: ".
    const Case cases[] = {
        {"unknown id", [](DataExchange& dx, SampleDialog& d) { dx.Text(4711, d.name); }, "has no control 4711"},
        {"check on an edit", [](DataExchange& dx, SampleDialog& d) { dx.Check(kName, d.flag); },
         "control 1002 is a QLineEdit"},
        {"number in a check box", [](DataExchange& dx, SampleDialog& d) { dx.Int(kFlag, d.count); },
         "control 1001 is a QCheckBox"},
        {"radio group on a check box", [](DataExchange& dx, SampleDialog& d) { dx.Radio(kFlag, d.choice); },
         "control 1001 is a QCheckBox"},
        {"list index of an edit", [](DataExchange& dx, SampleDialog& d) { dx.ListIndex(kName, d.choice); },
         "control 1002 is a QLineEdit"},
        {"edit member bound to a label",
         [](DataExchange& dx, SampleDialog&) {
             QLineEdit* edit = nullptr;
             // A QLineEdit member bound to the label fails the qobject_cast, so WrongType names
             // both classes.
             dx.Control(kNote, edit);
         },
         "control 1005 is a QLabel, not a QLineEdit"},
    };
    for (const Case& c : cases) {
        SampleDialog dialog;
        dialog.exchange = [&](DataExchange& dx) { c.exchange(dx, dialog); };
#ifdef NDEBUG
        // A release build does not abort: the fault sets failed_, so both directions report
        // failure.
        EXPECT_FALSE(dialog.UpdateData(false)) << c.what;
        EXPECT_FALSE(dialog.UpdateData(true)) << c.what;
#else
        // A debug build aborts after writing the report, which is what the death test matches.
        EXPECT_DEATH(dialog.UpdateData(false), c.report) << c.what;
#endif
    }
}

// A plain text edit lays out a paragraph whole: a long line is shown in pieces, which
// read back as the line, also after the user breaks it or joins at a piece's end.
TEST(DataExchangeLongLines, ALongLineShowsInPiecesAndReadsBackWhole) {
    std::string sentences;
    while (sentences.size() < 5000) sentences += "Fly low over the bay and call the tower. ";
    const std::string word(5000, 'x');
    // The cases are 5000 characters of sentences with blanks, one 5000-character word with no
    // blank, that word between short lines, and 2001 y's followed by two empty lines. The 2001 y's
    // are one past the piece length, so they become pieces of 2000 and 1.
    const std::string cases[] = {sentences, word, "Short\n" + word + "\nEnd\n", std::string(2001, 'y') + "\n\n"};
    for (const std::string& text : cases) {
        SampleDialog dialog;
        std::string value = text;
        dialog.exchange = [&value](DataExchange& dx) { dx.Text(kRemarks, value); };
        ASSERT_TRUE(dialog.UpdateData(false));
        auto* edit = FindControl<QPlainTextEdit>(&dialog, kRemarks);
        const auto lines = std::count(text.begin(), text.end(), '\n') + 1;
        // More blocks than lines shows that at least one line was cut into pieces.
        EXPECT_GT(edit->document()->blockCount(), lines) << text.substr(0, 20);
        value.clear();
        ASSERT_TRUE(dialog.UpdateData(true));
        // Reading gives back the exact text, including its newlines.
        EXPECT_EQ(value, text);
    }

    // The user's edits in the 5000 x's: its pieces are 2000 long, each but the last
    // followed by the mark and the paragraph break.
    const struct {
        const char* what;
        // The mark and the block break each count as one position. The first piece takes 0 to
        // 1999, the mark is at 2000 and the break at 2001, so the second piece starts at 2002, and
        // 2502 is 500 into it.
        int position;
        std::function<void(QTextCursor&)> edit;
        std::string read;
    } edits[] = {
        {"Enter in a piece", 2002 + 500, [](QTextCursor& c) { c.insertBlock(); },
         std::string(2500, 'x') + "\n" + std::string(2500, 'x')},
        {"Enter after a piece's mark", 2001, [](QTextCursor& c) { c.insertBlock(); },
         std::string(2000, 'x') + "\n" + std::string(3000, 'x')},
        {"Enter before it", 2000, [](QTextCursor& c) { c.insertBlock(); },
         std::string(2000, 'x') + "\n" + std::string(3000, 'x')},
        {"Backspace at a piece's start", 2002, [](QTextCursor& c) { c.deletePreviousChar(); }, word},
        {"a letter typed at a piece's start", 2002, [](QTextCursor& c) { c.insertText("a"); },
         std::string(2000, 'x') + "a" + std::string(3000, 'x')},
    };
    // A mark followed by a break reads as nothing, and so does a lone mark. So Enter at 2000 or
    // 2001 gives one line break after 2000 x's, Backspace at 2002 joins the word back together,
    // and a letter typed at 2002 lands after the 2000th x.
    for (const auto& e : edits) {
        SampleDialog dialog;
        std::string value = word;
        dialog.exchange = [&value](DataExchange& dx) { dx.Text(kRemarks, value); };
        ASSERT_TRUE(dialog.UpdateData(false));
        QTextCursor cursor(FindControl<QPlainTextEdit>(&dialog, kRemarks)->document());
        cursor.setPosition(e.position);
        e.edit(cursor);
        ASSERT_TRUE(dialog.UpdateData(true));
        EXPECT_EQ(value, e.read) << e.what;
    }
}

TEST(DataExchangeControls, ControlBindsTheTypedMember) {
    SampleDialog dialog;
    QLabel* note = nullptr;
    dialog.exchange = [&](DataExchange& dx) { dx.Control(kNote, note); };
    // Binding the typed member counts as a successful exchange.
    EXPECT_TRUE(dialog.UpdateData(false));
    EXPECT_EQ(note, FindControl<QLabel>(&dialog, kNote));
}

}  // namespace
}  // namespace qtplatform
