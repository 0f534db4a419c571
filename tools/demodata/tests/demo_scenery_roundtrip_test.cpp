// The demo's base directory and its stand-in installation written from one world, and
// the builder's Create Db over the installation: the databases it writes hold the base
// directory's records, but for what the scenery keeps otherwise.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

#include "aerodrex/airport_line_layout.h"
#include "beaconex/navaid_line_layout.h"
#include "database_comparison.h"
#include "demo_world.h"
#include "demodata/world_source.h"
#include "fixture_world.h"
#include "fsinstall/installation.h"
#include "gathrel/bgl_scan.h"
#include "nav_dat.h"
#include "navaid_world.h"
#include "navdata/angle_text.h"
#include "platform/message_box.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "source_report.h"
#include "testing/temp_environment.h"

namespace demodata {
namespace {

using platform::testing::TempEnvironment;

// The scenery keeps a runway's elevation to 1/65536 m, which a scan writes in feet with
// six decimals; a navaid's in whole metres, which it writes in whole feet, cut. Navaid
// positions are 24-bit (2.15e-5 degrees of longitude), names 24 characters.
constexpr double kAirportElevationTolerance = 0.001;
constexpr double kNavaidElevationTolerance = 3.3;
constexpr double kNavaidPositionTolerance = 2.2e-5;
constexpr std::size_t kSceneryNameLength = 24;

struct Database {
    const char* name;
    std::span<const testing::NamedField> fields, key;
    std::set<std::string> mayDiffer;
};

// What a record holds otherwise after a scan:
// - an airport line's elevation (above); its position, which a scan takes from the
//   runway's centre, the demo from the airport's reference point; runway ends that the
//   scenery does not have, which a scan works out (and logs) where the demo leaves them
//   blank; an ATIS on a VOR's voice channel (below 118 MHz), which a scan does not take
//   for one;
// - a navaid line's position, elevation and name (above).
const Database kDatabases[] = {
    {"Airport.nav",
     testing::kAirportFields,
     testing::kAirportKey,
     {"elevation", "latitude", "longitude", "ATIS", "start latitude", "end latitude", "start longitude",
      "end longitude"}},
    {"Navaids.nav", testing::kNavaidFields, testing::kNavaidKey, {"latitude", "longitude", "elevation", "name"}},
    {"Ils.nav", testing::kIlsFields, testing::kIlsKey, {}},
};

std::string Read(const std::filesystem::path& folder, const char* name) {
    return TempEnvironment::readFile(folder / name);
}

// Navaids whose type, ident and frequency an earlier one within a mile has (the builder
// keeps the first), and of the others those with names longer than the scenery's.
struct NavaidFacts {
    std::size_t repeated = 0, longNames = 0;
};

// Airport lines whose ATIS lies below the com band, where a scan takes none.
std::size_t AtisBelowComBand(const std::string& airports) {
    namespace layout = aerodrex::airport_line;
    constexpr double kComBand = 118.0;
    std::size_t below = 0;
    for (const std::string& record : testing::DatabaseRecords(airports)) {
        const double atis =
            platform::LeadingDouble(record.substr(layout::kAtisFrequency.column, layout::kAtisFrequency.width));
        if (atis != 0.0 && atis < kComBand) ++below;
    }
    return below;
}

// Nautical miles between two positions (signed degrees), flat over the short distances
// that matter here.
double MilesApart(double latitude1, double longitude1, double latitude2, double longitude2) {
    const double pi = std::acos(-1.0);
    const double longitude = std::min(std::fabs(longitude1 - longitude2), 360.0 - std::fabs(longitude1 - longitude2));
    const double east = longitude * 60.0 * std::cos((latitude1 + latitude2) / 2.0 * pi / 180.0);
    return std::hypot((latitude1 - latitude2) * 60.0, east);
}

NavaidFacts FactsOf(const std::string& navaids) {
    namespace layout = beaconex::navaid_line;
    NavaidFacts facts;
    std::map<std::string, std::vector<std::pair<double, double>>> kept;  // positions by key
    for (const std::string& record : testing::DatabaseRecords(navaids)) {
        const std::size_t keyEnd = layout::kFrequency.end();  // type, ident and frequency
        const double latitude = AngleTextToDegrees(record.substr(layout::kLatitude.column, layout::kLatitude.width));
        const double longitude = AngleTextToDegrees(record.substr(layout::kLongitude.column, layout::kLongitude.width));
        auto& positions = kept[record.substr(layout::kType.column, keyEnd - layout::kType.column)];
        if (std::any_of(positions.begin(), positions.end(),
                        [&](const auto& p) { return MilesApart(p.first, p.second, latitude, longitude) <= 1.0; })) {
            ++facts.repeated;
            continue;
        }
        positions.emplace_back(latitude, longitude);
        if (platform::Trimmed(record.substr(layout::kName.column)).size() > kSceneryNameLength) ++facts.longNames;
    }
    return facts;
}

void ExpectCreateDbGivesBack(const std::filesystem::path& demo, const std::filesystem::path& scanned) {
    std::map<std::string, testing::Differences> found;
    for (const Database& database : kDatabases) {
        SCOPED_TRACE(database.name);
        const testing::Differences d = testing::CompareDatabases(
            Read(demo, database.name), Read(scanned, database.name), database.fields, database.key);
        EXPECT_EQ(d.onlyScanned, 0u);
        for (const auto& [field, records] : d.fields) EXPECT_TRUE(database.mayDiffer.contains(field)) << field;
        found[database.name] = d;
    }
    EXPECT_EQ(Read(demo, "Country.nav"), Read(scanned, "Country.nav"));
    testing::Differences& airports = found["Airport.nav"];
    EXPECT_EQ(airports.onlyInDemo, 0u);
    EXPECT_LE(airports.largest["elevation"], kAirportElevationTolerance);
    for (const char* end : {"start latitude", "end latitude", "start longitude", "end longitude"})
        EXPECT_EQ(airports.fields[end], airports.blankInDemo[end]) << end;
    EXPECT_EQ(airports.fields["ATIS"], AtisBelowComBand(Read(demo, "Airport.nav")));
    const NavaidFacts facts = FactsOf(Read(demo, "Navaids.nav"));
    testing::Differences& navaids = found["Navaids.nav"];
    EXPECT_EQ(navaids.onlyInDemo, facts.repeated);
    EXPECT_LE(navaids.largest["latitude"], kNavaidPositionTolerance);
    EXPECT_LE(navaids.largest["longitude"], kNavaidPositionTolerance);
    EXPECT_LE(navaids.largest["elevation"], kNavaidElevationTolerance);
    EXPECT_EQ(navaids.fields["name"], facts.longNames);
    EXPECT_EQ(found["Ils.nav"].onlyInDemo, 0u);
}

// The figures of the comparison with the sources, as good as when the demo took apt.dat's
// runway ends and ATIS and the model's variations: none may fall back.
void ExpectTheSourcesFigures(const std::filesystem::path& demo, const DemoWorldSources& sources) {
    std::string error;
    const std::optional<SourceReport> report = ReportOnBaseFolder(demo, sources, error);
    ASSERT_TRUE(report) << error;
    SCOPED_TRACE(ReportText(*report));
    EXPECT_EQ(report->unmatchedLines, 0u);
    for (const Agreement* all : {&report->ident, &report->position, &report->elevation, &report->databaseAtis})
        EXPECT_EQ(all->agreeing, all->checked);
    EXPECT_GE(report->databaseHeadings.agreeing, 13398u);
    EXPECT_GE(report->aptDatHeadings.agreeing, 11511u);
    EXPECT_LE(report->headingZeroWithoutEnds, 18364u);
    EXPECT_GE(report->atisAirports, 2758u);
    EXPECT_LE(report->medianVariationDistance, 0.01);
    EXPECT_LE(report->variationsOff20, 126u);
    EXPECT_LE(report->OtherNumbers(), 438u);
}

// Create Db as a user runs it, over the installation in folder, into D:\Scanned\.
void CreateDb(const std::string& folder) {
    gathrel::ScanProgress progress;
    const gathrel::ScanReport report =
        gathrel::RunBglScan({folder, {}, gathrel::DatabasePathsIn("D:\\Scanned\\")}, progress);
    ASSERT_EQ(report.outcome, gathrel::ScanOutcome::Written);
}

TEST(DemoScenery, CreateDbGivesBackTheDemosRecords) {
    TempEnvironment env;
    platform::MessageBoxRecorder boxes;
    fsinstall::SceneryContent world;
    world.airports = testing::FixtureAirports();
    AddNavaids(ReadNavDat(testing::FixtureNavDat()).records, world);
    DemoCounts counts;
    ASSERT_TRUE(WriteDemoWorld(env.driveC() / "Quillet", world, {}, counts));
    fsinstall::InstallationOptions options;
    options.folder = "C:\\FS2002";
    options.version = fsinstall::SimulatorVersion::Fs2002;
    ASSERT_TRUE(fsinstall::WriteInstallation(options, world));
    CreateDb(options.folder);
    ExpectCreateDbGivesBack(env.driveC() / "Quillet", env.driveD() / "Scanned");
    EXPECT_TRUE(boxes.texts().empty());
}

// The fetched source at path, unpacked into the folder when it is gzipped; empty when it
// was not fetched.
std::string FetchedSource(const std::filesystem::path& path, const std::filesystem::path& folder) {
    if (!std::filesystem::exists(path)) return {};
    if (path.extension() != ".gz") return path.string();
    const std::filesystem::path unpacked = folder / path.stem();
    const std::string unpack = "gzip -dc '" + path.string() + "' > '" + unpacked.string() + "'";
    return std::system(unpack.c_str()) == 0 ? unpacked.string() : std::string();
}

// The demo as scripts/make-demo writes it, from the fetched sources, when they are there.
// It is made here, not read from build/demo, which the user may have changed since.
TEST(DemoScenery, CreateDbGivesBackTheMadeDemosRecords) {
    const std::filesystem::path airports = QUILLET_AIRPORT_DATABASE;
    if (!std::filesystem::exists(airports)) GTEST_SKIP() << "no " << airports << " (scripts/fetch-airport-data)";
    TempEnvironment env;
    platform::MessageBoxRecorder boxes;
    DemoWorldSources sources;
    sources.airportDatabase = airports.string();
    sources.navaidFile = FetchedSource(QUILLET_NAVAID_FILE, env.tempDir());
    sources.airportFile = FetchedSource(QUILLET_AIRPORT_FILE, env.tempDir());
    sources.magneticModel = FetchedSource(QUILLET_MAGNETIC_MODEL, env.tempDir());
    std::string error;
    const std::optional<DemoWorld> world = ReadDemoWorld(sources, error);
    ASSERT_TRUE(world) << error;
    const std::filesystem::path demo = env.driveC() / "Quillet";
    DemoCounts counts;
    ASSERT_TRUE(WriteDemoWorld(demo, world->content, {}, counts));
    fsinstall::InstallationOptions options;
    options.folder = "C:\\FS2002";
    options.version = fsinstall::SimulatorVersion::Fs2002;
    ASSERT_TRUE(fsinstall::WriteInstallation(options, world->content));
    CreateDb(options.folder);
    ExpectCreateDbGivesBack(demo, env.driveD() / "Scanned");
    if (!sources.airportFile.empty() && !sources.magneticModel.empty()) ExpectTheSourcesFigures(demo, sources);
}

}  // namespace
}  // namespace demodata
