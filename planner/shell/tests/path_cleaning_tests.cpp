/*
 * Tests the path helpers on literal strings and the start-up cleaning on a temporary settings
 * store. The string cases cover collapsing, final backslashes and the base-directory refusal. The
 * fixture reads raw values back from the FILES key to see exactly what NormaliseFilePaths and
 * BuilderBaseDirectory stored.
 */
#include "shell/path_cleaning.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/settings_store.h"
#include "testing/temp_environment.h"

namespace trevalo {
namespace {

struct PathCase {
    const char* input;
    const char* expected;
};

TEST(CollapseDoubleBackslashes, LeavesSingleSeparators) {
    const PathCase cases[] = {
        {"C:\\\\Quillet\\\\Data\\\\", "C:\\Quillet\\Data\\"},
        {"\\\\server\\share", "\\server\\share"},
        {"C:\\\\\\\\Deep", "C:\\Deep"},
        {"C:\\Quillet\\DuzE.exe", "C:\\Quillet\\DuzE.exe"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CollapseDoubleBackslashes(c.input), c.expected) << c.input;
}

TEST(FinalBackslash, PlannerAddsOneBuilderKeepsExactlyOne) {
    // An empty path gains one backslash, so it becomes a lone separator.
    const PathCase planner[] = {{"C:\\Quillet", "C:\\Quillet\\"}, {"C:\\Quillet\\", "C:\\Quillet\\"}, {"", "\\"}};
    for (const auto& c : planner) EXPECT_EQ(WithFinalBackslash(c.input), c.expected) << c.input;

    const PathCase builder[] = {{"C:\\Quillet", "C:\\Quillet\\"},
                                {"C:\\Quillet\\\\\\", "C:\\Quillet\\"},
                                {"C:\\\\Quillet\\\\", "C:\\\\Quillet\\"},
                                {"", "\\"}};
    for (const auto& c : builder) EXPECT_EQ(WithOneFinalBackslash(c.input), c.expected) << c.input;
}

// Drives C and D are the suite's here: a base directory elsewhere, or without a drive,
// would be written outside their folders.
TEST(BaseDirectoryRefusal, OnlyAFullPathOnTheSuitesDrives) {
    platform::testing::TempEnvironment env;
    const struct {
        const char* directory;
        bool refused;
    } cases[] = {
        {"C:\\Quillet\\", false},
        {"d:\\Adventures\\", false},
        {"C:\\..\\..\\Up\\", false},
        {"Z:\\Quillet\\", true},
        {"E:\\", true},
        {"Adv\\", true},
        {"..\\..\\up\\", true},
        {"\\Quillet\\", true},
        {"C:Quillet\\", true},
        {"\\", true},
        {"", true},
    };
    for (const auto& c : cases) {
        const std::optional<std::string> refusal = BaseDirectoryRefusal(c.directory);
        EXPECT_EQ(refusal.has_value(), c.refused) << c.directory;
    }
    // The full text shows the drive list built from the suite's drives, C and D here.
    EXPECT_EQ(BaseDirectoryRefusal("Z:\\Quillet\\"),
              "The base directory 'Z:\\Quillet\\' cannot be used.\nIt must be a full path from a drive letter of the "
              "suite (C:, D:), such as 'C:\\Quillet\\'.\nNothing is written outside the suite's drive folders.");
}

class StartupPathsTest : public ::testing::Test {
protected:
    // Returns nullopt for a value that was never written, whereas Settings reads supply defaults.
    std::optional<std::string> Stored(const char* key) const {
        return platform::ReadRegistryString(platform::Hive::CurrentUser,
                                            "Software\\Quillet Applications\\Quillet\\FILES", key);
    }

    platform::testing::TempEnvironment env_;
    Settings settings_;
};

TEST_F(StartupPathsTest, PlannerCleansAndWritesBackTheFourPaths) {
    settings_.WriteString(SettingId::Directory, "\\\\server\\\\Quillet");
    settings_.WriteString(SettingId::AdventureBuild, "D:\\\\Tools\\\\DuzE.exe");
    settings_.WriteString(SettingId::Airport, "C:\\Quillet\\\\Airport.nav");
    settings_.WriteString(SettingId::Editor, "C:\\\\Quillet\\\\Quillet.exe");

    NormaliseFilePaths(settings_);

    EXPECT_EQ(Stored("Directory"), "\\server\\Quillet\\");
    EXPECT_EQ(Stored("Adventure Build"), "D:\\Tools\\DuzE.exe");
    EXPECT_EQ(Stored("Airport"), "C:\\Quillet\\Airport.nav");
    EXPECT_EQ(Stored("Navaids"), "C:\\Quillet\\Navaids.nav");     // missing: its default
    EXPECT_EQ(Stored("Editor"), "C:\\\\Quillet\\\\Quillet.exe");  // not a start-up path
}

TEST_F(StartupPathsTest, FirstPlannerStartStoresTheDefaults) {
    NormaliseFilePaths(settings_);
    EXPECT_EQ(Stored("Directory"), "C:\\Quillet\\");
    EXPECT_EQ(Stored("Adventure Build"), "C:\\Quillet\\DuzE.exe");
    EXPECT_EQ(Stored("Airport"), "C:\\Quillet\\Airport.nav");
    EXPECT_EQ(Stored("Navaids"), "C:\\Quillet\\Navaids.nav");
}

TEST_F(StartupPathsTest, BuilderBaseDirectoryIsKeptInMemoryOnly) {
    EXPECT_EQ(BuilderBaseDirectory(settings_), "C:\\Quillet\\");
    // Reading through BuilderBaseDirectory gives the default without storing anything.
    EXPECT_EQ(Stored("Directory"), std::nullopt);

    settings_.WriteString(SettingId::Directory, "D:\\Data\\\\\\");
    EXPECT_EQ(BuilderBaseDirectory(settings_), "D:\\Data\\");
    // The stored value keeps its three trailing backslashes; only the returned copy is trimmed.
    EXPECT_EQ(Stored("Directory"), "D:\\Data\\\\\\");
}

}  // namespace
}  // namespace trevalo
