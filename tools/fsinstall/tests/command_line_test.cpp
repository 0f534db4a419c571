// fsinstall's command line, and the program on a request for its usage: nothing is
// written, no folder taken for an option.
#include "fsinstall/command_line.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "testing/temp_environment.h"

namespace fsinstall {
namespace {

using Args = std::vector<std::string>;

// An argument list and the verdict ParseCommandLine must give for it.
struct VerdictCase {
    Args args;
    CommandLineVerdict verdict;
};

// Each list must give its verdict, with a problem message exactly when the verdict is Wrong.
// "C:\FS2002 --help" gives Help because help returns the moment it is seen. "--fs2002" alone lacks
// a folder, and a trailing "--airports" or "--magnetic-model" lacks its value.
TEST(CommandLine, TakesNoOptionForTheFolder) {
    const VerdictCase cases[] = {
        {{"--help"}, CommandLineVerdict::Help},
        {{"-h"}, CommandLineVerdict::Help},
        {{"C:\\FS2002", "--help"}, CommandLineVerdict::Help},
        {{"--fs2002"}, CommandLineVerdict::Wrong},  // no folder
        {{"--bogus"}, CommandLineVerdict::Wrong},
        {{"C:\\FS2002", "--bogus"}, CommandLineVerdict::Wrong},
        {{}, CommandLineVerdict::Wrong},
        {{"C:\\FS2002", "--airports"}, CommandLineVerdict::Wrong},
        {{"C:\\FS2002", "--airports", "a.sqlite", "--every", "0"}, CommandLineVerdict::Wrong},
        {{"C:\\FS2002", "--airports", "a.sqlite", "--every", "many"}, CommandLineVerdict::Wrong},
        {{"C:\\FS2002", "--navaids", "nav.dat"}, CommandLineVerdict::Wrong},  // navaids need airports
        {{"C:\\FS2002", "--airport-file", "apt.dat"}, CommandLineVerdict::Wrong},
        {{"C:\\FS2002", "--magnetic-model", "wmm.json"}, CommandLineVerdict::Wrong},
        {{"C:\\FS2002", "--airports", "a.sqlite", "--magnetic-model"}, CommandLineVerdict::Wrong},
        {{"C:\\FS2002", "D:\\FS2000"}, CommandLineVerdict::Wrong},
        {{"C:\\FS2002", "--no-key", "--both-keys"}, CommandLineVerdict::Wrong},
        {{"C:\\FS2002"}, CommandLineVerdict::Install},
    };
    for (const VerdictCase& c : cases) {
        const ParsedCommandLine parsed = ParseCommandLine(c.args);
        std::string joined;
        // The joined arguments label a failing case in the test output.
        for (const std::string& arg : c.args) joined += arg + " ";
        EXPECT_EQ(parsed.verdict, c.verdict) << joined;
        EXPECT_EQ(parsed.problem.empty(), c.verdict != CommandLineVerdict::Wrong) << joined;
    }
}

// Options come before and after the folder, and values are interleaved with flags. A value
// containing a space is one argument and is stored whole.
TEST(CommandLine, TakesEveryOptionInAnyOrder) {
    const ParsedCommandLine parsed = ParseCommandLine(
        {"--airports", "a.sqlite", "--no-key", "C:\\FS2002", "--navaids", "nav.dat", "--every", "3", "--magnetic-model",
         "wmm.json", "--fs2002", "--planner-flights", "Quillet Adventures", "--airport-file", "apt.dat"});
    ASSERT_EQ(parsed.verdict, CommandLineVerdict::Install) << parsed.problem;
    const CommandLine& line = parsed.line;
    EXPECT_EQ(line.options.folder, "C:\\FS2002");
    EXPECT_EQ(line.options.version, SimulatorVersion::Fs2002);
    EXPECT_FALSE(line.options.writeInstallKey);
    EXPECT_EQ(line.options.plannerFlightsFolder, "Quillet Adventures");
    EXPECT_EQ(line.airportDatabase, "a.sqlite");
    EXPECT_EQ(line.everyAirport, 3);
    EXPECT_EQ(line.navaidFile, "nav.dat");
    EXPECT_EQ(line.airportFile, "apt.dat");
    EXPECT_EQ(line.magneticModel, "wmm.json");
}

TEST(CommandLine, BothKeysAskForTheKeysOfBothVersions) {
    // Without the option the flag stays false; with it the flag becomes true.
    EXPECT_FALSE(ParseCommandLine({"C:\\FS2002"}).line.options.writeBothInstallKeys);
    EXPECT_TRUE(ParseCommandLine({"C:\\FS2002", "--both-keys"}).line.options.writeBothInstallKeys);
}

// Run from a working folder of its own, with drive C and the settings in the test's
// folders: asking for the usage, or a wrong option, leaves all three empty.
TEST(FsinstallProgram, UsageAndWrongOptionsWriteNothing) {
    platform::testing::TempEnvironment env;
    const std::filesystem::path work = env.root() / "work";
    // The working folder, drive C and the settings folder all start empty, so any file the program
    // writes would show up.
    for (const auto& folder : {work, env.driveC(), env.settingsDir()}) std::filesystem::create_directories(folder);
    struct RunCase {
        const char* args;
        int exitCode;
    } cases[] = {{"--help", 0}, {"-h", 0}, {"--bogus", 2}, {"--planner-flights Adventures", 2}};
    for (const RunCase& c : cases) {
        // Runs the built program through the shell from the working folder, discarding its output;
        // WIFEXITED and WEXITSTATUS decode the POSIX status from system().
        const std::string command =
            "cd '" + work.string() + "' && '" FSINSTALL_PROGRAM "' " + c.args + " >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << c.args;
        EXPECT_EQ(WEXITSTATUS(status), c.exitCode) << c.args;
        // After every case none of the three folders may hold anything.
        for (const auto& folder : {work, env.driveC(), env.settingsDir()})
            EXPECT_TRUE(std::filesystem::is_empty(folder)) << c.args << ": " << folder;
    }
}

}  // namespace
}  // namespace fsinstall
