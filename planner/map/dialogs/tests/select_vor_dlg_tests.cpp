/*
 * Tests the VOR selection dialog: the radial and distance it offers from the previous point, its
 * 0..359 check on OK, and the choice QtRouteDialogs returns or withholds. It also covers the
 * route-point list that changes the point measured from, and, on the demo database, the magnetic
 * variation the offered radial uses. RequestAlong builds requests along a great circle from a
 * fixed start. Control finds a widget by its control id, and RadialText and DistanceText read back
 * what the dialog shows.
 */
#include "mapdialogs/select_vor_dlg.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "map/great_circle.h"
#include "mapdialogs/qt_route_dialogs.h"
#include "qtplatform/control_ids.h"
#include "qtplatform/testing/qt_test.h"
#include "route_fixture.h"
#include "vor_radial.h"

namespace trevalo {
namespace {

// Request positions are arc-seconds, so degrees are multiplied by this.
constexpr double kArcSecondsPerDegree = 3600.0;

// A request from a point at 10 N 20 E to the point the course and distance lead to.
VorDialogRequest RequestAlong(double course, double distanceNm, int correction) {
    // With x east positive, a west longitude of -20 gives x = 20 * 3600 = 72000, a point 20
    // degrees east.
    double latitude = 10.0;
    double westLongitude = -20.0;
    VorDialogRequest request;
    request.previousX = -westLongitude * kArcSecondsPerDegree;
    request.previousY = latitude * kArcSecondsPerDegree;
    // Reads and overwrites latitude and westLongitude, so from here on they hold the destination
    // rather than the start.
    GreatCircleDestination(course, distanceNm, latitude, westLongitude);
    request.x = -westLongitude * kArcSecondsPerDegree;
    request.y = latitude * kArcSecondsPerDegree;
    // The dialog subtracts the correction from the measured course to get the radial it offers, as
    // the cases of the first test show.
    request.correction = correction;
    return request;
}

template <class T>
T& Control(const QWidget& dialog, int id) {
    // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value; a
    // failure still reports the id.
    T* control = qtplatform::FindControl<T>(&dialog, id);
    EXPECT_NE(control, nullptr) << id;
    return *control;
}

std::string RadialText(const CSelectVorDlg& dialog) {
    return Control<QLineEdit>(dialog, CSelectVorDlg::kRadial).text().toStdString();
}
std::string DistanceText(const CSelectVorDlg& dialog) {
    return Control<QLabel>(dialog, CSelectVorDlg::kDistance).text().toStdString();
}

TEST(SelectVorDlgTest, OffersTheCourseLessTheCorrectionAsTheRadial) {
    struct Case {
        double course, distanceNm;
        int correction;
        const char* radial;
        const char* distance;
    };
    // Each course sits half a degree above a whole value and each distance a fraction above a
    // whole mile, and the dialog shows the lower whole number. The last two cases wrap: 2.5 - 5 =
    // -2.5 gives 357, and 359.5 + 3 = 362.5 gives 2.
    const Case cases[] = {
        {93.5, 60.4, 3, "90", "Distance to next waypoint 60nm"},
        {2.5, 30.2, 5, "357", "Distance to next waypoint 30nm"},
        {359.5, 10.5, -3, "2", "Distance to next waypoint 10nm"},
    };
    for (const Case& c : cases) {
        CSelectVorDlg dialog(RequestAlong(c.course, c.distanceNm, c.correction));
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), "Select VOR details");
        EXPECT_EQ(RadialText(dialog), c.radial) << c.course;
        EXPECT_EQ(DistanceText(dialog), c.distance) << c.course;
    }
}

TEST(SelectVorDlgTest, WithoutAPreviousVorTheTemplateTextsStay) {
    // With no previous point set there is nothing to measure from, so the radial edit keeps "0"
    // and the label keeps its template text.
    VorDialogRequest request;
    request.x = 1000.0;
    request.y = 2000.0;
    CSelectVorDlg dialog(request);
    dialog.show();
    EXPECT_EQ(RadialText(dialog), "0");
    EXPECT_EQ(DistanceText(dialog), "Distance to waypoint");
    // VOR 1 is the default choice.
    EXPECT_TRUE(Control<QRadioButton>(dialog, CSelectVorDlg::kVor1).isChecked());
}

