/*
 * Tests how apt.dat runway ends are given to the runways of an airport list, and how runway ends
 * lying far from their airport are removed. Small builders make airports, runways and apt.dat
 * runways. Sources supplies three apt.dat airports that TakeAptDat matches against, either by
 * designator or by length and place. TakeAptDat counts each kind of match and each ATIS it takes.
 */
#include "runway_ends.h"

#include <gtest/gtest.h>

#include "map/runway_numbers.h"

namespace demodata {
namespace {

fsinstall::Airport AirportAt(const std::string& ident, double latitude, double longitude) {
    fsinstall::Airport airport;
    airport.ident = ident;
    airport.latitude = latitude;
    airport.longitude = longitude;
    return airport;
}

fsinstall::Runway RunwayOf(int length, std::array<std::string, 2> designators = {}) {
    fsinstall::Runway runway;
    runway.length = length;
    runway.designators = std::move(designators);
    return runway;
}

AptDatRunway AptRunway(const char* one, double latitude1, double longitude1, const char* two, double latitude2,
                       double longitude2) {
    // Both ends are kept in the order given, each with its ident, latitude and longitude.
    return {{AptDatRunwayEnd{one, latitude1, longitude1}, AptDatRunwayEnd{two, latitude2, longitude2}}};
}

// An east-west runway of about 8,000 ft and a north-east one of about 4,400 ft.
AptDatFile Sources() {
    AptDatFile file;
    // The third value is the airport's ATIS in MHz. ZQLA's ends are 0.032 degrees of longitude
    // apart at 47 degrees north, about 1.31 NM or 8,000 ft.
    file.airports.push_back({"ZQLA", {AptRunway("09L", 47.006, 7.984, "27R", 47.006, 8.016)}, 127.85});
    file.airports.push_back({"ZQLC", {AptRunway("04", 46.50, 8.50, "22", 46.51, 8.51)}, 126.0});
    // ZQLF's runway lies near 10 degrees north, far from the fixture airport of that ident at 50
    // degrees, so it must not be matched.
    file.airports.push_back({"ZQLF", {AptRunway("18", 10.01, 20.0, "36", 9.99, 20.0)}, 118.1});
    return file;
}

TEST(TakeAptDat, RunwaysWithoutEndsTakeTheMatchingRunwaysEnds) {
    std::vector<fsinstall::Airport> airports = {AirportAt("ZQLA", 47.003, 8.0), AirportAt("US-1", 46.505, 8.505),
                                                AirportAt("ZQLF", 50.0, 20.0)};
    airports[0].runways = {RunwayOf(0, {"27R", ""})};        // one end in the database
    airports[0].atisMegahertz = 120.5;                       // the database's stays
    airports[1].runways = {RunwayOf(4300), RunwayOf(2000)};  // by length and place; one too short
    airports[2].runways = {RunwayOf(8000, {"18", "36"})};    // the same ident 40 degrees away
    const AptDatTaken taken = TakeAptDat(airports, Sources());
    EXPECT_EQ(taken.byDesignator, 1u);
    EXPECT_EQ(taken.byLength, 1u);
    EXPECT_EQ(taken.atis, 0u);

    const fsinstall::Runway& named = airports[0].runways[0];
    ASSERT_TRUE(named.start && named.end);
    // The database names 27R as the runway's first end, so the apt.dat ends are swapped to match;
    // the heading is therefore the 27R end's, westward.
    EXPECT_DOUBLE_EQ(named.start->longitude, 8.016);  // the 27R end first, as the database has it
    EXPECT_NEAR(named.heading, 270.0, 0.01);
    EXPECT_EQ(named.designators, (std::array<std::string, 2>{"27R", "09L"}));
    EXPECT_EQ(named.designator, 2);  // R
    EXPECT_NEAR(named.latitude, 47.006, 1e-9);
    EXPECT_EQ(airports[0].atisMegahertz, 120.5);

    const fsinstall::Runway& unnamed = airports[1].runways[0];
    ASSERT_TRUE(unnamed.start.has_value());
    // ZQLC's ends are 0.01 degrees apart each way at 46.5 north: 0.6 NM north and about 0.41 NM
    // east. That gives a heading near 34.6 and a length near 4,400 ft, which the 4,300 ft runway
    // matches.
    EXPECT_NEAR(unnamed.heading, 34.6, 0.1);
    // At zero variation that heading numbers as 03, yet the apt.dat designators 04 and 22 are
    // taken as they stand.
    EXPECT_EQ(trevalo::RunwayNumbersFor(unnamed.heading, 0.0).endTwo, 3);
    EXPECT_EQ(unnamed.designators, (std::array<std::string, 2>{"04", "22"}));
    EXPECT_FALSE(airports[1].runways[1].start.has_value());
    EXPECT_EQ(airports[1].atisMegahertz, 0.0);  // another ident's

    EXPECT_FALSE(airports[2].runways[0].start.has_value());
}

TEST(TakeAptDat, AnAirportWithoutAtisTakesItsOwn) {
    std::vector<fsinstall::Airport> airports = {AirportAt("ZQLC", 46.5, 8.5)};
    airports[0].runways = {RunwayOf(4400)};
    EXPECT_EQ(TakeAptDat(airports, Sources()).atis, 1u);
    EXPECT_EQ(airports[0].atisMegahertz, 126.0);
}

TEST(DropFarRunwayEnds, LeavesOutEndsFarFromTheirAirport) {
    std::vector<fsinstall::Airport> airports = {AirportAt("SUPE", -34.91, -54.92)};
    fsinstall::Runway near = RunwayOf(1870, {"02", "20"});
    near.start = fsinstall::RunwayEnd{-34.915, -54.92, 17.0};
    near.end = fsinstall::RunwayEnd{-34.905, -54.92, 197.0};
    near.latitude = -34.91;
    near.longitude = -54.92;
    fsinstall::Runway far = near;
    // With the start's latitude flipped, the far runway's ends straddle the equator, tens of
    // degrees from the airport.
    far.start->latitude = 34.91;  // the sign lost
    far.latitude = 0.0;           // between its ends
    airports[0].runways = {near, far};
    EXPECT_EQ(DropFarRunwayEnds(airports), 1u);
    EXPECT_TRUE(airports[0].runways[0].start.has_value());
    const fsinstall::Runway& dropped = airports[0].runways[1];
    EXPECT_FALSE(dropped.start || dropped.end);
    // A dropped runway loses both ends and falls back to the airport's position, but keeps its
    // designators.
    EXPECT_EQ(dropped.latitude, -34.91);
    EXPECT_EQ(dropped.longitude, -54.92);
    EXPECT_EQ(dropped.designators[0], "02");
}

}  // namespace
}  // namespace demodata
