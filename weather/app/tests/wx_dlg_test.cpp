// The main dialog: opening the file named on the command line, showing its records, and
// stepping between them.
#include "wx_dlg_fixture.h"

#include <QToolButton>
#include <filesystem>
#include <random>

#include "platform/files.h"
#include "platform/paths.h"
#include "qtplatform/file_chooser.h"

#include "wx/wx_codec.h"
#include "wx/wx_records.h"
#include "wxapp/record_spin.h"

namespace wxapp::testing {
namespace {

using Cells = std::vector<std::string>;

TEST_F(WxDlgTest, ShowsTheGlobalRecordOfTheCommandLineFile) {
    WriteWeather(TwoRecords());
    Open();
    EXPECT_EQ(dialog_->windowTitle(), "Weather Editor [C:\\Quillet\\AdvWx.wx]");
    // The pressure cell is right-aligned to ten characters: three spaces and then 1013.25.
    EXPECT_EQ(Row(CWxDlg::kPressureList, 0), (Cells{"   1013.25", "0", "15"}));
    EXPECT_EQ(Row(CWxDlg::kVisibilityList, 0), (Cells{"40", "48000", "9999"}));
    // Floats are cut, not rounded: the wind's 271.9 and 12.7 show as 271 and 12.
    EXPECT_EQ(Row(CWxDlg::kWindList, 0), (Cells{"271", "20", "0", "1", "12", "2", "1999"}));
    // Rain rate 4 and rain type 2 by their own keys in the suite's rules.
    EXPECT_EQ(Row(CWxDlg::kCloudList, 0),
              (Cells{"1000", "5", "0", "1", "500", "Heavy", "Freezing rain", "0", "15000", "2", "6"}));
    EXPECT_EQ(Row(CWxDlg::kTemperatureList, 0), (Cells{"0", "15", "3", "10"}));
    EXPECT_EQ(Text(CWxDlg::kRecordNumber), "0");
    EXPECT_EQ(Text(CWxDlg::kWindCount), "1");
    EXPECT_EQ(Text(CWxDlg::kUnknown1), "791626");
    EXPECT_EQ(Text(CWxDlg::kUnknown2), "-1");
    EXPECT_EQ(Text(CWxDlg::kIcaoId), "N/A");
    EXPECT_EQ(Text(CWxDlg::kLatitude), "Global Wx");
    EXPECT_EQ(Text(CWxDlg::kLongitude), "Global Wx");
    EXPECT_EQ(Text(CWxDlg::kElevation), "-1");
    EXPECT_TRUE(boxes_.texts().empty());
    // Opening and showing a record leaves the file's bytes untouched.
    EXPECT_EQ(Weather(), TwoRecords());
}

TEST_F(WxDlgTest, TheSpinStepsBetweenTheRecords) {
    WriteWeather(TwoRecords());
    Open();
    auto& spin = *qtplatform::FindControl<CRecordSpin>(dialog_.get(), CWxDlg::kRecordSpin);
    spin.UpButton()->click();
    EXPECT_EQ(Text(CWxDlg::kRecordNumber), "1");
    EXPECT_EQ(Text(CWxDlg::kWindCount), "2");
    EXPECT_EQ(Text(CWxDlg::kIcaoId), "LAX");
    // LAX at 33.75 degrees north shows as 33 degrees 45 minutes.
    EXPECT_EQ(Text(CWxDlg::kLatitude), "N033* 45'00.00");
    EXPECT_EQ(Text(CWxDlg::kUnknown2), "1");
    EXPECT_EQ(List(CWxDlg::kWindList).RowCount(), 2);
    // The local record has no cloud layer, so the list is empty rather than keeping the global
    // record's row.
    EXPECT_EQ(List(CWxDlg::kCloudList).RowCount(), 0);
    spin.UpButton()->click();  // past the last record: the last one stays
    EXPECT_EQ(Text(CWxDlg::kRecordNumber), "1");
    // The second Down, pressed on record 0, still leaves record 0 on display.
    spin.DownButton()->click();
    spin.DownButton()->click();
    EXPECT_EQ(Text(CWxDlg::kRecordNumber), "0");
    EXPECT_EQ(Text(CWxDlg::kIcaoId), "N/A");
}

// A file whose records are followed by bytes of no record, opened from the command line
// or with Get Wx: the bytes are named for what they are, and the file keeps them.
TEST_F(WxDlgTest, TrailingBytesAreNamedAndKept) {
    // The fixed seed gives the same 4096 noise bytes on each run.
    std::mt19937 random(35);
    Bytes noise(4096);
    for (std::byte& byte : noise) byte = static_cast<std::byte>(random());
    struct TrailingCase {
        Bytes behind;
        const char* figures;
    };
    // One short tail of a repeated byte and one long random tail; the message names the byte count
    // in both cases.
    const TrailingCase cases[] = {{Bytes(7, std::byte{0x5a}), "7 trailing bytes after its 2 records"},
                                  {noise, "4096 trailing bytes after its 2 records"}};
    for (const TrailingCase& c : cases) {
        const Bytes bytes = wx::testing::Concat({TwoRecords(), c.behind});
        const std::string message = std::string("The weather file C:\\Quillet\\AdvWx.wx ends in ") + c.figures +
                                    ": they make no whole weather record.\nThe file was not changed.";
        WriteWeather(bytes);
        boxes_.clear();
        Open();
        EXPECT_EQ(boxes_.texts(), std::vector<std::string>{message});

        boxes_.clear();
        // The command line is empty, so the file arrives only through Get Wx and the chooser's
        // answer.
        Open("");
        qtplatform::FileChooserRecorder files({kWeatherFile});
        Press(*dialog_, CWxDlg::kGetWx);
        EXPECT_EQ(boxes_.texts(), std::vector<std::string>{message});
        // After the message no record is shown, and the file keeps its bytes as written.
        EXPECT_EQ(List(CWxDlg::kPressureList).RowCount(), 0);
        EXPECT_EQ(Weather(), bytes);
    }
}

TEST_F(WxDlgTest, AStationMissingFromTheSimulatorIsNotFound) {
    // Station index 77 lies beyond the three installed stations.
    WriteWeather(wx::testing::Concat({GlobalRecord(), LocalRecord(77)}));
    Open();
    // True, because record 1 exists even though its station does not.
    EXPECT_TRUE(dialog_->LoadWeatherRecord(kWeatherFile, 1));
    EXPECT_EQ(Text(CWxDlg::kIcaoId), "N/A");
    EXPECT_EQ(Text(CWxDlg::kLatitude), "Not found");
    EXPECT_EQ(Text(CWxDlg::kElevation), "-1");
}

// A second session from the planner keeps the weather of the first.
TEST_F(WxDlgTest, TheCommandLineFileIsOpenedNotReplaced) {
    WriteWeather(TwoRecords());
    Open();
    // Opens again with the same command line, as a second session would.
    dialog_.reset();
    Open();
    EXPECT_EQ(Weather(), TwoRecords());
    EXPECT_EQ(dialog_->CurrentFile(), kWeatherFile);
}

TEST_F(WxDlgTest, AMissingOrEmptyCommandLineFileGetsTheGlobalRecord) {
    for (bool empty : {false, true}) {
        // The first pass has no file and the second an empty one; both become a file holding only
        // NewRecord(-1).
        if (empty) WriteWeather({});
        Open();
        const wx::WxBytes expected = wx::EncodeRecord(wx::NewRecord(-1));
        EXPECT_EQ(Weather(), Bytes(expected.begin(), expected.end())) << empty;
        EXPECT_EQ(Text(CWxDlg::kRecordNumber), "0");
        EXPECT_EQ(Row(CWxDlg::kWindList, 0)[6], "21529");
        dialog_.reset();
        // Removed so that the next pass starts without the file.
        ASSERT_TRUE(std::filesystem::remove(platform::HostPath(kWeatherFile)));
    }
}

TEST_F(WxDlgTest, AFileThatIsNoWeatherFileIsLeftAlone) {
    // Text that is not a weather file gives one message naming the path, no file is shown, and the
    // text is left as it was.
    env_.writeFile("drive_c/Quillet/AdvWx.wx", "no weather here");
    Open();
    ASSERT_EQ(boxes_.texts().size(), 1u);
    EXPECT_NE(boxes_.texts()[0].find("C:\\Quillet\\AdvWx.wx"), std::string::npos);
    EXPECT_EQ(dialog_->windowTitle(), "Weather Editor [No file selected]");
    EXPECT_EQ(platform::testing::TempEnvironment::readFile(platform::HostPath(kWeatherFile)), "no weather here");
}

TEST_F(WxDlgTest, AFolderOnTheCommandLineIsNotAFile) {
    // A directory sits at the weather path, to check that it is reported and neither removed nor
    // overwritten.
    ASSERT_TRUE(platform::CreateDirectory(kWeatherFile));
    Open();
    EXPECT_EQ(boxes_.texts(),
              (std::vector<std::string>{"C:\\Quillet\\AdvWx.wx is not a file.\nPlease name a weather file."}));
    EXPECT_EQ(dialog_->windowTitle(), "Weather Editor [No file selected]");
    EXPECT_TRUE(std::filesystem::is_directory(platform::HostPath(kWeatherFile)));
}

TEST_F(WxDlgTest, WithoutAFileNothingIsOpen) {
    Open("");
    EXPECT_EQ(dialog_->windowTitle(), "Weather Editor [No file selected]");
    EXPECT_TRUE(dialog_->CurrentFile().empty());
    EXPECT_EQ(List(CWxDlg::kWindList).RowCount(), 0);
    // Without a command-line file, none is created.
    EXPECT_FALSE(std::filesystem::exists(platform::HostPath(kWeatherFile)));
}

}  // namespace
}  // namespace wxapp::testing
