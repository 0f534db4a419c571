/*
 * Tests how picks and edits change a Route's points. The cases cover the 500-point limit, the
 * question about reusing the previous VOR, the repeat of an airport that ends a leg, picks that
 * add nothing, a cancelled VOR dialog, undo, RemoveRoutePoints and File New. MessageBoxRecorder
 * captures each message box and answers with the results it is given, in order. Types reduces the
 * route to its point types so that its shape can be compared.
 */
#include <gtest/gtest.h>

#include "map/route.h"
#include "platform/message_box.h"
#include "route_fixture.h"

namespace trevalo::testing {
namespace {

using platform::MbResult;
using platform::MessageBoxRecorder;

constexpr const char* kTooMany = "You cannot have more than 500 waypoints\nRemove some before you continue\n";
constexpr const char* kUsePreviousVor = "Would you like to use the previous VOR ";

class RouteEditingTest : public RouteWorldTest {
protected:
    // Builds a route of count points ending in last; the NDB fillers are each shifted by their
    // index so that no two coincide.
    void FillRoute(int count, const CRoutePoint& last) {
        auto& points = route_->Points();
        for (int i = 0; i < count - 1; ++i) {
            CRoutePoint filler = NavaidPoint(*database_, ndbOt_);
            filler.x += i;  // distinct points
            filler.y += i;
            points.push_back(filler);
        }
        points.push_back(last);
    }

