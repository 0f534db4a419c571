// Create adventure through the wizard sheet: what it makes and installs, what stops it,
// and the definition read back.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <algorithm>

#include "adf/adventure_definition.h"
#include "adf/plane_file.h"
#include "create_adventure_fixture.h"
#include "generation/adventure_folder.h"
#include "generation/adventure_title.h"
#include "generation/generation_driver.h"
#include "generation/result_text.h"
#include "qtplatform/control_ids.h"
#include "wizard/wizard_page1.h"

namespace trevalo::testing {
namespace {

using platform::MbResult;

const Names kAdventureFiles = {"trip.adf", "trip.adv", "trip.bmp", "trip.brf",
                               "trip.flt", "trip.pln", "trip.txt", "trip.wx"};

TEST_F(CreateAdventureTest, F7MakesTheAdventureAndInstallsItForBothSimulators) {
    PressF7();
    ASSERT_FALSE(boxes_.shown().empty());
    EXPECT_EQ(boxes_.shown().front().text.rfind(kCreateSourceQuestion, 0), 0u) << boxes_.shown().front().text;
    EXPECT_EQ(boxes_.shown().back().text, kAllCreatedText);
    EXPECT_EQ(boxes_.shown().back().caption, kResultCaption);
    EXPECT_EQ(boxes_.shown().size(), 2u);

    EXPECT_EQ(Files("Quillet/Trip"), kAdventureFiles);
    EXPECT_EQ(Files("FS2000/Adv/Expert"),
              (Names{"trip.adv", "trip.bmp", "trip.brf", "trip.flt", "trip.pln", "trip.wx"}));
    EXPECT_EQ(Files("FS2000/Adv/Wav"), Names{"adv0001.wav"});
    EXPECT_EQ(Files("FS2002/flights/Adventures"), (Names{"trip.adv", "trip.brf", "trip.flt", "trip.pln", "trip.wx"}));
    EXPECT_EQ(settings_.ReadString(SettingId::LastBuild), "C:\\Quillet\\Trip\\Trip.adf");

    const std::string definition = Read("Quillet/Trip/Trip.adf");
    EXPECT_NE(definition.find("\tTITLE_000:\r\nTrip\r\n"), std::string::npos);
    EXPECT_NE(definition.find("NAVAIDINFO_300:"), std::string::npos);
    EXPECT_NE(Read("Quillet/Trip/Trip.txt").find("LOAD_SITUATION \"Trip\""), std::string::npos);
    EXPECT_NE(Read("Quillet/Trip/Trip.pln").find("title=KSPF to KOTR"), std::string::npos);
    EXPECT_NE(Read("Quillet/Trip/Trip.flt").find("[GPS_Engine]"), std::string::npos);
    // No cruise speed entered: the estimate counts the minutes on the ground alone.
    EXPECT_NE(Read("Quillet/Trip/Trip.brf").find("Approximately 40 mins"), std::string::npos)
        << Read("Quillet/Trip/Trip.brf");

    // A second build asks before the folder is used again, naming it and its source.
    boxes_.clear();
    PressF7();
    ASSERT_FALSE(boxes_.shown().empty());
    EXPECT_EQ(boxes_.shown().front().text, ReplaceFolderQuestion(AdventureFiles("C:\\Quillet\\", "Trip")));
    EXPECT_NE(boxes_.shown().front().text.find("(C:\\Quillet\\Trip\\)\nThe adventure's files are written again, "
                                               "its source Trip.txt among them"),
              std::string::npos);
    EXPECT_EQ(boxes_.shown().back().text, kAllCreatedText);
    EXPECT_EQ(Files("Quillet/Trip"), kAdventureFiles);
}

// Replace removes only what an earlier build made and this one does not make again:
// what the author put in the folder stays, whatever it is called.
TEST_F(CreateAdventureTest, ReplaceKeepsWhatTheAuthorPutInTheFolder) {
    PressF7();
    ASSERT_EQ(boxes_.shown().back().text, kAllCreatedText);
    env_.writeFile("drive_c/Quillet/Trip/mynotes.doc", "the author's notes");
    env_.writeFile("drive_c/Quillet/Trip/Trip.adf.bak", "a copy");
    env_.writeFile("drive_c/Quillet/Trip/Photos/Runway.bmp", "a photo");
    fs::permissions(env_.driveC() / "Quillet/Trip/mynotes.doc", fs::perms::owner_read);
    Sheet().FlightPlanPage().Model().Values().enabled = false;
    Sheet().Values().flightPlan.enabled = false;
    Sheet().ShowValues();
    settings_.WriteString(SettingId::AutoCreateAdv, "0");
    boxes_.clear();
    PressF7();
    EXPECT_EQ(boxes_.shown().back().text, kAllCreatedText);
    EXPECT_EQ(Files("Quillet/Trip"), (Names{"mynotes.doc", "trip.adf", "trip.adf.bak", "trip.bmp", "trip.brf",
                                            "trip.flt", "trip.txt", "trip.wx"}));
    EXPECT_EQ(Read("Quillet/Trip/mynotes.doc"), "the author's notes");
    EXPECT_EQ(Read("Quillet/Trip/Photos/Runway.bmp"), "a photo");
    // They stay the author's: the simulators get the adventure's files alone.
    EXPECT_EQ(Files("FS2002/flights/Adventures"), (Names{"trip.brf", "trip.flt", "trip.pln", "trip.wx", "trip.adv"}));
}

TEST_F(CreateAdventureTest, RefusalsStopBeforeAnyFileIsMade) {
    const struct {
        const char* name;
        std::function<void(adf::WizardValues&)> change;
        std::string message;
        int activePage;  // from 0
    } cases[] = {
        {"no title", [](adf::WizardValues& v) { v.general.title.clear(); }, kTitleMissingMessage, 0},
        {"the base directory itself", [](adf::WizardValues& v) { v.general.title = "."; }, "end with a blank or a dot",
         0},
        {"a suite folder", [](adf::WizardValues& v) { v.general.title = "Wav"; }, "folders of the suite's own files",
         0},
        {"a separator", [](adf::WizardValues& v) { v.general.title = "..\\Trip"; },
         "may not hold any of the characters", 0},
        {"no cruise altitude", [](adf::WizardValues& v) { v.plane.performance.cruiseAltitude = adf::kNotSet; },
         adf::kPlaneDetailsMissingMessage, 7},
        {"V1 unset with the call-outs", [](adf::WizardValues& v) { v.plane.performance.v1 = adf::kNotSet; },
         adf::kPlaneDetailsMissingMessage, 7},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const adf::WizardValues kept = Sheet().Values();
        test.change(Sheet().Values());
        Sheet().ShowValues();
        Sheet().SetActivePage(2);
        boxes_.clear();
        PressF7();
        ASSERT_EQ(boxes_.shown().size(), 1u);
        EXPECT_NE(boxes_.shown().front().text.find(test.message), std::string::npos) << boxes_.shown().front().text;
        EXPECT_EQ(Sheet().GetActiveIndex(), test.activePage);
        EXPECT_EQ(Files("Quillet"), (Names{"airport.nav", "ils.nav", "map_internal.adf", "navaids.nav",
                                           "quilletdefault.bmp", "quilletdefault.brf", "quilletdefault.flt"}));
        EXPECT_FALSE(fs::exists(env_.driveC() / "Quillet" / "Trip"));
        Sheet().Values() = kept;
        Sheet().ShowValues();
    }
    // Unset V-speeds are no fault while the co-pilot does not call them.
    Sheet().Values().plane.performance.v2 = adf::kNotSet;
    Sheet().Values().keys.coPilotVSpeeds = 0;
    Sheet().ShowValues();
    boxes_.clear();
    PressF7();
    EXPECT_EQ(boxes_.shown().back().text, kAllCreatedText);
}

// A file that the road would replace or delete and cannot stops it before anything is
// touched, in the adventure's folder or in the simulators': the message names the file
// and why, and every file stays as it was.
TEST_F(CreateAdventureTest, AFileThatCannotBeReplacedStopsTheRoadBeforeAnyChange) {
    PressF7();
    ASSERT_EQ(boxes_.shown().back().text, kAllCreatedText);
    const struct {
        const char* name;
        const char* file;  // below drive C
        bool folder;       // made a folder, else read-only
        const char* reason;
    } cases[] = {
        {"read-only source", "Quillet/Trip/Trip.txt", false, "it is read-only"},
        {"read-only flight file", "Quillet/Trip/Trip.flt", false, "it is read-only"},
        {"a folder for the flight plan", "Quillet/Trip/Trip.pln", true, "it is a folder, not a file"},
        {"FS2000's copy", "FS2000/Adv/Expert/Trip.bmp", false, "it is read-only"},
        {"FS2000's sound", "FS2000/Adv/Wav/Adv0001.wav", false, "it is read-only"},
        {"FS2002's copy", "FS2002/flights/Adventures/Trip.adv", false, "it is read-only"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const fs::path path = env_.driveC() / test.file;
        ASSERT_TRUE(fs::is_regular_file(path));
        const std::string kept = Read(test.file);
        if (test.folder) {
            fs::remove(path);
            fs::create_directory(path);
        } else {
            fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
        }
        const std::map<std::string, std::string> before = Snapshot();
        boxes_.clear();
        PressF7();
        std::string windowsPath = std::string("C:\\") + test.file;
        std::replace(windowsPath.begin(), windowsPath.end(), '/', '\\');
        EXPECT_EQ(boxes_.texts(),
                  (std::vector<std::string>{ReplaceFolderQuestion(AdventureFiles("C:\\Quillet\\", "Trip")),
                                            FileNotReplaceableMessage(windowsPath, test.reason)}));
        EXPECT_EQ(boxes_.shown().back().icon, platform::MbIcon::Stop);
        EXPECT_EQ(Snapshot(), before);
        if (test.folder) {
            fs::remove(path);
            env_.writeFile(fs::path("drive_c") / test.file, kept);
        } else {
            fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
        }
    }
    boxes_.clear();
    PressF7();
    EXPECT_EQ(boxes_.shown().back().text, kAllCreatedText);
}

// A title the folder cannot be named after: a letter beyond the single-byte code page is
// named as typed; a file of the title's name is said to be in the way.
TEST_F(CreateAdventureTest, ATitleThatCannotNameTheFolderSaysWhy) {
    auto* title = qtplatform::FindControl<QLineEdit>(Sheet().GetPage(0), CWizardPage1::kTitle);
    ASSERT_NE(title, nullptr);
    const QString typed = QString::fromUtf8("\u0141\u00f3d\u017a");
    title->setText(typed);
    PressF7();
    ASSERT_EQ(boxes_.shown().size(), 1u);
    EXPECT_EQ(boxes_.shown()[0].text,
              "The character \"\u0141\" cannot be used here.\nThe suite's files hold only the characters of the "
              "Western European (Latin-1) code page.");
    EXPECT_EQ(boxes_.shown()[0].encoding, platform::MbTextEncoding::Utf8);
    EXPECT_EQ(Sheet().GetActiveIndex(), 0);
    // What was typed stays to be mended; the title taken is the one before.
    EXPECT_EQ(title->text(), typed);
    EXPECT_EQ(Sheet().Values().general.title, "Trip");
    EXPECT_FALSE(fs::exists(env_.driveC() / "Quillet/Trip"));

    title->setText(QStringLiteral("Trip"));
    env_.writeFile("drive_c/Quillet/Trip", "a file, not a folder");
    boxes_.clear();
    PressF7();
    EXPECT_EQ(boxes_.texts(), (std::vector<std::string>{FileInTheWayMessage("C:\\Quillet\\Trip")}));
    EXPECT_EQ(Read("Quillet/Trip"), "a file, not a folder");
}

// The definition built is read back into the values and the route; File > New sets the
// values back to their defaults, the flight plan's with them.
TEST_F(CreateAdventureTest, OpeningTheDefinitionBringsItBackAndNewForgetsIt) {
    adf::WizardValues& values = Sheet().Values();
    values.general.description = "Over the hills";
    values.keys.quit = 0;
    values.emergency.engine1 = 1;
    Sheet().ShowValues();
    PressF7();
    const adf::WizardValues built = values;

    values = adf::WizardValues();
    route_->RemoveAllRoutePoints();
    ASSERT_EQ(Sheet().LoadAdventure("C:\\Quillet\\Trip\\Trip.adf"), AdventureOpening::Opened);
    EXPECT_EQ(values.general.title, "Trip");
    EXPECT_EQ(values.general.description, built.general.description);
    EXPECT_EQ(values.general.plane, "Cessna Skyhawk 172SP");  // the installation's first
    EXPECT_EQ(values.keys.quit, 0);
    // Only the keys of options that are on are kept.
    std::vector<std::string> keys = built.keys.keyList;
    keys.pop_back();
    EXPECT_EQ(values.keys.keyList, keys);
    EXPECT_EQ(values.emergency, built.emergency);
    EXPECT_EQ(values.plane.performance.cruiseAltitude, 5000);
    ASSERT_EQ(route_->Count(), 2);
    EXPECT_EQ(route_->Points()[1].ident, "KOTR");
    EXPECT_EQ(Sheet().LoadAdventure("C:\\Quillet\\Gone\\Gone.adf"), AdventureOpening::NotRead);
    EXPECT_EQ(values.general.title, "Trip");

    Sheet().FlightPlanPage().Model().Values().altitude = "3500";
    Sheet().ResetPages();
    EXPECT_EQ(values.general.title, "");
    EXPECT_EQ(values.keys.keyList, adf::KeyCommandValues::DefaultKeyList());
    EXPECT_EQ(values.general.performanceNumber, "5");
    EXPECT_EQ(Sheet().FlightPlanPage().Model().Values().altitude, "10000");
}

// With FS2002 alone (the demo's installation) the adventure is not moved: its category
// and sound folders are made beside it, and FS2002's flights folder gets the copies.
// A library missing stops the road at its step with its one message: no result, no last
// build; what was made before stays. Icarune tells where the install step copies to, so
// without it nothing is made.
TEST_F(CreateAdventureTest, AMissingLibraryStopsTheRoadWithItsMessage) {
    const struct {
        const char* textorin;
        const char* icarune;
        const char* missing;
        bool definitionMade;
    } cases[] = {
        {"Textorin2.dll", "Icarune.dll", "A Dll, 'Textorin2.dll', is missing", true},
        {"Textorin.dll", "Icarune2.dll", "A Dll, 'Icarune2.dll', is missing", false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.missing);
        fs::remove_all(env_.driveC() / "Quillet" / "Trip");
        route_->OnCreateAdventure();
        AdventureGenerator generator(test.textorin, test.icarune);
        platform::MessageBoxRecorder boxes({MbResult::Yes});
        const GenerationRequest request{Sheet().Values(),
                                        Sheet().FlightPlanPage().Model(),
                                        "C:\\Quillet\\",
                                        route_->RouteFilePath(),
                                        [](const std::string& source) { return CompileAdventure(source); },
                                        nullptr,
                                        nullptr};
        EXPECT_FALSE(generator.CreateAdventure(request));
        ASSERT_FALSE(boxes.shown().empty());
        EXPECT_EQ(boxes.shown().back().text.rfind(test.missing, 0), 0u) << boxes.shown().back().text;
        EXPECT_EQ(boxes.shown().back().caption, kMissingDllCaption);
        EXPECT_EQ(fs::exists(env_.driveC() / "Quillet/Trip/Trip.adf"), test.definitionMade);
        EXPECT_FALSE(fs::exists(env_.driveC() / "Quillet/Trip/Trip.txt"));
        EXPECT_EQ(settings_.ReadString(SettingId::LastBuild), "");
    }
}

// A weather made in the weather editor outlives a restart: the next F7 writes it again,
// byte for byte, where the scratch file of the first run is gone.
TEST_F(CreateAdventureTest, AnAdvancedWeatherIsBuiltAgainAfterARestart) {
    adf::PlanePerformance plane = Sheet().Values().plane.performance;
    plane.planeName = Sheet().Values().general.plane;
    ASSERT_TRUE(adf::SavePlane(adf::PlaneFilePath("C:\\Quillet\\"), plane));  // as Update stores it
    Sheet().Values().weather.mode = adf::kAdvancedWeatherMode;
    Sheet().ShowValues();
    env_.writeFile("drive_c/Quillet/AdvWx.wx", "the weather saved in the editor");
    PressF7();
    ASSERT_EQ(boxes_.shown().back().text, kAllCreatedText);
    const std::string built = Read("Quillet/Trip/trip.wx");
    EXPECT_EQ(built, "the weather saved in the editor");

    // File > Exit and a new start, which reopens the last build.
    delete bar_;
    EXPECT_FALSE(fs::exists(env_.driveC() / "Quillet/AdvWx.wx"));
    bar_ = new CWizardBar(*frame_, kBarId);
    bar_->CreateSheets(*database_, *route_, [](const std::string& source) { return CompileAdventure(source); });
    ASSERT_EQ(Sheet().LoadAdventure(settings_.ReadString(SettingId::LastBuild)), AdventureOpening::Opened);
    ASSERT_EQ(Sheet().Values().weather.mode, adf::kAdvancedWeatherMode);
    route_->ValidateTrip();  // the map's drawing hands the route to the new flight plan
    boxes_.clear();
    PressF7();
    EXPECT_EQ(boxes_.shown().back().text, kAllCreatedText);
    EXPECT_EQ(Read("Quillet/Trip/trip.wx"), built);
    EXPECT_EQ(Read("FS2002/flights/Adventures/trip.wx"), built);
}

class Fs2002AloneTest : public CreateAdventureTest {
protected:
    Fs2002AloneTest() { withFs2000_ = false; }
};

TEST_F(Fs2002AloneTest, TheAdventureStaysBesideItsSourceAndItsFlightsAreCopied) {
    PressF7();
    EXPECT_EQ(boxes_.shown().back().text, kAllCreatedText);
    EXPECT_EQ(Files("Quillet/Trip/Wav"), Names{"adv0001.wav"});
    EXPECT_TRUE(fs::is_directory(env_.driveC() / "Quillet/Trip/Expert"));
    EXPECT_EQ(Files("FS2002/flights/Adventures"), (Names{"trip.adv", "trip.brf", "trip.flt", "trip.pln", "trip.wx"}));
    EXPECT_FALSE(fs::exists(env_.driveC() / "FS2000"));
}

}  // namespace
}  // namespace trevalo::testing
