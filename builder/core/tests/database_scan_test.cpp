// The scan of a stand-in installation into a temporary drive, read back by the
// planner's loader; and the scans that must keep the old databases.
#include "gathrel/bgl_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "beaconex/navaid_getters.h"
#include "country_gathering.h"
#include "fsinstall/generated_world.h"
#include "fsinstall/installation.h"
#include "fsinstall/sample_world.h"
#include "map/nav_database.h"
#include "navdata/country_file.h"
#include "navdata/record_lines.h"
#include "platform/message_box.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "scenrix/scenery_reader.h"
#include "testing/file_size_limit.h"
#include "testing/temp_environment.h"

namespace gathrel {
namespace {

// Keeps the text up to the first line feed. A line without one is kept whole, since npos as a
// length takes the rest.
std::string WithoutLineFeed(const std::string& line) { return line.substr(0, line.find('\n')); }

// The planner's navaid list writes its lines again right-justified, with its own number
// texts: the same navaid has the same trimmed texts and the same numbers.
void ExpectSameNavaid(const std::string& loaded, const std::string& scanned) {
    using Getter = void (*)(char*, const char*);
    // These fields are compared as trimmed text, because the planner writes them again
    // right-justified. The two numeric fields are compared separately below.
    const Getter texts[] = {GetNavaidsCountry, GetNavaidsType, GetNavaidsID,
                            GetNavaidsLat,     GetNavaidsLon,  GetNavaidsName};
    char a[64], b[64];
    for (Getter get : texts) {
        get(a, loaded.c_str());
        get(b, scanned.c_str());
        EXPECT_EQ(platform::Trimmed(a), platform::Trimmed(b)) << scanned;
    }
    // Frequency and elevation may be written with different number texts while holding the same
    // value, so their leading numbers are compared within 1e-5.
    for (Getter get : {GetNavaidsFreq, GetNavaidsElev}) {
        get(a, loaded.c_str());
        get(b, scanned.c_str());
        EXPECT_NEAR(platform::LeadingDouble(a), platform::LeadingDouble(b), 1e-5) << scanned;
    }
}

// Fixture for the scan tests. It gives a temporary environment whose drive C receives
// installations, a recorder of the message boxes shown, the scenery content installations are
// written from, and the progress scans report to.
class ScanTest : public ::testing::Test {
protected:
    // Plain files of airportsPerFile airports each.
    void Install(fsinstall::SimulatorVersion version, const std::string& folder, std::size_t airportsPerFile = 1) {
        // Writes world_ as an installation of the given version in folder, with airportsPerFile
        // airports in each plain file. A failed write is reported as a test failure.
        fsinstall::InstallationOptions options;
        options.folder = folder;
        options.version = version;
        options.airportsPerFile = airportsPerFile;
        options.navaidsPerFile = 2;  // compressed files
        ASSERT_TRUE(fsinstall::WriteInstallation(options, world_));
    }

    // Scans sceneryFolder with no extra drives and puts the databases in the fixed folder that the
    // tests load and read back.
    ScanRequest Request(const std::string& sceneryFolder) const {
        return {sceneryFolder, {}, DatabasePathsIn("C:\\Quillet\\")};
    }

    // Reads a file by its path relative to the temporary drive C.
    std::string DriveFile(const std::string& relative) const {
        return platform::testing::TempEnvironment::readFile(env_.driveC() / relative);
    }

