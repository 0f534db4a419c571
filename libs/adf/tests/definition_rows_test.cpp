/*
 * Tests adf::ComposeDefinition, which turns a set of adf::WizardValues, the route lines and a base
 * folder into the lines of an adventure definition. One test compares the whole output of default
 * values, so it fixes the order of every row and where the route lines go. The parameterized
 * suites change one value through a lambda, compose, and compare only the lines after one key
 * line. Other tests check two things: the keys after the last row never contain a lookup code or
 * have a record-line length, and adf::PlaneDetailsEntered decides correctly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "adf/adventure_definition.h"
#include "adf/key_list.h"
#include "adf/keys.h"

namespace {

using Lines = std::vector<std::string>;
// Base folder passed to every compose; with default values it shows up in the SOUND_2000 row as
// this path followed by "Wav\\".
constexpr const char* kBase = "C:\\Quillet\\";

// The default route is three plain lines; the expected output shows them copied unchanged between
// the SPEED_114 row and the first weather row.
Lines Compose(const adf::WizardValues& values, const Lines& route = {"NAVAIDINFO_300:", "x", "[ENDSECTION]"}) {
    return adf::ComposeDefinition(values, route, kBase);
}

// The n lines after the key line.
Lines After(const Lines& lines, const std::string& keyLine, size_t n) {
    // Finds only the first line equal to keyLine. A missing key returns a single marker line, so a
    // case that expects no lines still fails and shows which key was absent.
    auto it = std::find(lines.begin(), lines.end(), keyLine);
    if (it == lines.end()) return {"<no " + keyLine + ">"};
    Lines out;
    // The first increment skips the key line itself; fewer than n lines come back when the output
    // ends first.
    for (++it; it != lines.end() && out.size() < n; ++it) out.push_back(*it);
    return out;
}

// Key options that are on and have a list entry add a key-text line after their "1" (ALWAYSPOS_100
// then CTRL "p"); options that are off add none; text blocks sit between their _BEG and _END key
// lines.
TEST(DefinitionRows, DefaultsInTableOrder) {
    const Lines expected = {
        "\tTITLE_900:",
        "1",
        "\tPLANE_901:",
        "1",
        "\tKEYS_902:",
        "1",
        "\tTIME_903:",
        "1",
        "\tTIME_903_GIVEN:",
        "N/A",
        "\tDESC_904:",
        "1",
        "\tDESC_904_BEG:",
        adf::kDefaultBriefingDescription,
        "\tDESC_904_END:",
        "\tBRIEF_905:",
        "1",
        "\tBRIEF_905_BEG:",
        "Give a pre-flight briefing to the user",
        "\tBRIEF_905_END:",
        "\tPLANE_800:",
        "",
        "\tCRUISE_801:",
        "-1",
        "\tLANDSPEED_802:",
        "-1",
        "\tV1_803:",
        "-1",
        "\tV2_804:",
        "-1",
        "\tVR_805:",
        "-1",
        "\tENGINEOFF_899:",
        "0",
        "\tTITLE_000:",
        "",
        "\tDESCRIPTION_001:",
        "",
        "\tSEASON_002:",
        "Random",
        "\tLONGITUDE_003:",
        "West",
        "\tLATITUDE_004:",
        "North",
        "\tAUTOMASTER_005:",
        "0",
        "\tSMOKESYS_006:",
        "0",
        "\tAUTOCOORD_007:",
        "1",
        "\tAIR_SP_IND_008:",
        "0",
        "\tPERFORMANCE_009:",
        "High_5",
        "\tTIME_010:",
        "09:00:00",
        "\tPLANE_011:",
        "C182",
        "\tALWAYSPOS_100:",
        "1",
        "CTRL \"p\"",
        "\tATCALWAYSCONTACT_101:",
        "1",
        "\tATC_HELP_102:",
        "0",
        "\tSHOW_WRONG_103:",
        "1",
        "\tATC_GIVE_HOLDING_104:",
        "0",
        "\tEMERGENCY_105:",
        "0",
        "\tADVICE_106:",
        "0",
        "\tALT_CHANGE_107U:",
        "1",
        "CTRL \"u\"",
        "\tALT_CHANGE_107D:",
        "1",
        "CTRL \"d\"",
        "\tCOURSE_CHANGE_108:",
        "0",
        "\tALT_CHANGE_109:",
        "0",
        "\tAUTOLAND_110:",
        "0",
        "\tPUSHBACK_111:",
        "1",
        "\"a\"",
        "\tRESTART_112:",
        "1",
        "CTRL\"r\"",
        "\tQUIT_113:",
        "1",
        "CTRL\"q\"",
        "\tSPEED_114:",
        "1",
        "NAVAIDINFO_300:",
        "x",
        "[ENDSECTION]",
        "\tWX_TYPE_4000:",
        "1",
        "\tWX_RAIN_4001:",
        "0",
        "\tWX_WIND_4002:",
        "0",
        "\tWX_VISIBILITY_4003:",
        "1",
        "\tWX_CLOUDS_4004:",
        "0",
        "\tWX_TURBULENCES_4005:",
        "0",
        "\tWX_TMP_4006:",
        "59",
        "\tWX_VAR_4007:",
        "5",
        "\tUSESIDSTAR_5000:",
        "1",
        "\tEMERG_1000:",
        "20",
        "\tEMERG_1001:",
        "0",
        "\tEMERG_1002:",
        "0",
        "\tEMERG_1003:",
        "0",
        "\tEMERG_1004:",
        "0",
        "\tEMERG_1005:",
        "0",
        "\tEMERG_1006:",
        "0",
        "\tEMERG_1007:",
        "0",
        "\tEMERG_1008:",
        "0",
        "\tEMERG_1009:",
        "0",
        "\tEMERG_1010:",
        "0",
        "\tEMERG_1011:",
        "0",
        "\tEMERG_1012:",
        "0",
        "\tEMERG_1013:",
        "0",
        "\tEMERG_1014:",
        "0",
        "\tEMERG_1015:",
        "0",
        "\tEMERG_1016:",
        "0",
        "\tEMERG_1017:",
        "0",
        "\tEMERG_1018:",
        "0",
        "\tEMERG_1019:",
        "0",
        "\tEMERG_1020:",
        "1",
        "\tCRASH_1050:",
        "1100",
        "\tSOUND_2000:",
        "C:\\Quillet\\Wav\\",
        "\tKEYS_ORDER_200:",
        "100 107U 107D 111 112 113",
        "\tFLIGHTPLAN_TYPE_201:",
        "IFR",
        "\tFLIGHTPLAN_ALT_202:",
        "10000",
        "\tTIME_AUTHOR_203:",
        "0",
        "\tFLIGHTPLAN_204:",
        "1",
    };
    // Whole-vector equality, so adding, dropping or reordering any row fails this test.
    EXPECT_EQ(Compose(adf::WizardValues{}), expected);
}

// value sets both the expected lines and how many lines After takes; ending a value with the next
// key line proves nothing extra was written between them.
struct RowCase {
    const char* name;
    std::function<void(adf::WizardValues&)> change;
    std::string keyLine;
    Lines value;
};

// Found by googletest for this type, so a failing parameter is printed by its name rather than as
// raw bytes of the struct.
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class DefinitionRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(DefinitionRow, WritesItsValue) {
    const RowCase& c = GetParam();
    adf::WizardValues values;
    c.change(values);
    EXPECT_EQ(After(Compose(values), c.keyLine, c.value.size()), c.value);
}

using V = adf::WizardValues&;

// Cases for on/off options, key entries, flags, sound and crash rows.
INSTANTIATE_TEST_SUITE_P(
    Options, DefinitionRow,
    ::testing::Values(
        RowCase{"KeyOptionOff", [](V v) { v.keys.quit = 0; }, "\tQUIT_113:", {"0", "\tSPEED_114:"}},
        RowCase{"KeyOptionOnWithItsKey",
                [](V v) {
                    // An option set to 1 is written as "1" with its key text only when the key
                    // list holds an entry for its code; the next case, with no entry, writes "0".
                    v.keys.atcHelp = 1;
                    adf::SetKeyEntry(v.keys.keyList, "_102", "SHIFT \"h\"");
                },
                "\tATC_HELP_102:",
                {"1", "SHIFT \"h\"", "\tSHOW_WRONG_103:"}},
        RowCase{"KeyOptionOnWithoutEntry",
                [](V v) { v.keys.courseChange = 1; },
                "\tCOURSE_CHANGE_108:",
                {"0", "\tALT_CHANGE_109:"}},
        RowCase{"KeyOptionWithEmptyKey",
                [](V v) { v.keys.keyList[0] = "_100\t"; },
                "\tALWAYSPOS_100:",
                {"0", "\tATCALWAYSCONTACT_101:"}},
        RowCase{"FirstEntryOfACodeCounts",
                [](V v) { v.keys.keyList.push_back("_100\tCTRL \"z\""); },
                "\tALWAYSPOS_100:",
                {"1", "CTRL \"p\""}},
        RowCase{"FlagOn", [](V v) { v.keys.coPilotLands = 1; }, "\tAUTOLAND_110:", {"1"}},
        RowCase{"FlagAnyNonZeroIsOne", [](V v) { v.general.smokeSystem = 7; }, "\tSMOKESYS_006:", {"1"}},
        RowCase{"EnginesOff", [](V v) { v.plane.enginesOff = 1; }, "\tENGINEOFF_899:", {"1"}},
        RowCase{"NoSound", [](V v) { v.atc.noSound = 1; }, "\tSOUND_2000:", {"0"}},
        RowCase{"FailureItem", [](V v) { v.emergency.gear2 = 1; }, "\tEMERG_1011:", {"1"}},
        RowCase{"Crash",
                [](V v) {
                    // Mode 2 with stress damage off and scenery collision on gives 2001, where the
                    // defaults give 1100; mode 3, in the next case, gives an empty value line.
                    v.emergency.crashMode = 2;
                    v.emergency.stressDamage = 0;
                    v.emergency.collideWithScenery = 1;
                },
                "\tCRASH_1050:",
                {"2001"}},
        RowCase{"CrashModeOutOfRange", [](V v) { v.emergency.crashMode = 3; }, "\tCRASH_1050:", {"", "\tSOUND_2000:"}},
        RowCase{"DefaultLandingOff", [](V v) { v.landing.defaultLanding = 0; }, "\tUSESIDSTAR_5000:", {"0"}}));

// Cases where a number picks a word or a format.
INSTANTIATE_TEST_SUITE_P(
    Choices, DefinitionRow,
    ::testing::Values(
        RowCase{"Season", [](V v) { v.general.season = 4; }, "\tSEASON_002:", {"Spring"}},
        RowCase{"SeasonOutOfRange", [](V v) { v.general.season = 5; }, "\tSEASON_002:", {"", "\tLONGITUDE_003:"}},
        RowCase{"Longitude", [](V v) { v.general.longitudeSide = 2; }, "\tLONGITUDE_003:", {"East"}},
        RowCase{"Latitude", [](V v) { v.general.latitudeSide = 0; }, "\tLATITUDE_004:", {"Random"}},
        RowCase{"PerformanceLow",
                [](V v) {
                    // A performance choice of 0 with number "3" gives "Low_3"; the default number
                    // gives the 5 in "High_5" and "Frame_5", while choice 4 writes "Default_" with
                    // no number.
                    v.general.performance = 0;
                    v.general.performanceNumber = "3";
                },
                "\tPERFORMANCE_009:",
                {"Low_3"}},
        RowCase{"PerformanceFrame", [](V v) { v.general.performance = 3; }, "\tPERFORMANCE_009:", {"Frame_5"}},
        RowCase{"PerformanceDefault", [](V v) { v.general.performance = 4; }, "\tPERFORMANCE_009:", {"Default_"}},
        RowCase{"PerformanceOutOfRange",
                [](V v) { v.general.performance = -1; },
                "\tPERFORMANCE_009:",
                {"", "\tTIME_010:"}},
        RowCase{"StartTime",
                [](V v) {
                    // Hours, minutes and seconds are each written with two digits: 7, 5, 9 becomes
                    // 07:05:09.
                    v.general.startTime = {7, 5, 9};
                },
                "\tTIME_010:",
                {"07:05:09"}},
        RowCase{"Plane", [](V v) { v.general.plane = " Lear45 "; }, "\tPLANE_011:", {"Lear45"}},
        RowCase{"WeatherAdvanced", [](V v) { v.weather.mode = adf::kAdvancedWeatherMode; }, "\tWX_TYPE_4000:", {"0"}},
        RowCase{"LightRainAndWind",
                [](V v) {
                    // The "no rain" and "no wind" flags are set by default and must be cleared for
                    // the light ones to count; each light choice writes 1.
                    v.weather.noRain = 0;
                    v.weather.lightRain = 1;
                    v.weather.noWind = 0;
                    v.weather.lightWind = 1;
                },
                "\tWX_RAIN_4001:",
                {"1", "\tWX_WIND_4002:", "1"}},
        RowCase{"NoVisibility",
                [](V v) {
                    // Visibility is written as 1 for good (the default), 0 for none and 2 for
                    // average.
                    v.weather.goodVisibility = 0;
                    v.weather.noVisibility = 1;
                },
                "\tWX_VISIBILITY_4003:",
                {"0"}},
        RowCase{"AverageVisibility",
                [](V v) {
                    v.weather.goodVisibility = 0;
                    v.weather.averageVisibility = 1;
                },
                "\tWX_VISIBILITY_4003:",
                {"2"}},
        RowCase{"Thunderstorm",
                [](V v) {
                    // Clouds default to none (0); a thunderstorm writes 3, and heavy turbulence in
                    // the next case writes 2.
                    v.weather.noClouds = 0;
                    v.weather.thunderstorm = 1;
                },
                "\tWX_CLOUDS_4004:",
                {"3"}},
        RowCase{"HeavyTurbulence",
                [](V v) {
                    v.weather.noTurbulence = 0;
                    v.weather.heavyTurbulence = 1;
                },
                "\tWX_TURBULENCES_4005:",
                {"2"}},
        RowCase{"UserEstimate",
                [](V v) { v.briefing.userEstimate = "  about 2 hours "; },
                "\tTIME_903_GIVEN:",
                {"about 2 hours"}},
        RowCase{"UserEstimateNotGiven",
                [](V v) {
                    // An estimate of "N/A" means the user gave none, so the computed estimate is
                    // written in its place.
                    v.briefing.userEstimate = "N/A";
                    v.briefing.computedEstimate = "43 mins";
                },
                "\tTIME_903_GIVEN:",
                {"43 mins"}}));

// Free texts are changed so they cannot pass for a key or a route line: each tab, CR or LF becomes
// a space, and a line equal to the route section line gets a leading space. A description keeps
// its inner blank lines, loses leading and trailing blank lines and has each line trimmed. A text
// block that holds only blanks gives one empty line.
INSTANTIATE_TEST_SUITE_P(
    HostileTexts, DefinitionRow,
    ::testing::Values(
        RowCase{"TabInTitle",
                [](V v) { v.general.title = "A\tTITLE_000:"; },
                "\tTITLE_000:",
                {"A TITLE_000:", "\tDESCRIPTION_001:"}},
        RowCase{"LineBreakInTitle",
                [](V v) { v.general.title = "one\r\ntwo\r"; },
                "\tTITLE_000:",
                {"one  two ", "\tDESCRIPTION_001:"}},
        RowCase{"RouteSectionInTitle",
                [](V v) { v.general.title = "NAVAIDINFO_300:"; },
                "\tTITLE_000:",
                {" NAVAIDINFO_300:"}},
        RowCase{"Description",
                [](V v) { v.general.description = "\r\n  First\tline \r\n\r\nNAVAIDINFO_300:\r\nlast\r\n\r\n"; },
                "\tDESCRIPTION_001:",
                {"First line", "", " NAVAIDINFO_300:", "last", "\tSEASON_002:"}},
        RowCase{"BlockEndInBriefing",
                [](V v) { v.briefing.briefingText = "a _END: b\n\tBRIEF_905_END:\nc\r\n\n"; },
                "\tBRIEF_905_BEG:",
                {"a _END: b", " BRIEF_905_END:", "c", "\tBRIEF_905_END:"}},
        RowCase{
            "EmptyBlock", [](V v) { v.briefing.descriptionText = " \n"; }, "\tDESC_904_BEG:", {"", "\tDESC_904_END:"}},
        RowCase{
            "TabInKey", [](V v) { v.keys.keyList[0] = "_100\tCTRL\t\"p\""; }, "\tALWAYSPOS_100:", {"1", "CTRL \"p\""}},
        RowCase{
            "TabInPlaneName", [](V v) { v.plane.performance.planeName = "B737\t400"; }, "\tPLANE_800:", {"B737 400"}}));

// Cases for the rows after the route and weather rows.
INSTANTIATE_TEST_SUITE_P(
    AfterTheLastRow, DefinitionRow,
    ::testing::Values(
        RowCase{"KeyTakenAgainGoesLast",
                [](V v) {
                    // KEYS_ORDER_200 lists codes without their underscore, in key-list order, so a
                    // removed and re-added _100 moves to the end.
                    adf::RemoveKeyEntry(v.keys.keyList, "_100");
                    adf::SetKeyEntry(v.keys.keyList, "_100", "CTRL \"p\"");
                },
                "\tKEYS_ORDER_200:",
                {"107U 107D 111 112 113 100"}},
        RowCase{"KeysOfOptionsOffLeftOut",
                [](V v) {
                    // An option that is off drops its code, and a list entry without a tab is
                    // skipped; the extra _107U entry does not list 107U twice.
                    v.keys.quit = 0;
                    v.keys.keyList.push_back("no tab");
                    v.keys.keyList.push_back("_107U\tCTRL \"z\"");
                },
                "\tKEYS_ORDER_200:",
                {"100 107U 107D 111 112"}},
        RowCase{"FlightPlanChoices",
                [](V v) { v.flightPlan = {.enabled = false, .altitude = "7500", .type = "VFR"}; },
                "\tFLIGHTPLAN_TYPE_201:",
                {"VFR", "\tFLIGHTPLAN_ALT_202:", "7500", "\tTIME_AUTHOR_203:", "0", "\tFLIGHTPLAN_204:", "0"}},
        RowCase{"LongAltitudeCut",
                [](V v) { v.flightPlan.altitude = std::string(91, '9'); },
                "\tFLIGHTPLAN_ALT_202:",
                {std::string(adf::kMaxCruisingAltitudeLength, '9')}},
        RowCase{"AuthorsEstimate", [](V v) { v.briefing.userEstimate = " 2 hours"; }, "\tTIME_AUTHOR_203:", {"1"}},
        RowCase{"EstimateNotGivenIsNotTheAuthors",
                [](V v) { v.briefing.userEstimate = "N/A"; },
                "\tTIME_AUTHOR_203:",
                {"0"}}));

// The readers of the definition find a key line by a code it contains, and the route
// readers take a line of 92, 170 or 335 characters for a record line: the keys after the
// last row meet neither.
TEST(DefinitionRows, KeysAfterTheLastRowHideFromEveryReader) {
    // Lookup codes written out one by one; the range calls below add the runs of numbered codes.
    std::vector<std::string> lookups = {"_107U",    "_107D", "_104_LINE", "_899",  "_903_GIVEN", "_904_BEG",
                                        "_905_BEG", "_2000", "_5000",     "_6000", "_6001"};
    // Formats every code from first to last inclusive; 16 bytes holds the underscore, the digits
    // and the terminator.
    const auto range = [&lookups](int first, int last, const char* format) {
        for (int code = first; code <= last; ++code) {
            char text[16];
            std::snprintf(text, sizeof text, format, code);
            lookups.push_back(text);
        }
    };
    // "_%03d" pads to three digits, so 0 to 11 becomes "_000" to "_011".
    range(0, 11, "_%03d");
    range(100, 114, "_%03d");
    range(300, 799, "_%03d");
    range(900, 905, "_%03d");
    range(1000, 1050, "_%d");
    range(4000, 4007, "_%d");
    // No line of a wizard-only key may contain any of the codes.
    for (const adf::Key& key : adf::keys::kWizardOnlyKeys) {
        for (const std::string& lookup : lookups)
            EXPECT_EQ(key.Line().find(lookup), std::string::npos) << key.Line() << " holds " << lookup;
    }

    adf::WizardValues values;
    // With an empty key list every key option is written off, so the only text after the last row
    // comes from the three values varied below.
    values.keys.keyList.clear();
    // Lengths 0 to 399 include 92, 170 and 335 for the altitude, flight-plan type and estimate
    // texts together.
    for (size_t length = 0; length < 400; ++length) {
        values.flightPlan.altitude = std::string(length, '1');
        values.flightPlan.type = std::string(length, 'V');
        values.briefing.userEstimate = std::string(length, 'h');
        const Lines lines = Compose(values);
        // Starts at the first KEYS_ORDER_200 line; every line from there to the end is checked.
        const auto first = std::find(lines.begin(), lines.end(), adf::keys::kKeyListOrder.Line());
        ASSERT_NE(first, lines.end());
        for (auto line = first; line != lines.end(); ++line)
            EXPECT_TRUE(line->size() != 92 && line->size() != 170 && line->size() != 335) << *line;
    }
}

// A cruise altitude of -1 means the plane details are not entered. V1, V2 and VR are needed only
// when the co-pilot speed call-outs are on: with call-outs off, all speeds at -1 still count as
// entered, but with call-outs on, one missing speed makes it false.
TEST(DefinitionRows, PlaneDetailsNeedACruiseAltitudeAndTheCalledOutSpeeds) {
    struct Case {
        int cruise, v1, v2, vr, callOuts;
        bool entered;
    } cases[] = {
        {-1, 120, 130, 125, 0, false},   {30000, -1, -1, -1, 0, true},    {30000, -1, 130, 125, 1, false},
        {30000, 120, 130, -1, 1, false}, {30000, 120, 130, 125, 1, true},
    };
    for (const Case& c : cases) {
        adf::WizardValues values;
        values.plane.performance.cruiseAltitude = c.cruise;
        values.plane.performance.v1 = c.v1;
        values.plane.performance.v2 = c.v2;
        values.plane.performance.vr = c.vr;
        values.keys.coPilotVSpeeds = c.callOuts;
        // The message shows cruise, v1 and vr; v2 is not printed.
        EXPECT_EQ(adf::PlaneDetailsEntered(values), c.entered) << c.cruise << " " << c.v1 << " " << c.vr;
    }
}

}  // namespace
