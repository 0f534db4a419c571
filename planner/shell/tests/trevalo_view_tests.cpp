// The map view on a small world, driven by the mouse as a user drives it.
#include "shell/trevalo_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPushButton>

#include "map/angle_text.h"
#include "map/nav_database.h"
#include "mapdialogs/holding_airports_dlg.h"
#include "mapdialogs/holding_radio_dlg.h"
#include "navdata/database_set.h"
#include "navdata/line_widths.h"
#include "navdata/record_lines.h"
#include "navdata_testing/scenery_lines.h"
#include "platform/message_box.h"
#include "qtplatform/control_ids.h"
#include "qtplatform/report_list.h"
#include "qtplatform/testing/qt_test.h"
#include "shell/command_ids.h"
#include "shell/map_switch_commands.h"
#include "shell/trevalo_doc.h"
#include "testing/temp_environment.h"

namespace trevalo {
namespace {

// Springfield's point in arc-seconds, west negative: 122*3600 + 18*60 + 5.67 gives -440285.67 and
// 47*3600 + 27*60 + 12.34 gives 170832.34. Airport() looks up this grid cell for both airports, so
// both must fall in it.
constexpr double kSpfX = -(122 * 3600 + 18 * 60 + 5.67);
constexpr double kSpfY = 47 * 3600 + 27 * 60 + 12.34;

// Picks the first airport entry (runway end 1) of each pick list.
struct FirstEntryDialogs : RouteDialogs {
    // Counts each pick list asked for, so tests can show that a click near nothing opens no list.
    int shown = 0;
    std::optional<PickListEntry> SelectId(const std::vector<PickListEntry>& airports,
                                          const std::vector<PickListEntry>&) override {
        ++shown;
        // An empty airport list gives no choice, and no route point is added.
        if (airports.empty()) return std::nullopt;
        return airports.front();
    }
    // Every VOR request is answered with a default-built choice.
    std::optional<VorDialogChoice> SelectVor(const VorDialogRequest&) override { return VorDialogChoice{}; }
};

// Two airports six and eight minutes apart, loaded by the real view at 800 by 600.
class TrevaloViewTest : public ::testing::Test {
protected:
    // The databases are written before the view is built, because OnInitialUpdate loads them. The
    // second airport lies at N47°33', W122°10', about six and eight minutes from the first, with a
    // runway 4 seconds north and 9 seconds west of its start.
    void SetUp() override {
        ResetLoadError();
        navdata::testing::AirportFields other;
        other.ident = "KOTR";
        other.name = "Otter Field";
        other.latitude = other.runwayStartLatitude = "N047* 33'00.00";
        other.runwayEndLatitude = "N047* 33'04.00";
        other.longitude = other.runwayStartLongitude = "W122* 10'00.00";
        other.runwayEndLongitude = "W122* 10'09.00";
        // One airport is built from default fields, the other from the fields set above, each
        // padded to the airport line width.
        env_.writeFile("drive_c/Quillet/Airport.nav",
                       navdata::DatabaseBytes(
                           {navdata::testing::SceneryAirportLine({}), navdata::testing::SceneryAirportLine(other)},
                           navdata::kAirportLineWidth));
        // Empty navaid and ILS databases are still written, so a load finds a whole set.
        env_.writeFile("drive_c/Quillet/Navaids.nav", navdata::DatabaseBytes({}, navdata::kNavaidLineWidth));
        env_.writeFile("drive_c/Quillet/Ils.nav", navdata::DatabaseBytes({}, navdata::kIlsLineWidth));
        view_ = std::make_unique<CTrevaloView>(document_, debugOptions_);
        view_->resize(800, 600);
        view_->show();
        view_->OnInitialUpdate();
        // The dialogs are set after OnInitialUpdate, so the clicks below reach FirstEntryDialogs.
        view_->SetRouteDialogs(&dialogs_);
        // Starts at zoom 1000, so one zoom step gives 2000 and a pixel is 254 / dpi arc-seconds.
        view_->CenterOnLatLon(47.5, -122.25, 1000);
        // Lets the resize and show settle before any mouse event is sent.
        QApplication::processEvents();
    }
    void TearDown() override { ResetLoadError(); }

    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button) {
        // A release reports no button held, while a press or a move reports the dragging button
        // held.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        // Moves carry NoButton as the event's own button, as Qt mouse-move events do.
        QMouseEvent event(type, QPointF(at), QPointF(view_->viewport()->mapToGlobal(at)),
                          type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
        // sendEvent delivers at once, so the route can be checked as soon as this returns.
        QApplication::sendEvent(view_->viewport(), &event);
    }
    void Drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
        Send(QEvent::MouseButtonPress, from, button);
        // The midpoint move makes the view see a drag in progress before the release.
        Send(QEvent::MouseMove, (from + to) / 2, button);
        Send(QEvent::MouseMove, to, button);
        Send(QEvent::MouseButtonRelease, to, button);
    }
    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton) { Drag(at, at, button); }
    // The number is 1-based within the grid cell, and the result is the airport's pixel in the
    // viewport.
    QPoint Airport(int number) const {
        const AirportRecord& a = view_->Database().airportGrid[GridCell(kSpfX, kSpfY)][number - 1];
        return view_->WorldToPixel(a.x, a.y);
    }

