// The builder's sheet driven through its real widgets, offscreen: the scan and the merge
// on the worker, OK and Cancel while it works, the close box, and what is left on disk.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <thread>

#include "fsinstall/installation.h"
#include "fsinstall/sample_world.h"
#include "gathrel/line_sort.h"
#include "gathrelapp/gathrel_sheet.h"
#include "gathrelapp/loader_app.h"
#include "map/nav_database.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "qtplatform/control_ids.h"
#include "testing/temp_environment.h"

namespace gathrelapp {
namespace {

using Files = CGathrelFiles;

// Each test gets its own temporary environment, reached through driveC(), and a recorder that
// collects every message box shown while the fixture lives.
class GathrelSheetTest : public ::testing::Test {
protected:
    // Writes a sample installation under C: so the sheet finds a simulator; without this the sheet
    // reports it cannot locate one.
    void Install() {
        fsinstall::InstallationOptions options;
        options.folder = "C:\\FS2000";
        options.airportsPerFile = 1;
        // Small per-file limits spread the sample world over several scenery files, which the
        // truncation test needs in order to cut one of them.
        options.navaidsPerFile = 2;
        ASSERT_TRUE(fsinstall::WriteInstallation(options, fsinstall::SampleWorld()));
    }

    template <class T = QWidget>
    T* Control(QWidget& parent, int id) {
        // A missing control is reported with its id, and the null result is still returned.
        T* control = qtplatform::FindControl<T>(&parent, id);
        EXPECT_NE(control, nullptr) << id;
        return control;
    }