    platform::testing::TempEnvironment env_;
    // Collects the text of each message box shown, so tests can expect none or compare them
    // between runs.
    platform::MessageBoxRecorder boxes_;
    // The content every Install writes. A test may replace it before installing.
    fsinstall::SceneryContent world_ = fsinstall::SampleWorld();
    ScanProgress progress_;
};

struct InstallCase {
    const char* what;
    fsinstall::SimulatorVersion version;
    const char* folder;
};

// Two versions, each installed in a folder of its own within the same drive.
const InstallCase kInstalls[] = {
    {"FS2000", fsinstall::SimulatorVersion::Fs2000, "C:\\FS2000\\"},
    {"FS2002", fsinstall::SimulatorVersion::Fs2002, "C:\\Program Files\\FS2002\\"},
};

TEST_F(ScanTest, ThePlannerLoadsWhatTheScanWrote) {
    for (const InstallCase& c : kInstalls) {
        SCOPED_TRACE(c.what);
        Install(c.version, c.folder);
        const ScanReport report = RunBglScan(Request(c.folder), progress_);
        ASSERT_EQ(report.outcome, ScanOutcome::Written);
        std::size_t runways = 0;
        // The scan writes one airport line per runway, so the expected count sums the runways of
        // every airport.
        for (const auto& airport : world_.airports) runways += airport.runways.size();
        ASSERT_EQ(report.result.airportLines.size(), runways);
        ASSERT_EQ(report.result.navaidLines.size(), world_.ndbs.size() + world_.vors.size());
        // Every byte of the scenery was read, so the progress ends at 100 percent.
        EXPECT_EQ(progress_.Percent(), 100);

        // Each load below is expected to return 0.
        trevalo::ResetLoadError();
        trevalo::NavDatabase database("C:\\Quillet\\");
        EXPECT_EQ(database.LoadAirportFile(), 0);
        EXPECT_EQ(database.LoadNavaidFile(), 0);
        EXPECT_EQ(database.LoadIlsFile(), 0);
        // Every airport is loaded: Country.nav names each country, loaded.
        ASSERT_EQ(database.airportCount, static_cast<int>(runways));
        // The planner numbers its lines from 1, while the scan's lists start at 0.
        for (std::size_t i = 0; i < runways; ++i) {
            EXPECT_EQ(database.AirportLine(static_cast<int>(i) + 1), WithoutLineFeed(report.result.airportLines[i]));
        }
        ASSERT_EQ(database.navaidCount, static_cast<int>(report.result.navaidLines.size()));
        for (std::size_t i = 0; i < report.result.navaidLines.size(); ++i) {
            ExpectSameNavaid(database.NavaidLine(static_cast<int>(i) + 1), report.result.navaidLines[i]);
        }
        // The sample world yields exactly one ILS line.
        ASSERT_EQ(report.result.ilsLines.size(), 1u);
        EXPECT_EQ(database.IlsLine(1), report.result.ilsLines[0]);
        // A scan with no shortfall shows no message box.
        EXPECT_TRUE(boxes_.texts().empty());
    }
}

// A generated world whose every third airport has runways without ends, which the
// corrections log records.
fsinstall::SceneryContent WorldWithLoggedRunways(int airports) {
    fsinstall::SceneryContent world = fsinstall::GeneratedWorld(airports);
    // Every third airport, starting with the first, loses both runway ends. With 30 airports that
    // is indices 0, 3, …, 27, ten in all.
    for (std::size_t i = 0; i < world.airports.size(); i += 3) {
        for (fsinstall::Runway& runway : world.airports[i].runways) runway.start = runway.end = std::nullopt;
    }
    return world;
}

// stopAtGoneFile asks for a stop at the moment the missing file's message box appears.
struct ReadAheadCase {
    const char* what;
    fsinstall::SceneryContent world;
    std::size_t airportsPerFile;
    bool stopAtGoneFile;
};

// Reading files ahead on other threads, and a file's parts on several, changes nothing:
// the lines, their order, the logs and the messages are those of reading the files one
// by one. Copies of the scenery under other names make every line of them known, a file
// gone in the middle shows its message in its place, and a stop asked for then ends the
// scan after it.
TEST_F(ScanTest, FilesReadAheadGiveWhatReadingThemOneByOneGives) {
    // With 450 airports at 300 a file, the last two cases have two large files of logged runways.
    const ReadAheadCase cases[] = {
        {"one airport a file", fsinstall::SampleWorld(), 1, false},
        {"files of many parts", WorldWithLoggedRunways(450), 300, false},
        {"stopped at the gone file", WorldWithLoggedRunways(450), 300, true},
    };
    for (const ReadAheadCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case installs in its own folder, Sim0, Sim1 or Sim2, taken from its index in cases.
        const std::string folder = "Sim" + std::to_string(&c - cases);
        world_ = c.world;
        Install(fsinstall::SimulatorVersion::Fs2000, "C:\\" + folder, c.airportsPerFile);
        const auto scenery = env_.driveC() / folder / "Scenery" / "World" / "scenery";
        std::vector<std::filesystem::path> originals;
        for (const auto& entry : std::filesystem::directory_iterator(scenery)) originals.push_back(entry.path());
        // Three renamed copies of each original make four times the files, which the size check
        // after the search confirms.
        for (const char* copy : {"again1_", "again2_", "again3_"}) {
            for (const auto& original : originals) {
                std::filesystem::copy_file(original, scenery / (copy + original.filename().string()));
            }
        }
        std::vector<SceneryFile> files = FindSceneryFiles("C:\\" + folder + "\\", {});
        ASSERT_EQ(files.size(), 4 * originals.size());
        // A path that does not exist, with size 0, is inserted halfway through. Reading it raises
        // the one message box the scan shows.
        const std::size_t gone = files.size() / 2;
        files.insert(files.begin() + static_cast<std::ptrdiff_t>(gone), {"C:\\gone.bgl", 0});

        ScanProgress progress;
        // The handler passes every box on to the recorder after perhaps asking for a stop, so the
        // scan's messages are recorded as usual. The previous handler is restored right after the
        // scan.
        const platform::MessageBoxHandler recorder =
            platform::SetMessageBoxHandler([&](const platform::MessageBoxRequest& request) {
                if (c.stopAtGoneFile) progress.RequestStop();
                return recorder(request);
            });
        const ScanResult scan = ScanScenery(files, progress);
        platform::SetMessageBoxHandler(recorder);
        // The scan's messages and corrections log are saved and then removed, so the reference
        // reading below writes them afresh for comparison.
        const std::vector<std::string> scanMessages = boxes_.texts();
        const std::string scanLog = DriveFile("QuilletCorrect.nav");
        std::filesystem::remove(env_.driveC() / "QuilletCorrect.nav");
        boxes_.clear();

        // A stopped scan ends after the gone file, so the reference reads only the files up to and
        // including it.
        if (c.stopAtGoneFile) files.resize(gone + 1);
        std::vector<std::string> ils, navaids, airports, knownNavaids, knownAirports;
        // The reference reads the files one at a time in scan order. Each file is given the lines
        // known from the files before it, and those lists are extended after every file.
        for (const SceneryFile& file : files) {
            LoadDLLBGL(file.path.c_str(), ils, navaids, airports, knownNavaids, knownAirports);
            knownNavaids.insert(knownNavaids.end(), navaids.begin(), navaids.end());
            knownAirports.insert(knownAirports.end(), airports.begin(), airports.end());
        }
        EXPECT_EQ(scan.navaidLines, knownNavaids);
        EXPECT_EQ(scan.airportLines, knownAirports);
        EXPECT_EQ(scan.ilsLines, ils);
        EXPECT_EQ(scanLog, DriveFile("QuilletCorrect.nav"));
        EXPECT_EQ(scanMessages, boxes_.texts());
        // Only the gone file raises a message.
        EXPECT_EQ(scanMessages.size(), 1u);
        // The gone file counts as read even in the stopped case, because the stop is asked for
        // only after its message.
        EXPECT_EQ(scan.filesRead, files.size());
        EXPECT_EQ(scan.stopped, c.stopAtGoneFile);
        std::filesystem::remove(env_.driveC() / "QuilletCorrect.nav");
        boxes_.clear();
    }
}

// A long list: a country met only once, wherever it stands, is found, and each once.
// The corrections log keeps one copy of each record however often the scenery is scanned.
TEST_F(ScanTest, AScanAgainAddsNothingToTheCorrectionsLog) {
    world_ = WorldWithLoggedRunways(30);
    // Thirty airports at ten a file make three files, with the runways of ten airports logged.
    Install(fsinstall::SimulatorVersion::Fs2000, "C:\\FS2000\\", 10);
    ASSERT_EQ(RunBglScan(Request("C:\\FS2000\\"), progress_).outcome, ScanOutcome::Written);
    const std::string log = DriveFile("QuilletCorrect.nav");
    // The log holds records, which carry "id=", before the second scan runs.
    EXPECT_NE(log.find("id="), std::string::npos);
    ASSERT_EQ(RunBglScan(Request("C:\\FS2000\\"), progress_).outcome, ScanOutcome::Written);
    // A second scan of the same scenery leaves the log unchanged byte for byte.
    EXPECT_EQ(DriveFile("QuilletCorrect.nav"), log);
}

TEST(CountryGatheringTest, LongListsFindEveryCountryOnce) {
    // Every 997th line and the last have a country of their own. Multiples of 997 up to 69,790
    // give 71, the last line adds one, so there are 72 rare countries plus "Common".
    constexpr int kLines = 70000;
    std::vector<std::string> lines;
    std::set<std::string> expected;
    for (int i = 0; i < kLines; ++i) {
        const std::string country = i % 997 == 0 || i == kLines - 1 ? "Land " + std::to_string(i) : "Common";
        lines.push_back(navdata::ComposeAirportLine({.country = country, .ident = "X"}) + '\n');
        expected.insert(country);
    }
    CountryGathering gathering;
    // All lines are added at once from index 0. The result must equal the set's sorted order, each
    // country once.
    gathering.Add(lines, 0);
    EXPECT_EQ(gathering.Countries(), std::vector<std::string>(expected.begin(), expected.end()));
}

// The countries gathered on a thread of their own while the list grows file by file
// (and moves its lines) are those of the whole list; short lines hold none.
TEST(CountryGatheringTest, GathersTheCountriesOfTheListAsItGrows) {
    std::vector<std::string> lines;
    std::set<std::string> expected;
    CountryGathering gathering;
    // There are 40 files of 250 lines. (file*250+i)/3 % 701 gives three lines in a row the same
    // country, and the 3,334 groups reach all 701 countries.
    for (int file = 0; file < 40; ++file) {
        const std::size_t before = lines.size();
        for (int i = 0; i < 250; ++i) {
            const std::string country = "Land " + std::to_string((file * 250 + i) / 3 % 701);
            lines.push_back(navdata::ComposeAirportLine({.country = country, .ident = "X"}) + '\n');
            expected.insert(country);
        }
        // A line too short to hold a country must add none.
        lines.emplace_back("short");
        // before is the list size ahead of this file's lines, so only the new lines are gathered.
        // Growing the list may have moved the earlier ones.
        gathering.Add(lines, before);
    }
    const std::vector<std::string> countries = gathering.Countries();
    EXPECT_EQ(countries.size(), 701u);
    EXPECT_EQ(countries, std::vector<std::string>(expected.begin(), expected.end()));
}

// Country.nav holds one entry per distinct airport country, sorted by name, each marked loaded,
// after a count line.
TEST_F(ScanTest, CountryFileListsEachCountryOnceSortedAndLoaded) {
    Install(fsinstall::SimulatorVersion::Fs2000, "C:\\FS2000");
    ASSERT_EQ(RunBglScan(Request("C:\\FS2000"), progress_).outcome, ScanOutcome::Written);
    std::vector<navdata::CountryEntry> entries;
    ASSERT_TRUE(navdata::ReadCountryFile("C:\\Quillet\\Country.nav", entries));
    std::vector<navdata::CountryEntry> expected;
    for (const auto& airport : world_.airports) expected.push_back({airport.country, true});
    std::sort(expected.begin(), expected.end(), [](auto& a, auto& b) { return a.name < b.name; });
    // std::unique compares whole entries. Since every flag is true, equal names give equal
    // entries.
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    EXPECT_EQ(entries, expected);
    // The first three bytes are the count and CRLF, which holds while the count has one digit.
    EXPECT_EQ(DriveFile("Quillet/Country.nav").substr(0, 3), std::to_string(expected.size()) + "\r\n");
}

// A scan is found first and written only when asked to: its status names each file as it
// is saved, and the files hold what it found, as counted before a question.
TEST_F(ScanTest, AFoundScanIsWrittenWhenAskedNamingEachFile) {
    Install(fsinstall::SimulatorVersion::Fs2000, "C:\\FS2000");
    const DatabasePaths paths = DatabasePathsIn("C:\\Quillet\\");
    ScanReport report = ScanForDatabases(Request("C:\\FS2000"), progress_);
    // ScanForDatabases only finds: the database folder is not yet created and every count is zero.
    ASSERT_EQ(report.outcome, ScanOutcome::Found);
    EXPECT_FALSE(std::filesystem::exists(env_.driveC() / "Quillet"));
    EXPECT_EQ(CountDatabaseRecords(paths), DatabaseCounts{});

    std::vector<std::string> statuses;
    // The listener collects each status text the save sets.
    progress_.SetStatusListener([&](const std::string& status) { statuses.push_back(status); });
    WriteScanReport(report, paths, progress_);
    ASSERT_EQ(report.outcome, ScanOutcome::Written);
    // Three statuses, ILS first, then navaids, then airports. No status is expected for the
    // country file.
    EXPECT_EQ(statuses, (std::vector<std::string>{"Saving Data to File. Please wait (ILS)",
                                                  "Saving Data to File. Please wait (NAV)",
                                                  "Saving Data to File. Please wait (AIRP)"}));
    const DatabaseCounts found = CountsOf(report.result);
    // The product is non-zero only if all four counts are, so every database gets records.
    EXPECT_GT(found.airports * found.navaids * found.ils * found.countries, 0u);
    EXPECT_EQ(CountDatabaseRecords(paths), found);
}

// The four database files, relative to drive C. Each is seeded with "old " plus its own path, so a
// kept file is recognized by its bytes.
const char* const kOldFiles[] = {"Quillet/Airport.nav", "Quillet/Navaids.nav", "Quillet/Ils.nav",
                                 "Quillet/Country.nav"};

class KeptDatabasesTest : public ScanTest {
protected:
    void SetUp() override {
        for (const char* file : kOldFiles) env_.writeFile(std::string("drive_c/") + file, std::string("old ") + file);
    }
    void ExpectOldFilesKept() {
        for (const char* file : kOldFiles) EXPECT_EQ(DriveFile(file), std::string("old ") + file) << file;
    }
};

TEST_F(KeptDatabasesTest, AScanThatFindsNoSceneryKeepsThemAndSaysSo) {
    // An empty scenery folder gives no file to read.
    const ScanReport report = RunBglScan(Request(""), progress_);
    EXPECT_EQ(report.outcome, ScanOutcome::NothingFound);
    EXPECT_NE(ScanOutcomeMessage(report).find("left as they were"), std::string::npos);
    ExpectOldFilesKept();
    EXPECT_EQ(progress_.Percent(), 0);  // no byte to read, no division by it
}

TEST_F(KeptDatabasesTest, AScanOfEmptySceneryNamesItsFiles) {
    // An empty .bgl file is found but holds nothing. The message names it before saying nothing
    // was found.
    env_.writeFile("drive_c/FS2000/Scenery/empty.bgl", "");
    const ScanReport report = RunBglScan(Request("C:\\FS2000"), progress_);
    EXPECT_EQ(report.outcome, ScanOutcome::NothingFound);
    EXPECT_EQ(ScanOutcomeMessage(report),
              "1 scenery file held nothing:\nC:\\FS2000\\Scenery\\empty.bgl\n"
              "No airport or navaid was found in the scenery files ('*.bgl').\nThe databases were left as they were.");
    ExpectOldFilesKept();
}

TEST_F(KeptDatabasesTest, AStoppedScanWritesNothing) {
    Install(fsinstall::SimulatorVersion::Fs2000, "C:\\FS2000");
    // The stop is asked for before the scan begins, so the outcome is Stopped and no file is
    // written.
    progress_.RequestStop();
    EXPECT_EQ(RunBglScan(Request("C:\\FS2000"), progress_).outcome, ScanOutcome::Stopped);
    ExpectOldFilesKept();
}

TEST_F(KeptDatabasesTest, AFailedWriteKeepsAllFourAndNamesTheFile) {
    Install(fsinstall::SimulatorVersion::Fs2000, "C:\\FS2000");
    // Ils.nav fits below the limit, Navaids.nav does not: nothing may be renamed.
    const auto outcome = platform::testing::RunWithFileSizeLimit(
        1000, platform::testing::AtFileSizeLimit::WriteFails, [&](std::string& report) {
            ScanProgress progress;
            const ScanReport scan = RunBglScan(Request("C:\\FS2000"), progress);
            report = ScanOutcomeMessage(scan);
            return scan.outcome == ScanOutcome::WriteFailed ? 0 : 1;
        });
    EXPECT_EQ(outcome.exitCode, 0);
    // The message names the file whose write failed.
    EXPECT_NE(outcome.report.find("C:\\Quillet\\Navaids.nav"), std::string::npos) << outcome.report;
    ExpectOldFilesKept();
}

TEST_F(ScanTest, EachFileNameIsReadOnceAndLinksAreNotFollowed) {
    Install(fsinstall::SimulatorVersion::Fs2000, "C:\\FS2000");
    const auto scenery = env_.driveC() / "FS2000" / "Scenery";
    // A copy of the tree under another folder, and a link back up to the top.
    std::filesystem::copy(scenery / "World", scenery / "Copy", std::filesystem::copy_options::recursive);
    std::filesystem::create_directory_symlink(env_.driveC() / "FS2000", scenery / "Loop");
    const std::vector<SceneryFile> files = FindSceneryFiles("C:\\FS2000\\", {});
    std::set<std::string> names;
    for (const SceneryFile& file : files) {
        // Each file name part may occur once, so a name under both World and Copy is taken a
        // single time.
        EXPECT_TRUE(names.insert(platform::WindowsNamePart(file.path)).second) << file.path;
        EXPECT_EQ(file.path.find("Loop"), std::string::npos) << file.path;
    }
    EXPECT_FALSE(files.empty());
}

TEST_F(ScanTest, TheCdRomDrivesAreReadAfterTheSimulator) {
    Install(fsinstall::SimulatorVersion::Fs2000, "D:\\FS2000");
    // With no simulator folder and no extra drive, nothing is found. Naming drive D finds the
    // installation there, and every path lies in its folder.
    EXPECT_TRUE(FindSceneryFiles("", {}).empty());
    const std::vector<SceneryFile> files = FindSceneryFiles("", {"D:"});
    ASSERT_FALSE(files.empty());
    for (const SceneryFile& file : files) EXPECT_EQ(file.path.rfind("D:\\FS2000\\", 0), 0u) << file.path;
}

}  // namespace
}  // namespace gathrel
