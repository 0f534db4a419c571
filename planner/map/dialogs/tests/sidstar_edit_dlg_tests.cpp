/*
 * Tests the SID/STAR edit dialog against a NavDatabase that holds three KSEA runway lines, one
 * KBFI line and the VOR SEA, all near 47.45 N 122.3 W. Records go to a SidStarStore whose files
 * lie under a temporary drive C. Open attaches the database and shows the dialog, and Type enters
 * text as a user does and then ends the edit, which is when the dialog reacts. StoreRecords writes
 * SID records straight to the store and StoredIdents reads them back, so each test can check both
 * what the dialog shows and what it saved. The tests cover airport lookup, paging through records,
 * leg editing with a navaid lookup, new and deleted records, leg limits, the save prompt and
 * refused characters.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <functional>
#include <numbers>

#include "dialog_test_helpers.h"
#include "map/great_circle.h"
#include "mapdialogs/edit_sid_star_dlg.h"
#include "navdata_testing/scenery_lines.h"
#include "platform/message_box.h"
#include "qtplatform/control_ids.h"
#include "qtplatform/report_list.h"
#include "qtplatform/testing/qt_test.h"
#include "testing/temp_environment.h"

namespace trevalo {
namespace {

using Dlg = CEditSidStarDlg;
using Cells = std::vector<std::string>;
using platform::MbResult;

// A Windows base path ending in a backslash, as NavDatabase needs; the driveC() check in the leg
// test shows it resolves inside the temporary environment.
constexpr const char* kBase = "C:\\Quillet\\";

navdata::testing::AirportFields Runway(const char* ident, const char* heading, char side, const char* name) {
    navdata::testing::AirportFields fields;
    fields.ident = ident;
    fields.name = name;
    fields.runwayHeading = heading;
    fields.side = side;
    fields.magneticVariation = -20.0;
    fields.latitude = "N047* 27'00.00";
    fields.longitude = "W122* 18'00.00";
    return fields;
}

class EditSidStarDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        // KSEA gets three lines (L and R share a heading) and KBFI one, so typing KSEA needs the
        // airport chooser and typing KBFI does not.
        for (const auto& fields :
             {Runway("KSEA", "180", 'L', "Seattle Tacoma"), Runway("KBFI", "150", 'R', "Boeing"),
              Runway("KSEA", "180", 'R', "Seattle Tacoma"), Runway("KSEA", "360", 'C', "Seattle Tacoma")}) {
            database.airportLines.Add(navdata::testing::SceneryAirportLine(fields).c_str());
        }
        // The VOR SEA at 47.5 N 122.5 W is what the navaid lookup finds, and the origin of the leg
        // placed by distance and radial.
        navdata::testing::NavaidFields vor;
        vor.ident = "SEA";
        vor.latitude = "N047* 30'00.00";
        vor.longitude = "W122* 30'00.00";
        database.navaidLines.Add(navdata::testing::SceneryNavaidLine(vor).c_str(), 0, 0);
    }

    std::unique_ptr<Dlg> Open() {
        // The database is set before show, so the first display can already look up airports.
        auto dialog = std::make_unique<Dlg>(store);
        dialog->SetDatabase(&database);
        dialog->show();
        return dialog;
    }

    // Returns a pointer so callers can test it; a failed lookup still reports its id.
    template <class T = QLineEdit>
    static T* Control(const QWidget& dialog, int id) {
        T* control = qtplatform::FindControl<T>(&dialog, id);
        EXPECT_NE(control, nullptr) << id;
        return control;
    }

    // Types into an edit as a user does and leaves it.
    static void Type(const QWidget& dialog, int id, const char* text) {
        QLineEdit* edit = Control(dialog, id);
        // Selecting everything first makes the typing replace the old text.
        edit->selectAll();
        // An empty text sends no key, so Delete removes the selected text instead.
        if (*text == '\0') QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, QString::fromUtf8(text));
        // Emitted by hand because the edit never loses focus in a test; the dialog acts on the
        // finished edit, as when "ksea" turns into KSEA.
        emit edit->editingFinished();
    }

    static std::string Text(const QWidget& dialog, int id) { return Control(dialog, id)->text().toStdString(); }
    static void Click(const QWidget& dialog, int id) { Control<QPushButton>(dialog, id)->click(); }
    static qtplatform::ReportList& Legs(const QWidget& dialog) {
        return *Control<qtplatform::ReportList>(dialog, Dlg::kLegList);
    }

    // The airport's records as the selection dialog would read them.
    std::vector<std::string> StoredIdents(const char* airport, const char* runway) const {
        std::vector<std::string> idents;
        // Reads the tile at the runways' position and lists each record of the runway as its ident
        // followed by its leg words.
        const TileContents contents = store.Read(47.45, 122.3);
        for (const TileRecord* record : contents.RunwayRecords(airport, runway)) {
            std::string row = record->procedure.header.procedureIdent;
            for (const ProcedureLeg& leg : record->procedure.legs) row += " " + leg.word;
            idents.push_back(row);
        }
        return idents;
    }

    // Each ident becomes its own SID record, and its legs are worded as the ident plus a number:
    // LR1 with two legs gets LR11 and LR12.
    void StoreRecords(const char* airport, const char* runway, std::vector<std::string> idents, int legs = 1) {
        for (const std::string& ident : idents) {
            Procedure procedure;
            procedure.header.airportIdent = airport;
            procedure.header.runway = runway;
            procedure.header.type = kSidType;
            procedure.header.procedureIdent = ident;
            procedure.header.country = "USA";
            procedure.legs.resize(static_cast<std::size_t>(legs));
            for (int i = 0; i < legs; ++i)
                procedure.legs[static_cast<std::size_t>(i)].word = ident + std::to_string(i + 1);
            ASSERT_TRUE(store.Save(47.45, 122.3, procedure));
        }
    }

    // Declared first, so it is constructed before the store and the database are built on kBase.
    platform::testing::TempEnvironment environment;
    // Catches every message box of the test; texts() and shown() tell what the dialog said.
    platform::MessageBoxRecorder recorder;
    SidStarStore store{kBase};
    NavDatabase database{kBase};
};

TEST_F(EditSidStarDlgTest, AnAirportIdentOffersItsRunwayLinesAndRunways) {
    auto dialog = Open();
    EXPECT_EQ(dialog->windowTitle(), "Edit SID/STAR");
    // The ident edit stays disabled until a record is shown.
    EXPECT_FALSE(Control(*dialog, Dlg::kIdent)->isEnabled());
    EXPECT_TRUE(Control<QComboBox>(*dialog, Dlg::kAirportChooser)->isHidden());
    EXPECT_EQ(testing::ColumnTitles(Legs(*dialog)),
              (Cells{"Code", "id/ word", "lat", "lon", "speed min", "speed max", "alt min", "alt max", "hdg"}));

    Type(*dialog, Dlg::kAirportIdent, "ksea");
    EXPECT_EQ(Text(*dialog, Dlg::kAirportIdent), "KSEA");
    auto* chooser = Control<QComboBox>(*dialog, Dlg::kAirportChooser);
    auto* runways = Control<QComboBox>(*dialog, Dlg::kRunway);
    EXPECT_FALSE(chooser->isHidden());
    EXPECT_TRUE(Control(*dialog, Dlg::kAirportName)->isHidden());
    // Three KSEA lines give three chooser entries, each a name followed by the padding and digits
    // shown.
    ASSERT_EQ(chooser->count(), 3);
    EXPECT_EQ(chooser->itemText(1).toStdString(), "SEATTLE TACOMA(R20/R02)" + std::string(50, ' ') + "0000002");
    EXPECT_EQ(chooser->currentIndex(), 0);  // no line has a record: the first
    EXPECT_EQ(runways->currentText(), "L20");
    EXPECT_EQ(Text(*dialog, Dlg::kLatitude), "47.450000");
    EXPECT_EQ(Text(*dialog, Dlg::kLongitude), "122.300000");
    EXPECT_EQ(Text(*dialog, Dlg::kMagVar), "-20");

    chooser->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, so the signal is sent as a user's choice would send
    // it.
    emit chooser->activated(0);
    std::vector<std::string> designators;
    for (int i = 0; i < runways->count(); ++i) designators.push_back(runways->itemText(i).toStdString());
    // Each runway end is offered on its own and with the shared L/R designator.
    EXPECT_EQ(designators, (Cells{"L20", "L/R20", "L02", "L/R02"}));

    Type(*dialog, Dlg::kAirportIdent, "KBFI");
    // KBFI has a single line, so the chooser hides and the airport name shows in its place.
    EXPECT_TRUE(chooser->isHidden());
    EXPECT_EQ(Text(*dialog, Dlg::kAirportName), "Boeing");
    Type(*dialog, Dlg::kAirportIdent, "SEA");
    // There is no airport SEA: the runway list empties and the ident edit stays disabled.
    EXPECT_EQ(runways->count(), 0);
    EXPECT_FALSE(Control(*dialog, Dlg::kIdent)->isEnabled());
}

TEST_F(EditSidStarDlgTest, ARunwayWithRecordsShowsRecordOne) {
    // Only L/R02 has records, so opening KSEA must move to that runway rather than stay on the
    // first line's L20.
    StoreRecords("KSEA", "L/R02", {"LR1", "LR2"}, 2);
    auto dialog = Open();
    Type(*dialog, Dlg::kAirportIdent, "KSEA");
    EXPECT_EQ(Control<QComboBox>(*dialog, Dlg::kRunway)->currentText(), "L/R02");
    EXPECT_EQ(Control<QComboBox>(*dialog, Dlg::kAirportChooser)->currentIndex(), 0);
    EXPECT_EQ(Text(*dialog, Dlg::kIdent), "LR1");
    EXPECT_EQ(Text(*dialog, Dlg::kCountry), "USA");
    EXPECT_EQ(Text(*dialog, Dlg::kNumber), "1");
    ASSERT_EQ(Legs(*dialog).RowCount(), 2);
    EXPECT_EQ(Text(*dialog, Dlg::kLegWord), "LR11");
    EXPECT_TRUE(Control(*dialog, Dlg::kIdent)->isEnabled());
    // Recalculate stays disabled on a record that was just loaded.
    EXPECT_FALSE(Control<QPushButton>(*dialog, Dlg::kRecalculate)->isEnabled());

    // The spin: up to the next record, past the last keeps the number, down again.
    auto* spin = Control<QWidget>(*dialog, Dlg::kNumberSpin);
    // Child button 0 steps up and button 1 steps down.
    const auto buttons = spin->findChildren<QAbstractButton*>();
    ASSERT_EQ(buttons.size(), 2);
    buttons[0]->click();
    EXPECT_EQ(Text(*dialog, Dlg::kIdent), "LR2");
    // A second step up, past the last of the two records, keeps number 2.
    buttons[0]->click();
    EXPECT_EQ(Text(*dialog, Dlg::kNumber), "2");
    buttons[1]->click();
    EXPECT_EQ(Text(*dialog, Dlg::kIdent), "LR1");
    buttons[1]->click();
    EXPECT_EQ(Text(*dialog, Dlg::kNumber), "1");
}

TEST_F(EditSidStarDlgTest, NewLegsWithANavaidLookupAndRecalculateAreSavedForTheNextRun) {
    // A record of another airport in the same tile, to check that saving KSEA leaves it alone.
    StoreRecords("KBFI", "R15", {"BFI1"});
    auto dialog = Open();
    Type(*dialog, Dlg::kAirportIdent, "KSEA");
    Click(*dialog, Dlg::kNewId);
    EXPECT_EQ(Text(*dialog, Dlg::kIdent), "NEW_ITEM");
    EXPECT_EQ(Text(*dialog, Dlg::kName), "NEW_ITEM_NAME");
    EXPECT_EQ(Text(*dialog, Dlg::kNumber), "1");
    // NewId writes the new record's tile file at once.
    EXPECT_TRUE(std::filesystem::exists(environment.driveC() / "Quillet" / "SidStar" / "LATN047LONW122.adf"));

    Type(*dialog, Dlg::kIdent, "SEA1");
    Click(*dialog, Dlg::kAddLeg);
    EXPECT_EQ(testing::RowCells(Legs(*dialog), 0),
              (Cells{"N", "Navaids", "", "", "0.00", "0.00", "0.00", "0.00", "0.00"}));
    Type(*dialog, Dlg::kLegCode, "x");
    // An unknown code is refused with a message and cleared from the edit.
    EXPECT_EQ(recorder.texts().back(), "This is not a valid code");
    EXPECT_EQ(Text(*dialog, Dlg::kLegCode), "");
    Type(*dialog, Dlg::kLegCode, "I");
    EXPECT_EQ(Text(*dialog, Dlg::kLegWord), "Initial climb");
    // Degrees, minutes and seconds become decimal degrees: 27' is 0.45.
    Type(*dialog, Dlg::kLegLatitude, "47:27:00");
    EXPECT_EQ(Text(*dialog, Dlg::kLegLatitude), "47.450000");
    Type(*dialog, Dlg::kLegLongitude, "122.3");
    Type(*dialog, Dlg::kMinSpeed, "250");
    // A maximum of 0 is raised to the new minimum.
    EXPECT_EQ(Text(*dialog, Dlg::kMaxSpeed), "250.00");
    Type(*dialog, Dlg::kNextDistance, "10");
    Type(*dialog, Dlg::kNextRadial, "90");
    // Leaving the next-ident edit opens the Select Navaid list; double-clicking its first row
    // (list id 1275) takes SEA.
    qtplatform::testing::WhenModalShown([](QWidget* modal) {
        EXPECT_EQ(modal->windowTitle(), "Select Navaid");
        testing::DoubleClickRow(*qtplatform::FindControl<qtplatform::ReportList>(modal, 1275), 0);
    });
    Type(*dialog, Dlg::kNextIdent, "SEA");
    EXPECT_EQ(Text(*dialog, Dlg::kNextIdent), "SEA");
    Click(*dialog, Dlg::kUpdateLeg);

    recorder.clear();
    Click(*dialog, Dlg::kAddLeg);  // the changed record: answered by the default, No
    ASSERT_EQ(Legs(*dialog).RowCount(), 2);
    // The new leg lies 10 nm from SEA on the entered radial, so its position is checked by
    // measuring back from SEA.
    const double lat = std::stod(Text(*dialog, Dlg::kLegLatitude));
    const double lon = std::stod(Text(*dialog, Dlg::kLegLongitude));
    const auto radians = [](double degrees) { return degrees * std::numbers::pi / 180.0; };
    // Longitudes go in west positive, as the edits show them.
    EXPECT_NEAR(GreatCircleDistance(radians(47.5), radians(122.5), radians(lat), radians(lon)), 10.0, 1e-3);
    // The radial was 90 plus the variation of -20.
    EXPECT_NEAR(GreatCircleCourse(radians(47.5), radians(122.5), radians(lat), radians(lon)), 70.0, 1e-3);
    // The new leg carries over the speed of the leg before it.
    EXPECT_EQ(Text(*dialog, Dlg::kMaxSpeed), "250.00");
    Click(*dialog, Dlg::kSaveId);
    // The stored row is the ident and both leg words, and the KBFI record is unchanged.
    EXPECT_EQ(StoredIdents("KSEA", "L20"), Cells{"SEA1 Initial climb Navaids"});
    EXPECT_EQ(StoredIdents("KBFI", "R15"), Cells{"BFI1 BFI11"});
    dialog->accept();

    auto again = Open();  // a new dialog: what the planner shows after a restart
    Type(*again, Dlg::kAirportIdent, "KSEA");
    EXPECT_EQ(Text(*again, Dlg::kIdent), "SEA1");
    EXPECT_EQ(Legs(*again).RowCount(), 2);
    // The navaid ident saved with the leg comes back in the new dialog as well.
    EXPECT_EQ(Text(*again, Dlg::kNextIdent), "SEA");
}

TEST_F(EditSidStarDlgTest, NewIdNeverTakesThePlaceOfTheRecordShown) {
    StoreRecords("KSEA", "C02", {"ONE", "TWO"});
    auto dialog = Open();
    Type(*dialog, Dlg::kAirportIdent, "KSEA");
    // One step up shows TWO, the second record.
    Control<QWidget>(*dialog, Dlg::kNumberSpin)->findChildren<QAbstractButton*>()[0]->click();
    EXPECT_EQ(Text(*dialog, Dlg::kIdent), "TWO");
    Click(*dialog, Dlg::kNewId);
    // The new record takes number 3, after the last, and both stored records stay.
    EXPECT_EQ(Text(*dialog, Dlg::kNumber), "3");
    EXPECT_EQ(StoredIdents("KSEA", "C02"), (Cells{"ONE ONE1", "TWO TWO1", "NEW_ITEM"}));
}

TEST_F(EditSidStarDlgTest, DeleteIdRenumbersAndShowsThePreviousRecord) {
    StoreRecords("KSEA", "C02", {"ONE", "TWO", "THREE"});
    StoreRecords("KSEA", "C20", {"OTHER"});
    auto dialog = Open();
    Type(*dialog, Dlg::kAirportIdent, "KSEA");
    // Steps to TWO before deleting it.
    Control<QWidget>(*dialog, Dlg::kNumberSpin)->findChildren<QAbstractButton*>()[0]->click();
    recorder.clear();
    Click(*dialog, Dlg::kDeleteId);  // the default answer, No
    EXPECT_EQ(StoredIdents("KSEA", "C02").size(), 3u);
    ASSERT_EQ(recorder.shown().size(), 1u);
    EXPECT_EQ(recorder.shown()[0].text, "Are you sure you want to permanently delete this ID");
    // The box's default button is No.
    EXPECT_EQ(recorder.shown()[0].defaultButton, 1);

    // Answers Yes to the next box, so this time the delete goes through.
    platform::MessageBoxRecorder yes({MbResult::Yes});
    Click(*dialog, Dlg::kDeleteId);
    // Only TWO goes; THREE moves up, and the C20 record is untouched.
    EXPECT_EQ(StoredIdents("KSEA", "C02"), (Cells{"ONE ONE1", "THREE THREE1"}));
    EXPECT_EQ(StoredIdents("KSEA", "C20"), Cells{"OTHER OTHER1"});
    // The record before the deleted one is shown.
    EXPECT_EQ(Text(*dialog, Dlg::kIdent), "ONE");
}

TEST_F(EditSidStarDlgTest, LegLimitsAreKeptAndSaid) {
    // One record already at the limit, and one with 10 legs, which the next add pushes past the 10
    // that reach the route.
    StoreRecords("KSEA", "C02", {"FULL"}, kMaxProcedureLegs);
    StoreRecords("KSEA", "C20", {"TEN"}, 10);
    auto dialog = Open();
    Type(*dialog, Dlg::kAirportIdent, "KSEA");
    EXPECT_EQ(Legs(*dialog).RowCount(), kMaxProcedureLegs);
    recorder.clear();
    Click(*dialog, Dlg::kAddLeg);
    // At the limit the add is refused with a message naming 49, and no row is added.
    EXPECT_EQ(recorder.texts(), Cells{"A procedure holds at most 49 legs."});
    EXPECT_EQ(Legs(*dialog).RowCount(), kMaxProcedureLegs);

    auto* runways = Control<QComboBox>(*dialog, Dlg::kRunway);
    runways->setCurrentIndex(runways->findText("C20"));
    // Again the signal that a user's choice would send.
    emit runways->activated(runways->currentIndex());
    EXPECT_EQ(Text(*dialog, Dlg::kIdent), "TEN");
    recorder.clear();
    Click(*dialog, Dlg::kAddLeg);
    // Past 10 legs the leg is still added, but a warning comes first.
    EXPECT_EQ(Legs(*dialog).RowCount(), 11);
    ASSERT_FALSE(recorder.texts().empty());
    EXPECT_EQ(recorder.texts()[0],
              "This procedure now has more than 10 legs.\nOnly the first 10 reach the route and the adventure.");
}

TEST_F(EditSidStarDlgTest, OkAsksToSaveAndCancelDoesNot) {
    StoreRecords("KSEA", "C02", {"ONE"});
    auto dialog = Open();
    Type(*dialog, Dlg::kAirportIdent, "KSEA");
    Type(*dialog, Dlg::kName, "CHANGED");
    // Rejecting discards the change without asking.
    dialog->reject();
    EXPECT_TRUE(recorder.texts().empty());

    // The same dialog is shown again and the name typed again.
    dialog->show();
    Type(*dialog, Dlg::kName, "CHANGED");
    platform::MessageBoxRecorder yes({MbResult::Yes});
    dialog->accept();
    // Accepting with a change asks once, and Yes saves it.
    EXPECT_EQ(yes.texts(), Cells{"Would you like to save your changes."});
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // ShownProcedure reports the airport, runway, ident and latitude of the record shown when the
    // dialog closed.
    const SidStarRequest shown = dialog->ShownProcedure();
    EXPECT_EQ(shown.airportIdent, "KSEA");
    EXPECT_EQ(shown.runway, "C02");
    EXPECT_EQ(shown.chosenIdent, "ONE");
    EXPECT_DOUBLE_EQ(shown.latitude, 47.45);
    // Record 1 of KSEA C02 in the store now carries the new name.
    EXPECT_EQ(store.Read(47.45, 122.3).Find({1, "KSEA", "C02"})->procedure.header.procedureName, "CHANGED");
}

// The procedure's texts go into the single-byte tile file: a letter of the Western
// European code page is stored as typed, one beyond it is refused by name and stays in
// its edit, nothing stored.
TEST_F(EditSidStarDlgTest, ATextBeyondTheCodePageIsRefusedByNameAndKept) {
    struct Case {
        const char* name;
        int id;
        std::vector<int> buttons;  // what takes the text into the record and saves it
        std::function<std::string(const Procedure&)> stored;
    };
    // The two leg texts need Update leg before Save to reach the record; the first button of each
    // list is where the refusal has to come.
    const Case cases[] = {
        {"name", Dlg::kName, {Dlg::kSaveId}, [](const Procedure& p) { return p.header.procedureName; }},
        {"country", Dlg::kCountry, {Dlg::kSaveId}, [](const Procedure& p) { return p.header.country; }},
        {"author", Dlg::kAuthor, {Dlg::kSaveId}, [](const Procedure& p) { return p.header.author; }},
        {"leg word", Dlg::kLegWord, {Dlg::kUpdateLeg, Dlg::kSaveId}, [](const Procedure& p) { return p.legs[0].word; }},
        {"next text",
         Dlg::kNextText,
         {Dlg::kUpdateLeg, Dlg::kSaveId},
         [](const Procedure& p) { return p.legs[0].nextText; }},
    };
    // A single leg, so legs[0] exists in the stored procedure.
    StoreRecords("KSEA", "C02", {"ONE"});
    const auto stored = [this](const Case& c) {
        return c.stored(store.Read(47.45, 122.3).Find({1, "KSEA", "C02"})->procedure);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto dialog = Open();
        Type(*dialog, Dlg::kAirportIdent, "KSEA");
        const std::string before = stored(c);
        // é lies inside Latin-1, Ω does not.
        const QString greek = QString::fromUtf8("Caf\u00e9 \u03a9");
        Control(*dialog, c.id)->setText(greek);
        recorder.clear();
        Click(*dialog, c.buttons.front());
        ASSERT_EQ(recorder.shown().size(), 1u);
        // The message names the refused character and the code page.
        EXPECT_EQ(recorder.shown()[0].text,
                  "The character \"\u03a9\" cannot be used here.\nThe suite's files hold only the characters of "
                  "the Western European (Latin-1) code page.");
        // The text stays in its edit for the user to correct, and the stored value is unchanged.
        EXPECT_EQ(Control(*dialog, c.id)->text(), greek);
        EXPECT_EQ(stored(c), before);

        Control(*dialog, c.id)->setText(QString::fromUtf8("Caf\u00e9"));
        for (int button : c.buttons) Click(*dialog, button);
        // é is stored as its single Latin-1 byte, 0xE9.
        EXPECT_EQ(stored(c), "Caf\xe9");
        dialog->reject();
    }
}

}  // namespace
}  // namespace trevalo
