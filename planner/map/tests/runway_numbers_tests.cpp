/*
 * Checks the runway number helpers: numbers folded into 1 to 36 with their reciprocals, the two
 * end numbers of a true heading less the magnetic variation, and end names carrying a side letter.
 */
#include "map/runway_numbers.h"

#include <gtest/gtest.h>

namespace trevalo {
namespace {

TEST(RunwayNumbersTest, NumbersRun1To36WithTheirReciprocals) {
    const struct {
        int number, normalized, reciprocal;
    } cases[] = {{0, 36, 18}, {36, 36, 18}, {18, 18, 36}, {1, 1, 19}, {19, 19, 1}, {37, 1, 19}, {-1, 35, 17}};
    for (const auto& c : cases) {
        EXPECT_EQ(NormalizeRunwayNumber(c.number), c.normalized) << c.number;
        EXPECT_EQ(ReciprocalRunwayNumber(c.number), c.reciprocal) << c.number;
    }
}

TEST(RunwayNumbersTest, AHeadingGivesTheNumbersOfBothEnds) {
    const struct {
        double heading, variation;
        int endTwo, endOne;
    } cases[] = {
        {360, 0, 36, 18}, {2, 5, 36, 18},   {184, 0, 18, 36}, {270, -5, 28, 10},
        {5, 0, 1, 19},    {358, 5, 35, 17}, {3, 0, 36, 18},   {-2, 0, 36, 18},
    };
    // The cases bear out the variation being subtracted and the result rounded to the nearest ten
    // degrees: 2 less 5 is 357, giving 36; 270 less -5 is 275, giving 28; 5 gives 1, while 3 and
    // -2 give 36.
    for (const auto& c : cases) {
        const RunwayNumbers numbers = RunwayNumbersFor(c.heading, c.variation);
        EXPECT_EQ(numbers.endTwo, c.endTwo) << c.heading << " " << c.variation;
        EXPECT_EQ(numbers.endOne, c.endOne) << c.heading << " " << c.variation;
    }
}

// A runway line's letter names the end of its heading; the far end mirrors it, so the
// line of 09R/27L names its ends R09 and L27.
TEST(RunwayNumbersTest, EachEndIsNamedWithItsOwnSideLetter) {
    const struct {
        double heading, variation;
        char side;
        bool endTwo;
        const char* name;
    } cases[] = {
        {90.0, -0.2, 'R', true, "R09"}, {90.0, -0.2, 'R', false, "L27"}, {270.0, -5, 'L', true, "L28"},
        {270.0, -5, 'L', false, "R10"}, {180.3, 9, 'C', true, "C17"},    {180.3, 9, 'C', false, "C35"},
        {2.0, 0, 0, true, "36"},        {2.0, 0, 0, false, "18"},        {45.0, 0, 'H', false, "H23"},
    };
    // Only R and L swap at the far end: C and H keep their letter, and a side of 0 leaves the name
    // bare.
    for (const auto& c : cases) {
        EXPECT_EQ(RunwayEndName(RunwayEndOf(c.heading, c.variation, c.side, c.endTwo)), c.name)
            << c.heading << " " << c.side << " " << c.endTwo;
    }
}

}  // namespace
}  // namespace trevalo
