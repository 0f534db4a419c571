/*
 * Checks the text form of grid cell tags such as "(A05,12)", made of a kind letter and two
 * two-digit numbers in brackets, in both directions, and that malformed text is refused. Record
 * tags add a record number and a tab after the cell tag.
 */
#include "map/grid_cell_tag.h"

#include <gtest/gtest.h>

namespace trevalo {
namespace {

TEST(GridCellTagTest, TagsAndCellsBothWays) {
    const struct {
        const char* text;
        GridCellTag tag;
    } cases[] = {{"(A05,12)", {kAirportCellKind, 5, 12}}, {"(N35,00)", {kNavaidCellKind, 35, 0}}};
    for (const auto& c : cases) {
        EXPECT_EQ(FormatGridCellTag(c.tag), c.text);
        EXPECT_EQ(ParseGridCellTag(c.text), c.tag) << c.text;
        // Parsing reads only the tag, so text that follows it is allowed.
        EXPECT_EQ(ParseGridCellTag(std::string(c.text) + "Name after it"), c.tag) << c.text;
    }
}

TEST(GridCellTagTest, OtherShapesAreRefused) {
    // Refused forms: empty text, a missing bracket, an unknown kind X, a single digit with
    // trailing text, a wrong separator, a wrong closing bracket, and a letter in the digits.
    for (const char* text : {"", "(A05,1", "A05,12)", "(X05,12)", "(A5,12)x", "(A05;12)", "(A05,12]", "(A0a,12)"}) {
        EXPECT_EQ(ParseGridCellTag(text), std::nullopt) << text;
    }
}

TEST(GridCellTagTest, ARecordTagNamesTheRecordByItsNumber) {
    const RecordTag tag{{kNavaidCellKind, 19, 12}, 4047};
    EXPECT_EQ(FormatRecordTag(tag), "(N19,12)4047\t");
    const std::optional<ParsedRecordTag> parsed = ParseRecordTag("(N19,12)4047\tHADIN (LOM) NDB");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->tag, tag);
    // The length 13 is the 8-character cell tag, the 4 digits and the tab.
    EXPECT_EQ(parsed->length, 13u);
    // A tag needs digits, then a tab. Non-digits, a missing tab, a ten-digit number and an unknown
    // kind are all refused.
    for (const char* text : {"(N19,12)\tno number", "(N19,12)4047 no tab", "(N19,12)40x7\t", "(N19,12)4047",
                             "(N19,12)1234567890\ttoo long", "(X19,12)4047\t"}) {
        EXPECT_EQ(ParseRecordTag(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace trevalo
