/*
 * Tests of the Select an Id dialog and of its use when a route point is added. Pick list entries
 * are parsed from key texts with a runway or type prefix. The tests check the columns, rows and
 * notes the dialog shows, and which entry a double click chooses. They also check that Cancel
 * through QtRouteDialogs yields nothing, and that in a real route the chosen runway becomes the
 * new point.
 */
#include "mapdialogs/select_id_dlg.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "dialog_test_helpers.h"
#include "map/route.h"
#include "mapdialogs/qt_route_dialogs.h"
#include "qtplatform/control_ids.h"
#include "qtplatform/testing/qt_test.h"
#include "route_fixture.h"

namespace trevalo {
namespace {

using testing::RowCells;
using Cells = std::vector<std::string>;

// .value() throws if the text does not parse, so a malformed constant fails as soon as these
// tables are built.
PickListEntry Entry(const char* text) { return ParsePickListEntry(text).value(); }

// The bracketed prefix is the runway, and an optional fourth tab-separated field is the ILS. The
// second entry is lower-cased to show that rows are upper-cased.
const std::vector<PickListEntry> kAirports = {
    Entry("[L28]KSPF\t(A05,12)1\tSpringfield Regional\tISPF"),
    Entry("[R10]kspf\t(A05,12)1\tSpringfield Regional"),
};
const std::vector<PickListEntry> kNavaids = {
    Entry("[VOR]SPF\t(N05,12)1\tSPRINGFIELD"),
    Entry("[NDB]OT\t(N05,12)2\tOTHERTON NDB"),
    Entry("[VOR]OTR\t(N05,12)3\tOTHERTON VOR"),
};

qtplatform::ReportList& EntryList(const CSelectIdDlg& dialog) {
    return *qtplatform::FindControl<qtplatform::ReportList>(&dialog, CSelectIdDlg::kEntryList);
}

TEST(SelectIdDlgTest, ListsEveryEntryUpperCasedAirportsFirst) {
    CSelectIdDlg dialog(kAirports, kNavaids);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Select an Id");
    const qtplatform::ReportList& list = EntryList(dialog);
    EXPECT_EQ(testing::ColumnTitles(list), (Cells{"Runway/Type", "ID", "Type", "Name", "ILS", "Lat", "Lon"}));
    ASSERT_EQ(list.RowCount(), 5);
    // The Lat and Lon columns show the latitude cell 12 and the longitude cell 05 from the key. An
    // entry without an ILS shows "---".
    EXPECT_EQ(RowCells(list, 0), (Cells{"L28", "KSPF", "A", "SPRINGFIELD REGIONAL", "ISPF", "12", "05"}));
    EXPECT_EQ(RowCells(list, 1), (Cells{"R10", "KSPF", "A", "SPRINGFIELD REGIONAL", "---", "12", "05"}));
    EXPECT_EQ(RowCells(list, 4), (Cells{"VOR", "OTR", "N", "OTHERTON VOR", "---", "12", "05"}));

    std::vector<std::string> notes;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) notes.push_back(label->text().toStdString());
    EXPECT_EQ(notes, (Cells{"* ILS's will be listed with the airports\t(Take off Hdg is runway hdg/ Landing is "
                            "runway hdg+180)",
                            "** SID & STAR have runway Heading."}));
}

TEST(SelectIdDlgTest, DoubleClickChoosesTheEntryOfTheRow) {
    struct Case {
        int row;
        PickListEntry entry;
    };
    // Row 4 is the third navaid because the two airport rows come first.
    const Case cases[] = {{1, kAirports[1]}, {4, kNavaids[2]}};  // the third navaid after two airport rows
    for (const Case& c : cases) {
        CSelectIdDlg dialog(kAirports, kNavaids);
        dialog.show();
        EXPECT_EQ(dialog.ChosenRow(), -1);
        testing::DoubleClickRow(EntryList(dialog), c.row);
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.row;
        EXPECT_EQ(dialog.ChosenRow(), c.row);
        EXPECT_EQ(dialog.ChosenEntry(), c.entry);
    }
}

// WhenModalShown clicks the button with id 2 on the modal once it opens, and SelectId must then
// return no entry.
TEST(SelectIdDlgTest, CancelChoosesNothing) {
    QtRouteDialogs dialogs;
    qtplatform::testing::WhenModalShown(
        [](QWidget* modal) { qtplatform::FindControl<QPushButton>(modal, 2)->click(); });
    EXPECT_EQ(dialogs.SelectId(kAirports, kNavaids), std::nullopt);
}

// The pick list of a real route: a click near Springfield, the second runway chosen.
class SelectIdRouteTest : public testing::RouteWorldTest {};

// Adding a point at Springfield's position opens the pick list with both runway lines.
// Double-clicking row 1 picks R10.
TEST_F(SelectIdRouteTest, ThePickedRunwayBecomesTheRoutePoint) {
    QtRouteDialogs dialogs;
    Route route(*database_);
    route.AttachView(&dialogs, &host_);
    std::vector<std::string> shown;
    qtplatform::testing::WhenModalShown([&shown](QWidget* modal) {
        auto* dialog = dynamic_cast<CSelectIdDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        const qtplatform::ReportList& list = EntryList(*dialog);
        for (int row = 0; row < list.RowCount(); ++row) shown.push_back(list.Cell(row, 0) + " " + list.Cell(row, 1));
        testing::DoubleClickRow(EntryList(*dialog), 1);
    });
    route.AddRoutePointAt(Airport(spf_).x, Airport(spf_).y);
    // Only the two airport rows appear, so this click offered no navaid.
    EXPECT_EQ(shown, (Cells{"L28 KSPF", "R10 KSPF"}));
    ASSERT_EQ(route.Count(), 1);
    const CRoutePoint& point = route.Points()[0];
    EXPECT_EQ(point.type, kPointAirport);
    EXPECT_EQ(point.databaseNumber, spf_);
    EXPECT_TRUE(point.directionFlag);
    // The point takes the airport's x2 coordinate, not x, and has directionFlag set.
    EXPECT_EQ(point.x, Airport(spf_).x2);
}

}  // namespace
}  // namespace trevalo
