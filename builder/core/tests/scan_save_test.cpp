// A scan's save of the four databases killed at many moments: each database is whole,
// old or new, and where the four are not one set the planner's check names the files of
// each scan. And the builder's start, which clears a record of a save that left a set
// whole and keeps one of a mixed set.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "gathrel/database_files.h"
#include "map/database_set_check.h"
#include "navdata/database_set.h"
#include "navdata/record_lines.h"
#include "platform/paths.h"
#include "testing/temp_environment.h"

namespace gathrel {
namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kBase = "C:\\Quillet\\";
constexpr int kRounds = 100;

// A scan whose every database differs from the other tag's.
ScanResult ScanTagged(const std::string& tag, std::size_t records) {
    ScanResult scan;
    for (std::size_t i = 0; i < records; ++i) {
        const std::string ident = tag + std::to_string(i);
        scan.airportLines.push_back(
            navdata::ComposeAirportLine({.city = "City", .country = tag, .ident = ident, .runwayHeading = "90.0"}) +
            "\n");
        scan.navaidLines.push_back(navdata::ComposeNavaidLine({.type = "VOR", .ident = ident, .frequency = 113.0}) +
                                   "\n");
        scan.ilsLines.push_back(navdata::ComposeIlsLine({.kind = 1, .ident = ident, .airportIdent = ident}));
    }
    scan.countries = {tag};
    return scan;
}

// The four files in the order a save replaces them.
std::array<std::string, 4> SetFiles(const DatabasePaths& paths) {
    return {paths.ils, paths.navaids, paths.airport, paths.country};
}

std::array<std::string, 4> BytesOf(const DatabasePaths& paths) {
    std::array<std::string, 4> bytes;
    const auto files = SetFiles(paths);
    for (std::size_t i = 0; i < files.size(); ++i)
        bytes[i] = platform::testing::TempEnvironment::readFile(platform::HostPath(files[i]));
    return bytes;
}

// Each round starts from the old set, whole, without a record (written plainly: a kill
// of the next round does not reach back to it).
void RestoreOldSet(const DatabasePaths& paths, const std::array<std::string, 4>& oldBytes) {
    const auto files = SetFiles(paths);
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::ofstream out(platform::HostPath(files[i]), std::ios::binary | std::ios::trunc);
        out << oldBytes[i];
        ASSERT_TRUE(out.good());
    }
    std::filesystem::remove(platform::HostPath(paths.saveRecord));
}

// Saves the two scans one after the other until it is killed.
pid_t StartSavingForever(const ScanResult& first, const ScanResult& second, const DatabasePaths& paths) {
    const pid_t child = ::fork();
    if (child != 0) return child;
    ScanProgress progress;
    std::string failed;
    for (;;) {
        WriteScanDatabases(first, paths, progress, failed);
        WriteScanDatabases(second, paths, progress, failed);
    }
}

TEST(SaveKillTest, AKilledSaveLeavesWholeFilesAndThePlannerNamesAMixedSet) {
    platform::testing::TempEnvironment env;
    const DatabasePaths paths = DatabasePathsIn(kBase);
    const ScanResult oldScan = ScanTagged("Old", 200);
    const ScanResult newScan = ScanTagged("New", 300);
    ScanProgress progress;
    std::string failed;
    ASSERT_TRUE(WriteScanDatabases(newScan, paths, progress, failed));
    const std::array<std::string, 4> newBytes = BytesOf(paths);
    const auto started = Clock::now();
    ASSERT_TRUE(WriteScanDatabases(oldScan, paths, progress, failed));
    const auto saveTime = Clock::now() - started;
    const std::array<std::string, 4> oldBytes = BytesOf(paths);
    EXPECT_FALSE(std::filesystem::exists(platform::HostPath(paths.saveRecord)));  // gone once the save is done
    const std::array<std::string, 4> names = {kIlsFileName, kNavaidsFileName, kAirportFileName, "Country.nav"};

    std::mt19937 random(35);
    // Moments over the first save of each round, and a little past it.
    std::uniform_int_distribution<long long> moment(
        0, 11 * std::chrono::duration_cast<std::chrono::microseconds>(saveTime).count() / 10);
    int mixedSets = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        const pid_t saver = StartSavingForever(newScan, oldScan, paths);
        ASSERT_GT(saver, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(saver, SIGKILL);
        ::waitpid(saver, nullptr, 0);

        // Each file whole; those that hold what the first of them holds came from the
        // save cut short, as it replaces them in this order.
        const std::array<std::string, 4> bytes = BytesOf(paths);
        navdata::DatabaseSetCheck truth{true, {}, {}};
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            ASSERT_TRUE(bytes[i] == oldBytes[i] || bytes[i] == newBytes[i]) << names[i];
            const bool asFirst = (bytes[i] == newBytes[i]) == (bytes[0] == newBytes[0]);
            (asFirst ? truth.fromCutSave : truth.others).push_back(names[i]);
        }
        mixedSets += truth.Mixed() ? 1 : 0;
        EXPECT_EQ(trevalo::MixedDatabasesMessage(kBase), navdata::MixedSetMessage(truth));
        RestoreOldSet(paths, oldBytes);
    }
    std::printf("%d kill rounds, %d mixed sets found, each named\n", kRounds, mixedSets);
    RecordProperty("mixed_sets", mixedSets);
    EXPECT_GT(mixedSets, 0);  // the moments reached the renames
}

TEST(SaveRecordAtStart, GoesWhenTheSetIsWholeAndStaysWhenItIsMixed) {
    struct Case {
        const char* what;
        const char* ilsOnDisk;  // the record names "new" for both files
        const char* countryOnDisk;
        bool recordStays;
    };
    const Case cases[] = {
        {"all from the save", "new", "new", false},
        {"none from the save", "old", "old", false},
        {"mixed", "new", "old", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::testing::TempEnvironment env;
        const DatabasePaths paths = DatabasePathsIn(kBase);
        env.writeFile("drive_c/Quillet/Ils.nav", c.ilsOnDisk);
        env.writeFile("drive_c/Quillet/Country.nav", c.countryOnDisk);
        env.writeFile("drive_c/Quillet/Databases.saving",
                      navdata::SaveRecordBytes({navdata::DescribeSavedFile("Ils.nav", "new"),
                                                navdata::DescribeSavedFile("Country.nav", "new")}));
        const std::string message = SettleSaveRecord(paths);
        EXPECT_EQ(std::filesystem::exists(env.driveC() / "Quillet" / "Databases.saving"), c.recordStays);
        EXPECT_EQ(message.empty(), !c.recordStays);
    }
}

}  // namespace
}  // namespace gathrel
