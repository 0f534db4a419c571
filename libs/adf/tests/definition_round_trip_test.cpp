/*
 * Round-trip tests for the definition reader and writer. A set of wizard values is composed into
 * lines around a fixed route and read back with ReadDefinition. The result is then compared page
 * by page, or composed again and compared line by line. Further cases cover older-form files
 * without the wizard-only rows, and IsWholeDefinition on every cut of a file. They also cover
 * texts that look like key or record lines, and partial definitions that keep the caller's values.
 * The rest cover long routes capped at the landing slots, plane-list matching, and writing to disk
 * in a temporary environment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "adf/adventure_definition.h"
#include "adf/key_list.h"
#include "adf/keys.h"
#include "adf/route_file.h"
#include "navdata_testing/scenery_lines.h"
#include "testing/temp_environment.h"

namespace {

using Lines = std::vector<std::string>;
// The base directory that the sound row is built from.
constexpr const char* kBase = "C:\\Quillet\\";

std::string AirportLine(const char* name, const char* ident) {
    // Only the name and ident are set; the other record fields keep the helper's defaults.
    navdata::testing::AirportFields fields;
    fields.name = name;
    fields.ident = ident;
    return navdata::testing::SceneryAirportLine(fields);
}

// Departure with a SID, a VOR, a landing airport with a STAR and a third airport.
Lines RouteLines() {
    adf::RouteFile route;
    // Two holdings so that the route part written has holding lines as well as sections.
    route.holdings = {{1, 2, adf::HoldingPlace::TenMiles, {}}, {2, -3, adf::HoldingPlace::NoHolding, {}}};
    adf::AirportSection departure{.airportLine = AirportLine("Springfield Regional", "KSPF"), .runwayEnd = true};
    departure.procedure =
        adf::Procedure{adf::ProcedureKind::Sid, "SPF1", "SPRINGFIELD ONE", {"t01=DF:SPF:", "t02=TF:OT:"}};
    adf::AirportSection landing{.airportLine = AirportLine("Otherton", "KOTR")};
    landing.procedure = adf::Procedure{adf::ProcedureKind::Star, "OTR2", "OTHERTON TWO", {"t01=TF:OT:"}};
    route.sections = {departure, adf::NavaidSection{navdata::testing::SceneryNavaidLine({})}, landing,
                      adf::AirportSection{.airportLine = AirportLine("Thirdville", "KTRD")}};
    return adf::WriteRouteFile(route);
}

// A value other than its default in every field the definition holds.
adf::WizardValues EveryValueChanged() {
    adf::WizardValues v;
    // The inner blank line and the leading spaces must survive the block, which only loses
    // trailing white space.
    v.briefing = {.giveTitle = 0,
                  .givePlaneName = 0,
                  .giveKeyDescriptions = 0,
                  .giveEstimatedTime = 0,
                  .giveDescription = 0,
                  .descriptionText = "Line one\n\n  indented",
                  .giveBriefing = 0,
                  .briefingText = "Fly low.\nLand long.",
                  .userEstimate = "2 hours"};
    v.plane.performance.planeName = "Lear45";
    v.plane.performance.cruiseAltitude = 41000;
    v.plane.performance.landingSpeed = 140;
    v.plane.performance.v1 = 120;
    v.plane.performance.v2 = 135;
    v.plane.performance.vr = 128;
    v.plane.enginesOff = 1;
    // The CR LF pairs match how Description joins the lines it reads.
    v.general = {.title = "Evening run",
                 .description = "Over the hills\r\n\r\nand back",
                 .season = 3,
                 .longitudeSide = 2,
                 .latitudeSide = 2,
                 .autopilotMaster = 1,
                 .smokeSystem = 1,
                 .autoCoordination = 0,
                 .airspeedIndicator = 1,
                 .performance = 0,
                 .performanceNumber = "8",
                 .startTime = {18, 45, 30},
                 .plane = "Lear45"};
    adf::KeyCommandValues& k = v.keys;
    k.atcAlwaysContact = 0, k.showWhenWrong = 0, k.holdingPatterns = 1, k.landingEmergency = 1;
    k.missedLanding = 1, k.coPilotLands = 1, k.coPilotVSpeeds = 0;
    k.alwaysGivePosition = 0, k.atcHelp = 1, k.warningsAndAdvice = 1, k.courseChange = 1, k.pushBack = 0;
    // In the order the author ticked the options, not the page's.
    k.keyList = {"_113\tCTRL\"q\"",   "_102\tSHIFT \"h\"", "_106\t\"w\"",     "_107U\tCTRL \"u\"",
                 "_107D\tCTRL \"d\"", "_112\tCTRL\"r\"",   "_108\tCTRL \"c\""};
    v.weather = {.mode = adf::kBasicWeatherMode,
                 .noWind = 0,
                 .lightWind = 1,
                 .noRain = 0,
                 .lightRain = 1,
                 .noVisibility = 0,
                 .goodVisibility = 0,
                 .averageVisibility = 1,
                 .noClouds = 0,
                 .lightClouds = 0,
                 .veryCloudy = 1,
                 .thunderstorm = 0,
                 .noTurbulence = 0,
                 .lightTurbulence = 1,
                 .heavyTurbulence = 0,
                 .temperature = 71,
                 .dayTimeVariation = 9};
    v.landing.defaultLanding = 0;
    v.landing.airports[0] = {"KSPF", "SID", "SPF1", {"t01=DF:SPF:", "t02=TF:OT:"}};
    v.landing.airports[1] = {"KOTR", "STAR", "OTR2", {"t01=TF:OT:"}};
    // The third airport has no procedure, so this is the slot the reader leaves for it.
    v.landing.airports[2] = {"KTRD", "SID", "N/A", {}};
    adf::EmergencyValues& e = v.emergency;
    e.failureChance = 55;
    for (auto item : adf::kFailureItems) e.*item = 1;
    // One failure item stays off, so a key and item pairing shifted by one shows up as a mismatch.
    e.engine3 = 0;
    e.displayWhenFails = 0, e.crashMode = adf::kDetectCrashAndShowGraph, e.stressDamage = 0;
    e.offRunwayCrash = 1, e.collideWithScenery = 1;
    v.atc.noSound = 1;
    // The altitude is free text kept as typed, and "VFR" is the second type list entry.
    v.flightPlan = {.enabled = false, .altitude = "7500 ft", .type = "VFR"};
    return v;
}

// A fresh WizardValues, so whatever the lines lack comes from the defaults.
adf::WizardValues ReadBack(const Lines& lines) {
    adf::Definition definition;
    definition.SetLines(lines);
    adf::WizardValues read;
    adf::ReadDefinition(definition, read);
    return read;
}

// One expectation per page, so a failure names the page that did not come back.
TEST(DefinitionRoundTrip, EveryPageValueReadsBackAsWritten) {
    const adf::WizardValues written = EveryValueChanged();
    const adf::WizardValues read = ReadBack(adf::ComposeDefinition(written, RouteLines(), kBase));
    EXPECT_EQ(read.general, written.general);
    EXPECT_EQ(read.keys, written.keys);
    EXPECT_EQ(read.weather, written.weather);
    EXPECT_EQ(read.landing, written.landing);
    EXPECT_EQ(read.emergency, written.emergency);
    EXPECT_EQ(read.atc, written.atc);
    EXPECT_EQ(read.plane, written.plane);
    EXPECT_EQ(read.briefing, written.briefing);
    EXPECT_EQ(read.flightPlan, written.flightPlan);
}

// The estimate computed when the definition was written is not the author's: after a
// reopen the author's field stays empty, and the next briefing follows the route.
TEST(DefinitionRoundTrip, AComputedEstimateIsNotTakenForTheAuthors) {
    adf::WizardValues written;
    written.briefing.computedEstimate = "01:09 hr(s)";
    const Lines lines = adf::ComposeDefinition(written, RouteLines(), kBase);
    // The computed estimate is written as the time-given value when the author typed none.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "01:09 hr(s)"), lines.end());
    adf::WizardValues read;
    read.briefing.userEstimate = "typed before";
    read = ReadBack(lines);
    // The estimate flag marks the value as not the author's, so the reader empties the field.
    EXPECT_EQ(read.briefing.userEstimate, "");

    written.briefing.userEstimate = "about an hour";
    // A typed estimate is flagged as the author's and comes back unchanged.
    EXPECT_EQ(ReadBack(adf::ComposeDefinition(written, RouteLines(), kBase)).briefing.userEstimate, "about an hour");
}

// A definition written before the keys after the last row existed reads as it always
// did: the key list in the options' order, the estimate given as the author's, and the
// flight-plan page's choices left as they are.
TEST(DefinitionRoundTrip, ADefinitionWithoutTheKeysAfterTheLastRowReadsAsBefore) {
    adf::WizardValues written = EveryValueChanged();
    written.briefing.userEstimate.clear();
    written.briefing.computedEstimate = "43 mins";
    Lines lines = adf::ComposeDefinition(written, RouteLines(), kBase);
    // Removing everything from the key-list row on leaves the sound row last, the older form.
    lines.erase(std::find(lines.begin(), lines.end(), adf::keys::kKeyListOrder.Line()), lines.end());
    ASSERT_EQ(lines.back(), "0");  // no sound: the last row's value
    adf::Definition definition;
    definition.SetLines(lines);
    EXPECT_TRUE(adf::IsWholeDefinition(definition));

    adf::WizardValues read;
    // These choices must survive, because the flight-plan rows are gone.
    read.flightPlan = {.enabled = true, .altitude = "4500", .type = "IFR"};
    adf::ReadDefinition(definition, read);
    // Without the order row, the key list follows kKeyOptions order rather than the author's
    // order.
    EXPECT_EQ(read.keys.keyList, (Lines{"_102\tSHIFT \"h\"", "_106\t\"w\"", "_107U\tCTRL \"u\"", "_107D\tCTRL \"d\"",
                                        "_108\tCTRL \"c\"", "_112\tCTRL\"r\"", "_113\tCTRL\"q\""}));
    // Without the estimate flag, the given time is taken as the author's, even though it was
    // computed.
    EXPECT_EQ(read.briefing.userEstimate, "43 mins");
    EXPECT_EQ(read.flightPlan, (adf::FlightPlanChoices{.enabled = true, .altitude = "4500", .type = "IFR"}));
    EXPECT_EQ(read.general, written.general);
    EXPECT_EQ(read.emergency, written.emergency);
}

// Only what the writer finished is whole: a file cut at any line is not, but for the
// cut just before the keys after the last row, which leaves a definition of the older
// form. Neither are an empty file and other bytes.
TEST(DefinitionRoundTrip, OnlyAFinishedDefinitionIsWhole) {
    const auto whole = [](Lines lines) {
        adf::Definition definition;
        definition.SetLines(std::move(lines));
        return adf::IsWholeDefinition(definition);
    };
    const Lines lines = adf::ComposeDefinition(EveryValueChanged(), RouteLines(), kBase);
    EXPECT_TRUE(whole(lines));
    // The one cut that should still be whole: every line before the first wizard-only key.
    const auto olderForm = std::find(lines.begin(), lines.end(), adf::keys::kKeyListOrder.Line()) - lines.begin();
    // Each shorter prefix is checked; the full list is checked separately above.
    for (size_t kept = 0; kept < lines.size(); ++kept)
        EXPECT_EQ(whole(Lines(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(kept))),
                  static_cast<std::ptrdiff_t>(kept) == olderForm)
            << kept;
    EXPECT_FALSE(whole({}));
    // Arbitrary bytes with no title or sound key.
    EXPECT_FALSE(whole({"\x7f\x45LF\x02\x01", "\xff\xfe\tT\x00", "garbage _2000"}));
    // A sound key with no value line is a cut file; with its value the minimal file is whole.
    EXPECT_FALSE(whole({"\tTITLE_000:", "Trip", "\tSOUND_2000:"}));
    EXPECT_TRUE(whole({"\tTITLE_000:", "Trip", "\tSOUND_2000:", "0"}));
}

// The hostile values mimic key lines, block ends and padded text, use performance choice 4, and
// leave the description block empty. They also turn an option on without a key and add a key entry
// with no tab. Writing, reading and writing again must give identical lines. The route part must
// read back unchanged, so none of these texts is taken as a route record.
TEST(DefinitionRoundTrip, DefaultsAndHostileTextsWriteTheSameFileAgain) {
    adf::WizardValues hostile;
    hostile.general.title = "NAVAIDINFO_300:";
    hostile.general.description = "\tDESCRIPTION_001:\r\n\r\n  two \r\n NAVAIDINFO_301:";
    hostile.general.plane = "";
    hostile.general.performance = 4;
    hostile.briefing.briefingText = "x _END:\n\tBRIEF_905_END:\n";
    hostile.briefing.descriptionText = "";
    hostile.keys.courseChange = 1;  // on without a key
    hostile.keys.keyList.push_back("no tab");
    for (const adf::WizardValues& values : {adf::WizardValues{}, EveryValueChanged(), hostile}) {
        const Lines first = adf::ComposeDefinition(values, RouteLines(), kBase);
        const adf::WizardValues read = ReadBack(first);
        EXPECT_EQ(adf::ComposeDefinition(read, RouteLines(), kBase), first);
        EXPECT_EQ(adf::ReadRouteFile(first), adf::ReadRouteFile(RouteLines()));
    }
}

TEST(DefinitionRoundTrip, ReaderKeepsWhatTheDefinitionLacks) {
    adf::Definition definition;
    // Only six rows, some malformed, to check what the reader keeps and what it replaces.
    definition.SetLines({"\tSEASON_002:", "summer", "\tTIME_010:", "9:00:00", "\tCRASH_1050:", "21",
                         "\tPERFORMANCE_009:", "Medium_", "\tALWAYSPOS_100:", "1", "\tEMERG_1000:", "120"});
    adf::WizardValues values;
    values.general.performanceNumber = "7";
    values.general.startTime = {11, 0, 0};
    adf::ReadDefinition(definition, values);
    EXPECT_EQ(values.general.season, 1);
    // There is no longitude row, so the default stays.
    EXPECT_EQ(values.general.longitudeSide, 1);
    EXPECT_EQ(values.general.startTime, (adf::TimeOfDay{9, 0, 0}));  // seven characters
    EXPECT_EQ(values.general.performance, 1);
    EXPECT_EQ(values.general.performanceNumber, "");
    // "21" is not four characters, so the crash mode stays at its default.
    EXPECT_EQ(values.emergency.crashMode, adf::kDetectCrashAndReset);
    // 120 is above kMaxFailureChance, so the chance keeps its default value.
    EXPECT_EQ(values.emergency.failureChance, 20);
    // "1" with the next key line where its key should be: no key, so off.
    EXPECT_EQ(values.keys.alwaysGivePosition, 0);
    EXPECT_TRUE(values.keys.keyList.empty());
    // A missing block gets the default text, whereas an empty block stays empty.
    EXPECT_EQ(values.briefing.descriptionText, adf::kDefaultBriefingDescription);
}

// There are 150 airports but only the first 50 get slots. The route part must still keep every
// procedure.
TEST(DefinitionRoundTrip, LongRoutesKeepTheProceduresOfEveryPoint) {
    adf::RouteFile route;
    for (int i = 0; i < 150; ++i) {
        adf::AirportSection airport{.airportLine = AirportLine("Springfield Regional", "KSPF")};
        airport.procedure = adf::Procedure{adf::ProcedureKind::Sid, "P" + std::to_string(i), "", {"t01=TF:OT:"}};
        route.sections.push_back(airport);
    }
    const Lines lines = adf::ComposeDefinition(adf::WizardValues{}, adf::WriteRouteFile(route), kBase);
    EXPECT_EQ(adf::ReadRouteFile(lines), route);
    const adf::WizardValues read = ReadBack(lines);
    EXPECT_EQ(read.landing.airports.size(), 50u);
    EXPECT_EQ(read.landing.airports[49].ident, "P49");
    // Slot 49 is odd, so it is a STAR slot.
    EXPECT_EQ(read.landing.airports[49].type, "STAR");
}

TEST(DefinitionRoundTrip, PlaneFoundInTheListTrimmed) {
    const Lines planes = {"B737_400", " Lear45 ", "Lear45"};
    // Trimming makes " Lear45 " match first, ahead of the exact "Lear45" at index 2.
    EXPECT_EQ(adf::FindPlaneEntry(planes, "Lear45 "), 1);
    // The comparison is case-sensitive.
    EXPECT_EQ(adf::FindPlaneEntry(planes, "lear45"), -1);
    EXPECT_EQ(adf::FindPlaneEntry({}, "C182"), -1);
}

TEST(DefinitionFile, WrittenWholeWithCrLfAndReadBack) {
    platform::testing::TempEnvironment env;
    const Lines lines = adf::ComposeDefinition(EveryValueChanged(), RouteLines(), kBase);
    // The target folder does not exist yet, so writing fails.
    ASSERT_TRUE(adf::WriteDefinitionFile("C:\\Trip\\Trip.adf", lines) == false);  // no folder
    // Writing over an existing file must replace its content completely.
    env.writeFile("drive_c/Trip/Trip.adf", "old");
    ASSERT_TRUE(adf::WriteDefinitionFile("C:\\Trip\\Trip.adf", lines));
    const std::string bytes = env.readFile(env.driveC() / "Trip" / "Trip.adf");
    // The lines are stored with CR LF endings, starting with the first briefing row.
    EXPECT_TRUE(bytes.starts_with("\tTITLE_900:\r\n0\r\n"));
    EXPECT_TRUE(bytes.ends_with("\tFLIGHTPLAN_204:\r\n0\r\n"));
    adf::Definition definition;
    ASSERT_TRUE(definition.Load("C:\\Trip\\Trip.adf"));
    EXPECT_EQ(definition.Lines(), lines);

    // With the file read-only, the write must fail and leave the earlier bytes as they were.
    std::filesystem::permissions(env.driveC() / "Trip" / "Trip.adf", std::filesystem::perms::owner_read);
    EXPECT_FALSE(adf::WriteDefinitionFile("C:\\Trip\\Trip.adf", {}));
    EXPECT_EQ(env.readFile(env.driveC() / "Trip" / "Trip.adf"), bytes);
}

}  // namespace
