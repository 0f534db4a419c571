#include "gathrelapp/loader_app.h"

#include "gathrelapp/base_directory_claim.h"
#include "gathrelapp/gathrel_sheet.h"
#include "platform/message_box.h"
#include "platform/settings_store.h"
#include "qtplatform/window_adapter.h"

namespace gathrelapp {

namespace {

const platform::Profile& Settings() {
    static const platform::Profile profile("Quillet Applications", "Quillet");
    return profile;
}

constexpr const char* kSection = "FILES";
// A builder that holds the base directory registers its window once its databases are
// loaded.
constexpr int kHolderWindowWaitMs = 10000;
constexpr int kRefusedExit = 1;

}  // namespace

std::string CLoaderApp::BaseDirectory() {
    std::string folder = Settings().GetString(kSection, "Directory", "C:\\Quillet\\");
    while (!folder.empty() && folder.back() == '\\') folder.pop_back();
    return folder + '\\';
}

int CLoaderApp::Run() {
    platform::SetProgramTitle("Gathrel");
    const std::string baseDirectory = BaseDirectory();
    const BaseDirectoryClaim claim(baseDirectory);
    if (claim.HeldElsewhere()) return BringHolderToFront(baseDirectory, kHolderWindowWaitMs) ? 0 : kRefusedExit;
    // No other builder saves here now: a record of a save is one that was cut short.
    const std::string mixed = gathrel::SettleSaveRecord(gathrel::DatabasePathsIn(baseDirectory));
    if (!mixed.empty()) platform::MessageBox(mixed, {}, platform::MbIcon::Exclamation);
    CGathrelSheet sheet(baseDirectory);
    // Reachable by the planner, whose WM_CLOSE closes it as its close box would, and by
    // a later start on the same base directory, which brings it to the front.
    qtplatform::RegisterMainWindow(&sheet, BuilderWindowClass(baseDirectory));
    sheet.exec();
    Settings().WriteString(kSection, "Airport", sheet.Paths().airport);
    Settings().WriteString(kSection, "Navaids", sheet.Paths().navaids);
    return 0;
}

}  // namespace gathrelapp
