// The planner's start-up on the demo world (a generated one without it) until its first
// frame is drawn, reopening a last build whose description is one line of 2 MB (of
// sentences, and of one word), beside the same start with the description empty. Runs on
// the offscreen platform in a private drive C that holds a copy of the world, and a
// private settings store.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <filesystem>
#include <string>

#include "adf/adventure_definition.h"
#include "planner_world.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "qtplatform/application.h"
#include "shell/main_frame.h"
#include "shell/settings.h"
#include "shell/trevalo_app.h"

namespace {

constexpr std::size_t kLongDescription = 2 * 1024 * 1024;
constexpr const char* kLastBuild = "C:\\Quillet\\Long\\Long.adf";

std::string OneLongLine(std::size_t bytes, bool words) {
    const std::string sentence =
        words ? "Fly low over the bay, call the tower at the bridge and hold at the lake. " : "x";
    std::string line;
    while (line.size() < bytes) line += sentence;
    line.resize(bytes);
    return line;
}

// The last build: the wizard's defaults with a title and this description.
void WriteLastBuild(std::size_t descriptionBytes, bool words) {
    adf::WizardValues values;
    values.general.title = "Long";
    values.general.description = OneLongLine(descriptionBytes, words);
    if (!adf::WriteDefinitionFile(kLastBuild, adf::ComposeDefinition(values, {}, "C:\\Quillet\\"))) std::abort();
    trevalo::Settings().WriteString(trevalo::SettingId::LastBuild, kLastBuild);
}

void BM_StartPlanner(benchmark::State& state) {
    const auto description = static_cast<std::size_t>(state.range(0));
    const bool words = state.range(1) != 0;
    WriteLastBuild(description, words);
    for (auto _ : state) {
        trevalo::CTrevaloApp app;
        app.SkipStartupDialogs();
        if (!app.InitInstance()) std::abort();
        // Until the first frame is drawn: the offscreen platform draws only on demand.
        QApplication::processEvents();
        benchmark::DoNotOptimize(app.MainFrame()->grab());
        app.ExitInstance(0);
    }
    state.SetLabel(bench::ThePlannerWorld().source + (description == 0 ? ", no description"
                                                      : words          ? ", 2 MB description of sentences"
                                                                       : ", 2 MB description of one word"));
}
BENCHMARK(BM_StartPlanner)
    ->Args({0, 1})
    ->Args({kLongDescription, 1})
    ->Args({kLongDescription, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// A private drive C with a copy of the world's base directory, and private settings.
std::filesystem::path MakePrivateDrive() {
    const std::filesystem::path world = platform::DriveRoot('C') / "Quillet";
    std::string folder = (std::filesystem::temp_directory_path() / "quillet-start-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) std::abort();
    const std::filesystem::path root = folder;
    std::filesystem::create_directories(root / "drive_c" / "Quillet");
    std::filesystem::copy(world, root / "drive_c" / "Quillet", std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(root / "drive_c" / "Quillet" / "Long");
    ::setenv("QUILLET_DRIVE_C", (root / "drive_c").c_str(), 1);
    ::setenv("QUILLET_SETTINGS_DIR", (root / "settings").c_str(), 1);
    ::setenv("QUILLET_TEMP", (root / "temp").c_str(), 1);
    return root;
}

}  // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qtplatform::PrepareApplicationStart();
    QApplication application(argc, argv);
    bench::ThePlannerWorld();
    const std::filesystem::path root = MakePrivateDrive();
    platform::SetMessageBoxHandler([](const platform::MessageBoxRequest&) { return platform::MbResult::Ok; });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(root);
    return 0;
}
