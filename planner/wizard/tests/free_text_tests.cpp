// What a user types into the wizard's free texts goes into single-byte files: a letter of
// the Western European code page is taken as it is, one beyond it is refused by name and
// stays in its box to be mended.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>

#include "wizard_sheet_fixture.h"

namespace trevalo {
namespace {

// The box text expected for the typed text below. It names the one letter of that text that lies
// outside Latin-1, and the \n splits the message into two lines.
constexpr const char* kOutsideCodePage =
    "The character \"\u03a9\" cannot be used here.\nThe suite's files hold only the characters of the Western "
    "European (Latin-1) code page.";

// One free-text control of the wizard. page is the index handed to SetActivePage, id finds the
// control on that page, and taken reads back what the sheet stored from it, so a refused text can
// be seen never to reach the values.
struct FreeText {
    const char* name;
    int page;  // 0-based
    int id;
    std::function<std::string(CWizardSheet&)> taken;
};

// Fills the control as a user would leave it: a QLineEdit gets its text, any other control is
// taken as a QPlainTextEdit.
void Type(QWidget* control, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
    else
        qobject_cast<QPlainTextEdit*>(control)->setPlainText(text);
}

// Reads a control back the same way Type fills it, so the test can check that a refused text stays
// in its box.
QString Shown(QWidget* control) {
    if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text();
    return qobject_cast<QPlainTextEdit*>(control)->toPlainText();
}

class FreeTextTest : public testing::WizardSheetTest {};

TEST_F(FreeTextTest, ALetterBeyondTheCodePageIsRefusedByNameAndStaysInItsBox) {
    const FreeText texts[] = {
        {"title", 0, CWizardPage1::kTitle, [](CWizardSheet& s) { return s.Values().general.title; }},
        {"description", 0, CWizardPage1::kDescription, [](CWizardSheet& s) { return s.Values().general.description; }},
        {"flight plan title", 2, CWizardPage3::kTitle,
         [](CWizardSheet& s) { return s.FlightPlanPage().Model().Values().title; }},
        {"flight plan description", 2, CWizardPage3::kDescription,
         [](CWizardSheet& s) { return s.FlightPlanPage().Model().Values().description; }},
        {"cruising altitude", 2, CWizardPage3::kAltitude,
         [](CWizardSheet& s) { return s.FlightPlanPage().Model().Values().altitude; }},
        {"briefing description", 8, CWizardPage9::kDescriptionText,
         [](CWizardSheet& s) { return s.Values().briefing.descriptionText; }},
        {"briefing", 8, CWizardPage9::kBriefingText, [](CWizardSheet& s) { return s.Values().briefing.briefingText; }},
        {"time estimate", 8, CWizardPage9::kUserEstimate,
         [](CWizardSheet& s) { return s.Values().briefing.userEstimate; }},
    };
    Open(0);
    for (const FreeText& text : texts) {
        SCOPED_TRACE(text.name);
        ASSERT_TRUE(sheet_->SetActivePage(text.page));
        page_ = sheet_->GetActivePage();
        QWidget* control = Control(text.id);
        // Recorded before typing, so the refusal can be checked to leave the stored value as it
        // was.
        const std::string before = text.taken(*sheet_);

        // One string tests both cases: the accented letter is inside Latin-1 and is kept, while
        // the last letter is outside it and causes the refusal.
        const QString greek = QString::fromUtf8("Caf\u00e9 \u03a9");
        Type(control, greek);
        // Emptied just before leaving the page, so only boxes raised by this leave are counted.
        boxes_.clear();
        // Leaving for any other page (page 1 from page 0, else page 0) makes the page check its
        // texts, and a refusal keeps the sheet where it is.
        EXPECT_FALSE(sheet_->SetActivePage(text.page == 0 ? 1 : 0));
        ASSERT_EQ(boxes_.shown().size(), 1u);
        EXPECT_EQ(boxes_.shown()[0].text, kOutsideCodePage);
        EXPECT_EQ(boxes_.shown()[0].encoding, platform::MbTextEncoding::Utf8);
        EXPECT_EQ(sheet_->GetActivePage(), page_);
        EXPECT_EQ(Shown(control), greek);
        EXPECT_EQ(text.taken(*sheet_), before);

        Type(control, QString::fromUtf8("Caf\u00e9"));
        boxes_.clear();
        // UpdateData(true) stores the texts without a page change. U+00E9 is stored as the single
        // Latin-1 byte 0xE9.
        EXPECT_TRUE(page_->UpdateData(true));
        EXPECT_TRUE(boxes_.texts().empty());
        EXPECT_EQ(text.taken(*sheet_), "Caf\xe9");
    }
}

}  // namespace
}  // namespace trevalo
