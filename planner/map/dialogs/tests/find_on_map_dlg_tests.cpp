/*
 * Tests of the Find on Map dialog and the search behind it. The fixture writes two Seattle airport
 * lines, Chelsea Field and three navaids into temporary world files, loads them and hands the
 * navaid and airport lists to the dialog. The tests set the check boxes and search text, press
 * Find, and compare the result keys and row cells. Other tests check how a row is chosen by double
 * click, OK or Enter, and what reopening does. The last ones parse keys back and locate their
 * records: in the fixture, in the demo database and on the world's edges.
 */
#include "mapdialogs/find_on_map_dlg.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "dialog_test_helpers.h"
#include "find_on_map_search.h"
#include "qtplatform/control_ids.h"
#include "route_fixture.h"

namespace trevalo {
namespace {

using navdata::testing::AirportFields;
using navdata::testing::NavaidFields;
using testing::RowCells;

// Keys read ident, tab, the kind letter with the longitude cell and then the latitude cell, the
// 1-based list number, tab, name. Seattle at W122 N47 gives column 17 - 12 = 5 and row 8 + 4 = 12.
// The Chelsea NDB at E151 S33 gives 17 + 15 = 32 and 8 - 3 = 5. Chelsea Field at W000 N51 gives 17
// and 13. KCHL is airport 3 because Seattle's two lines take numbers 1 and 2.
constexpr const char* kSeattleVorKey = "SEA\t(N05,12)1\tSEATTLE";
constexpr const char* kChelseaNdbKey = "CHS\t(N32,05)2\tChelsea";
constexpr const char* kSeattleAirportKey = "KSEA\t(A05,12)1\tSeattle Tacoma";
constexpr const char* kChelseaAirportKey = "KCHL\t(A17,13)3\tChelsea Field";

// Seattle (two runway lines) and Chelsea Field as airports; the Seattle VOR, the
// Chelsea NDB far south-east and an Otherton VOR as navaids.
class FindOnMapDlgTest : public ::testing::Test {
protected:
    // Seattle is added twice, the second time with a runway heading, so the airport list has two
    // lines of the same ident, name and position. The search has to fold those into a single row.
    void SetUp() override {
        AirportFields seattle;
        seattle.ident = "KSEA";
        seattle.name = "Seattle Tacoma";
        seattle.latitude = "N047* 26'56.00";
        seattle.longitude = "W122* 18'34.00";
        seattleNumber_ = files_.AddAirport(seattle);
        seattle.runwayHeading = "340.0";
        files_.AddAirport(seattle);
        AirportFields chelsea;
        chelsea.ident = "KCHL";
        chelsea.name = "Chelsea Field";
        chelsea.latitude = "N051* 30'00.00";
        chelsea.longitude = "W000* 10'00.00";
        chelsea.runwayStartLatitude = chelsea.runwayEndLatitude = chelsea.latitude;
        chelsea.runwayStartLongitude = chelsea.runwayEndLongitude = chelsea.longitude;
        files_.AddAirport(chelsea);

        NavaidFields seattleVor;
        seattleVor.ident = "SEA";
        seattleVor.name = "SEATTLE";
        seattleVor.latitude = "N047* 26'07.00";
        seattleVor.longitude = "W122* 18'34.00";
        seaNumber_ = files_.AddNavaid(seattleVor);
        NavaidFields chelseaNdb;
        chelseaNdb.type = "NDB";
        chelseaNdb.ident = "CHS";
        chelseaNdb.name = "Chelsea";
        chelseaNdb.latitude = "S033* 52'00.00";
        chelseaNdb.longitude = "E151* 12'00.00";
        files_.AddNavaid(chelseaNdb);
        NavaidFields otherton;
        otherton.ident = "OTR";
        otherton.name = "OTHERTON VOR";
        files_.AddNavaid(otherton);

        database_ = files_.Load();
        // Three airport lines prove that Seattle's second line was kept as a record of its own,
        // not merged on load.
        ASSERT_EQ(database_->airportLines.GetSize(), 3);
        dialog_.SetLists(&database_->navaidLines, &database_->airportLines);
        dialog_.show();
    }

    template <class T>
    T* Control(int id) {
        return qtplatform::FindControl<T>(&dialog_, id);
    }
    qtplatform::ReportList& List() { return *Control<qtplatform::ReportList>(CFindOnMapDlg::kResults); }