    // Lets the page's timer take the worker's result.
    static bool WaitWhileBusy(CGathrelSheet& sheet) {
        // Gives up after a minute so that a stuck worker fails the caller's ASSERT_TRUE instead of
        // hanging the test.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (sheet.Job().Busy()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // Runs pending events for up to 10 ms each pass, so the page's timer can fire on this
            // thread and clear the busy state, then sleeps briefly to avoid spinning.
            QApplication::processEvents(QEventLoop::AllEvents, 10);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    // Create Db without Load BGL over a navaid listing of two VORs of these countries, in
    // this order, and an empty airport listing.
    bool MergeVors(CGathrelSheet& sheet, const std::string& firstCountry, const std::string& secondCountry) {
        // Both VORs share frequency and position and differ only in their country prefix and
        // ident, so the merge must order them by country.
        env_.writeFile("drive_c/Quillet/Navaids.txt",
                       firstCountry + " - Other VOR\nVOR\tOTH\t113.40\tN1*0.0'\tE1*0.0'\t0\n" + secondCountry +
                           " - Merged VOR\nVOR\tMRG\t113.40\tN1*0.0'\tE1*0.0'\t0\n");
        env_.writeFile("drive_c/Quillet/Airports.txt", "");
        sheet.show();
        // Load BGL starts checked, so this click clears it and Create Db merges the listings
        // instead of scanning.
        Control<QCheckBox>(sheet, Files::kLoadBgl)->click();
        Control<QPushButton>(sheet, Files::kCreateDb)->click();
        return WaitWhileBusy(sheet);
    }

    std::string DriveFile(const char* relative) const {
        // The relative path is resolved under the temporary C: folder.
        return platform::testing::TempEnvironment::readFile(env_.driveC() / relative);
    }

    platform::testing::TempEnvironment env_;
    platform::MessageBoxRecorder boxes_;
};

TEST_F(GathrelSheetTest, OpensOnTheFilesPageWithTheSimulatorFound) {
    Install();
    // BaseDirectory resolves to the same output folder the other tests pass to the sheet by name.
    CGathrelSheet sheet(CLoaderApp::BaseDirectory());
    sheet.show();
    EXPECT_EQ(sheet.windowTitle(), "Airport/Navaid Loader");
    // Only the first two of the three pages are checked by caption; the files page must be the
    // active one.
    ASSERT_EQ(sheet.GetPageCount(), 3);
    EXPECT_EQ(sheet.GetPage(0)->Caption(), "Airport");
    EXPECT_EQ(sheet.GetPage(1)->Caption(), "Navaids");
    EXPECT_EQ(sheet.GetActivePage(), &sheet.FilesPage());
    EXPECT_TRUE(Control<QRadioButton>(sheet, Files::kFs2000)->isChecked());
    // Only the kFs2000 installation exists, so it is chosen and the kFs2002 button is disabled.
    EXPECT_FALSE(Control<QRadioButton>(sheet, Files::kFs2002)->isEnabled());
    EXPECT_EQ(sheet.FilesPage().SceneryFolder(), "C:\\FS2000\\");
    EXPECT_EQ(Control<QLineEdit>(sheet, Files::kCreateFilesIn)->text(), "C:\\Quillet\\");
    // The progress bar stays hidden while no job runs.
    EXPECT_FALSE(Control<QProgressBar>(sheet, Files::kProgress)->isVisible());
    // A found installation brings up no message box, unlike the sheet opened with nothing
    // installed.
    EXPECT_TRUE(boxes_.texts().empty());
}

TEST_F(GathrelSheetTest, AnFs2002AloneIsChosenAndTheButtonsShowTheirHelp) {
    fsinstall::InstallationOptions options;
    options.folder = "D:\\FS2002";
    options.version = fsinstall::SimulatorVersion::Fs2002;
    // Only a kFs2002 installation exists, on D:, so it is the one chosen and the kFs2000 button is
    // disabled.
    ASSERT_TRUE(fsinstall::WriteInstallation(options, fsinstall::SampleWorld()));
    CGathrelSheet sheet("C:\\Quillet\\");
    sheet.show();
    EXPECT_FALSE(Control<QRadioButton>(sheet, Files::kFs2000)->isEnabled());
    EXPECT_TRUE(Control<QRadioButton>(sheet, Files::kFs2002)->isChecked());
    EXPECT_EQ(sheet.FilesPage().SceneryFolder(), "D:\\FS2002\\");
    // An enter event sent directly stands for the mouse moving over a control, which puts that
    // control's help in the label.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(Control<QPushButton>(sheet, Files::kCreateDb), &enter);
    EXPECT_TRUE(
        Control<QLabel>(sheet, Files::kHelp)->text().startsWith("Select to load data from all the '*.bgl' files"));
    QApplication::sendEvent(Control<QRadioButton>(sheet, Files::kFs2002), &enter);
    // The radio button's help ends with the folder of the installation it stands for.
    EXPECT_TRUE(Control<QLabel>(sheet, Files::kHelp)->text().endsWith("FS2002 directory:\nD:\\FS2002\\"));
}

TEST_F(GathrelSheetTest, CreateDbScansAndThePlannerLoadsTheResult) {
    Install();
    CGathrelSheet sheet(CLoaderApp::BaseDirectory());
    sheet.show();
    // The click starts the worker at once, so the job is busy before any events are processed.
    Control<QPushButton>(sheet, Files::kCreateDb)->click();
    EXPECT_TRUE(sheet.Job().Busy());
    ASSERT_TRUE(WaitWhileBusy(sheet));
    EXPECT_EQ(Control<QLabel>(sheet, Files::kAirportCount)->text().toStdString(),
              platform::Format("Airp:%06zu", sheet.Database().airportLines.size()));
    EXPECT_TRUE(boxes_.texts().empty()) << boxes_.texts().front();
    trevalo::ResetLoadError();
    // A separate loader reads the folder before OK is pressed, so the scan has already written
    // Airport.nav, and its count matches the sheet's lines.
    trevalo::NavDatabase database("C:\\Quillet\\");
    EXPECT_EQ(database.LoadAirportFile(), 0);
    EXPECT_EQ(database.airportCount, static_cast<int>(sheet.Database().airportLines.size()));
    EXPECT_GT(database.airportCount, 0);
}

TEST_F(GathrelSheetTest, OkAndCancelAreRefusedWhileTheWorkerRuns) {
    CGathrelSheet sheet("C:\\Quillet\\");
    sheet.show();
    boxes_.clear();
    std::atomic<bool> release{false};
    sheet.Job().Start([&](gathrel::ScanProgress&) {
        while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    // Neither OK nor Cancel closes the sheet while the job runs.
    for (int id : {qtplatform::kIdOk, qtplatform::kIdCancel}) {
        Control<QPushButton>(sheet, id)->click();
        EXPECT_TRUE(sheet.isVisible());
    }
    Control<QPushButton>(sheet, Files::kCreateDb)->click();
    const auto shown = boxes_.shown();
    // The three refused clicks, OK, Cancel and Create Db, leave three boxes, the first being the
    // busy notice.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, "The System is Sorting the Counties,\nPlease Wait");
    EXPECT_EQ(shown[0].caption, "Sorting data");
    release = true;
    // The worker is released and finished before OK, which then closes the sheet.
    sheet.Job().Finish();
    Control<QPushButton>(sheet, qtplatform::kIdOk)->click();
    EXPECT_FALSE(sheet.isVisible());
}

TEST_F(GathrelSheetTest, TheCloseBoxStopsTheWorkerAndWaitsForIt) {
    CGathrelSheet sheet("C:\\Quillet\\");
    sheet.show();
    std::atomic<bool> stopped{false};
    // This job runs until the sheet asks it to stop, so it ends only through close().
    sheet.Job().Start([&](gathrel::ScanProgress& progress) {
        while (!progress.StopRequested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        stopped = true;
    });
    boxes_.clear();
    sheet.close();
    // stopped is already true when close() returns, so closing waited for the worker to end.
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(sheet.Job().Busy());
    EXPECT_FALSE(sheet.isVisible());
    const auto shown = boxes_.shown();
    ASSERT_EQ(shown.size(), 1u);
    // The single box is the same busy notice, shown with the exclamation icon.
    EXPECT_EQ(shown[0].text, "The System is Sorting the Counties,\nPlease Wait");
    EXPECT_EQ(shown[0].caption, "Sorting data");
    EXPECT_EQ(shown[0].icon, platform::MbIcon::Exclamation);
}

TEST_F(GathrelSheetTest, AScanThatFindsNothingKeepsTheDatabasesAndSaysSo) {
    // An existing Airport.nav with content lets the test see that a fruitless scan leaves it
    // alone.
    env_.writeFile("drive_c/Quillet/Airport.nav", "old airports");
    CGathrelSheet sheet("C:\\Quillet\\");
    sheet.show();
    ASSERT_FALSE(boxes_.texts().empty());
    // With nothing installed, showing the sheet already reports that no simulator was found.
    EXPECT_EQ(boxes_.shown().back().caption, "Cannot locate FS");
    boxes_.clear();
    Control<QPushButton>(sheet, Files::kCreateDb)->click();
    ASSERT_TRUE(WaitWhileBusy(sheet));
    ASSERT_EQ(boxes_.texts().size(), 1u);
    // The one box after the scan says the databases were left as they were.
    EXPECT_NE(boxes_.texts()[0].find("left as they were"), std::string::npos);
    Control<QPushButton>(sheet, qtplatform::kIdOk)->click();
    EXPECT_EQ(DriveFile("Quillet/Airport.nav"), "old airports");
    // The old airport file survives OK, and no Country.nav is created.
    EXPECT_FALSE(std::filesystem::exists(env_.driveC() / "Quillet" / "Country.nav"));
}

TEST_F(GathrelSheetTest, AScanAfterAMergeReplacesItsLinesAndClosingKeepsTheScan) {
    Install();
    // The listing holds one merged VOR whose ident and country must not survive the later scan.
    env_.writeFile("drive_c/Quillet/Navaids.txt", "Atlantis - Merged VOR\nVOR\tMRG\t113.40\tN1*0.0'\tE1*0.0'\t0\n");
    env_.writeFile("drive_c/Quillet/Airports.txt", "");
    CGathrelSheet sheet("C:\\Quillet\\");
    sheet.show();
    Control<QCheckBox>(sheet, Files::kLoadBgl)->click();
    // kAddToCurrent is disabled while Load BGL is unchecked.
    EXPECT_FALSE(Control<QCheckBox>(sheet, Files::kAddToCurrent)->isEnabled());
    Control<QPushButton>(sheet, Files::kCreateDb)->click();
    ASSERT_TRUE(WaitWhileBusy(sheet));
    // The merge yields exactly the one listed navaid.
    ASSERT_EQ(sheet.Database().navaidLines.size(), 1u);
    // This click checks Load BGL again, so the next Create Db scans the scenery.
    Control<QCheckBox>(sheet, Files::kLoadBgl)->click();
    Control<QPushButton>(sheet, Files::kCreateDb)->click();
    ASSERT_TRUE(WaitWhileBusy(sheet));
    const std::string scanned = DriveFile("Quillet/Navaids.nav");
    const std::string countries = DriveFile("Quillet/Country.nav");
    Control<QPushButton>(sheet, qtplatform::kIdOk)->click();
    // The scan's records again, below a bare count line.
    const std::string saved = DriveFile("Quillet/Navaids.nav");
    // After OK, the first line of Navaids.nav holds only the record count.
    EXPECT_EQ(saved.substr(0, saved.find('\r')), std::to_string(sheet.Database().navaidLines.size()));
    // Everything from the first CR on equals the file the scan wrote, so OK rewrote only the count
    // line.
    EXPECT_EQ(saved.substr(saved.find('\r')), scanned.substr(scanned.find('\r')));
    EXPECT_EQ(DriveFile("Quillet/Country.nav"), countries);
    EXPECT_EQ(scanned.find("MRG"), std::string::npos);
    // Neither the merged ident nor its country appears in the scan's files.
    EXPECT_EQ(countries.find("Atlantis"), std::string::npos);
}

// The sorts show their last swap on the status line.
TEST_F(GathrelSheetTest, AMergeIsSortedAndSavedWhenTheSheetCloses) {
    CGathrelSheet sheet("C:\\Quillet\\");
    // The listing gives Sylvania before Atlantis, so sorting by country must swap them.
    ASSERT_TRUE(MergeVors(sheet, "Sylvania", "Atlantis"));
    EXPECT_EQ(Control<QLabel>(sheet, Files::kStatus)->text(), "Swap Atlantis - Sylvania");
    // A merge writes nothing until the sheet closes.
    EXPECT_FALSE(std::filesystem::exists(env_.driveC() / "Quillet" / "Navaids.nav"));
    // Cancel also saves the merged records; the loader then reads both navaids.
    Control<QPushButton>(sheet, qtplatform::kIdCancel)->click();
    trevalo::ResetLoadError();
    trevalo::NavDatabase database("C:\\Quillet\\");
    EXPECT_EQ(database.LoadNavaidFile(), 0);
    ASSERT_EQ(database.navaidCount, 2);
    // Country.nav holds a count line, then each country with a tab and its navaid count, sorted by
    // name, with CRLF line ends.
    EXPECT_EQ(DriveFile("Quillet/Country.nav"), "2\r\nAtlantis\t1\r\nSylvania\t1\r\n");
}

// The status line shows the swapped keys' single-byte text as it stands.
TEST_F(GathrelSheetTest, TheSwapStatusShowsAccentedCountries) {
    CGathrelSheet sheet("C:\\Quillet\\");
    ASSERT_TRUE(MergeVors(sheet, "\xD8rsta", "\xC9vora"));
    // The expected text is built with QString::fromLatin1, so each byte of the names becomes one
    // character in the label.
    EXPECT_EQ(Control<QLabel>(sheet, Files::kStatus)->text(), QString::fromLatin1("Swap \xC9vora - \xD8rsta"));
}

// Old databases that hold records: two airports (the first with two runways), two
// navaids, two countries, no ILS.
void WriteOldDatabases(platform::testing::TempEnvironment& env) {
    std::string airports = "3\r\n";
    for (const char* ident : {"AAAA", "AAAA", "BBBB"}) {
        // The country starts at column 40 and the ident at column 120 (40 + 8 + 72), and the line
        // so far is 124 characters.
        const std::string line = std::string(40, ' ') + "Atlantis" + std::string(72, ' ') + ident;
        // Pads each line to 335 characters, here with 211 spaces, followed by CRLF.
        airports += line + std::string(335 - line.size(), ' ') + "\r\n";
    }
    env.writeFile("drive_c/Quillet/Airport.nav", airports);
    env.writeFile("drive_c/Quillet/Navaids.nav",
                  "2\r\n" + std::string(170, 'n') + "\r\n" + std::string(170, 'v') + "\r\n");
    // The second country's count is 0.
    env.writeFile("drive_c/Quillet/Country.nav", "2\r\nAtlantis\t1\r\nSylvania\t0\r\n");
}

// Before a scan replaces databases that hold records the user is asked, with both counts
// of each: No keeps every file as it was, also when the sheet closes; Yes replaces them.
TEST_F(GathrelSheetTest, CreateDbAsksBeforeReplacingDatabasesThatHoldRecords) {
    Install();
    const fsinstall::SceneryContent world = fsinstall::SampleWorld();
    std::set<std::string> countries;
    for (const auto& airport : world.airports) countries.insert(airport.country);
    const std::string question = platform::Format(
        "Airport.nav holds 2 airports; the scan found %zu.\nNavaids.nav holds 2 navaids; the scan found %zu.\n"
        "Country.nav holds 2 countries; the scan found %zu.\nReplace them?",
        world.airports.size(), world.ndbs.size() + world.vors.size(), countries.size());
    // Ils.nav is compared as well, though the old databases do not write it.
    const char* const files[] = {"Quillet/Airport.nav", "Quillet/Navaids.nav", "Quillet/Ils.nav",
                                 "Quillet/Country.nav"};
    // The same steps run once with No and once with Yes given as the answer to the question.
    for (const platform::MbResult answer : {platform::MbResult::No, platform::MbResult::Yes}) {
        SCOPED_TRACE(answer == platform::MbResult::Yes ? "Yes" : "No");
        // Each round starts from a freshly written set of old databases.
        std::filesystem::remove_all(env_.driveC() / "Quillet");
        WriteOldDatabases(env_);
        std::map<std::string, std::string> before;
        for (const char* file : files) before[file] = DriveFile(file);
        // This recorder answers the first box with the given button.
        platform::MessageBoxRecorder boxes({answer});
        CGathrelSheet sheet("C:\\Quillet\\");
        sheet.show();
        Control<QPushButton>(sheet, Files::kCreateDb)->click();
        ASSERT_TRUE(WaitWhileBusy(sheet));
        const auto shown = boxes.shown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, question);
        EXPECT_EQ(shown[0].icon, platform::MbIcon::Question);
        EXPECT_EQ(shown[0].buttons, platform::MbButtons::YesNo);
        EXPECT_EQ(shown[0].defaultButton, 1);  // No
        Control<QPushButton>(sheet, qtplatform::kIdOk)->click();
        ASSERT_FALSE(sheet.isVisible());
        if (answer == platform::MbResult::No) {
            for (const char* file : files) EXPECT_EQ(DriveFile(file), before[file]) << file;
            // After No, the sheet keeps the three old airport lines, so the two runways of one
            // airport remain separate lines.
            EXPECT_EQ(sheet.Database().airportLines.size(), 3u);
        } else {
            // After Yes, the files hold the scan's counts: the sample airports, its NDBs and VORs
            // together, and its distinct airport countries.
            EXPECT_EQ(gathrel::CountDatabaseRecords(sheet.Paths()),
                      (gathrel::DatabaseCounts{world.airports.size(), world.ndbs.size() + world.vors.size(), 1,
                                               countries.size()}));
        }
    }
}

// Scenery files cut short or empty are named in the question before anything is written.
TEST_F(GathrelSheetTest, CreateDbNamesTheSceneryFilesItCouldNotReadWhole) {
    Install();
    const auto scenery = env_.driveC() / "FS2000" / "Scenery" / "World" / "scenery";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(scenery)) files.push_back(entry.path());
    // Sorting makes the choice of the file to cut stable; EMPTY.bgl is added after this listing,
    // so it is never the one cut.
    std::sort(files.begin(), files.end());
    const std::filesystem::path cut = files.front();
    // Halving the first scenery file makes the scan reach its end early.
    std::filesystem::resize_file(cut, std::filesystem::file_size(cut) / 2);
    env_.writeFile("drive_c/FS2000/Scenery/World/scenery/EMPTY.bgl", "");
    platform::MessageBoxRecorder boxes({platform::MbResult::No});
    CGathrelSheet sheet("C:\\Quillet\\");
    sheet.show();
    Control<QPushButton>(sheet, Files::kCreateDb)->click();
    ASSERT_TRUE(WaitWhileBusy(sheet));
    ASSERT_EQ(boxes.texts().size(), 1u);
    EXPECT_EQ(boxes.texts()[0],
              "1 scenery file ended early; what stood before its end was read:\n"
              "C:\\FS2000\\Scenery\\World\\scenery\\" +
                  cut.filename().string() +
                  "\n1 scenery file held nothing:\nC:\\FS2000\\Scenery\\World\\scenery\\EMPTY.bgl\n\n"
                  "Write the databases?");
    // Answering No writes nothing, so Airport.nav never appears.
    EXPECT_FALSE(std::filesystem::exists(env_.driveC() / "Quillet" / "Airport.nav"));
}

// The close box during a scan says the builder is busy and leaves the databases as
// they were.
TEST_F(GathrelSheetTest, TheCloseBoxDuringAScanKeepsTheDatabases) {
    Install();
    WriteOldDatabases(env_);
    const char* const files[] = {"Quillet/Airport.nav", "Quillet/Navaids.nav", "Quillet/Country.nav"};
    std::map<std::string, std::string> before;
    for (const char* file : files) before[file] = DriveFile(file);
    CGathrelSheet sheet("C:\\Quillet\\");
    sheet.show();
    boxes_.clear();
    Control<QPushButton>(sheet, Files::kCreateDb)->click();
    // The sheet is closed right after the scan starts, while the worker is still running.
    sheet.close();
    EXPECT_FALSE(sheet.isVisible());
    // The only box is the busy notice.
    EXPECT_EQ(boxes_.texts(), std::vector<std::string>{"The System is Sorting the Counties,\nPlease Wait"});
    for (const char* file : files) EXPECT_EQ(DriveFile(file), before[file]) << file;
    // Ils.nav, absent before, is still not created.
    EXPECT_FALSE(std::filesystem::exists(env_.driveC() / "Quillet" / "Ils.nav"));
}

// OK after a scan writes its lines with bare count lines and makes the two listings, so a
// later session's Create Db without Load BGL merges them (empty) and sorts the records.
TEST_F(GathrelSheetTest, AfterAScanAndOkANewSessionMergesTheEmptyListings) {
    Install();
    std::vector<std::string> airports, navaids;
    std::string ils, countries;
    {
        // Each session lives in its own block, so its sheet is destroyed before the files are
        // checked.
        CGathrelSheet sheet("C:\\Quillet\\");
        sheet.show();
        Control<QPushButton>(sheet, Files::kCreateDb)->click();
        ASSERT_TRUE(WaitWhileBusy(sheet));
        airports = sheet.Database().airportLines;
        navaids = sheet.Database().navaidLines;
        ils = DriveFile("Quillet/Ils.nav");
        countries = DriveFile("Quillet/Country.nav");
        Control<QPushButton>(sheet, qtplatform::kIdOk)->click();
    }
    EXPECT_EQ(DriveFile("Quillet/Airport.nav"), gathrel::DatabaseFileBytes(airports, 0));
    for (const char* listing : {"Navaids.txt", "Airports.txt"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(env_.driveC() / "Quillet" / listing)) << listing;
        // OK after the scan leaves both listings as empty files.
        EXPECT_EQ(DriveFile((std::string("Quillet/") + listing).c_str()), "");
    }
    boxes_.clear();
    {
        CGathrelSheet sheet("C:\\Quillet\\");
        sheet.show();
        // The second session clears Load BGL and merges the empty listings over the saved
        // databases.
        Control<QCheckBox>(sheet, Files::kLoadBgl)->click();
        Control<QPushButton>(sheet, Files::kCreateDb)->click();
        ASSERT_TRUE(WaitWhileBusy(sheet));
        // The merge of empty listings shows no box.
        EXPECT_TRUE(boxes_.texts().empty()) << boxes_.texts().front();
        Control<QPushButton>(sheet, qtplatform::kIdOk)->click();
    }
    // The expected files are the first session's lines sorted by key, the order the merge saves
    // them in.
    gathrel::SortLinesByKey(airports);
    gathrel::SortLinesByKey(navaids);
    EXPECT_EQ(DriveFile("Quillet/Airport.nav"), gathrel::DatabaseFileBytes(airports, 0));
    EXPECT_EQ(DriveFile("Quillet/Navaids.nav"), gathrel::DatabaseFileBytes(navaids, 0));
    // Ils.nav and Country.nav come through the merge unchanged.
    EXPECT_EQ(DriveFile("Quillet/Ils.nav"), ils);
    EXPECT_EQ(DriveFile("Quillet/Country.nav"), countries);
}

}  // namespace
}  // namespace gathrelapp
