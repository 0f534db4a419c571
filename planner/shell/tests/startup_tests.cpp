/*
 * Runs the whole application start-up in a temporary environment, with message boxes recorded
 * instead of shown. The tests check the settings written, the boxes raised and their order, the
 * forwarders to the map view, the command bindings and the tip of the day. Each test creates a
 * CTrevaloApp, calls InitInstance and ends with ExitInstance. Modal dialogs are closed by a hook
 * that records their titles.
 */
#include "shell/trevalo_app.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>

#include "map/nav_database.h"
#include "navdata/line_widths.h"
#include "navdata/record_lines.h"
#include "navdata_testing/scenery_lines.h"
#include "platform/message_box.h"
#include "platform/settings_store.h"
#include "qtplatform/command_table.h"
#include "qtplatform/testing/qt_test.h"
#include "quiet_startup.h"
#include "shell/main_frame.h"
#include "shell/path_cleaning.h"
#include "shell/settings.h"
#include "shell/trevalo_doc.h"
#include "shell/trevalo_view.h"
#include "testing/temp_environment.h"

namespace trevalo {
namespace {

class StartupTest : public ::testing::Test {
protected:
    StartupTest() {
        // Load-error state is cleared before and after each test so that one test's loaders do not
        // change another test's boxes.
        ResetLoadError();
        testing::QuietStartUp();
    }
    ~StartupTest() override { ResetLoadError(); }

