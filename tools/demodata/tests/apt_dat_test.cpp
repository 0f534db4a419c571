#include "apt_dat.h"

#include <gtest/gtest.h>

#include "platform/files.h"

namespace demodata {
namespace {

std::string FixtureAptDat() {
    std::string bytes;
    platform::ReadHostFileBytes(DEMODATA_FIXTURES "/apt.dat", bytes);
    return bytes;
}

// fixtures/apt.dat: two land airports, a seaplane base and a heliport whose rows are
// passed over, an ident given again, and rows that are short or hold no number.
TEST(AptDat, ReadsLandRunwaysAndTheAtisOfEachLandAirport) {
    const AptDatFile file = ReadAptDat(FixtureAptDat());
    ASSERT_EQ(file.airports.size(), 2u);
    const AptDatAirport& zqla = file.airports[0];
    EXPECT_EQ(zqla.ident, "ZQLA");
    ASSERT_EQ(zqla.runways.size(), 2u);
    EXPECT_EQ(zqla.runways[1].ends[0].designator, "09R");
    EXPECT_DOUBLE_EQ(zqla.runways[1].ends[0].latitude, 47.0);
    EXPECT_DOUBLE_EQ(zqla.runways[1].ends[0].longitude, 7.985);
    EXPECT_EQ(zqla.runways[1].ends[1].designator, "27L");
    EXPECT_DOUBLE_EQ(zqla.runways[1].ends[1].longitude, 8.015);
    EXPECT_DOUBLE_EQ(zqla.atisMegahertz, 127.85);
    const AptDatAirport& zqlc = file.airports[1];
    EXPECT_EQ(zqlc.ident, "ZQLC");
    EXPECT_EQ(zqlc.runways.size(), 1u);
    EXPECT_DOUBLE_EQ(zqlc.atisMegahertz, 126.0);  // the row named ATIS, not the AWOS before it
    EXPECT_EQ(file.skipped.shortLines, 2u);
    EXPECT_EQ(file.skipped.badNumbers, 2u);
    EXPECT_EQ(file.skipped.repeatedAirports, 1u);
}

TEST(AptDat, ReadsLinesEndingInLfAsInCrLf) {
    std::string lf = FixtureAptDat();
    std::erase(lf, '\r');
    const AptDatFile crlf = ReadAptDat(FixtureAptDat()), plain = ReadAptDat(lf);
    ASSERT_EQ(plain.airports.size(), crlf.airports.size());
    for (std::size_t i = 0; i < plain.airports.size(); ++i) {
        EXPECT_EQ(plain.airports[i].runways.size(), crlf.airports[i].runways.size());
        EXPECT_EQ(plain.airports[i].runways.back().ends[1].designator,
                  crlf.airports[i].runways.back().ends[1].designator);
    }
    EXPECT_TRUE(ReadAptDat("").airports.empty());
}

}  // namespace
}  // namespace demodata
