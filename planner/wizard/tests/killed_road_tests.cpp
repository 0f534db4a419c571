// Create adventure killed at moments spread over its whole road, in a child process: the
// adventure's folder holds the earlier definition or the new one, whole, every time, and
// the next start reopens it.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>

#include "adf/adventure_definition.h"
#include "create_adventure_fixture.h"
#include "flitmark/flitmark.h"
#include "generation/generation_driver.h"
#include "generation/result_text.h"
#include "weatherfile/weather_choice.h"

namespace trevalo::testing {
namespace {

using FolderBytes = std::map<std::string, std::string>;

struct ChildRun {
    int changes = 0;  // in the watched folder
    bool killed = false;
};

// Runs body in a child process that is killed at the moment's change in the folder (a
// file made, written, renamed or removed; the first is 1), or runs to its end with
// moment 0.
ChildRun RunKilledAtChange(const fs::path& folder, int moment, const std::function<void()>& body) {
    const int watch = ::inotify_init1(IN_CLOEXEC);
    if (watch < 0 || ::inotify_add_watch(watch, folder.c_str(),
                                         IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO |
                                             IN_DELETE | IN_ATTRIB) < 0)
        throw std::runtime_error("no watch on " + folder.string());
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        body();
        ::_exit(0);
    }
    ChildRun run;
    int status = 0;
    bool ended = false;
    alignas(inotify_event) char events[64 * 1024];
    for (;;) {
        pollfd ready{watch, POLLIN, 0};
        if (::poll(&ready, 1, ended ? 0 : 10) > 0) {
            const ssize_t got = ::read(watch, events, sizeof events);
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                if (++run.changes == moment && !ended) ::kill(child, SIGKILL);
            }
            continue;
        }
        if (ended) break;
        ended = ::waitpid(child, &status, WNOHANG) == child;
    }
    ::close(watch);
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    return run;
}

class KilledRoadTest : public CreateAdventureTest {
protected:
    // The folder's plain files with their bytes.
    FolderBytes Folder() const {
        FolderBytes files;
        for (const auto& entry : fs::directory_iterator(env_.driveC() / "Quillet/Trip"))
            if (entry.is_regular_file())
                files[entry.path().filename().string()] = platform::testing::TempEnvironment::readFile(entry.path());
        return files;
    }
    void RestoreFolder(const FolderBytes& files) const {
        fs::remove_all(env_.driveC() / "Quillet/Trip");
        for (const auto& [name, bytes] : files) env_.writeFile("drive_c/Quillet/Trip/" + name, bytes);
    }
    // The road as F7 runs it, without the widgets: the Basic weather made directly.
    void RunRoad() {
        adf::WizardValues& values = Sheet().Values();
        AdventureGenerator generator;
        generator.CreateAdventure({values, Sheet().FlightPlanPage().Model(), "C:\\Quillet\\", route_->RouteFilePath(),
                                   [](const std::string& source) { return CompileAdventure(source); },
                                   [&values](const std::string& adfPath) {
                                       const adf::BasicWeather weather = adf::MakeBasicWeather(
                                           values.weather, values.plane.performance.cruiseAltitude,
                                           adf::WeatherFilePath(adfPath));
                                       return CreateBasicWeather(GeneratorWeather(weather));
                                   },
                                   nullptr});
    }
};

TEST_F(KilledRoadTest, EveryMomentLeavesAWholeDefinitionThatTheNextStartReopens) {
    PressF7();
    ASSERT_EQ(boxes_.shown().back().text, kAllCreatedText);
    const FolderBytes earlier = Folder();
    const std::string earlierDefinition = earlier.at("Trip.adf");

    // The new build: another description, every question answered Yes.
    Sheet().Values().general.description = "The second build";
    Sheet().ShowValues();
    const adf::WizardValues second = Sheet().Values();
    route_->OnCreateAdventure();
    const std::string routeFile = Read("Quillet/map_internal.adf");
    const fs::path folder = env_.driveC() / "Quillet/Trip";
    const ChildRun whole = RunKilledAtChange(folder, 0, [this] { RunRoad(); });
    ASSERT_FALSE(whole.killed);
    const std::string newDefinition = Read("Quillet/Trip/Trip.adf");
    ASSERT_NE(newDefinition, earlierDefinition);

    // The first changes of the folder one by one (the definition is written among them),
    // then thirty spread evenly over the rest of the road.
    constexpr int kFirst = 12, kSpread = 30;
    std::vector<int> moments;
    for (int moment = 1; moment <= whole.changes; ++moment)
        if (moment <= kFirst || (moment - kFirst) * kSpread / (whole.changes - kFirst) !=
                                    (moment - kFirst - 1) * kSpread / (whole.changes - kFirst))
            moments.push_back(moment);
    int killed = 0, earlierFound = 0, newFound = 0;
    for (const int moment : moments) {
        SCOPED_TRACE(moment);
        RestoreFolder(earlier);
        Sheet().Values() = second;
        killed += RunKilledAtChange(folder, moment, [this] { RunRoad(); }).killed;
        const std::string definition = Read("Quillet/Trip/Trip.adf");
        earlierFound += definition == earlierDefinition;
        newFound += definition == newDefinition;
        ASSERT_TRUE(definition == earlierDefinition || definition == newDefinition);
        // The new build makes every file again: none is missing meanwhile.
        for (const auto& [name, bytes] : earlier) EXPECT_TRUE(fs::exists(folder / name)) << name;
        EXPECT_EQ(Read("Quillet/map_internal.adf"), routeFile);

        // The next start: the last build is reopened.
        const std::string lastBuild = settings_.ReadString(SettingId::LastBuild);
        Sheet().Values().general.description.clear();
        ASSERT_EQ(Sheet().LoadAdventure(lastBuild), AdventureOpening::Opened) << lastBuild;
        EXPECT_EQ(Sheet().Values().general.description, definition == newDefinition ? "The second build" : "");
        EXPECT_EQ(route_->Count(), 2);
    }
    // The moments reached over the whole road: before the new definition and after it.
    EXPECT_GE(killed, 20);
    EXPECT_GT(earlierFound, 0);
    EXPECT_GT(newFound, 0);
    std::printf(
        "%d changes in the folder; killed at %zu of them: %d kills, %d left the earlier definition, %d the "
        "new one\n",
        whole.changes, moments.size(), killed, earlierFound, newFound);
}

}  // namespace
}  // namespace trevalo::testing