    // Members are destroyed in reverse order, so view_ goes before document_, debugOptions_ and
    // dialogs_ that it was given, and env_ outlives them all.
    platform::testing::TempEnvironment env_;
    platform::MessageBoxRecorder boxes_;
    // This folder is the drive_c/Quillet that env_ writes the databases into.
    CTrevaloDoc document_{"C:\\Quillet\\"};
    DebugOptions debugOptions_;
    FirstEntryDialogs dialogs_;
    std::unique_ptr<CTrevaloView> view_;
};

// The builder's last save was cut short between Ils.nav and Navaids.nav: a view that
// loads the databases names the files of each scan.
TEST_F(TrevaloViewTest, AMixedSetOfDatabasesIsNamedWhenTheyAreLoaded) {
    // Ils.nav is described from its real bytes and Navaids.nav from other text, so only
    // Navaids.nav fails to match its scan.
    const std::string ils = platform::testing::TempEnvironment::readFile(env_.driveC() / "Quillet" / "Ils.nav");
    env_.writeFile("drive_c/Quillet/Databases.saving",
                   navdata::SaveRecordBytes({navdata::DescribeSavedFile("Ils.nav", ils),
                                             navdata::DescribeSavedFile("Navaids.nav", "the new navaids")}));
    // The fixture's view and its boxes are dropped, so only the new view's load can show a
    // message.
    view_.reset();
    boxes_.clear();
    CTrevaloDoc document("C:\\Quillet\\");
    CTrevaloView view(document, debugOptions_);
    view.OnInitialUpdate();
    EXPECT_EQ(boxes_.texts(), std::vector<std::string>{"The last save of the databases was cut short.\n"
                                                       "From its scan: Ils.nav.\n"
                                                       "From another scan, or missing: Navaids.nav.\n"
                                                       "Run Create Db in Gathrel again to make them one set."});
}

TEST_F(TrevaloViewTest, ClicksAddRoutePointsAndUndoTakesThemBack) {
    ASSERT_EQ(view_->AirportCount(), 2);
    Click(Airport(1));
    ASSERT_EQ(view_->GetRoute().Count(), 1);
    EXPECT_EQ(view_->GetRoute().Points()[0].ident, "KSPF");
    // A drag narrower than eight pixel margins is a click too.
    Drag(Airport(2), Airport(2) + QPoint(3, 2));
    ASSERT_EQ(view_->GetRoute().Count(), 2);
    EXPECT_EQ(view_->GetRoute().Points()[1].ident, "KOTR");

    // Each undo takes back the most recent point first.
    view_->OnUndoSelection();
    EXPECT_EQ(view_->GetRoute().Count(), 1);
    view_->OnUndoSelection();
    EXPECT_EQ(view_->GetRoute().Count(), 0);
    EXPECT_FALSE(view_->GetRoute().CanUndo());
}

TEST_F(TrevaloViewTest, AClickOnEmptyMapAddsNothing) {
    Click(QPoint(5, 5));
    EXPECT_EQ(dialogs_.shown, 0);  // nothing near: no pick list
    EXPECT_EQ(view_->GetRoute().Count(), 0);
}

TEST_F(TrevaloViewTest, TheViewEditsTheDocumentsRoute) {
    Click(Airport(1));
    EXPECT_EQ(document_.GetRoute().Count(), 1);
    EXPECT_EQ(&view_->Database(), &document_.Database());
}