    std::vector<double> Types() const {
        std::vector<double> types;
        for (const CRoutePoint& point : route_->Points()) types.push_back(point.type);
        return types;
    }
};

TEST_F(RouteEditingTest, NoPickAppendsPast500Points) {
    struct Case {
        const char* what;
        int before;
        bool lastIsAirport;  // a pick after an airport adds the airport again first
    };
    const Case cases[] = {
        {"full route", 500, false},
        {"full route ending at an airport", 500, true},
        {"room for one, but the pick adds two", 499, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        route_->Points().clear();
        dialogs_.shownAirports.clear();
        // The last point decides whether the pick would also re-add an airport.
        FillRoute(c.before, c.lastIsAirport ? AirportPoint(*database_, spf_, false) : NavaidPoint(*database_, vorSpf_));
        MessageBoxRecorder boxes;
        PickNavaid(ndbOt_, "[NDB]");
        // The count is unchanged, so a pick that needs two points adds neither, not even the
        // repeated airport.
        EXPECT_EQ(route_->Count(), c.before);
        EXPECT_EQ(boxes.texts(), std::vector<std::string>{kTooMany});
        EXPECT_EQ(boxes.shown()[0].icon, platform::MbIcon::Stop);
    }
}

TEST_F(RouteEditingTest, UsingThePreviousVorNeedsRoomForTwoPoints) {
    // A VOR1 point ends 499 points, so answering Yes would add the VOR copy and the NDB, 501
    // points in all.
    FillRoute(499, NavaidPoint(*database_, vorSpf_, 90, kVor1Role));
    MessageBoxRecorder boxes({MbResult::Yes});
    PickNavaid(ndbOt_, "[NDB]");
    EXPECT_EQ(route_->Count(), 499);
    // The question comes first and the limit message after it; nothing is added.
    EXPECT_EQ(boxes.texts(), (std::vector<std::string>{kUsePreviousVor, kTooMany}));
}

TEST_F(RouteEditingTest, AnAirportEndingALegIsRepeatedFromItsOtherEnd) {
    MessageBoxRecorder boxes({MbResult::No});
    PickAirport(spf_, "[R10]");
    dialogs_.vorChoice = VorDialogChoice{0, 45, true};
    PickNavaid(vorSpf_, "[VOR]");
    PickAirport(otr_, "[L36]");
    dialogs_.vorChoice = VorDialogChoice{1, 120, false};
    // A pick after an airport re-adds that airport first, so this VOR pick makes points 3 and 4.
    PickNavaid(vorOtr_, "[VOR]");

    ASSERT_EQ(Types(), (std::vector<double>{kPointAirport, kPointVor, kPointAirport, kPointAirport, kPointVor}));
    const auto& points = route_->Points();
    EXPECT_TRUE(points[3].IsEqual(points[2]));
    EXPECT_TRUE(points[2].directionFlag);
    EXPECT_FALSE(points[3].directionFlag);
    // The dialog's choice {1, 120, false} comes back as the VOR2 role, course 120 and a cleared
    // flag.
    EXPECT_EQ(points[4].vorRole, kVor2Role);
    EXPECT_EQ(points[4].course, 120);
    EXPECT_FALSE(points[4].directionFlag);
    // The VOR dialog measured from the last VOR1 point, corrected by the variation.
    ASSERT_EQ(dialogs_.vorRequests.size(), 2u);
    EXPECT_EQ(dialogs_.vorRequests[1].previousX, points[1].x);
    EXPECT_EQ(dialogs_.vorRequests[1].x, points[4].x);
    // The first VOR pick had no earlier VOR1 point, which the request marks with -1.
    EXPECT_EQ(dialogs_.vorRequests[0].previousX, -1.0);
}

TEST_F(RouteEditingTest, APickSharingALatitudeOrLongitudeWithTheLastPointAddsNothing) {
    PickAirport(spf_, "[R10]");
    // Picking the same runway end again leaves a single point.
    PickAirport(spf_, "[R10]");
    EXPECT_EQ(route_->Count(), 1);

    CRoutePoint sameLatitude = NavaidPoint(*database_, vorSpf_);
    // Only y is made equal to the NDB's, and that alone keeps the NDB out.
    sameLatitude.y = Navaid(ndbOt_).y;
    route_->Points() = {sameLatitude};
    MessageBoxRecorder boxes({MbResult::No});
    PickNavaid(ndbOt_, "[NDB]");
    EXPECT_EQ(route_->Count(), 1);
}

TEST_F(RouteEditingTest, CancelInTheVorDialogDropsThePick) {
    // No choice stands for Cancel: no point is added and the view is not redrawn.
    dialogs_.vorChoice.reset();
    PickNavaid(vorSpf_, "[VOR]");
    EXPECT_EQ(route_->Count(), 0);
    EXPECT_EQ(host_.redraws, 0);
}

TEST_F(RouteEditingTest, UsingThePreviousVorAddsItsCopyWithTheNewRadial) {
    route_->Points() = {AirportPoint(*database_, spf_, true), NavaidPoint(*database_, vorSpf_, 45, kVor1Role, true)};
    dialogs_.vorChoice = VorDialogChoice{1, 200, false};
    MessageBoxRecorder boxes({MbResult::Yes});
    PickNavaid(ndbOt_, "[NDB]");

    ASSERT_EQ(Types(), (std::vector<double>{kPointAirport, kPointVor, kPointVor, kPointNdb}));
    const CRoutePoint& copy = route_->Points()[2];
    // The copy keeps the VOR's database number but takes the dialog's 200, the VOR2 role and a
    // cleared flag; the NDB follows it.
    EXPECT_EQ(copy.databaseNumber, vorSpf_);
    EXPECT_EQ(copy.course, 200);
    EXPECT_EQ(copy.vorRole, kVor2Role);
    EXPECT_FALSE(copy.directionFlag);
    EXPECT_EQ(boxes.shown()[0].icon, platform::MbIcon::Question);
}

TEST_F(RouteEditingTest, UndoTakesBackTheLastPointUntilTheRouteIsEmpty) {
    PickAirport(spf_, "[R10]");
    ASSERT_TRUE(route_->CanUndo());
    route_->OnUndoSelection();
    EXPECT_EQ(route_->Count(), 0);
    EXPECT_FALSE(route_->CanUndo());
    // Undo on an empty route changes nothing.
    route_->OnUndoSelection();
    EXPECT_EQ(route_->Count(), 0);
}

TEST_F(RouteEditingTest, RemovingAPointTakesWhatHangsOnIt) {
    const CRoutePoint a = AirportPoint(*database_, spf_, true);
    const CRoutePoint fromVor = NavaidPoint(*database_, vorSpf_, 10, kVor1Role, false);
    const CRoutePoint toVor = NavaidPoint(*database_, vorSpf_, 10, kVor1Role, true);
    const CRoutePoint ndb = NavaidPoint(*database_, ndbOt_);
    CRoutePoint b = AirportPoint(*database_, otr_, false);
    CRoutePoint bAgain = b;
    bAgain.directionFlag = true;
    struct Case {
        const char* what;
        std::vector<CRoutePoint> route;
        // first is a 1-based position; 0 or a position past the end removes nothing.
        int first;
        std::vector<double> left;
    };
    // Removing position 4 drops the last point in each of these cases; the cases differ in which
    // earlier points hang on it.
    const Case cases[] = {
        {"below 1", {a, ndb}, 0, {kPointAirport, kPointNdb}},
        {"past the end", {a, ndb}, 3, {kPointAirport, kPointNdb}},
        {"a FROM VOR two places before goes too", {a, fromVor, ndb, b}, 4, {kPointAirport, kPointNdb}},
        {"a TO VOR two places before stays", {a, toVor, ndb, b}, 4, {kPointAirport, kPointVor, kPointNdb}},
        {"a repeated airport left last goes too", {a, b, bAgain, ndb}, 4, {kPointAirport, kPointAirport}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        route_->Points() = c.route;
        route_->RemoveRoutePoints(c.first);
        EXPECT_EQ(Types(), c.left);
    }
}

TEST_F(RouteEditingTest, RemovingAnAirportResetsTheLandingPageFromItOn) {
    route_->Points() = {AirportPoint(*database_, spf_, true), NavaidPoint(*database_, ndbOt_),
                        AirportPoint(*database_, otr_, false)};
    // Removing the NDB at position 2 leaves the landing page untouched. The second call removes
    // KOTR, now at position 2, which resets the page once, with 1, and refreshes it once.
    route_->RemoveRoutePoints(2);
    EXPECT_TRUE(landing_.resets.empty());
    EXPECT_EQ(landing_.refreshes, 0);
    route_->RemoveRoutePoints(2);
    EXPECT_EQ(landing_.resets, std::vector<int>{1});
    EXPECT_EQ(landing_.refreshes, 1);
}

TEST_F(RouteEditingTest, FileNewEmptiesTheRouteThenRunsTheApplicationsNew) {
    route_->Points() = {AirportPoint(*database_, spf_, true), NavaidPoint(*database_, ndbOt_)};
    route_->OnFileNew();
    EXPECT_EQ(route_->Count(), 0);
    EXPECT_EQ(host_.fileNews, 1);
}

TEST(RoutePointTest, EqualityIgnoresTheDirectionFlagAndTheProcedure) {
    CRoutePoint a;
    a.x = 1;
    a.ident = "KSPF";
    CRoutePoint b = a;
    b.directionFlag = !a.directionFlag;
    b.procedure.Add(1, 2, "t01=");
    // Yet the VOR role and the holding both count.
    EXPECT_TRUE(a.IsEqual(b));
    b.vorRole = kVor2Role;
    EXPECT_FALSE(a.IsEqual(b));
    b = a;
    b.holding = kNoHolding;
    EXPECT_FALSE(a.IsEqual(b));
}

}  // namespace
}  // namespace trevalo::testing
