/*
 * Tests NavDatabase lookups, both on the NavWorldTest fixture and on small worlds written into a
 * temporary environment. They check record lines by 1-based number, the ILS of a runway direction,
 * the pairing of an ILS with one of several parallel runways, magnetic variation, the ident index
 * and navaid type texts. One test uses the demo database and skips when it is absent.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "map/headings.h"
#include "map/nav_database.h"
#include "nav_world.h"

namespace trevalo::testing {
namespace {

using DatabaseQueriesTest = NavWorldTest;

TEST_F(DatabaseQueriesTest, RecordLinesByNumberAndNoneOutsideTheLists) {
    // GetALine takes a 0-based index, so the record numbered otr_ is line otr_ - 1; the buffer
    // holds the 335 characters plus a terminator.
    char otherton[336] = {};
    database_->airportLines.GetALine(otherton, otr_ - 1);
    EXPECT_EQ(database_->AirportLine(otr_), otherton);
    EXPECT_EQ(database_->AirportLine(otr_).size(), 335u);
    EXPECT_EQ(database_->NavaidLine(dmeThd_).size(), 170u);
    EXPECT_EQ(database_->IlsLine(ilsThr_).size(), 92u);
    // 0, -1 and 4 lie outside the fixture's airport and ILS lists, while the navaid list holds
    // exactly four records.
    for (int number : {0, -1, 4}) {
        SCOPED_TRACE(number);
        EXPECT_EQ(database_->AirportLine(number), "");
        EXPECT_EQ(database_->IlsLine(number), "");
        EXPECT_FALSE(database_->IsAirportNumber(number));
    }
    EXPECT_EQ(database_->NavaidLine(5), "");
    EXPECT_TRUE(database_->IsNavaidNumber(4));
    EXPECT_FALSE(database_->IsNavaidNumber(5));
}

TEST_F(DatabaseQueriesTest, FindsTheIlsOfARunwayWithin6DegreesModulo360) {
    struct Case {
        int airport;
        double heading;
        int ils;
    };
    // 276.0 still matches a runway at 270 but 276.5 does not, so the 6-degree bound is inclusive.
    // An ILS at 358 matches 2.0 across north and 359.0, but not 5.0, which is 7 degrees away. No
    // match gives -1.
    const Case cases[] = {
        {spf_, 270.0, ilsSpf_}, {spf_, 276.0, ilsSpf_}, {spf_, 264.0, ilsSpf_},
        {spf_, 276.5, -1},      {spf_, 90.0, -1},       {thr_, 2.0, ilsThr_},  // ILS 358: 4 degrees apart
        {thr_, 359.0, ilsThr_}, {thr_, 5.0, -1},        {otr_, 180.0, ilsOtr_},
        {otr_, 0.0, -1},        {4, 270.0, -1},  // no such airport
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.airport << " " << c.heading);
        EXPECT_EQ(database_->FindIlsForRunway(c.airport, c.heading), c.ils);
    }
}

// Two parallel runways of one side letter a degree apart (17R and 18R of one airport),
// each with an ILS on its centreline beyond its southern end, the first runway's listed
// first; a localizer alone (kind 1) on the second's, and a third runway lying across.
TEST(IlsPairingTest, AnIlsServesTheRunwayOnWhoseCentrelineItLies) {
    // The west runway runs from 03'00 to 02'58 heading 181, so IWES at 02'57.60 south of its end
    // continues that line, while IEAS lies under the east runway's constant longitude.
    platform::testing::TempEnvironment env;
    WorldFiles files(env);
    navdata::testing::AirportFields east;
    east.ident = "KPAR", east.side = 'R', east.magneticVariation = 0.0, east.runwayHeading = "180.0";
    east.latitude = "N032* 54'00.00", east.longitude = "W097* 02'00.00";
    east.runwayStartLatitude = "N032* 55'00.00", east.runwayEndLatitude = "N032* 53'00.00";
    east.runwayStartLongitude = east.runwayEndLongitude = "W097* 01'00.00";
    navdata::testing::AirportFields west = east;
    west.runwayHeading = "181.0";
    west.runwayStartLongitude = "W097* 03'00.00", west.runwayEndLongitude = "W097* 02'58.00";
    navdata::testing::AirportFields across = east;
    across.side = 0, across.runwayHeading = "90.0";
    across.runwayStartLatitude = across.runwayEndLatitude = "N032* 54'00.00";
    across.runwayStartLongitude = "W097* 03'00.00", across.runwayEndLongitude = "W097* 01'00.00";
    const int eastRunway = files.AddAirport(east);
    const int westRunway = files.AddAirport(west);
    const int acrossRunway = files.AddAirport(across);

    navdata::testing::IlsFields ils;
    ils.kind = 4, ils.airportIdent = "KPAR", ils.side = "R0.000000";
    ils.ident = "IEAS", ils.heading = 180.0;
    ils.latitude = "N032* 52'40.00", ils.longitude = "W097* 01'00.00";
    const int eastIls = files.AddIls(ils);
    ils.ident = "IWES", ils.heading = 181.0;
    ils.latitude = "N032* 52'40.00", ils.longitude = "W097* 02'57.60";
    const int westIls = files.AddIls(ils);
    // The localizer lies north of the west runway, facing the other way, with side L while the
    // runway is R; it must still pair by position.
    ils.ident = "IWNO", ils.kind = 1, ils.heading = 1.0, ils.side = "L0.000000";
    ils.latitude = "N032* 55'20.00", ils.longitude = "W097* 03'00.40";
    const int westLocalizer = files.AddIls(ils);
    const std::unique_ptr<NavDatabase> database = files.Load();

    // Asserted first so that the dereferences below cannot touch a null record.
    ASSERT_NE(database->RunwayOfIls(westIls), nullptr);
    EXPECT_EQ(database->RunwayOfIls(eastIls)->number, eastRunway);
    EXPECT_EQ(database->RunwayOfIls(westIls)->number, westRunway);
    EXPECT_EQ(database->RunwayOfIls(westLocalizer)->number, westRunway);
    const struct {
        int runway;
        double heading;
        int ils;
        std::vector<int> all;
    } cases[] = {
        {eastRunway, 180.0, eastIls, {eastIls}},
        {westRunway, 181.0, westIls, {westIls}},
        {westRunway, 1.0, -1, {westLocalizer}},  // no ILS to land on, whatever its side letter
        {eastRunway, 0.0, -1, {}},
        {acrossRunway, 90.0, -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.runway << " " << c.heading);
        EXPECT_EQ(database->FindIlsForRunway(c.runway, c.heading), c.ils);
        EXPECT_EQ(database->IlsOnRunway(c.runway, c.heading), c.all);
    }
}

// Dallas-Fort Worth's seven runways (17C/35C with side letter C; 17R and 18R, 17L and
// 18L a degree apart) and Atlanta's five parallels: on the demo every ILS to land on is
// offered for one runway direction, none for two.
TEST(IlsPairingDemo, EveryIlsOfABusyAirportIsOfferedOnce) {
    const NavDatabase* database = DemoDatabase();
    if (database == nullptr) GTEST_SKIP() << kNoDemoMessage;
    for (const char* airport : {"KDFW", "KATL"}) {
        SCOPED_TRACE(airport);
        std::multiset<std::string> offered;
        for (const AirportRecord* runway : database->AirportsWithIdent(airport)) {
            // Both directions of every runway are asked, and the multisets must match exactly, so
            // an ILS offered twice, or for the wrong direction, fails the test.
            for (const double heading : {runway->heading, ReciprocalHeading(runway->heading)}) {
                const int ils = database->FindIlsForRunway(static_cast<int>(runway->number), heading);
                if (ils > 0) offered.insert(database->ils[static_cast<size_t>(ils)].id);
            }
        }
        std::multiset<std::string> landing;
        for (const int ils : database->IlsWithAirportIdent(airport))
            if (database->ils[static_cast<size_t>(ils)].type == 4)
                landing.insert(database->ils[static_cast<size_t>(ils)].id);
        // The lower bound keeps a nearly empty demo from passing the equality trivially.
        EXPECT_GE(landing.size(), 10u);
        EXPECT_EQ(offered, landing);
    }
}

TEST_F(DatabaseQueriesTest, NearestMagneticVariationInTheCell) {
    // Points near an airport take its cell's variation; the origin and a point far off the grid
    // both give 0.
    EXPECT_EQ(database_->GetNearestMagVar(Airport(spf_).x + 10, Airport(spf_).y), -5.0);
    EXPECT_EQ(database_->GetNearestMagVar(Airport(otr_).x, Airport(otr_).y + 10), 0.0);
    EXPECT_EQ(database_->GetNearestMagVar(0.0, 0.0), 0.0);
    EXPECT_EQ(database_->GetNearestMagVar(1e9, 0.0), 0.0);
}

// One ident on runway lines far apart: the index hands them out in the grid's order (the
// western cell first), whatever the case asked for; idents count once each.
TEST(AirportIdentIndexTest, RunwaysOfAnIdentInTheGridsOrder) {
    platform::testing::TempEnvironment env;
    WorldFiles files(env);
    navdata::testing::AirportFields east;
    east.ident = "KAAA";
    east.longitude = east.runwayStartLongitude = east.runwayEndLongitude = "W050* 00'00.00";
    navdata::testing::AirportFields other = east;
    other.ident = "KBBB";
    navdata::testing::AirportFields west = east;
    west.longitude = west.runwayStartLongitude = west.runwayEndLongitude = "W150* 00'00.00";
    const int eastNumber = files.AddAirport(east);
    files.AddAirport(other);
    const int westNumber = files.AddAirport(west);
    const std::unique_ptr<NavDatabase> database = files.Load();

    EXPECT_EQ(database->airportCount, 3);
    EXPECT_EQ(database->AirportIdentCount(), 2);
    // The lookup trims and ignores case. East was added first, yet west comes first, because
    // results follow the grid order.
    const std::vector<const AirportRecord*>& found = database->AirportsWithIdent(" kaaa ");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->number, westNumber);
    EXPECT_EQ(found[1]->number, eastNumber);
    EXPECT_TRUE(database->AirportsWithIdent("KCCC").empty());
    EXPECT_TRUE(database->AirportsWithIdent("").empty());
}

TEST(NavaidTypeTest, TextsAndTypesBothWays) {
    const struct {
        const char* text;
        double type;
    } cases[] = {{"VOR", 1.0}, {"NDB", 2.0}, {"DME", 3.0}, {"ILS", 4.0}};
    for (const auto& c : cases) {
        EXPECT_EQ(NavaidTypeOfText(c.text), c.type) << c.text;
        // Padded texts are trimmed before matching. Unknown or empty text gives -1, and -1 maps
        // back to an empty text.
        EXPECT_EQ(NavaidTypeOfText(std::string(" ") + c.text + "  "), c.type) << c.text;
        EXPECT_STREQ(NavaidTypeText(c.type), c.text);
    }
    EXPECT_EQ(NavaidTypeOfText("TACAN"), -1.0);
    EXPECT_EQ(NavaidTypeOfText(""), -1.0);
    EXPECT_STREQ(NavaidTypeText(-1.0), "");
}

}  // namespace
}  // namespace trevalo::testing
