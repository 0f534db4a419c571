/*
 * Tests the dialog that keeps corrected coordinates for each airport ident and runway in one
 * corrections file under the base folder. The fixture creates the base folder, opens the dialog
 * and drives it through its control ids. Type sets a field and emits editingFinished, since the
 * dialog reacts to that signal. Bytes reads the file back from the temporary host tree. A
 * MessageBoxRecorder catches every message shown, so each test can check both the messages and the
 * exact bytes, where a record is four CRLF lines: id, rn, lat, lon.
 */
#include "periphery/correct_airport_dlg.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "map/corrected_airport.h"
#include "platform/message_box.h"
#include "qtplatform/control_ids.h"
#include "qtplatform/testing/qt_test.h"
#include "testing/temp_environment.h"

namespace trevalo {
namespace {

using qtplatform::FindControl;

// kBase and kHostFile name the same place: the dialog sees the Windows path, and the test sees the
// path under the temporary root.
constexpr const char* kBase = "C:\\Quillet\\";
constexpr const char* kHostFile = "drive_c/Quillet/QuilletCorrect.nav";

class CorrectAirportDlgTest : public ::testing::Test {
protected:
    CorrectAirportDlgTest() {
        // Writing a placeholder file creates the folder, so the dialog can make its corrections
        // file when it opens.
        env_.writeFile("drive_c/Quillet/.keep", "");
        dialog_.show();
    }
    QLineEdit* Edit(int id) { return FindControl<QLineEdit>(&dialog_, id); }
    void Type(int id, const char* text) {
        Edit(id)->setText(QString::fromLatin1(text));
        // The dialog takes a field's value on editingFinished and not on every change, so setText
        // alone would not reach it.
        emit Edit(id)->editingFinished();
    }
    void Click(int id) { FindControl<QPushButton>(&dialog_, id)->click(); }
    std::string Bytes() { return env_.readFile(env_.root() / kHostFile); }

