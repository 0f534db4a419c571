/*
 * Checks the chart facts: the page count and which airport each page shows, the From/To header,
 * the north-up projection, date-line longitudes, the runway and ILS texts of each runway end, and
 * the holding texts. Most tests use the RouteWorldTest fixture's database and airport or navaid
 * ids. The Heathrow test uses the demo database and is skipped when that is absent.
 */
#include "periphery/chart_facts.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "route_fixture.h"

namespace trevalo {
namespace {

using testing::AirportPoint;
using testing::NavaidPoint;

class ChartFactsTest : public testing::RouteWorldTest {};

// One plan page comes first, then one page per airport in route order. Page 2 is the first
// airport, page 3 the second, and page 4 has none. The header takes From from the first airport
// and To from the last. A route of navaids only has a single page and an empty To.
TEST_F(ChartFactsTest, OnePageForThePlanThenOnePerAirport) {
    const std::vector<CRoutePoint> trip = {AirportPoint(*database_, spf_, true),
                                           NavaidPoint(*database_, vorSpf_, 90, kVor1Role),
                                           AirportPoint(*database_, otr_, true), NavaidPoint(*database_, ndbOt_)};
    EXPECT_EQ(ChartPageCount(trip), 3);
    EXPECT_EQ(ApproachPointOfPage(trip, 2), &trip[0]);
    EXPECT_EQ(ApproachPointOfPage(trip, 3), &trip[2]);
    EXPECT_EQ(ApproachPointOfPage(trip, 4), nullptr);
    EXPECT_EQ(FlightPlanHeaderOf(trip).from, "KSPF");
    EXPECT_EQ(FlightPlanHeaderOf(trip).to, "KOTR");

    const std::vector<CRoutePoint> navaids = {NavaidPoint(*database_, vorSpf_), NavaidPoint(*database_, ndbOt_)};
    EXPECT_EQ(ChartPageCount(navaids), 1);
    EXPECT_EQ(FlightPlanHeaderOf(navaids).to, "");
}

TEST_F(ChartFactsTest, TheProjectionPutsNorthUpAndEastRightAndSurvivesAZeroSpan) {
    const PageArea area{300, -500, 1800, -2500};
    // The map box is minX -1000, maxX 1000, minY 0, maxY 2000. Its north-west corner lands on the
    // page area's top-left (300, -500) and its south-east corner on the bottom-right (1800,
    // -2500).
    const ChartProjection projection({-1000, 1000, 0, 2000}, area);
    EXPECT_LT(projection.At(-1000, 0).x, projection.At(1000, 0).x);  // east to the right
    EXPECT_GT(projection.At(0, 2000).y, projection.At(0, 0).y);      // north up
    EXPECT_EQ(projection.At(-1000, 2000).x, 300);
    EXPECT_EQ(projection.At(-1000, 2000).y, -500);
    EXPECT_EQ(projection.At(1000, 0).x, 1800);
    EXPECT_EQ(projection.At(1000, 0).y, -2500);

    // Points on one parallel and one meridian: the middle of the page, not a division by zero.
    const ChartProjection flat({500, 500, 700, 700}, area);
    // A zero-span box maps to the area's middle: x = (300 + 1800) / 2 = 1050 and y = (-500 - 2500)
    // / 2 = -1500.
    EXPECT_EQ(flat.At(500, 700).x, 1050);
    EXPECT_EQ(flat.At(500, 700).y, -1500);
}

// Adak, the Amchitka NDB and Shemya: Shemya lies west of Adak, across the date line.
TEST_F(ChartFactsTest, TheSketchTakesEachLegTheShortWayRound) {
    // Route coordinates are in 3600 units per degree.
    constexpr double kDegree = 3600;
    const auto point = [](double longitude, double latitude) {
        CRoutePoint p;
        p.x = longitude * kDegree;
        p.y = latitude * kDegree;
        return p;
    };
    const std::vector<CRoutePoint> route = {point(-176.65, 51.88), point(-179.26, 51.38), point(174.11, 52.71)};
    const std::vector<double> longitudes = RouteLongitudes(route);
    ASSERT_EQ(longitudes.size(), 3u);
    // The first leg stays west of the line, so -179.26 is kept as it is.
    EXPECT_DOUBLE_EQ(longitudes[1], route[1].x);
    // Shemya's 174.11 is shifted by a full turn to 174.11 - 360 = -185.89, continuing westwards.
    EXPECT_NEAR(longitudes[2] / kDegree, -185.89, 1e-9);
    const MapBox box = BoxAround(route);
    // The box then spans from -185.89 to -176.65, which is 9.24 degrees instead of nearly the
    // whole globe.
    EXPECT_NEAR((box.maxX - box.minX) / kDegree, 9.24, 1e-9);
    const ChartProjection projection(box, {300, -500, 1800, -2500});
    EXPECT_EQ(projection.At(longitudes[2], route[2].y).x, 300);  // Shemya on the west edge
    EXPECT_EQ(projection.At(longitudes[0], route[0].y).x, 1800);

    // A route that comes back across the line ends where it began.
    const std::vector<CRoutePoint> back = {route[0], route[2], route[0]};
    // The return leg goes back east across the line, to Adak's own -176.65.
    EXPECT_DOUBLE_EQ(RouteLongitudes(back)[2], route[0].x);
}

TEST_F(ChartFactsTest, ApproachTextsUseTheRunwayNumbersAndTheRouteFilesIls) {
    struct Case {
        const char* name;
        int airport;
        bool endTwo;
        const char* box;
        const char* profile;
        const char* ils;
    };
    // The box text puts the side letter before the number ("RWY L28"), and the profile puts it
    // after ("RWY 28L"). Only the ends listed here with an ident have an ILS.
    const Case cases[] = {
        {"Springfield 270, variation -5", spf_, true, "RWY L28", "RWY 28L", "ISPF"},
        {"its other end, 09R of 27L", spf_, false, "RWY R10", "RWY 10R", ""},
        {"Thirdton 002: 36, never 00, its ILS at 358", thr_, true, "RWY 36", "RWY 36", "ITHR"},
        {"Thirdton's other end", thr_, false, "RWY 18", "RWY 18", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<ApproachFacts> facts =
            ApproachFactsOf(*database_, AirportPoint(*database_, c.airport, c.endTwo));
        ASSERT_TRUE(facts);
        EXPECT_EQ(facts->runwayBox, c.box);
        EXPECT_EQ(facts->profileRunway, c.profile);
        EXPECT_EQ(facts->ilsIdent, c.ils);
    }
    const ApproachFacts spf = *ApproachFactsOf(*database_, AirportPoint(*database_, spf_, true));
    EXPECT_EQ(spf.ident, "KSPF");
    // Frequencies have two decimals, and the elevation has an "Alt: " prefix and a foot mark.
    EXPECT_EQ(spf.atisFrequency, "118.25");
    EXPECT_EQ(spf.ilsFrequency, "110.30");
    EXPECT_EQ(spf.elevation, "Alt: 1234'");
    EXPECT_EQ(spf.course, "270");
    EXPECT_FALSE(spf.navaids.empty());
}

// Heathrow's two runway lines, 09R/27L and 09L/27R, each end with its own name and ILS.
TEST(ChartFactsDemo, HeathrowsEndsAreNamedAsTheyAreWithTheirIls) {
    const NavDatabase* database = testing::DemoDatabase();
    if (database == nullptr) GTEST_SKIP() << testing::kNoDemoMessage;
    const struct {
        char lineSide;
        bool endTwo;
        const char* box;
        const char* profile;
        const char* ils;
    } cases[] = {
        {'R', true, "RWY R09", "RWY 09R", "IBB"},
        {'R', false, "RWY L27", "RWY 27L", "ILL"},
        {'L', true, "RWY L09", "RWY 09L", "IAA"},
        {'L', false, "RWY R27", "RWY 27R", "IRR"},
    };
    // EGLL has two records, one for each runway line, and each record's runway field holds its
    // side letter.
    const std::vector<const AirportRecord*>& runways = database->AirportsWithIdent("EGLL");
    ASSERT_EQ(runways.size(), 2u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        const auto line = std::find_if(runways.begin(), runways.end(),
                                       [&](const AirportRecord* runway) { return runway->runway == c.lineSide; });
        ASSERT_NE(line, runways.end());
        const std::optional<ApproachFacts> facts =
            ApproachFactsOf(*database, AirportPoint(*database, static_cast<int>((*line)->number), c.endTwo));
        ASSERT_TRUE(facts);
        EXPECT_EQ(facts->runwayBox, c.box);
        EXPECT_EQ(facts->profileRunway, c.profile);
        EXPECT_EQ(facts->ilsIdent, c.ils);
        // The profile lists exactly that one ILS.
        EXPECT_EQ(facts->profileIls, std::vector<std::string>{c.ils});
    }
}

TEST_F(ChartFactsTest, HoldingTextsAndStaleIndexes) {
    struct Case {
        double holding;
        const char* fix;
        const char* altitude;
    };
    // Holding is either a special constant or an index into the navaid list. Index 1.0 picks the
    // second entry, "OT", and an index past the end gives empty texts.
    const Case cases[] = {
        {kNoHolding, "No Holding", ""},
        {kHolding10Nm, "10nm", "Alt Range: 1234"},
        {kHoldingNotPlaced, "", ""},
        {1.0, "OT", "Alt Range: 450"},  // the navaid list's second entry
        {4000.0, "", ""},               // no longer in the list
    };
    for (const Case& c : cases) {
        CRoutePoint point = AirportPoint(*database_, spf_, true);
        point.holding = c.holding;
        const ApproachFacts facts = *ApproachFactsOf(*database_, point);
        EXPECT_EQ(facts.holdingFix, c.fix) << c.holding;
        EXPECT_EQ(facts.holdingAltitude, c.altitude) << c.holding;
    }
    CRoutePoint gone = AirportPoint(*database_, spf_, true);
    // With databaseNumber set to 99, the point gives no facts at all.
    gone.databaseNumber = 99;
    EXPECT_FALSE(ApproachFactsOf(*database_, gone));
}

}  // namespace
}  // namespace trevalo
