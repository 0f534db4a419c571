/*
 * Checks the .pln that WriteFlightPlan leaves beside a definition in a temporary environment. The
 * tests cover its exact text, that each written waypoint matches the page's preview line, and
 * which incomplete plans return false and what they leave on disk. They also check that a
 * read-only plan file stays untouched and what Reset restores. Before each test the fixture writes
 * a small Trip.adf.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "flight_plan_fixture.h"
#include "map/angle_text.h"
#include "platform/paths.h"
#include "testing/temp_environment.h"

namespace trevalo {
namespace {

using testing::HandRoute;

// The paths as the code sees them; the fixture writes under drive_c and reads back through
// HostPath.
constexpr const char* kAdf = "C:\\Quillet\\Trip\\Trip.adf";
constexpr const char* kPln = "C:\\Quillet\\Trip\\Trip.pln";

class PlnFileTest : public ::testing::Test {
protected:
    // Only the definition exists at the start, so Trip.pln's folder is there and the .pln is not.
    void SetUp() override { env_.writeFile("drive_c/Quillet/Trip/Trip.adf", "\tTITLE_000:\r\nTrip\r\n"); }
    bool PlnExists() const { return std::filesystem::exists(platform::HostPath(kPln)); }
    std::string Pln() const { return platform::testing::TempEnvironment::readFile(platform::HostPath(kPln)); }

    platform::testing::TempEnvironment env_;
    testing::FakeLandingPage landing_;
    // Declared after landing_, so the plan takes the address of a member already built.
    FlightPlan plan_{landing_};
};

TEST_F(PlnFileTest, WritesThePlanBesideTheDefinition) {
    HandRoute(plan_, {testing::kSpringfield, testing::kVor, testing::kBoeing});
    plan_.Values().type = "VFR";
    // The altitude's fraction is dropped in the file: cruising_altitude=6500.
    plan_.Values().altitude = "6500.5";
    EXPECT_TRUE(plan_.WriteFlightPlan(kAdf));
    // Every line ends in CRLF; the file's description uses idents where the page uses names, and
    // departure_position and alternate_name are written empty.
    EXPECT_EQ(Pln(),
              "[flightplan]\r\n"
              "title=KSPF to KBFI\r\n"
              "description=KSPF, KBFI\r\n"
              "type=VFR\r\n"
              "routetype=1\r\n"
              "cruising_altitude=6500\r\n"
              "departure_id=KSPF, N047* 27.57', W122* 18.30', +000350.00\r\n"
              "departure_position=\r\n"
              "destination_id=KBFI, N047* 31.48', W122* 18.07', -000011.00\r\n"
              "departure_name=Springfield Regional\r\n"
              "destination_name=Boeing Field\r\n"
              "alternate_name=\r\n"
              "waypoint.0=KSPF, A, N047* 27.57', W122* 18.30', +000350.00, \r\n"
              "waypoint.1=SPF, V, N047* 30.00', W122* 20.00', +000450.00, SPRINGFIELD\r\n"
              "waypoint.2=KBFI, A, N047* 31.48', W122* 18.07', -000011.00, \r\n");
}

// The landing page's points come from decimal degrees, and a point just short of a
// whole minute reads "04'100.00" in its own text: the page shows each waypoint as the
// .pln holds it.
TEST_F(PlnFileTest, ThePageListsEveryWaypointAsThePlanFileHoldsIt) {
    landing_.defaultLanding = false;
    // Between the VOR and Boeing Field, a hundred-thousandth of a minute short of 31' and 19'.
    RouteRecord star =
        testing::ProcedurePoint(FormatLatLon(47.0 + 30.99999 / 60, true), FormatLatLon(122.0 + 18.99999 / 60, false));
    // Confirms that the fixture produced the "100.00" text this test is about.
    ASSERT_EQ(star.latitude, "N047* 30'100.00");
    ASSERT_EQ(star.longitude, "W122* 18'100.00");
    landing_.points[1] = {star};
    HandRoute(plan_, {testing::kSpringfield, testing::kVor, testing::kBoeing});
    ASSERT_TRUE(plan_.WriteFlightPlan(kAdf));
    std::vector<std::string> waypoints;
    std::istringstream pln(Pln());
    for (std::string line; std::getline(pln, line);)
        if (line.starts_with("waypoint.")) waypoints.push_back(line.substr(0, line.find_last_not_of('\r') + 1));
    std::vector<std::string> shown;
    for (const std::string& line : plan_.PreviewLines())
        if (line.starts_with("waypoint.")) shown.push_back(line);
    ASSERT_EQ(shown.size(), waypoints.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        const std::string mark = "waypoint." + std::to_string(i);
        // The preview writes "waypoint.N, " where the file has "waypoint.N=", so the rest of each
        // line must match exactly.
        EXPECT_EQ(shown[i], mark + ", " + waypoints[i].substr(mark.size() + 1));
    }
    // The procedure point is written as USER, U with whole minutes 31.00' and 19.00', carried up
    // from the "100.00" text.
    EXPECT_NE(Pln().find("waypoint.2=USER, U, N047* 31.00', W122* 19.00', +000000.00, \r\n"), std::string::npos);
}

TEST_F(PlnFileTest, IncompletePlansAreReportedFalse) {
    const struct {
        const char* name;
        std::vector<RouteRecord> route;
        const char* altitude;
        const char* adf;
        const char* pln;  // null: no file
    } cases[] = {
        {"no definition", {testing::kSpringfield, testing::kBoeing}, "10000", "C:\\Quillet\\None\\None.adf", nullptr},
        {"empty route", {}, "10000", kAdf, nullptr},
        {"altitude cleared",
         {testing::kSpringfield, testing::kBoeing},
         "",
         kAdf,
         "[flightplan]\r\ntitle=KSPF to KBFI\r\ndescription=KSPF, KBFI\r\ntype=IFR\r\nroutetype=1\r\n"},
        {"altitude without a number",
         {testing::kSpringfield, testing::kBoeing},
         "high",
         kAdf,
         "[flightplan]\r\ntitle=KSPF to KBFI\r\ndescription=KSPF, KBFI\r\ntype=IFR\r\nroutetype=1\r\n"},
        {"route not ending at an airport", {testing::kSpringfield, testing::kVor}, "10000", kAdf, "[flightplan]\r\n"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // Removes the .pln left by the previous case, so each check sees only what this case
        // wrote.
        std::filesystem::remove(platform::HostPath(kPln));
        FlightPlan plan(landing_);
        HandRoute(plan, test.route);
        plan.Values().altitude = test.altitude;
        EXPECT_FALSE(plan.WriteFlightPlan(test.adf));
        // A null expected text means no file may exist; the cases that stop later leave the header
        // lines already written.
        EXPECT_EQ(PlnExists(), test.pln != nullptr);
        if (test.pln != nullptr) {
            EXPECT_EQ(Pln(), test.pln);
        }
    }
}

TEST_F(PlnFileTest, ReadOnlyPlanIsKeptAndReported) {
    env_.writeFile("drive_c/Quillet/Trip/Trip.pln", "older");
    // Owner-read only: the write must fail and "older" must stay as it was.
    std::filesystem::permissions(platform::HostPath(kPln), std::filesystem::perms::owner_read);
    HandRoute(plan_, {testing::kSpringfield, testing::kBoeing});
    EXPECT_FALSE(plan_.WriteFlightPlan(kAdf));
    EXPECT_EQ(Pln(), "older");
}

TEST_F(PlnFileTest, ResetRestoresTheDefaults) {
    HandRoute(plan_, {testing::kSpringfield, testing::kBoeing});
    plan_.Values().altitude = "3000";
    plan_.Values().enabled = false;
    // Reset brings back altitude "10000" and enabled true and empties both the route list and the
    // plan.
    plan_.Reset();
    EXPECT_EQ(plan_.Values().altitude, "10000");
    EXPECT_TRUE(plan_.Values().enabled);
    EXPECT_TRUE(plan_.RouteList().Empty());
    EXPECT_TRUE(plan_.Plan().Empty());
}

}  // namespace
}  // namespace trevalo
