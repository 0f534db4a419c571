/*
 * Checks that FormatPickListEntry and ParsePickListEntry are inverses on pick-list text. That text
 * is a bracketed prefix, the ident, a tab, a cell tag of kind letter and two two-digit numbers
 * followed by the record number, a tab, the name, and an optional tab and ILS ident. Parsing
 * returns an empty optional for text without that shape.
 */
#include "map/pick_list_entry.h"

#include <gtest/gtest.h>

namespace trevalo {
namespace {

TEST(PickListEntryTest, TextsAndEntriesBothWays) {
    const struct {
        const char* text;
        PickListEntry entry;
    } cases[] = {
        {"[L28]KSPF\t(A05,12)1\tSpringfield Regional\tISPF",
         {"L28", "KSPF", {kAirportCellKind, 5, 12}, 1, "Springfield Regional", "ISPF"}},
        {"[36]KTHR\t(A06,13)43288\tThirdton", {"36", "KTHR", {kAirportCellKind, 6, 13}, 43288, "Thirdton", ""}},
        {"[VOR]SPF\t(N35,00)7\tSPRINGFIELD", {"VOR", "SPF", {kNavaidCellKind, 35, 0}, 7, "SPRINGFIELD", ""}},
        {"[NDB]OT\t(N00,17)12\t", {"NDB", "OT", {kNavaidCellKind, 0, 17}, 12, "", ""}},
    };
    // Each case runs both ways, so the last case also fixes that an empty name still leaves its
    // tab.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatPickListEntry(c.entry), c.text);
        EXPECT_EQ(ParsePickListEntry(c.text), c.entry);
    }
}

TEST(PickListEntryTest, TheIdentIsReadTrimmed) {
    // Blanks between the ident and the tab are not part of the ident.
    EXPECT_EQ(ParsePickListEntry("[L28]KSPF  \t(A05,12)1\tSpringfield")->ident, "KSPF");
}

TEST(PickListEntryTest, TextsWithoutAnEntrysShapeAreRefused) {
    for (const char* text : {
             "",
             "no entry at all",
             "L28]KSPF\t(A05,12)1\tno opening bracket",
             "[L10]KSPF (A05,12)1\tno tab after the bracket",
             "[L10\tKSPF(A05,12)1\tno closing bracket before the tab",
             "[L10]KSPF\t(X05,12)1\tno cell tag after the tab",
             "[L10]KSPF\t(A05,12)no record number after the tag",
             "<END OF AIRPORTS>",
         }) {
        EXPECT_EQ(ParsePickListEntry(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace trevalo
