#include "magnetic_variation.h"

#include <gtest/gtest.h>

#include "map/runway_numbers.h"

namespace demodata {
namespace {

struct AirportCase {
    const char* what;
    std::vector<RunwayDesignation> ends;
    double model;
    double variation;  // the one nearest the model that the numbers allow
};

// The variation is the model's where the numbers allow it, else the nearest value they
// allow, a hair inside the window; the planner then shows every runway its real number.
TEST(VariationForNumbers, IsNearestTheModelWithinWhatTheNumbersAllow) {
    const AirportCase cases[] = {
        {"LFPG: 08L/R and 09L/R an eighth of a degree apart", {{8, 85.1}, {8, 85.0}, {9, 86.0}, {9, 85.3}}, 2.0, 0.29},
        {"one runway 27 at 283 true, model inside", {{27, 283.0}}, 10.0, 10.0},
        {"one runway 27 at 283 true, model west of it", {{27, 283.0}}, 2.0, 8.01},
        {"36 at 2 true and 18 past 180", {{36, 2.0}, {18, 184.0}}, -8.0, -0.99},
        {"east variation far north, across 0", {{1, 30.0}, {10, 122.0}}, 25.0, 24.99},
        {"no numbers: the model", {}, -13.7, -13.7},
    };
    for (const AirportCase& c : cases) {
        SCOPED_TRACE(c.what);
        const double variation = VariationForNumbers(c.ends, c.model);
        EXPECT_NEAR(variation, c.variation, 1e-9);
        for (const RunwayDesignation& end : c.ends)
            EXPECT_EQ(trevalo::RunwayNumbersFor(end.trueHeading, variation).endTwo, end.number);
    }
}

// KDFW's 17C and 18R lie on one true heading: no variation gives both their numbers.
// The most are kept (the three 17 and 35 ends), and of the values that keep them the one
// nearest the model, which lies west of them.
TEST(VariationForNumbers, NumbersThatCannotAllMatchKeepTheMostNearestTheModel) {
    const std::vector<RunwayDesignation> ends = {{17, 175.0}, {35, 355.0}, {18, 175.0}, {36, 355.0}, {17, 175.1}};
    const double variation = VariationForNumbers(ends, -3.0);
    EXPECT_NEAR(variation, 0.11, 1e-9);
    EXPECT_EQ(trevalo::RunwayNumbersFor(175.0, variation).endTwo, 17);
    EXPECT_EQ(trevalo::RunwayNumbersFor(175.1, variation).endTwo, 17);
}

TEST(DesignationsOf, TakesBothNumberedEndsAtTheHeadingTheLineHolds) {
    fsinstall::Airport airport;
    airport.runways.resize(3);
    airport.runways[0].heading = 123.456;
    airport.runways[0].designators = {"12L", "30R"};
    airport.runways[1].heading = 45.0;
    airport.runways[1].designators = {"H1", "N"};
    airport.runways[2].heading = 0.0;  // no source names it
    const std::vector<RunwayDesignation> ends = DesignationsOf(airport);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0].number, 12);
    EXPECT_DOUBLE_EQ(ends[0].trueHeading, 123.4);  // five characters of the field
    EXPECT_EQ(ends[1].number, 30);
    EXPECT_DOUBLE_EQ(ends[1].trueHeading, 303.4);
}

}  // namespace
}  // namespace demodata
