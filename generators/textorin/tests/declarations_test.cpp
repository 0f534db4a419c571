/*
 * Builds adventure definitions in memory with DefinitionBuilder, runs them through a single
 * section writer (SectionText) or the whole source writer (WriteAdventureSource), and checks the
 * script text that comes out. GenerationRun exposes the route it derives from a definition, so
 * some tests check route entries and sections directly. Compiles confirms that the written source
 * as a whole still builds. The tests cover when declaration lists are flushed, navaid values and
 * frequency text, route entry numbering, airport sections, and the cap on procedure points.
 */
#include <gtest/gtest.h>

#include "adventure_source.h"
#include "beaconex/navaid_line_layout.h"
#include "fixture_routes.h"
#include "record_lines.h"
#include "section_fixture.h"
#include "source_check.h"

namespace {

using namespace textorin;
using namespace textorin::testing;

TEST(Declarations, LongListsFlushedPastOneHundredCharacters) {
    DefinitionBuilder b;
    for (int i = 0; i < 5; ++i) b.Airport(RouteAirport(AirportLine({})));
    std::string text = SectionText(b, WriteDeclarations, false);
    // Each airport adds 66 characters to list A: flushed after the second and fourth.
    EXPECT_TRUE(Contains(text,
                         "\tDECLARE  dAirpAtis_001, dAirpIlsFreq_001, dAirpIlsObs_001, dAirpHdg_001, dAirpAtis_002, "
                         "dAirpIlsFreq_002, dAirpIlsObs_002, dAirpHdg_002\n"));
    // The fifth airport's four names stand alone on the last DECLARE line. The "Landing values"
    // comment directly after it shows that list A ends there.
    EXPECT_TRUE(Contains(
        text, "\tDECLARE  dAirpAtis_005, dAirpIlsFreq_005, dAirpIlsObs_005, dAirpHdg_005\n'\tLanding values\n"));
}

TEST(Declarations, NdbHasNoVorValues) {
    NavaidSpec ndb;
    ndb.type = "NDB";
    DefinitionBuilder b;
    // The NDB sits between the two airports, so it becomes navaid 001. A DECLARE line holding only
    // dNavType_001 shows that no VOR values were declared beside it.
    b.Airport(RouteAirport(AirportLine({}))).Ndb(NavaidLine(ndb)).Airport(RouteAirport(AirportLine({})));
    adf::Definition definition = b.Build();
    std::string source = WriteAdventureSource(definition);
    EXPECT_TRUE(Contains(source, "\tDECLARE  dNavType_001\n"));
    // The frequency of a default NavaidSpec still reaches the script when the navaid is an NDB.
    EXPECT_TRUE(Contains(source, "\tdNavFreq_001 \t= 113.90000\n"));
    EXPECT_FALSE(Contains(source, "dVorObs_001"));
    EXPECT_TRUE(Compiles(source));
}

// A definition written before lines came on their channels holds a float's noise;
// a frequency on its channel keeps its text.
TEST(SetVariables, NavaidFrequenciesAreWrittenOnTheirChannels) {
    const struct {
        const char* type;
        const char* field;
        const char* written;
    } cases[] = {
        {"VOR", "115.300003", "115.300000"}, {"VOR", "113.599998", "113.600000"},
        {"VOR", "113.90000", "113.90000"},  // the database's own text
        {"NDB", "315.999969", "316.000000"}, {"NDB", "no number", "no number"},
    };
    for (const auto& c : cases) {
        NavaidSpec navaid;
        navaid.type = c.type;
        std::string line = NavaidLine(navaid);
        const navdata::FieldLayout field = beaconex::navaid_line::kFrequency;
        // The case text is padded with blanks and then cut to the field's width, so it fills
        // exactly the frequency columns and the rest of the record line keeps its layout.
        line.replace(field.column, field.width,
                     (std::string(c.field) + std::string(field.width, ' ')).substr(0, field.width));
        DefinitionBuilder b;
        b.Airport(RouteAirport(AirportLine({})));
        // NDBs and VORs enter the builder through different calls. Vor takes a second argument,
        // which the NDB path does not.
        if (navaid.type == "NDB")
            b.Ndb(line);
        else
            b.Vor(line, 90);
        b.Airport(RouteAirport(AirportLine({})));
        const std::string source = WriteAdventureSource(b.Build());
        // The failing case is named by its field text. Float noise such as "115.300003" comes out
        // as "115.300000", matching text such as "113.90000" is kept digit for digit, and
        // non-numeric text is copied as it is.
        EXPECT_TRUE(Contains(source, std::string("\tdNavFreq_001 \t= ") + c.written + "\n")) << c.field;
    }
}

TEST(Route, TheRouteEntrySixHundredIsNotTheCorrectedStart) {
    // 301 route points reach entry 600; the corrected start key "_6000" comes first.
    DefinitionBuilder b;
    b.CorrectedStart(1.0, 2.0);
    // 300 airports plus the one VOR give the 301 route entries asserted below.
    for (int i = 0; i < 300; ++i) b.Airport(RouteAirport(AirportLine({})));
    NavaidSpec vor;
    vor.ident = "LAST";
    b.Vor(NavaidLine(vor), 10);
    adf::Definition definition = b.Build();
    GenerationRun run(definition);
    ASSERT_EQ(run.route.Entries().size(), 301u);
    // A navaid count of one shows that the corrected start was not taken as a navaid. The ident
    // "LAST" on leg 1 shows which line was read.
    EXPECT_EQ(run.route.NavaidCount(), 1u);
    EXPECT_EQ(ReadNavaidFields(run.route.Leg(1).navaidLine).ident, "LAST");
}

TEST(Route, DepartureSectionIsFoundAtEntryThreeHundred) {
    DefinitionBuilder b;
    // The departure gets runway heading 123, false for its runwayBegin flag, and an ILS line.
    // Section 1 must carry all three and section 2 the landing's heading of 45.
    RouteAirport departure(AirportLine({}), 123.0, false, IlsLine({}));
    b.Airport(departure).Airport(RouteAirport(AirportLine({}), 45.0));
    adf::Definition definition = b.Build();
    GenerationRun run(definition);
    EXPECT_DOUBLE_EQ(run.route.Section(1).runwayHeading, 123.0);
    EXPECT_FALSE(run.route.Section(1).runwayBegin);
    EXPECT_FALSE(run.route.Section(1).ilsLine.empty());
    EXPECT_DOUBLE_EQ(run.route.Section(2).runwayHeading, 45.0);
}

TEST(Route, OddAirportCountNeverReadsPastTheLast) {
    DefinitionBuilder b;
    for (int i = 0; i < 3; ++i) b.Airport(RouteAirport(AirportLine({})));
    std::string source = WriteAdventureSource(b.Build());
    EXPECT_TRUE(Compiles(source));
    // With three airports the source must still compile and contain the branch for a fourth count.
    // It must also contain the clearance text with empty brackets.
    EXPECT_TRUE(Contains(source, "\tELSEIF iAirportCount = 4\n"));
    EXPECT_TRUE(Contains(source, "Cleared direct to []"));
}

TEST(Route, ProcedurePointsStopAtTenWhileEveryExtraPointCounts) {
    RouteAirport landing(AirportLine({}));
    landing.star = true;
    for (int i = 0; i < 12; ++i) {
        // Each leg's latitude steps by 0.01, so the twelve legs are distinct points.
        landing.sidStarLegs.push_back(LegText(41.0 + i * 0.01, 88.0, 1000, 3000));
        landing.extraPoints.push_back({41.5, 88.5});
    }
    DefinitionBuilder b;
    b.Airport(RouteAirport(AirportLine({}))).Airport(landing);
    adf::Definition definition = b.Build();
    GenerationRun run(definition);
    // Twelve legs are cut to kMaxProcedurePoints, while all twelve extra points are kept.
    EXPECT_EQ(run.route.Section(2).points.size(), Route::kMaxProcedurePoints);
    EXPECT_EQ(run.route.Section(2).extraPoints.size(), 12u);

    // The declarations, the SID and the STAR all stop at the same numbers.
    std::string source = WriteAdventureSource(definition);
    EXPECT_TRUE(Compiles(source));
    // Ten procedure points plus twelve extra points give 22, the highest index declared.
    EXPECT_TRUE(Contains(source, "\tDECLARE lSidStarLat_22, lSidStarLon_22\n"));
    EXPECT_FALSE(Contains(source, "lSidStarLat_23"));
    // Both maxima are expected, 10 and 22, each behind the same airport-count test.
    EXPECT_TRUE(Contains(source, "\tIF iAirportCount = 3'Airport count already changed\n\t\tlSidStarMax\t= 10\n"));
    EXPECT_TRUE(Contains(source, "\tIF iAirportCount = 3'Airport count already changed\n\t\tlSidStarMax\t= 22\n"));
    EXPECT_TRUE(Contains(source, "\tELSEIF lSidStarCnt  = 22\n"));
}

}  // namespace