    // Only the Find button runs the search. Setting the text alone leaves the rows as they were.
    void Search(const std::string& text) {
        Control<QLineEdit>(CFindOnMapDlg::kSearchText)->setText(QString::fromStdString(text));
        Control<QPushButton>(CFindOnMapDlg::kFind)->click();
    }

    platform::testing::TempEnvironment env_;
    testing::WorldFiles files_{env_};
    std::unique_ptr<NavDatabase> database_;
    int seattleNumber_ = 0, seaNumber_ = 0;
    CFindOnMapDlg dialog_;
};

// Each case sets all five switches before searching, so no case depends on the one before it.
TEST_F(FindOnMapDlgTest, SearchesByTheSwitchesAndListsEachKeyOnce) {
    struct Case {
        const char* text;
        bool navaids, airports, idents, names, matchCase;
        std::vector<std::string> keys;
    };
    // Chelsea matches "SEA" through the end of its upper-cased name, CHELSEA. OTHERTON VOR matches
    // nowhere.
    const Case cases[] = {
        // Any case, idents and names: every airport once, though Seattle has two runway lines.
        {"SEA",
         true,
         true,
         true,
         true,
         false,
         {kSeattleVorKey, kChelseaNdbKey, kSeattleAirportKey, kChelseaAirportKey}},
        {"sea", true, true, true, false, false, {kSeattleVorKey, kSeattleAirportKey}},
        {"sea", false, true, false, true, false, {kSeattleAirportKey, kChelseaAirportKey}},
        // Match case: "Sea" is not in SEATTLE nor in Chelsea.
        {"Sea", true, true, true, true, true, {kSeattleAirportKey}},
        {"", true, true, true, true, false, {}},
        {"SEA", false, false, true, true, false, {}},
    };
    for (const Case& c : cases) {
        Control<QCheckBox>(CFindOnMapDlg::kNavaids)->setChecked(c.navaids);
        Control<QCheckBox>(CFindOnMapDlg::kAirports)->setChecked(c.airports);
        Control<QCheckBox>(CFindOnMapDlg::kIdents)->setChecked(c.idents);
        Control<QCheckBox>(CFindOnMapDlg::kName)->setChecked(c.names);
        Control<QCheckBox>(CFindOnMapDlg::kMatchCase)->setChecked(c.matchCase);
        Search(c.text);
        EXPECT_EQ(dialog_.ResultKeys(), c.keys) << c.text;
        EXPECT_EQ(List().RowCount(), static_cast<int>(c.keys.size())) << c.text;
    }
}

// Apart from the title, the first block checks the defaults: every switch is on except Match case.
TEST_F(FindOnMapDlgTest, RowsShowUpperCasedTextsTheKindAndTheCells) {
    EXPECT_EQ(dialog_.windowTitle(), "Find on Map");
    for (int id : {CFindOnMapDlg::kNavaids, CFindOnMapDlg::kAirports, CFindOnMapDlg::kIdents, CFindOnMapDlg::kName})
        EXPECT_TRUE(Control<QCheckBox>(id)->isChecked()) << id;
    EXPECT_FALSE(Control<QCheckBox>(CFindOnMapDlg::kMatchCase)->isChecked());
    EXPECT_EQ(testing::ColumnTitles(List()), (std::vector<std::string>{"ID", "Name", "Type", "Lat", "Lon"}));

    // "chel" matches the NDB's name Chelsea and the airport's Chelsea Field. The rows show those
    // names upper-cased even though the search ignored case.
    Search("chel");
    ASSERT_EQ(List().RowCount(), 2);
    // The cells in the order of the key: the longitude cell, then the latitude cell.
    EXPECT_EQ(RowCells(List(), 0), (std::vector<std::string>{"CHS", "CHELSEA", "Navaid", "32", "5"}));
    EXPECT_EQ(RowCells(List(), 1), (std::vector<std::string>{"KCHL", "CHELSEA FIELD", "Airport", "17", "13"}));
}

// With no row selected, Return in the search text runs a search instead of choosing a row. The
// dialog stays open and no key is chosen.
TEST_F(FindOnMapDlgTest, EnterWithoutASelectedRowSearches) {
    auto* edit = Control<QLineEdit>(CFindOnMapDlg::kSearchText);
    edit->setText("OTR");
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(dialog_.ResultKeys(), (std::vector<std::string>{"OTR\t(N05,12)3\tOTHERTON VOR"}));
    EXPECT_TRUE(dialog_.isVisible());
    EXPECT_TRUE(dialog_.ChosenKey().empty());
}

// Row 2 of the "SEA" results is the Seattle airport, because navaids come first: SEA VOR, then the
// Chelsea NDB, then KSEA.
TEST_F(FindOnMapDlgTest, DoubleClickChoosesTheRowAndCloses) {
    Search("SEA");
    testing::DoubleClickRow(List(), 2);
    EXPECT_EQ(dialog_.ChosenKey(), kSeattleAirportKey);
    EXPECT_FALSE(dialog_.isVisible());
    EXPECT_EQ(dialog_.result(), QDialog::Accepted);
}

// Row 1 is the Chelsea NDB. Pressing the button with id 1 records its key but leaves the dialog
// shown, and a later reject keeps that key.
TEST_F(FindOnMapDlgTest, OkWithASelectedRowChoosesItAndStaysOpenUntilClosed) {
    Search("SEA");
    List().SelectRow(1);
    qtplatform::FindControl<QPushButton>(&dialog_, 1)->click();
    EXPECT_TRUE(dialog_.isVisible());
    EXPECT_EQ(dialog_.ChosenKey(), kChelseaNdbKey);
    dialog_.reject();
    EXPECT_EQ(dialog_.ChosenKey(), kChelseaNdbKey);
}

// Showing the dialog again clears the chosen key and the rows. It puts the focus in the search
// text with the old text selected, so typing replaces it.
TEST_F(FindOnMapDlgTest, ReopeningLeavesNoKeyAndTheTextReadyToBeTypedOver) {
    Search("SEA");
    List().setFocus();
    testing::DoubleClickRow(List(), 0);
    ASSERT_FALSE(dialog_.ChosenKey().empty());
    dialog_.show();
    EXPECT_TRUE(dialog_.ChosenKey().empty());
    EXPECT_EQ(List().RowCount(), 0);
    // The next ident typed goes into the search text, not into the emptied list.
    auto* edit = Control<QLineEdit>(CFindOnMapDlg::kSearchText);
    EXPECT_EQ(dialog_.focusWidget(), edit);
    EXPECT_EQ(edit->selectedText(), "SEA");
    dialog_.reject();
    EXPECT_TRUE(dialog_.ChosenKey().empty());
}

// Keys are parsed and then located in the database, so a key must name the right kind, cell and
// number to reach a record.
TEST_F(FindOnMapDlgTest, TheChosenKeyLeadsToTheRecordInItsCell) {
    const AirportRecord& seattle = *testing::FindAirport(*database_, seattleNumber_);
    const AirportRecord& seattleSecond = *testing::FindAirport(*database_, seattleNumber_ + 1);
    const NavaidRecord& sea = *testing::FindNavaid(*database_, seaNumber_);
    struct Case {
        const char* key;
        std::optional<MapPoint> point;
    };
    const Case cases[] = {
        {kSeattleAirportKey, MapPoint{seattle.x, seattle.y}},
        {kSeattleVorKey, MapPoint{sea.x, sea.y}},
        {"KSEA\t(A05,12)2\tSeattle Tacoma", MapPoint{seattleSecond.x, seattleSecond.y}},  // its second runway
        {"KSEA\t(N05,12)1\tSeattle Tacoma", std::nullopt},  // navaid 1 is not of that ident
        {"KSEA\t(A05,12)3\tSeattle Tacoma", std::nullopt},  // airport 3 lies in another cell
        {"KSEA\t(A06,12)1\tSeattle Tacoma", std::nullopt},  // another cell
        {"KSEA\t(A05,12)Seattle Tacoma", std::nullopt},     // no number
        {"KSEA\t(A36,12)1\tx", std::nullopt},               // outside the grid
        {"KSEA\t(X05,12)1\tx", std::nullopt},
        {"KSEA (A05,12)1\tx", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<FindOnMapTarget> target = ParseFindOnMapKey(c.key);
        // A key that fails to parse skips the lookup and counts as no point.
        const std::optional<MapPoint> point = target ? LocateFindOnMapTarget(*database_, *target) : std::nullopt;
        ASSERT_EQ(point.has_value(), c.point.has_value()) << c.key;
        if (point) {
            EXPECT_EQ(point->longitude, c.point->longitude) << c.key;
            EXPECT_EQ(point->latitude, c.point->latitude) << c.key;
        }
    }
}

// The demo's navaids that share an ident and a type with an earlier one of their cell
// (HADIN's IL behind AIRLI's, 330 nm away): each has a row, which centres the map on it.
// Some share their name too (two PROVIDENIYA BAY NDBs half a degree apart): their rows
// look alike but lead each to its own.
TEST(FindOnMapDemo, EachNavaidHasARowThatLeadsToIt) {
    const NavDatabase* database = testing::DemoDatabase();
    if (database == nullptr) GTEST_SKIP() << testing::kNoDemoMessage;
    for (const NavaidRecord* navaid : testing::ShadowedNavaids(*database)) {
        SCOPED_TRACE(::testing::Message() << navaid->id << " " << navaid->name << " number " << navaid->number);
        mapdialogs_detail::FindOptions options;
        // Searching by ident alone returns every navaid sharing that ident. The loop keeps only
        // rows of the same name and cell.
        options.text = navaid->id;
        options.names = false;
        const int cell = GridCell(navaid->x, navaid->y);
        int rowsAtIt = 0;
        for (const mapdialogs_detail::FindResult& result :
             mapdialogs_detail::FindOnMap(&database->navaidLines, nullptr, options)) {
            if (result.ident != navaid->id || result.name != navaid->name ||
                result.longitudeCell * kGridRows + result.latitudeCell != cell)
                continue;
            const std::optional<FindOnMapTarget> target = ParseFindOnMapKey(result.key);
            ASSERT_TRUE(target.has_value()) << result.key;
            const std::optional<MapPoint> point = LocateFindOnMapTarget(*database, *target);
            ASSERT_TRUE(point.has_value()) << result.key;
            // Each kept row must lead to the record of its own number, whether or not that is the
            // navaid under test.
            const NavaidRecord& shown = *testing::FindNavaid(*database, target->number);
            EXPECT_EQ(point->longitude, shown.x) << result.key;
            EXPECT_EQ(point->latitude, shown.y) << result.key;
            // Exactly one row may land on this navaid's position. Twin navaids with the same name
            // therefore each need a row of their own.
            rowsAtIt += point->longitude == navaid->x && point->latitude == navaid->y ? 1 : 0;
        }
        EXPECT_EQ(rowsAtIt, 1);
    }
}

// Places on the world's western and southern edges are filed in the edge cells; their
// keys name those cells, so that the map can find them again.
TEST(FindOnMapEdges, KeysOfPlacesOnTheEdgesLeadBackToThem) {
    platform::testing::TempEnvironment env;
    testing::WorldFiles files{env};
    struct Place {
        const char* ident;
        const char* latitude;
        const char* longitude;
    };
    const Place places[] = {
        {"NZSP", "S090* 00'00.00", "E000* 00'00.00"},
        {"WEDG", "N010* 30'00.00", "W180* 00'00.00"},
    };
    for (const Place& place : places) {
        AirportFields fields;
        fields.ident = place.ident;
        fields.name = place.ident;
        // Runway ends sit on the airport point, so each airport is a single line.
        fields.latitude = fields.runwayStartLatitude = fields.runwayEndLatitude = place.latitude;
        fields.longitude = fields.runwayStartLongitude = fields.runwayEndLongitude = place.longitude;
        files.AddAirport(fields);
    }
    const std::unique_ptr<NavDatabase> database = files.Load();
    for (const Place& place : places) {
        mapdialogs_detail::FindOptions options;
        options.text = place.ident;
        const std::vector<mapdialogs_detail::FindResult> results =
            mapdialogs_detail::FindOnMap(&database->navaidLines, &database->airportLines, options);
        // With default options each ident matches only its own airport, so each search returns one
        // result.
        ASSERT_EQ(results.size(), 1u) << place.ident;
        const std::optional<FindOnMapTarget> target = ParseFindOnMapKey(results.front().key);
        ASSERT_TRUE(target.has_value()) << results.front().key;
        EXPECT_TRUE(LocateFindOnMapTarget(*database, *target).has_value()) << results.front().key;
    }
}

}  // namespace
}  // namespace trevalo
