/*
 * Tests printf-style Format, trimming of blanks at both ends, and upper and lower casing of
 * single-byte Latin-1 text.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, FormatsTrimsAndChangesCase) {
    EXPECT_EQ(platform::Format("%s%03d*%3d", "N", 47, 5), "N047*  5");
    EXPECT_EQ(platform::Format("%s", ""), "");
    const std::string longText(5000, 'x');
    // 5000 characters plus the two brackets must come back whole, with no truncation.
    EXPECT_EQ(platform::Format("[%s]", longText.c_str()).size(), 5002u);

    struct Case {
        const char* text;
        const char* trimmed;
    };
    const Case cases[] = {{"  a b \t\r\n", "a b"}, {"", ""}, {" \t ", ""}, {"x", "x"}};
    for (const auto& c : cases) EXPECT_EQ(platform::Trimmed(c.text), c.trimmed) << c.text;

    EXPECT_EQ(platform::UpperCased("Edfa 07l"), "EDFA 07L");
    // Latin-1: Zürich, Benítez; ß, ÿ and ÷ have no capital in the code page.
    EXPECT_EQ(platform::UpperCased("Z\xFCrich Ben\xEDtez \xE0\xFE"), "Z\xDCRICH BEN\xCDTEZ \xC0\xDE");
    // Bytes with no capital in the code page come back unchanged.
    EXPECT_EQ(platform::UpperCased("\xDF\xFF\xF7\xD7\xDC"), "\xDF\xFF\xF7\xD7\xDC");
    EXPECT_EQ(platform::LowerCased("SUMMER"), "summer");
}

}  // namespace