TEST(SelectVorDlgTest, OkTakesARadialFrom0To359Only) {
    struct Case {
        const char* radial;
        bool closes;
    };
    const Case cases[] = {{"360", false}, {"-1", false}, {"359", true}, {"0", true}};
    for (const Case& c : cases) {
        // Made fresh on each pass so shown() holds only that pass's boxes.
        platform::MessageBoxRecorder boxes;
        CSelectVorDlg dialog(RequestAlong(90.5, 20.0, 0));
        dialog.show();
        // VOR 2 is chosen so an accepted radial can be told apart from the default; WhichVor
        // counts from 0, so VOR 2 reads back as 1.
        Control<QRadioButton>(dialog, CSelectVorDlg::kVor2).click();
        Control<QLineEdit>(dialog, CSelectVorDlg::kRadial).setText(c.radial);
        // Control id 1 is the OK button.
        Control<QPushButton>(dialog, 1).click();
        // A refused radial leaves the dialog open after exactly one message box; an accepted one
        // closes it without any box.
        EXPECT_EQ(dialog.isVisible(), !c.closes) << c.radial;
        if (c.closes) {
            EXPECT_TRUE(boxes.shown().empty()) << c.radial;
            EXPECT_EQ(dialog.WhichVor(), 1);
            EXPECT_EQ(std::to_string(dialog.Radial()), c.radial);
        } else {
            ASSERT_EQ(boxes.shown().size(), 1u) << c.radial;
            EXPECT_EQ(boxes.shown()[0].text, "Please enter an integer between 0 and 359.");
        }
    }
}

TEST(SelectVorDlgTest, QtRouteDialogsGivesTheChoiceOrNothingOnCancel) {
    QtRouteDialogs dialogs;
    // Runs when SelectVor shows its modal dialog and answers it as a user would: VOR 2, radial 45,
    // OK.
    qtplatform::testing::WhenModalShown([](QWidget* modal) {
        qtplatform::FindControl<QRadioButton>(modal, CSelectVorDlg::kVor2)->click();
        qtplatform::FindControl<QLineEdit>(modal, CSelectVorDlg::kRadial)->setText("45");
        qtplatform::FindControl<QPushButton>(modal, 1)->click();
    });
    const std::optional<VorDialogChoice> choice = dialogs.SelectVor(RequestAlong(90.5, 20.0, 0));
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->whichVor, 1);
    EXPECT_EQ(choice->radial, 45u);
    // The callback never touches the direction, yet to comes back true.
    EXPECT_TRUE(choice->to);

    // Id 2 is Cancel, and SelectVor then returns no choice.
    qtplatform::testing::WhenModalShown(
        [](QWidget* modal) { qtplatform::FindControl<QPushButton>(modal, 2)->click(); });
    EXPECT_EQ(dialogs.SelectVor(RequestAlong(90.5, 20.0, 0)), std::nullopt);
}

// The list of a real route: picking a route point measures from it instead.
class SelectVorListTest : public testing::RouteWorldTest {
protected:
    void SetUp() override {
        RouteWorldTest::SetUp();
        // Four points of different kinds, an airport, a VOR, an NDB and a DME, so the list shows
        // each kind's prefix.
        points_ = {testing::AirportPoint(*database_, spf_, true), testing::NavaidPoint(*database_, vorSpf_),
                   testing::NavaidPoint(*database_, ndbOt_), testing::NavaidPoint(*database_, dmeThd_)};
        // The request measures to VOR OTR from VOR SPF, the second route point, which
        // selectedPoint 1 (0-based) marks.
        request_.x = Navaid(vorOtr_).x;
        request_.y = Navaid(vorOtr_).y;
        request_.previousX = Navaid(vorSpf_).x;
        request_.previousY = Navaid(vorSpf_).y;
        request_.routePoints = &points_;
        request_.selectedPoint = 1;
    }

    std::vector<CRoutePoint> points_;
    VorDialogRequest request_;
};