TEST_F(TrevaloViewTest, InTheDebugOptionsCaptureModeClicksAddNoRoutePoint) {
    // The view reads the options at each click, so changing them after construction takes effect.
    debugOptions_.drawMapMode = 1;
    Click(Airport(1));
    EXPECT_EQ(dialogs_.shown, 0);
    EXPECT_EQ(view_->GetRoute().Count(), 0);
    debugOptions_.drawMapMode = 0;
    Click(Airport(1));
    EXPECT_EQ(view_->GetRoute().Count(), 1);
}

TEST_F(TrevaloViewTest, RouteEditsDrawOnlyTheRouteAgain) {
    // The first repaint draws the static layer, so the count below includes it.
    view_->repaint();
    const int drawn = view_->StaticDrawCount();
    Click(Airport(1));
    view_->repaint();
    EXPECT_EQ(view_->GetRoute().Count(), 1);
    // An unchanged count shows that the route edit repainted without redrawing the static layer.
    EXPECT_EQ(view_->StaticDrawCount(), drawn);
}

TEST_F(TrevaloViewTest, ADraggedBandZoomsOntoItsCentre) {
    const QPoint from(300, 200), to(500, 300);
    // The centre is taken in logical units before the drag, because the zoom changes the mapping.
    const LogicalPoint a = view_->ClientToLogical(from), b = view_->ClientToLogical(to);
    const MapPoint centre = view_->LogicalToWorld({(a.x + b.x) / 2, (a.y + b.y) / 2});
    Drag(from, to);
    EXPECT_EQ(view_->GetRoute().Count(), 0);
    EXPECT_GE(view_->GetZoom(), 3900);  // 800 / 200 x 1000, less the scroll bar
    const MapPoint now = view_->LogicalToWorld(view_->GetClientCenter());
    EXPECT_NEAR(now.longitude, centre.longitude, 2);
    EXPECT_NEAR(now.latitude, centre.latitude, 2);
}

TEST_F(TrevaloViewTest, TheRightButtonSwitchesToTheHandThatMovesTheMap) {
    // A right click toggles the tracking mode, and adds no route point.
    Click(QPoint(400, 300), Qt::RightButton);
    ASSERT_EQ(view_->GetTrackMode(), TrackMode::Hand);
    const MapPoint before = view_->LogicalToWorld(view_->GetClientCenter());
    Drag(QPoint(400, 300), QPoint(300, 250));
    const MapPoint after = view_->LogicalToWorld(view_->GetClientCenter());
    // The map follows the hand: the centre moves right and up (a pixel is 2.6 arc-seconds).
    EXPECT_NEAR(after.longitude - before.longitude, 100 * 254.0 / view_->Dpi(), 3);
    EXPECT_NEAR(after.latitude - before.latitude, -50 * 254.0 / view_->Dpi(), 3);
    EXPECT_EQ(view_->GetRoute().Count(), 0);
    // A second right click toggles back to the band.
    Click(QPoint(400, 300), Qt::RightButton);
    EXPECT_EQ(view_->GetTrackMode(), TrackMode::Rectangle);
}

TEST_F(TrevaloViewTest, ZoomStepsStopAtTheLimitsAndKeepTheCentre) {
    const MapPoint centre = view_->LogicalToWorld(view_->GetClientCenter());
    // One step from 1000 doubles the zoom.
    view_->OnZoomIn();
    EXPECT_EQ(view_->GetZoom(), 2000);
    const MapPoint zoomed = view_->LogicalToWorld(view_->GetClientCenter());
    EXPECT_NEAR(zoomed.longitude, centre.longitude, 2);
    EXPECT_NEAR(zoomed.latitude, centre.latitude, 2);

    // A step in from 725501 leaves the zoom as it is; from 3 a step out gives 1, and another step
    // leaves it at 1.
    view_->SetZoom(725501);
    view_->OnZoomIn();
    EXPECT_EQ(view_->GetZoom(), 725501);
    view_->SetZoom(3);
    view_->OnZoomOut();
    EXPECT_EQ(view_->GetZoom(), 1);
    view_->OnZoomOut();
    EXPECT_EQ(view_->GetZoom(), 1);
}

TEST_F(TrevaloViewTest, ScaleToFitShowsTheWholeWorldAtTheLargestZoomThatFits) {
    view_->OnScaleToFit();
    // Converts the world's width at a zoom from logical units to pixels: 254 logical units per
    // inch.
    const auto pixels = [&](int zoom) { return WorldSizeAtZoom(zoom).cx * view_->Dpi() / 254.0; };
    const int width = view_->viewport()->width();
    // The extra pixel absorbs rounding in the conversion.
    EXPECT_LE(pixels(view_->GetZoom()), width + 1);
    // One step more would overflow the viewport, so the chosen zoom is the largest that fits.
    EXPECT_GT(pixels(view_->GetZoom() + 1), width);
    EXPECT_EQ(view_->GetFullSize().cx, WorldSizeAtZoom(view_->GetZoom()).cx);
}