    platform::testing::TempEnvironment env_;
    platform::MessageBoxRecorder boxes_;
    Settings settings_;
};

TEST_F(StartupTest, CleansTheBaseDirectoryAndRecordsTheVersion) {
    // The stored value has doubled separators and no final backslash; start-up must collapse the
    // separators and add one.
    settings_.WriteString(SettingId::Directory, "C:\\\\Quillet\\\\Data");
    CTrevaloApp app;
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(app.BaseDirectory(), "C:\\Quillet\\Data\\");
    // The cleaned form is stored back, not only held in memory.
    EXPECT_EQ(settings_.ReadString(SettingId::Directory), "C:\\Quillet\\Data\\");
    EXPECT_EQ(settings_.ReadString(SettingId::VersionA), "1");
    EXPECT_EQ(settings_.ReadString(SettingId::VersionB), "E");
    ASSERT_NE(app.Document(), nullptr);
    // The document's database receives the same base directory as the app.
    EXPECT_EQ(app.Document()->Database().baseDirectory(), "C:\\Quillet\\Data\\");
    app.ExitInstance(0);
}

// A base directory on a drive the suite was not given, or without a drive, is refused at
// start: the default takes its place, and nothing is made in the user's data folder or
// the working folder.
TEST_F(StartupTest, ABaseDirectoryOutsideTheSuitesDrivesIsReplacedByTheDefault) {
    // XDG_DATA_HOME and the working folder are redirected under the temporary root, so anything
    // created from a user-data or relative path would appear there; both are restored at the end.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const std::string savedXdg = xdg != nullptr ? xdg : "";
    ::setenv("XDG_DATA_HOME", (env_.root() / "data").c_str(), 1);
    const std::filesystem::path working = std::filesystem::current_path();
    std::filesystem::create_directories(env_.root() / "work");
    std::filesystem::current_path(env_.root() / "work");
    // One stored value is on a foreign drive and one is relative.
    for (const char* stored : {"Z:\\Adventures\\", "..\\..\\up\\"}) {
        settings_.WriteString(SettingId::Directory, stored);
        boxes_.clear();
        {
            // The app is destroyed at the end of this block, before the boxes and settings are
            // checked.
            CTrevaloApp app;
            ASSERT_TRUE(app.InitInstance());
            EXPECT_EQ(app.BaseDirectory(), "C:\\Quillet\\");
            app.ExitInstance(0);
        }
        const std::vector<platform::MessageBoxRequest> shown = boxes_.shown();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown[0].text,
                  *BaseDirectoryRefusal(stored) + "\n\nThe planner uses 'C:\\Quillet\\' instead and stores it.");
        EXPECT_EQ(settings_.ReadString(SettingId::Directory), "C:\\Quillet\\");
    }
    // None of the redirected places gains anything: there is no data folder, the work folder stays
    // empty, and no up folder exists where the relative path would lead.
    EXPECT_FALSE(std::filesystem::exists(env_.root() / "data"));
    EXPECT_TRUE(std::filesystem::is_empty(env_.root() / "work"));
    EXPECT_FALSE(std::filesystem::exists(env_.root() / "up"));
    std::filesystem::current_path(working);
    if (xdg != nullptr)
        ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

TEST_F(StartupTest, MissingDatabasesAreReportedThenTheMissingAirports) {
    CTrevaloApp app;
    ASSERT_TRUE(app.InitInstance());
    EXPECT_TRUE(app.MainFrame()->isVisible());
    EXPECT_TRUE(app.MainFrame()->isMaximized());
    EXPECT_EQ(app.MainFrame()->MdiArea()->subWindowList().size(), 1);

    const std::vector<platform::MessageBoxRequest> shown = boxes_.shown();
    // Three boxes appear in order: a database load error, the wizard's missing default files, and
    // then the no-airport message, since no airport file exists.
    ASSERT_EQ(shown.size(), 3u);
    // Whichever loader stored its code last is reported, with the file's own text.
    EXPECT_NE(shown[0].text.find("' Could not be located\n"), std::string::npos) << shown[0].text;
    // The wizard, made once the frame shows, misses the three default files.
    EXPECT_EQ(shown[1].text.rfind("The files 'QuilletDefault.bmp'. 'QuilletDefault.brf' and", 0), 0u) << shown[1].text;
    EXPECT_EQ(shown[2].text, kNoAirportMessage);
    for (const auto& box : shown) {
        EXPECT_EQ(box.icon, platform::MbIcon::Information);
        EXPECT_EQ(box.caption, kProgramTitle);
    }
    // ExitInstance returns the code it was given and drops the main frame.
    EXPECT_EQ(app.ExitInstance(3), 3);
    EXPECT_EQ(app.MainFrame(), nullptr);
}

TEST_F(StartupTest, ForwardersReachTheActiveMapViewAndDoNothingWithoutOne) {
    constexpr size_t kAirportWidth = navdata::kAirportLineWidth;
    const std::string line = navdata::testing::SceneryAirportLine(navdata::testing::AirportFields{});
    // With one airport in the database, InitInstance shows no no-airport box.
    env_.writeFile("drive_c/Quillet/Airport.nav", navdata::DatabaseBytes({line}, kAirportWidth));

    CTrevaloApp app;
    // The same calls run before and after InitInstance; before it there is no frame or document,
    // so each forwarder returns without effect.
    for (bool started : {false, true}) {
        SCOPED_TRACE(started ? "with the map view" : "before start-up");
        if (started) {
            ASSERT_TRUE(app.InitInstance());
        }
        app.CenterMapOn(47.5, 8.25, 1000);
        bool holdingShown = false;
        if (started) {
            // The hook is set only once the map view exists, because only then does the holding
            // dialog open.
            qtplatform::testing::WhenModalShown([&holdingShown](QWidget* modal) {
                holdingShown = true;
                qobject_cast<QDialog*>(modal)->reject();
            });
        }
        app.ShowHoldingAirports();
        EXPECT_EQ(holdingShown, started);
        app.ReloadRouteMap();
        EXPECT_EQ(app.Document() != nullptr, started);
    }

    // The document holds the planner's data; the map view shows that same data.
    const CTrevaloDoc& document = *app.Document();
    const CTrevaloView* view = app.MainFrame()->GetActiveMapView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(&view->Database(), &document.Database());
    EXPECT_EQ(&view->GetRoute(), &document.GetRoute());
    // The single airport written is record 1.
    EXPECT_EQ(document.Database().AirportLine(1), line);
    EXPECT_EQ(document.GetRoute().Count(), 0);

    // A route file written meanwhile is read into the document's route.
    env_.writeFile("drive_c/Quillet/map_internal.adf",
                   "NAVAIDINFO_300:\r\n" + line + "\r\n[BEG]90.000000\r\n[ENDSECTION]\r\n");
    app.ReloadRouteMap();
    ASSERT_EQ(document.GetRoute().Count(), 1);
    EXPECT_EQ(document.GetRoute().Points()[0].databaseNumber, 1);
    app.ExitInstance(0);
}

TEST_F(StartupTest, CommandsRunTheirDialogs) {
    // Writing this file makes the base directory exist.
    env_.writeFile("drive_c/Quillet/.keep", "");  // the base directory, for the corrections file
    CTrevaloApp app;
    ASSERT_TRUE(app.InitInstance());
    struct Case {
        int id;
        const char* caption;
    };
    // Two of the commands open the same Configuration dialog.
    const Case cases[] = {{57664, "About Trevalo"},   {175, "Debug Options"},    {32804, "Configuration"},
                          {32783, "Configuration"},   {107, "Tip of the Day"},   {160, "Edit Tip"},
                          {32825, "Correct Airport"}, {32834, "Country / State"}};
    for (const Case& c : cases) {
        QString seen;
        qtplatform::testing::WhenModalShown([&seen](QWidget* modal) {
            seen = modal->windowTitle();
            qobject_cast<QDialog*>(modal)->reject();
        });
        QAction* action = qtplatform::FindCommand(app.MainFrame(), c.id);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
        EXPECT_EQ(seen, c.caption);
    }
    app.ExitInstance(0);
}

TEST_F(StartupTest, TipOfTheDayShowsAtStartUpWhenAskedAndFromTheHelpMenu) {
    env_.writeFile("drive_c/Quillet/AdvTip.txt", "First tip\r\nSecond tip\r\n");
    // With this value stored, the tip shows during InitInstance, as the caption list checks.
    settings_.WriteInt(SettingId::TipStartUp, 0);
    std::vector<QString> captions;
    const auto closeTip = [&captions](QWidget* modal) {
        captions.push_back(modal->windowTitle());
        qobject_cast<QDialog*>(modal)->reject();
    };
    // The hook is set before the app starts, because start-up opens the tip, and it is set again
    // before the second showing.
    qtplatform::testing::WhenModalShown(closeTip);
    CTrevaloApp app;
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(captions, std::vector<QString>{"Tip of the Day"});

    QMenu* help = nullptr;
    for (QAction* menu : app.MainFrame()->menuBar()->actions())
        if (menu->text() == "&Help") help = menu->menu();
    ASSERT_NE(help, nullptr);
    // At least three entries: the tip, a separator and what follows.
    ASSERT_GE(help->actions().size(), 3);
    EXPECT_EQ(help->actions()[0]->text(), "Ti&p of the Day...");
    EXPECT_TRUE(help->actions()[1]->isSeparator());
    qtplatform::testing::WhenModalShown(closeTip);
    help->actions()[0]->trigger();
    EXPECT_EQ(captions.size(), 2u);
    app.ExitInstance(0);
    // Two showings took both tips: the next one goes round to the first.
    EXPECT_EQ(settings_.ReadInt(SettingId::TipFilePos), 23);
}

}  // namespace
}  // namespace trevalo
