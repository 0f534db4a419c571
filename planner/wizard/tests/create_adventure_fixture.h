// Create adventure on a route of the test world, through the wizard sheet in its bar:
// Textorin and Icarune loaded by name, the stand-in compiler, and stand-in FS2000 and
// FS2002 installations on the temporary drive.
#pragma once

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QStatusBar>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "fsinstall/installation.h"
#include "fsinstall/sample_world.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "route_fixture.h"
#include "shell/compile_adventure.h"
#include "shell/settings.h"
#include "wizard/wizard_bar.h"

namespace trevalo::testing {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

constexpr int kBarId = 32800;
constexpr const char* kCreateSourceQuestion = "The file does not exist would you like to create it";

inline fs::path DataFile(const char* name) { return fs::path(QUILLET_DATA_DIR) / name; }

class CreateAdventureTest : public RouteWorldTest {
protected:
    void SetUp() override {
        RouteWorldTest::SetUp();
        for (const char* name : {"QuilletDefault.flt", "QuilletDefault.bmp", "QuilletDefault.brf"})
            fs::copy_file(DataFile(name), env_.driveC() / "Quillet" / name);
        env_.writeFile("drive_c/Quillet/Wav/Adv0001.wav", "RIFF");
        if (withFs2000_) Install(fsinstall::SimulatorVersion::Fs2000, "C:\\FS2000");
        Install(fsinstall::SimulatorVersion::Fs2002, "C:\\FS2002");
        settings_.WriteString(SettingId::MoveToDir, "2");
        settings_.WriteString(SettingId::Fs2k2MoveTo, "Adventures");

        frame_ = std::make_unique<QMainWindow>();
        frame_->statusBar()->showMessage(QStringLiteral("Ready"));
        bar_ = new CWizardBar(*frame_, kBarId);
        frame_->show();
        bar_->CreateSheets(*database_, *route_, [](const std::string& source) { return CompileAdventure(source); });

        // Springfield runway 28 to Otherton runway 18.
        PickAirport(spf_, "[L28]");
        PickAirport(otr_, "[R18]");
        route_->ValidateTrip();
        adf::WizardValues& values = Sheet().Values();
        values.general.title = "Trip";
        values.plane.performance = {.planeName = "C182", .vr = 60, .v1 = 55, .v2 = 65, .cruiseAltitude = 5000};
        Sheet().ShowValues();
    }
    void Install(fsinstall::SimulatorVersion version, const char* folder) const {
        fsinstall::InstallationOptions options;
        options.folder = folder;
        options.version = version;
        ASSERT_TRUE(fsinstall::WriteInstallation(options, fsinstall::SampleWorld()));
    }
    CWizardSheet& Sheet() const { return *bar_->WizardSheet(); }

    // F7: the map view writes the route file, then hands over to the sheet.
    void PressF7() {
        route_->OnCreateAdventure();
        Sheet().CreateAdventure();
    }
    // The files in a folder of drive C, names lowered.
    Names Files(const std::string& relative) const {
        Names names;
        const fs::path folder = env_.driveC() / relative;
        if (!fs::is_directory(folder)) return names;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file()) names.insert(platform::LowerCased(entry.path().filename().string()));
        return names;
    }
    std::string Read(const std::string& relative) const {
        return platform::testing::TempEnvironment::readFile(env_.driveC() / relative);
    }

    // Every file of the folders the road writes (the adventure's, the simulators'), with
    // its bytes.
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> files;
        for (const char* folder : {"Quillet/Trip", "FS2000/Adv", "FS2002/flights"}) {
            if (!fs::is_directory(env_.driveC() / folder)) continue;
            for (const auto& entry : fs::recursive_directory_iterator(env_.driveC() / folder))
                files[fs::relative(entry.path(), env_.driveC()).string()] =
                    entry.is_regular_file() ? platform::testing::TempEnvironment::readFile(entry.path()) : "(folder)";
        }
        return files;
    }

    bool withFs2000_ = true;
    platform::MessageBoxRecorder boxes_{{platform::MbResult::Yes}};
    Settings settings_;
    std::unique_ptr<QMainWindow> frame_;
    CWizardBar* bar_ = nullptr;
};

}  // namespace trevalo::testing
