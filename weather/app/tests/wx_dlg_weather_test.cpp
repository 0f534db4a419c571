// New weathers and the station of a local weather, through the main dialog.
#include <QTreeWidget>

#include "platform/files.h"
#include "platform/paths.h"
#include "qtplatform/file_chooser.h"
#include "wx/wx_codec.h"
#include "wx/wx_file.h"
#include "wx_dlg_fixture.h"
#include "wxapp/icao_edit.h"
#include "wxapp/new_weather_dlg.h"
#include "wxapp/select_icao_dlg.h"

namespace wxapp::testing {
namespace {

using platform::MbResult;

// Reads the record's station index straight from the file, apart from the dialog.
int32_t StationOf(size_t record) {
    wx::WxRecord read;
    EXPECT_EQ(wx::ReadFileRecord(kWeatherFile, record, read), wx::WxError::None);
    return read.header.icaoIndex;
}

// Picks the station of the row in the "Select ICAO" dialog.
void PickStation(QWidget& dialog, int row) {
    // The double-click signal is emitted directly, and the dialog takes it as the choice of that
    // row.
    auto* list = qtplatform::FindControl<QTreeWidget>(&dialog, CSelectIcaoDlg::kStationList);
    ASSERT_NE(list, nullptr);
    ASSERT_LT(row, list->topLevelItemCount());
    emit list->itemDoubleClicked(list->topLevelItem(row), 0);
}

CIcaoEdit& IcaoEdit(const CWxDlg& dialog) { return *qtplatform::FindControl<CIcaoEdit>(&dialog, CWxDlg::kIcaoId); }

// Focus comes first so the typed keys reach the edit; clearing removes the ident already shown
// before typing.
void TypeIdent(CIcaoEdit& edit, const char* ident) {
    edit.setFocus();
    edit.clear();
    QTest::keyClicks(&edit, ident);
}

// With no open file, a double click on an empty part of any list opens New Weather with only the
// global choice enabled, and Cancel leaves no message.
TEST_F(WxDlgTest, WithoutAFileEveryListOffersOnlyAGlobalWeather) {
    Open("");
    for (int list : {CWxDlg::kPressureList, CWxDlg::kVisibilityList, CWxDlg::kWindList, CWxDlg::kCloudList,
                     CWxDlg::kTemperatureList}) {
        WhenDialog(
            [](QWidget& dialog) {
                EXPECT_EQ(dialog.windowTitle(), "New Weather");
                EXPECT_TRUE(qtplatform::FindControl<QPushButton>(&dialog, CNewWeatherDlg::kGlobalWx)->isEnabled());
                EXPECT_FALSE(qtplatform::FindControl<QPushButton>(&dialog, CNewWeatherDlg::kLocalWx)->isEnabled());
            },
            qtplatform::kIdCancel);
        DoubleClickEmpty(list);
    }
    EXPECT_TRUE(boxes_.texts().empty());
}

TEST_F(WxDlgTest, ALocalWeatherIsAddedForAPickedStation) {
    WriteWeather(TwoRecords());
    Open();
    WhenDialog(
        [](QWidget& choice) {
            // With a file open the Local choice is enabled, and it leads to Select ICAO listing
            // the three installed stations.
            EXPECT_TRUE(qtplatform::FindControl<QPushButton>(&choice, CNewWeatherDlg::kLocalWx)->isEnabled());
            // Set up inside the first handler, so it catches the Select ICAO dialog that opens
            // after Local is pressed.
            qtplatform::testing::WhenModalShown([](QWidget* stations) {
                EXPECT_EQ(stations->windowTitle(), "Select ICAO");
                EXPECT_EQ(qtplatform::FindControl<QLineEdit>(stations, CSelectIcaoDlg::kItemCount)->text(), "3");
                // Row 2 is EGLL, station index 2.
                PickStation(*stations, 2);
            });
        },
        CNewWeatherDlg::kLocalWx);
    DoubleClickEmpty(CWxDlg::kPressureList);
    // The new record is appended as record 2, after the two existing ones.
    EXPECT_EQ(StationOf(2), 2);
    EXPECT_EQ(Text(CWxDlg::kRecordNumber), "2");
    EXPECT_EQ(Text(CWxDlg::kIcaoId), "EGLL");
    // One appended local record adds 96 bytes to the file.
    EXPECT_EQ(Weather().size(), TwoRecords().size() + 96);
    EXPECT_TRUE(boxes_.texts().empty());
}

// The stations are FS2000's; on a machine without FS2000 they are FS2002's.
struct SimulatorsCase {
    bool fs2000;               // installed in C:\FS2000 with one station
    bool fs2002;               // installed in C:\FS2002 with two
    const char* stationCount;  // listed by "Select ICAO"; none when its file is not found
};

// Starts with no simulator, so each case installs its own.
class WxSimulatorsTest : public WxDlgTest, public ::testing::WithParamInterface<SimulatorsCase> {
protected:
    WxSimulatorsTest() : WxDlgTest(Simulator::None) {}
};

TEST_P(WxSimulatorsTest, ALocalWeatherIsForAStationOfTheSimulatorFound) {
    // The stations listed come from the folder LoadSimulatorFolder finds, so each case sets that
    // folder by what it installs.
    if (GetParam().fs2000) InstallSimulator("C:\\FS2000\\", fsinstall::SimulatorVersion::Fs2000, 1);
    if (GetParam().fs2002) InstallSimulator("C:\\FS2002\\", fsinstall::SimulatorVersion::Fs2002, 2);
    WriteWeather(GlobalRecord());
    Open();
    // Stays empty when the station dialog never shows.
    std::string listed;
    WhenDialog(
        [&listed](QWidget&) {
            // With no simulator no station dialog is expected, so no handler is set up for it.
            if (GetParam().stationCount == nullptr) return;
            qtplatform::testing::WhenModalShown([&listed](QWidget* stations) {
                listed = qtplatform::FindControl<QLineEdit>(stations, CSelectIcaoDlg::kItemCount)->text().toStdString();
                // Row 0 is KSEA in either installation, so the same checks hold for both.
                PickStation(*stations, 0);
            });
        },
        CNewWeatherDlg::kLocalWx);
    DoubleClickEmpty(CWxDlg::kPressureList);
    // Without a station file there are two messages, first the lookup failure and then
    // OnNewWeather's, and the file is unchanged.
    if (GetParam().stationCount == nullptr) {
        EXPECT_EQ(boxes_.texts(),
                  (std::vector<std::string>{"The ICAO file could not be opened.\nThe current action has been canceled",
                                            "The weather was not created"}));
        EXPECT_EQ(Weather(), GlobalRecord());
        return;
    }
    EXPECT_TRUE(boxes_.texts().empty());
    EXPECT_EQ(listed, GetParam().stationCount);
    // The new record is record 1, after the global one, and holds station index 0.
    EXPECT_EQ(StationOf(1), 0);
    EXPECT_EQ(Text(CWxDlg::kIcaoId), "KSEA");
    EXPECT_EQ(Text(CWxDlg::kLatitude), "N047* 27'00.00");
}

// With both installed the list has 1 station, so the kFs2000 folder is taken first; only the case
// without it lists the 2 stations of kFs2002.
INSTANTIATE_TEST_SUITE_P(Installed, WxSimulatorsTest,
                         ::testing::Values(SimulatorsCase{true, false, "1"}, SimulatorsCase{false, true, "2"},
                                           SimulatorsCase{true, true, "1"}, SimulatorsCase{false, false, nullptr}));

TEST_F(WxDlgTest, AStationNotPickedCreatesNothing) {
    WriteWeather(TwoRecords());
    Open();
    // Cancel on the Select ICAO dialog, set up from within the New Weather handler.
    WhenDialog([](QWidget&) { WhenDialog(nullptr, qtplatform::kIdCancel); }, CNewWeatherDlg::kLocalWx);
    DoubleClickEmpty(CWxDlg::kPressureList);
    // Only OnNewWeather's message appears; the cancelled pick itself reports nothing.
    EXPECT_EQ(boxes_.texts(), (std::vector<std::string>{"The weather was not created"}));
    EXPECT_EQ(Weather(), TwoRecords());
}

// Cancelling the new file keeps the open one; a chosen file gets the global record.
TEST_F(WxDlgTest, ANewGlobalWeatherIsANewFile) {
    WriteWeather(TwoRecords());
    Open();
    constexpr const char* kNewFile = "C:\\Quillet\\Default.wx";
    // The first Save request is answered with no file, the second with Default.wx.
    qtplatform::FileChooserRecorder files({std::nullopt, kNewFile});
    WhenDialog(nullptr, CNewWeatherDlg::kGlobalWx);
    DoubleClickEmpty(CWxDlg::kPressureList);
    EXPECT_EQ(boxes_.texts(), (std::vector<std::string>{"The weather was not created"}));
    EXPECT_EQ(dialog_->CurrentFile(), kWeatherFile);

    WhenDialog(nullptr, CNewWeatherDlg::kGlobalWx);
    DoubleClickEmpty(CWxDlg::kPressureList);
    ASSERT_EQ(files.requests().size(), 2u);
    const qtplatform::FileChooserRequest request = files.requests()[1];
    EXPECT_EQ(request.mode, qtplatform::FileChooserMode::Save);
    EXPECT_EQ(request.fileName, "Default.wx");
    EXPECT_EQ(request.defaultExtension, "wx");
    // The chooser opens in the simulator folder of the default installation.
    EXPECT_EQ(request.initialFolder, "C:\\Sim\\");
    EXPECT_TRUE(request.confirmOverwrite);
    EXPECT_EQ(dialog_->CurrentFile(), kNewFile);
    EXPECT_EQ(dialog_->windowTitle().toStdString(), std::string("Weather Editor [") + kNewFile + "]");
    const wx::WxBytes expected = wx::EncodeRecord(wx::NewRecord(-1));
    std::string written;
    ASSERT_TRUE(platform::ReadFileBytes(kNewFile, written));
    EXPECT_EQ(written, std::string(reinterpret_cast<const char*>(expected.data()), expected.size()));
    // The former file is untouched by the new one.
    EXPECT_EQ(Weather(), TwoRecords());
}

TEST_F(WxDlgTest, GetWxOpensAFile) {
    WriteWeather(TwoRecords());
    Open("");
    qtplatform::FileChooserRecorder files({kWeatherFile});
    // With no command-line file, Get Wx makes an Open request filtered to .wx files.
    Press(*dialog_, CWxDlg::kGetWx);
    ASSERT_EQ(files.requests().size(), 1u);
    EXPECT_EQ(files.requests()[0].mode, qtplatform::FileChooserMode::Open);
    EXPECT_EQ(files.requests()[0].filter, "Wx Files (Weather)|*.wx||");
    // Get Wx also starts in the simulator folder.
    EXPECT_EQ(files.requests()[0].initialFolder, "C:\\Sim\\");
    EXPECT_EQ(dialog_->CurrentFile(), kWeatherFile);
    EXPECT_EQ(dialog_->windowTitle(), "Weather Editor [C:\\Quillet\\AdvWx.wx]");
    // The global record of the chosen file is shown, with its one cloud row.
    EXPECT_EQ(List(CWxDlg::kCloudList).RowCount(), 1);
}

TEST_F(WxDlgTest, ATypedStationIsLookedUpAndChangedWhenConfirmed) {
    WriteWeather(TwoRecords());
    Open();
    // Record 1, LAX's, is on display before any typing.
    ASSERT_TRUE(dialog_->LoadWeatherRecord(kWeatherFile, 1));
    {
        platform::MessageBoxRecorder boxes({MbResult::No});
        TypeIdent(IcaoEdit(*dialog_), "KSEA");
        EXPECT_EQ(boxes.texts(), (std::vector<std::string>{"Do you want to change the ICAO id."}));
        EXPECT_EQ(StationOf(1), kLax);
        EXPECT_EQ(Text(CWxDlg::kIcaoId), "LAX");
    }
    platform::MessageBoxRecorder boxes({MbResult::Yes});
    TypeIdent(IcaoEdit(*dialog_), "KSEA");
    // KSEA is station index 0.
    EXPECT_EQ(StationOf(1), 0);
    EXPECT_EQ(Text(CWxDlg::kIcaoId), "KSEA");
    // An unknown ident changes nothing, and asks nothing.
    boxes.clear();
    TypeIdent(IcaoEdit(*dialog_), "ZZZZ");
    EXPECT_TRUE(boxes.texts().empty());
    EXPECT_EQ(StationOf(1), 0);
}

// The pick applies to the change it causes; an ident typed afterwards is looked up.
TEST_F(WxDlgTest, APickedStationIsUsedOnce) {
    WriteWeather(TwoRecords());
    Open();
    ASSERT_TRUE(dialog_->LoadWeatherRecord(kWeatherFile, 1));
    platform::MessageBoxRecorder boxes({MbResult::Yes, MbResult::Yes});
    // The double click opens the station list, and row 2, EGLL, is picked.
    qtplatform::testing::WhenModalShown([](QWidget* stations) { PickStation(*stations, 2); });
    QTest::mouseDClick(&IcaoEdit(*dialog_), Qt::LeftButton);
    // The pick sets station 2; the KSEA typed next is looked up by name and gives 0, not the old
    // pick.
    EXPECT_EQ(StationOf(1), 2);
    TypeIdent(IcaoEdit(*dialog_), "KSEA");
    EXPECT_EQ(StationOf(1), 0);
}

TEST_F(WxDlgTest, TheGlobalWeatherHasNoStation) {
    WriteWeather(TwoRecords());
    Open();
    // On record 0 both the typed ident and the double click are refused with the same message, so
    // at least two messages come.
    TypeIdent(IcaoEdit(*dialog_), "KSEA");
    QTest::mouseDClick(&IcaoEdit(*dialog_), Qt::LeftButton);
    const std::string message = "This is the Global weather and it cannot be updated.";
    ASSERT_GE(boxes_.texts().size(), 2u);
    for (const std::string& text : boxes_.texts()) EXPECT_EQ(text, message);
    EXPECT_EQ(Weather(), TwoRecords());

    dialog_.reset();
    boxes_.clear();
    // Without a file, the no-file message comes before the check for the global record.
    Open("");
    QTest::mouseDClick(&IcaoEdit(*dialog_), Qt::LeftButton);
    EXPECT_EQ(boxes_.texts(), (std::vector<std::string>{"Please load a '.wx' file before trying to change the ID."}));
}

TEST_F(WxDlgTest, MissingStationNamesCancelThePick) {
    WriteWeather(TwoRecords());
    // Removing the station names file makes the Select ICAO dialog fail to open its list.
    ASSERT_TRUE(std::filesystem::remove(platform::HostPath("C:\\Sim\\Weather\\ICAO Name.CFG")));
    Open();
    ASSERT_TRUE(dialog_->LoadWeatherRecord(kWeatherFile, 1));
    QTest::mouseDClick(&IcaoEdit(*dialog_), Qt::LeftButton);
    // Only the lookup failure is shown: the cancelled pick asks no question and leaves LAX in
    // place.
    EXPECT_EQ(boxes_.texts(),
              (std::vector<std::string>{"The ICAO file could not be opened.\nThe current action has been canceled"}));
    EXPECT_EQ(StationOf(1), kLax);
}

}  // namespace
}  // namespace wxapp::testing