TEST_F(SelectVorListTest, ListsTheRoutePointsAndMeasuresFromThePickedOne) {
    CSelectVorDlg dialog(request_);
    dialog.show();
    auto& list = Control<QListWidget>(dialog, CSelectVorDlg::kPointList);
    std::vector<std::string> items;
    for (int row = 0; row < list.count(); ++row) items.push_back(list.item(row)->text().toStdString());
    // Each item is the kind prefix, a tab and the ident; the DME point gets an empty prefix.
    EXPECT_EQ(items, (std::vector<std::string>{"Airp\tKSPF", "VOR\tSPF", "NDB\tOT", "\tTHD"}));
    EXPECT_EQ(list.currentRow(), 1);
    const std::string fromVor = DistanceText(dialog);

    // Picking the NDB makes the dialog measure from it; a second dialog built with the NDB as
    // previous point supplies the texts to expect.
    list.setCurrentRow(2);
    VorDialogRequest fromNdb = request_;
    fromNdb.previousX = Navaid(ndbOt_).x;
    fromNdb.previousY = Navaid(ndbOt_).y;
    CSelectVorDlg expected(fromNdb);
    expected.show();
    EXPECT_EQ(DistanceText(dialog), DistanceText(expected));
    // Guards against the comparison passing only because the text never changed.
    EXPECT_NE(DistanceText(dialog), fromVor);
    EXPECT_EQ(RadialText(dialog), RadialText(expected));

    // Clearing the selection brings the picked item back.
    list.clearSelection();
    EXPECT_EQ(list.currentRow(), 2);
    EXPECT_TRUE(list.item(2)->isSelected());
}

// On the demo: Mendoza's VOR DOZ, then Junin's VOR NIN, or its NDB flown on a radial of
// DOZ again ("Use the previous VOR"). Either way the dialog offers a radial of DOZ: the
// variation at DOZ (+1 when written) corrects the course of 106.8 degrees, not the
// variation by Junin (+3.65, which made it 102).
TEST(SelectVorDemo, TheRadialOfTheVorBeforeTakesTheVariationAtIt) {
    const NavDatabase* database = testing::DemoDatabase();
    // Skipped rather than failed when the demo database is missing.
    if (database == nullptr) GTEST_SKIP() << testing::kNoDemoMessage;
    const auto find = [database](double type, const std::string& ident) -> const NavaidRecord* {
        // Walks every cell of the navaid grid and returns the first record with that type and
        // ident.
        for (const std::vector<NavaidRecord>& cell : database->navaidGrid)
            for (const NavaidRecord& navaid : cell)
                if (navaid.type == type && navaid.id == ident) return &navaid;
        return nullptr;
    };
    const NavaidRecord* doz = find(kPointVor, "DOZ");
    const NavaidRecord* nin = find(kPointVor, "NIN");
    ASSERT_NE(doz, nullptr);
    ASSERT_NE(nin, nullptr);
    const int dozVariation = static_cast<int>(std::lround(database->GetNearestMagVar(doz->x, doz->y)));
    // The two rounded variations must differ, or a radial built on the wrong one would pass too.
    ASSERT_NE(dozVariation, std::lround(database->GetNearestMagVar(nin->x, nin->y)));
    constexpr int kWholeCourse = 106;

    // Picks NIN from the pick list first as the VOR, then as the NDB.
    for (const char* pick : {"[VOR]NIN\t", "[NDB]NIN\t"}) {
        SCOPED_TRACE(pick);
        Route route(*database);
        testing::FakeDialogs dialogs;
        route.AttachView(&dialogs, nullptr);
        // The route starts with DOZ in the VOR 1 role, so DOZ is the VOR before the new point.
        route.Points() = {testing::NavaidPoint(*database, static_cast<int>(doz->number), 0, kVor1Role)};
        dialogs.choosePrefix = pick;
        // Answers Yes to the box that adding the point raises.
        platform::MessageBoxRecorder boxes({platform::MbResult::Yes});
        route.AddRoutePointAt(nin->x, nin->y);

        // Adding the point asks for the VOR dialog exactly once; the fake records the request
        // instead of showing anything.
        ASSERT_EQ(dialogs.vorRequests.size(), 1u);
        const VorDialogRequest& request = dialogs.vorRequests[0];
        EXPECT_EQ(request.previousX, doz->x);
        // The correction is the variation at DOZ, rounded, and not the one near NIN.
        EXPECT_EQ(request.correction, dozVariation);
        const std::optional<mapdialogs_detail::RadialAndDistance> offered = mapdialogs_detail::RadialFromPrevious(
            request.previousX, request.previousY, request.x, request.y, request.correction);
        ASSERT_TRUE(offered.has_value());
        // The offered radial is the whole course of 106 less DOZ's variation, and the distance
        // from DOZ to NIN is 405 nm.
        EXPECT_EQ(offered->radial, kWholeCourse - dozVariation);
        EXPECT_EQ(offered->distanceNm, 405);
    }
}

}  // namespace
}  // namespace trevalo