// The flight-plan page's route list, as the trip layer reads it.
struct TripPage : FlightPlanPage {
    std::vector<RouteListEntry> entries;
    // The trip layer only reads the list, so writes are dropped.
    void SetRouteRecord(int, int, const std::string&, const std::string&, const std::string&, const std::string&,
                        const std::string&, const std::string&, const std::string&) override {}
    std::vector<RouteListEntry> RouteListEntries() const override { return entries; }
};

TEST_F(TrevaloViewTest, TheFlightPlansTripIsDrawnInRedWhileItsSwitchIsOn) {
    // A trip from the middle of the map to a point 8 minutes east and 4 north of it.
    const MapPoint from = view_->LogicalToWorld(view_->GetClientCenter());
    // 480 arc-seconds is 8 minutes east, and 240 is 4 minutes north.
    const MapPoint to{from.longitude + 480, from.latitude + 240};
    const auto entry = [](const MapPoint& at) {
        // The page's longitudes count west-positive.
        return RouteListEntry{"P", "U", FormatLatLon(at.latitude / 3600, true),
                              FormatLatLon(-at.longitude / 3600, false)};
    };
    TripPage page;
    page.entries = {entry(from), entry(to)};
    // The page is a local, so it is unset at the end before it goes out of scope.
    view_->GetRoute().SetWizardPages(&page, nullptr);
    const QColor red(255, 0, 0);
    const auto redOnTheTrip = [&] {
        const QImage shot = view_->viewport()->grab().toImage();
        const QPoint middle =
            view_->WorldToPixel((from.longitude + to.longitude) / 2, (from.latitude + to.latitude) / 2);
        // Five pixels down the midpoint's column are tried, allowing for the line's width and
        // rounding.
        for (int dy = -2; dy <= 2; ++dy)
            if (shot.pixelColor(middle + QPoint(0, dy)) == red) return true;
        return false;
    };
    EXPECT_TRUE(redOnTheTrip());
    const SwitchCommand* trip = nullptr;
    // The switch is found by its id in the shared command table, not built here.
    for (const SwitchCommand& command : MapSwitchCommands())
        if (command.id == kCmdShowPlaneTrip) trip = &command;
    ASSERT_NE(trip, nullptr);
    // Toggling twice shows the switch both hides the trip and brings it back.
    view_->OnToggleSwitch(*trip);
    EXPECT_FALSE(redOnTheTrip());
    view_->OnToggleSwitch(*trip);
    EXPECT_TRUE(redOnTheTrip());
    view_->GetRoute().SetWizardPages(nullptr, nullptr);
}

TEST_F(TrevaloViewTest, TheHoldingChoiceOfTheDialogIsStoredInTheRoute) {
    Click(Airport(1));
    Click(Airport(2));
    ASSERT_EQ(view_->GetRoute().Count(), 2);
    int rows = 0;
    // Handlers are registered before the modal opens; the radio dialog's handler is set before
    // Edit is clicked, because that click opens it.
    qtplatform::testing::WhenModalShown([&rows](QWidget* airports) {
        auto* list = qtplatform::FindControl<qtplatform::ReportList>(airports, CHoldingAirportsDlg::kAirportList);
        rows = list->RowCount();
        // The second row is chosen, so only the second route point gets the radio dialog's choice.
        list->SelectRow(1);
        qtplatform::testing::WhenModalShown(
            [](QWidget* radio) { qtplatform::FindControl<QCheckBox>(radio, CHoldingRadioDlg::kNoHolding)->click(); });
        qtplatform::FindControl<QPushButton>(airports, CHoldingAirportsDlg::kEdit)->click();
        // Accepting closes the airports dialog, so ShowHoldingAirports returns.
        qobject_cast<QDialog*>(airports)->accept();
    });
    view_->ShowHoldingAirports();
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(view_->GetRoute().Points()[0].holding, -2);  // the departure has none
    EXPECT_EQ(view_->GetRoute().Points()[1].holding, -3);  // "No Holding at this Airport"
}

}  // namespace
}  // namespace trevalo
