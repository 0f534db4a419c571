/*
 * Checks WeatherRules parsing and lookups on the shared kLines text, then FindRulesFault and Load.
 * The parameterized suites pair a lookup with its expected value and use defaults such as
 * "unknown" and -1 that no entry holds, so a fallback cannot pass for a found value.
 */
#include "wx/weather_rules.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "testing/temp_environment.h"

namespace wx {
namespace {

// Each line tests one parse rule: "orphan" precedes any section, "max" repeats, the "\r" line must
// trim to "true", the [winds] values probe number reading, and the second [cloud] header opens a
// repeat whose entry is dropped.
const std::vector<std::string> kLines = {
    "; a comment line",
    "",
    "orphan=1",
    "  [cloud]  ",
    "rain1=Light",
    "rain10=Heavy",
    "coverage0=",
    "top alt =500",
    "max=3",
    "max=9",
    "a line without equals",
    "   overlap=  true  \r",
    "note[x]=bracketed",
    "[winds]",
    "speed=12.5 knots",
    "gusty=abc",
    "top alt=1e400",
    "bottom alt=-1e400",
    "tiny=1e-400",
    "sign=+7",
    "overlap=yes",
    "nan=nan",
    "point=.5",
    "exp=2e",
    "[cloud]",
    "type_tot=4",
};

struct StringCase {
    const char* section;
    const char* key;
    const char* expected;
};

class RuleStringTest : public ::testing::TestWithParam<StringCase> {};

TEST_P(RuleStringTest, FindsTheFirstEntryOfItsSection) {
    const WeatherRules rules = WeatherRules::FromLines(kLines);
    EXPECT_EQ(rules.GetRuleString(GetParam().section, GetParam().key, "unknown"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RuleStringTest,
    ::testing::Values(StringCase{"[cloud]", "rain1", "Light"}, StringCase{"[cloud]", "rain10", "Heavy"},
                      StringCase{"[cloud]", "coverage0", ""}, StringCase{"[cloud]", "max", "3"},
                      StringCase{"[cloud]", "overlap", "true"},
                      // A blank before "=" belongs to the key.
                      StringCase{"[cloud]", "top alt", "unknown"},
                      // A line holding brackets is no header unless it is one whole.
                      StringCase{"[cloud]", "note[x]", "bracketed"},
                      // A key only matches at the start of a line.
                      StringCase{"[cloud]", "x]", "unknown"},
                      // In another section only, before any section, or in a repeat.
                      StringCase{"[winds]", "rain1", "unknown"}, StringCase{"[cloud]", "speed", "unknown"},
                      StringCase{"[cloud]", "orphan", "unknown"}, StringCase{"[cloud]", "type_tot", "unknown"},
                      // Sections are named with their brackets.
                      StringCase{"cloud", "rain1", "unknown"}, StringCase{"[Cloud]", "rain1", "unknown"}));

struct DoubleCase {
    const char* key;
    double expected;
};

class RuleDoubleTest : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(RuleDoubleTest, ReadsTheLeadingNumber) {
    const WeatherRules rules = WeatherRules::FromLines(kLines);
    // No found key is expected to give -1, so only "missing" falls back to the default.
    EXPECT_EQ(rules.GetRuleDouble("[winds]", GetParam().key, -1), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, RuleDoubleTest,
                         ::testing::Values(DoubleCase{"speed", 12.5}, DoubleCase{"gusty", 0}, DoubleCase{"missing", -1},
                                           DoubleCase{"top alt", std::numeric_limits<double>::max()},
                                           DoubleCase{"bottom alt", -std::numeric_limits<double>::max()},
                                           DoubleCase{"tiny", 0}, DoubleCase{"sign", 7}, DoubleCase{"nan", 0},
                                           DoubleCase{"point", 0.5}, DoubleCase{"exp", 2}));

TEST(WeatherRules, AnEmptyValueGivesTheNumberDefault) {
    const WeatherRules rules = WeatherRules::FromLines(kLines);
    // Unlike a value with no leading number, an empty one gives the default 4, not 0.
    EXPECT_EQ(rules.GetRuleDouble("[cloud]", "coverage0", 4), 4);
}

TEST(WeatherRules, OnlyTrueAndFalseAreFlags) {
    const WeatherRules rules = WeatherRules::FromLines({"[a]", "t=true", "f=false", "y=yes", "T=TRUE"});
    EXPECT_TRUE(rules.GetRuleBool("[a]", "t", false));
    EXPECT_FALSE(rules.GetRuleBool("[a]", "f", true));
    EXPECT_TRUE(rules.GetRuleBool("[a]", "y", true));
    // Case matters: "TRUE" is no flag and gives the default.
    EXPECT_FALSE(rules.GetRuleBool("[a]", "T", false));
    EXPECT_TRUE(rules.GetRuleBool("[a]", "missing", true));
}

// Lines the rules cannot take are named by the first and counted; the suite's own file
// has none.
TEST(WeatherRules, FaultsNameTheFirstLineThatIsNoRule) {
    std::vector<std::string> suite;
    {
        std::ifstream in(QUILLET_SUITE_RULES_FILE);
        for (std::string line; std::getline(in, line);) suite.push_back(line);
    }
    // Keeps a path that opens nothing from passing as a file without faults.
    ASSERT_FALSE(suite.empty());
    constexpr const char* kNoRule = "is no section, \"key=value\" entry or comment";
    // Each fault holds the first bad line counted from 1, its message and how many lines fail: in
    // kLines only "a line without equals" fails; "=Clear" and "]x[" give two, the first being the
    // second line; the three lines holding bytes that are no text give three, the length 4 keeping
    // the embedded NUL in its string.
    const std::pair<std::vector<std::string>, platform::LineFault> cases[] = {
        {suite, {}},
        {kLines, {11, kNoRule, 1}},
        {{"[cloud]", "=Clear", "max=3", "]x["}, {2, kNoRule, 2}},
        {{"[cloud]", "type0=Cirrus\x1a", std::string("\x8f\0\x02=", 4), "\x7f"}, {2, platform::kNotTextLine, 3}},
    };
    for (const auto& [lines, fault] : cases) EXPECT_EQ(FindRulesFault(lines), fault) << platform::LineFaultText(fault);
}

TEST(WeatherRules, LoadsAFileWithEitherLineEnd) {
    platform::testing::TempEnvironment env;
    // Headers and entries must be found whichever line end follows them.
    env.writeFile("drive_c/Quillet/AdvWx.rul", "[cloud]\r\nmax=3\r\n[winds]\nmax=5\n");
    const WeatherRules rules = WeatherRules::Load("C:\\Quillet\\AdvWx.rul");
    EXPECT_EQ(rules.GetRuleDouble("[cloud]", "max", 0), 3);
    EXPECT_EQ(rules.GetRuleDouble("[winds]", "max", 0), 5);
    // A missing file and an empty path both give empty rules, so each lookup returns its default.
    EXPECT_EQ(WeatherRules::Load("C:\\Quillet\\Missing.rul").GetRuleString("[cloud]", "max", "none"), "none");
    EXPECT_EQ(WeatherRules::Load("").GetRuleDouble("[cloud]", "max", 2), 2);
}

}  // namespace
}  // namespace wx
