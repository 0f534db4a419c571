/*
 * Tests the holding section of the generated script. TwoAirportHolding builds a definition with
 * holding switched on and one holding record, and each test picks where that holding is placed.
 * The written text is checked for the no-hold markers, the signed colon-form centre and its box,
 * and the box's geometry around a real navaid position. MessageBoxRecorder catches the message
 * boxes shown while writing, so a test can check that a warning appeared or that none did.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>

#include "adventure_source.h"
#include "platform/message_box.h"
#include "record_lines.h"
#include "section_fixture.h"
#include "source_check.h"

namespace {

using namespace textorin;
using namespace textorin::testing;

// Two airports are needed, because a one-airport route references no box at all (see the last
// test). The builder is returned by value so that callers can add settings before building.
DefinitionBuilder TwoAirportHolding(adf::HoldingPlace place, const std::string& navaidLine = {}) {
    DefinitionBuilder b;
    b.Set(keys::kHolding, "1")
        .Holding(1, -3, place, navaidLine)
        .Airport(RouteAirport(AirportLine({})))
        .Airport(RouteAirport(AirportLine({})));
    return b;
}

TEST(Holding, NoHoldClearsTheStackPosition) {
    platform::MessageBoxRecorder boxes;
    std::string text = SectionText(TwoAirportHolding(adf::HoldingPlace::NoHolding), WriteHoldingValues);
    EXPECT_TRUE(Contains(text,
                         "\tdHoldLat_01 = -1\n\tdHoldLon_01 = -1\n\tnHoldingAlt_01 = -1\n"
                         "\tnHoldingLatMax_01  \t= -1\n\tnHoldingLatMin_01  \t= -1\n"
                         "\tnHoldingLonMin_01 \t= -1\n\tnHoldingLonMax_01 \t= -1\n"));
    // The section must end by zeroing nHoldingPos when both latitude limits are -1, the value
    // written for "no holding".
    EXPECT_TRUE(
        text.ends_with("\tnHoldingLonMin\t\t = nHoldingLonMin_01\n"
                       "\tIF nHoldingLatMax = nHoldingLatMin AND nHoldingLatMax = -1\n"
                       "\t\tnHoldingPos = 0\t'No holding at this airport\n\tENDIF\n"));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST(Holding, NavaidCentreAndItsBox) {
    NavaidSpec vor;
    // Centre at 33°05' south, 151°10' east. With the hemispheres set to North and West, both the
    // latitude and the longitude carry a minus sign.
    vor.latitude = AngleText('S', 33, 5);
    vor.longitude = AngleText('E', 151, 10);
    vor.elevation = 21;
    DefinitionBuilder b = TwoAirportHolding(adf::HoldingPlace::Navaid, NavaidLine(vor));
    b.Set(keys::kLatitudeHemisphere, "North").Set(keys::kLongitudeHemisphere, "West");
    adf::Definition definition = b.Build();
    GenerationRun run(definition);
    WriteDeclarations(run);
    WriteHemisphereLines(run);
    // Output from the declarations and hemisphere lines comes first. Everything up to start is cut
    // off, so only the holding values are checked.
    size_t start = run.out.Text().size();
    WriteHoldingValues(run);
    std::string text = run.out.Text().substr(start);
    EXPECT_TRUE(
        Contains(text, "\tdHoldLat_01 = -033:05:00.00\n\tdHoldLon_01 = -151:10:00.00\n\tnHoldingAlt_01 = 21\n\n"));
    // South and east: every box value carries the minus sign. One minute of latitude
    // either side reads as whole minutes, not as 60.00 seconds of the minute before.
    for (const char* value : {"\tnHoldingLatMin_01 \t= -33:04:00.00\n", "\tnHoldingLatMax_01  \t= -33:06:00.00\n",
                              "\tnHoldingLonMin_01 \t= -151:08:48.39\n", "\tnHoldingLonMax_01 \t= -151:11:11.61\n"})
        EXPECT_TRUE(Contains(text, value)) << value << "\n" << text;
}

// Seconds of arc of a box value "DD:MM:SS.ss".
double ArcSeconds(const std::string& value) {
    int degrees = 0, minutes = 0;
    double seconds = 0;
    // All three fields must parse. "51:18:10.00" gives 51·3600 + 18·60 + 10 = 184690 arc seconds.
    EXPECT_EQ(std::sscanf(value.c_str(), "%d:%d:%lf", &degrees, &minutes, &seconds), 3) << value;
    return degrees * 3600.0 + minutes * 60.0 + seconds;
}

// The value written after "\tname_01 ... = " up to the line's end.
std::string BoxValue(const std::string& text, const std::string& name) {
    // The trailing blank after "_01" makes the match exact, so no longer name sharing the same
    // start can match. An absent name returns an empty string, which then fails the regex check.
    const size_t at = text.find("\t" + name + "_01 ");
    if (at == std::string::npos) return {};
    const size_t start = text.find("= ", at) + 2;
    return text.substr(start, text.find('\n', start) - start);
}

// Epsom NDB stands at 51 19.1666' north, 0 22.3166' west: 51 19' 10.0", 0 22' 19.0". The
// record's hundredths of a minute are not seconds.
TEST(Holding, TheBoxSitsOnItsNavaid) {
    NavaidSpec epsom;
    epsom.type = "NDB";
    epsom.ident = "EPM";
    epsom.latitude = "N051* 19'16.66";
    epsom.longitude = "W000* 22'31.66";
    DefinitionBuilder b = TwoAirportHolding(adf::HoldingPlace::Navaid, NavaidLine(epsom));
    const std::string text = SectionText(b, WriteHoldingValues);
    // The target is in arc seconds: (51·60 + 19.1666)·60 ≈ 184750 and 22.3166·60 ≈ 1339. A box of
    // 51:18:10.00 and 51:20:10.00 averages to that latitude.
    const double latitude = (51 * 60 + 19.1666) * 60, longitude = 22.3166 * 60;
    // The pattern requires two digits in every field and no sign, since no hemisphere key is set
    // here.
    const std::regex twoDigitSeconds(R"(\d\d:\d\d:\d\d\.\d\d)");
    for (const char* name : {"nHoldingLatMin", "nHoldingLatMax", "nHoldingLonMin", "nHoldingLonMax"})
        EXPECT_TRUE(std::regex_match(BoxValue(text, name), twoDigitSeconds)) << name << "\n" << text;
    const double south = ArcSeconds(BoxValue(text, "nHoldingLatMin"));
    const double north = ArcSeconds(BoxValue(text, "nHoldingLatMax"));
    const double east = ArcSeconds(BoxValue(text, "nHoldingLonMin"));
    const double west = ArcSeconds(BoxValue(text, "nHoldingLonMax"));
    EXPECT_NEAR((south + north) / 2, latitude, 0.01);
    EXPECT_NEAR((east + west) / 2, longitude, 0.01);
    EXPECT_NEAR(north - south, 120.0, 0.01);  // a nautical mile each way is a minute of latitude
}

TEST(Holding, AnUnplacedHoldingWarnsAndGoesOn) {
    platform::MessageBoxRecorder boxes;
    std::string text = SectionText(TwoAirportHolding(adf::HoldingPlace::Unknown), WriteHoldingValues);
    // Exactly one box is shown. The holding centre is left out of the script, but the range check
    // on the box is still written.
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text,
              "You selected a Holding point within 10nm of the Airport\nYou must select a airport to land at.\n\n"
              "The Adventure file will not be created properly\n");
    EXPECT_FALSE(Contains(text, "dHoldLat_01 ="));
    EXPECT_TRUE(Contains(text, "\tIF nHoldingLatMax_01 < nHoldingLatMin_01 THEN\n"));
}

TEST(Holding, OneAirportRouteReferencesNoBox) {
    DefinitionBuilder b;
    b.Set(keys::kHolding, "1").Airport(RouteAirport(AirportLine({})));
    std::string source = WriteAdventureSource(b.Build());
    EXPECT_TRUE(Compiles(source));
    // No "_01" appears anywhere in the source, neither declared nor read.
    EXPECT_FALSE(Contains(source, "_01"));
}

}  // namespace
