// The stand-in installation's files and install key.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "fsinstall/installation.h"
#include "fsinstall/sample_world.h"
#include "platform/file_search.h"
#include "platform/files.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"
#include "testing/file_size_limit.h"
#include "testing/temp_environment.h"

namespace fsinstall {
namespace {

// A version with the registry key path and value name its install key must use.
struct VersionCase {
    SimulatorVersion version;
    const char* keyPath;
    const char* valueName;
};

// Each test gets its own TempEnvironment as a member.
class InstallationTest : public ::testing::TestWithParam<VersionCase> {
protected:
    platform::testing::TempEnvironment env_;
};

// Checks the registry key for the parameter's version and the contents of the files
// WriteInstallation creates.
TEST_P(InstallationTest, WritesFilesAndInstallKey) {
    InstallationOptions options;
    options.folder = "C:\\Sim";
    options.version = GetParam().version;
    const SceneryContent world = SampleWorld();
    ASSERT_TRUE(WriteInstallation(options, world));

    EXPECT_EQ(platform::ReadRegistryString(platform::Hive::LocalMachine, GetParam().keyPath, GetParam().valueName),
              "C:\\Sim");
    // Sixteen bytes per airport holds only if every sample airport has an ident of 1 to 4 letters.
    EXPECT_EQ(platform::FileSize("C:\\Sim\\Weather\\ICAO POS.BIN"), 16u * world.airports.size());
    std::vector<std::string> names;
    ASSERT_TRUE(platform::ReadLines("C:\\Sim\\Weather\\ICAO Name.CFG", names));
    // The extra line is the CFG file's header line.
    ASSERT_EQ(names.size(), world.airports.size() + 1);
    EXPECT_EQ(names[1], "KSPF Springfield Regional");
    std::vector<std::string> cfg;
    ASSERT_TRUE(platform::ReadLines("C:\\Sim\\Aircraft\\Cessna\\Aircraft.cfg", cfg));
    EXPECT_EQ(cfg[0], "[fltsim.0]");
    EXPECT_EQ(cfg[1], "title=Cessna Skyhawk 172SP");
    // Exactly the three flights subfolders; with no planner folder asked for, nothing else appears
    // there.
    EXPECT_EQ(platform::FindFiles("C:\\Sim\\flights\\*.*").size(), 3u);
    for (const char* folder : {"Advanced", "Beg", "Expert", "Int", "Other", "Wav"}) {
        EXPECT_TRUE(platform::FileExists(std::string("C:\\Sim\\Adv\\") + folder)) << folder;
    }
    EXPECT_FALSE(platform::FindFiles("C:\\Sim\\Scenery\\World\\scenery\\*.bgl").empty());
}

// A planner folder name makes both the folder under flights and the profile entry holding that
// name.
TEST(InstallationPlannerTarget, FlightsFolderStoredForThePlanner) {
    platform::testing::TempEnvironment env;
    InstallationOptions options;
    options.folder = "C:\\FS2002";
    options.version = SimulatorVersion::Fs2002;
    options.plannerFlightsFolder = "Quillet Flights";
    ASSERT_TRUE(WriteInstallation(options, SampleWorld()));
    EXPECT_TRUE(platform::FileExists("C:\\FS2002\\flights\\Quillet Flights"));
    EXPECT_EQ(platform::Profile("Quillet Applications", "Quillet").GetString("Files", "FS2K2MoveTo", ""),
              "Quillet Flights");
}

// Which install keys an installation leaves: its own version's, both, or none.
TEST(InstallationKeys, WrittenForTheVersionsAsked) {
    struct KeyCase {
        SimulatorVersion version;
        bool writeKey;
        bool bothKeys;
        bool fs2000;
        bool fs2002;
    };
    // Fields: version, writeKey, bothKeys, then whether the Fs2000 key and the Fs2002 key are
    // expected.
    const KeyCase cases[] = {
        {SimulatorVersion::Fs2002, true, false, false, true},
        {SimulatorVersion::Fs2000, true, false, true, false},
        {SimulatorVersion::Fs2002, true, true, true, true},
        {SimulatorVersion::Fs2002, false, false, false, false},
    };
    for (const KeyCase& c : cases) {
        // A fresh environment per case, so keys from an earlier case cannot be read in a later
        // one.
        platform::testing::TempEnvironment env;
        InstallationOptions options;
        options.folder = "C:\\FS2002";
        options.version = c.version;
        options.writeInstallKey = c.writeKey;
        options.writeBothInstallKeys = c.bothKeys;
        ASSERT_TRUE(WriteInstallation(options, SampleWorld()));
        // nullopt when the version's key value is absent.
        const auto keyOf = [](SimulatorVersion version) {
            return platform::ReadRegistryString(platform::Hive::LocalMachine, InstallKeyPath(version),
                                                InstallValueName(version));
        };
        const std::optional<std::string> folder = "C:\\FS2002";
        SCOPED_TRACE(std::to_string(static_cast<int>(c.version)) + (c.writeKey ? " key" : " no key") +
                     (c.bothKeys ? " both" : ""));
        EXPECT_EQ(keyOf(SimulatorVersion::Fs2000), c.fs2000 ? folder : std::nullopt);
        EXPECT_EQ(keyOf(SimulatorVersion::Fs2002), c.fs2002 ? folder : std::nullopt);
    }
}

// A world written over a larger one: the scenery files of the larger one that the new
// world has no use for are gone, so that a scan finds the new world alone.
TEST(InstallationRewrite, LeavesNoSceneryOfTheWorldBefore) {
    platform::testing::TempEnvironment env;
    InstallationOptions options;
    options.folder = "C:\\Sim";
    // One airport and one navaid per file, so the first world spreads over many APT and NAV files.
    // The smaller world writes only APT0000 and no NAV file, since both navaid chunk lists are
    // empty.
    options.airportsPerFile = 1;
    options.navaidsPerFile = 1;
    ASSERT_TRUE(WriteInstallation(options, SampleWorld()));
    SceneryContent smaller = SampleWorld();
    smaller.airports.resize(1);
    smaller.ndbs.clear();
    smaller.vors.clear();
    ASSERT_TRUE(WriteInstallation(options, smaller));
    std::vector<std::string> names;
    for (const platform::FoundFile& file : platform::FindFiles("C:\\Sim\\Scenery\\World\\scenery\\*.*"))
        names.push_back(file.name);
    EXPECT_EQ(names, std::vector<std::string>{"APT0000.bgl"});
}

// Every file of an installation, by its path below the root.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& root) {
    // Maps each regular file's path, relative to root, to its contents; folders are left out.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(root).string()] =
                platform::testing::TempEnvironment::readFile(entry.path());
    return files;
}

// Written again on a full disk or killed in mid-write: every older file stays whole.
TEST(InstallationRewrite, AFailedRewriteKeepsEveryOlderFile) {
    using platform::testing::AtFileSizeLimit;
    platform::testing::TempEnvironment env;
    InstallationOptions options;
    options.folder = "C:\\Sim";
    ASSERT_TRUE(WriteInstallation(options, SampleWorld()));
    const auto before = Snapshot(env.driveC() / "Sim");
    // Covers both a write that fails at the size limit and a writer killed at it.
    for (AtFileSizeLimit atLimit : {AtFileSizeLimit::WriteFails, AtFileSizeLimit::WriterDies}) {
        // With a 16-byte limit no rewrite can finish. An exit code of 1 would mean
        // WriteInstallation reported success, and the snapshot must match the one taken before.
        const auto outcome = platform::testing::RunWithFileSizeLimit(
            16, atLimit, [&](std::string&) { return WriteInstallation(options, SampleWorld()) ? 1 : 0; });
        EXPECT_NE(outcome.exitCode, 1);
        EXPECT_EQ(Snapshot(env.driveC() / "Sim"), before);
    }
}

// Runs WritesFilesAndInstallKey once per version, each with the key path and value name that
// InstallKeyPath and InstallValueName must give.
INSTANTIATE_TEST_SUITE_P(
    Versions, InstallationTest,
    ::testing::Values(VersionCase{SimulatorVersion::Fs2000,
                                  "Software\\Microsoft\\Microsoft Games\\Flight Simulator\\7.0", "path"},
                      VersionCase{SimulatorVersion::Fs2002,
                                  "Software\\Microsoft\\Microsoft Games\\Flight Simulator\\8.0", "EXE Path"}));

}  // namespace
}  // namespace fsinstall
