// Frequencies kept as floats come back on their channels, as the database holds them.
#include "navdata/navaid_channel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace navdata {
namespace {

struct ChannelCase {
    const char* type;
    float stored;  // as the navaid list keeps it
    const char* text;
};

TEST(NavaidChannel, AFloatsNoiseGoesAndTheStoredValueComesBack) {
    const ChannelCase cases[] = {
        {"VOR", 115.30f, "115.300000"},  // Ockham: the float reads 115.300003
        {"VOR", 117.95f, "117.950000"},  // the float reads 117.949997
        {"VOR", 108.05f, "108.050000"},  // the float reads 108.050003
        {"DME", 113.55f, "113.550000"},    {"ILS", 110.30f, "110.300000"}, {"NDB", 316.0f, "316.000000"},  // Epsom
        {"NDB", 1750.0f, "1750.000000"},   {"NDB", 415.5f, "415.500000"},  // a half-kHz beacon keeps its half
        {"NDB", 338.1f, "338.100000"},                                     // the scenery's tenths of a kHz
        {" NDB", 316.0004f, "316.000000"}, {"VOR", 0.0f, "0.000000"},      // no frequency
    };
    for (const ChannelCase& c : cases) {
        EXPECT_EQ(NavaidChannelFrequencyText(c.type, c.stored), c.text) << c.type << " " << c.stored;
    }
}

TEST(NavaidChannel, AnNdbIsRoundedToTenthsOfAKilohertzAndTheRestToHundredthsOfAMegahertz) {
    EXPECT_DOUBLE_EQ(NavaidChannelFrequency("NDB", 316.04), 316.0);
    EXPECT_DOUBLE_EQ(NavaidChannelFrequency("VOR", 316.04), 316.04);
    EXPECT_DOUBLE_EQ(NavaidChannelFrequency("VOR", 115.304), 115.30);
}

TEST(NavaidChannel, ValuesWithoutAFractionStayAsTheyAre) {
    for (const double value : {1e30, -1e20, std::numeric_limits<double>::infinity()})
        EXPECT_EQ(NavaidChannelFrequency("VOR", value), value);
    EXPECT_TRUE(std::isnan(NavaidChannelFrequency("NDB", std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
}  // namespace navdata