    platform::testing::TempEnvironment env_;
    platform::MessageBoxRecorder boxes_;
    // Declared last so that it is built after the environment and the recorder, and destroyed
    // before them.
    CCorrectAirportDlg dialog_{kBase};
};

TEST_F(CorrectAirportDlgTest, ACorrectionTypedIsSavedShownAgainAndFoundByTheRouteWriter) {
    EXPECT_EQ(dialog_.windowTitle(), "Correct Airport");
    EXPECT_EQ(Bytes(), "");  // made on opening
    // The coordinate fields stay disabled until both an ident and a runway are given.
    EXPECT_FALSE(Edit(CCorrectAirportDlg::kLatitude)->isEnabled());
    // The spaces around the ident are trimmed: the saved record reads "id=LSZH".
    Type(CCorrectAirportDlg::kIdent, " LSZH ");
    Type(CCorrectAirportDlg::kRunway, "16");
    ASSERT_TRUE(Edit(CCorrectAirportDlg::kLatitude)->isEnabled());
    Type(CCorrectAirportDlg::kLatitude, "47:27:50");
    // Typed coordinates are turned into decimal degrees and shown again with six decimals.
    EXPECT_EQ(Edit(CCorrectAirportDlg::kLatitude)->text(), "47.458333");
    Click(CCorrectAirportDlg::kSave);
    // Saving with only a latitude shows the enter-coordinates message and writes nothing.
    EXPECT_EQ(boxes_.texts(), std::vector<std::string>{kEnterLatLonMessage});
    Type(CCorrectAirportDlg::kLongitude, "-8.55");
    EXPECT_EQ(Edit(CCorrectAirportDlg::kLongitude)->text(), "-8.550000");
    Click(CCorrectAirportDlg::kSave);
    EXPECT_EQ(Bytes(), "id=LSZH\r\nrn=16\r\nlat=47.458333\r\nlon=-8.550000\r\n");

    // Another runway shows nothing; the stored one shows again.
    Type(CCorrectAirportDlg::kRunway, "34");
    // A runway that has no record clears the coordinate fields; "16 " is trimmed and finds the
    // stored record again.
    EXPECT_TRUE(Edit(CCorrectAirportDlg::kLatitude)->text().isEmpty());
    Type(CCorrectAirportDlg::kRunway, "16 ");
    EXPECT_EQ(Edit(CCorrectAirportDlg::kLongitude)->text(), "-8.550000");

    double latitude = 0;
    double longitude = 0;
    // The route writer's lookup reads the same file, so whatever the dialog saves is what routes
    // use.
    ASSERT_TRUE(LookupCorrectedAirport("LSZH", "16", kBase, latitude, longitude));
    EXPECT_DOUBLE_EQ(longitude, -8.55);
}

TEST_F(CorrectAirportDlgTest, DeleteRemovesTheRecordOrSaysItIsNotOnFile) {
    env_.writeFile(kHostFile, "id=LSZH\r\nrn=16\r\nlat=47.458333\r\nlon=-8.550000\r\n");
    Type(CCorrectAirportDlg::kIdent, "LSZH");
    Type(CCorrectAirportDlg::kRunway, "34");
    Click(CCorrectAirportDlg::kDelete);
    // Deleting a runway that has no record only shows the message and leaves the file as it is.
    EXPECT_EQ(boxes_.texts(), std::vector<std::string>{kNothingToDeleteMessage});
    Type(CCorrectAirportDlg::kRunway, "16");
    Click(CCorrectAirportDlg::kDelete);
    // Removing the only record leaves an empty file; the ident stays for the next entry, while the
    // runway and coordinates are cleared.
    EXPECT_EQ(Bytes(), "");
    EXPECT_EQ(Edit(CCorrectAirportDlg::kIdent)->text(), "LSZH");
    EXPECT_TRUE(Edit(CCorrectAirportDlg::kRunway)->text().isEmpty());
    EXPECT_TRUE(Edit(CCorrectAirportDlg::kLatitude)->text().isEmpty());
}

// QuilletCorrect.nav is single-byte: an ident beyond its code page is refused by name and
// kept to be mended; nothing is saved under the ident before it.
TEST_F(CorrectAirportDlgTest, AnIdentBeyondTheCodePageIsRefusedByNameAndKept) {
    Type(CCorrectAirportDlg::kIdent, "LSZH");
    Type(CCorrectAirportDlg::kRunway, "16");
    Type(CCorrectAirportDlg::kLatitude, "47.5");
    Type(CCorrectAirportDlg::kLongitude, "8.5");
    const QString greek = QString::fromUtf8("LSZ\u03a9");
    // setText without editingFinished, so the refused ident only reaches the dialog at Save.
    Edit(CCorrectAirportDlg::kIdent)->setText(greek);
    Click(CCorrectAirportDlg::kSave);
    ASSERT_EQ(boxes_.shown().size(), 1u);
    // rfind(..., 0) == 0 checks that the message begins with this text.
    EXPECT_EQ(boxes_.shown()[0].text.rfind("The character \"\u03a9\" cannot be used here.", 0), 0u);
    EXPECT_EQ(Edit(CCorrectAirportDlg::kIdent)->text(), greek);
    EXPECT_EQ(Bytes(), "");
}

// Has no fixture: the file has to fail before the dialog is ever shown.
TEST(CorrectAirportDlgOpenTest, AFileThatCannotBeMadeIsReportedAndTheDialogCloses) {
    platform::testing::TempEnvironment env;
    platform::MessageBoxRecorder boxes;
    // A folder stands where the file should be.
    env.writeFile("drive_c/Quillet/QuilletCorrect.nav/inside", "");
    CCorrectAirportDlg dialog(kBase);
    qtplatform::testing::WhenModalShown([](QWidget*) {});
    // Once it has reported the failure, exec ends as Rejected and that message is the only one
    // shown.
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{kCorrectionsOpenFailedMessage});
}

}  // namespace
}  // namespace trevalo
