/*
 * Builds the test world for the main dialog: a temporary environment holding a simulator
 * installation and the suite's rules, weather files written byte for byte, and helpers that find
 * controls by id and drive them with mouse and key events. A test writes its weather and then
 * calls Open; the List, Text and gesture helpers all look controls up in dialog_. WhenDialog and
 * Press answer modal dialogs through WhenModalShown, which has to be set up before the action that
 * opens the modal.
 */
#include "wx_dlg_fixture.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/paths.h"

namespace wxapp::testing {

using namespace wx::testing;

// The fifth Header argument is the station index: -1 for the global record here, and the caller's
// icao in LocalRecord.
Bytes GlobalRecord() {
    return Concat({Header(0, 1, 1, 1, -1, 791626), Fields({609.57f, 12.7f, 20.2f, 271.9f, 0, 2, 1}),
                   Fields({48000.5f, 12.3f, 3047.85f}), Fields({6, 304.79f, 4571.78f, 0.5f, 6, 0, 2, 2, 152.4f, 4, 1}),
                   Fields({0.2f, 15.6f, 3.4f, 10.5f}), Fields({0, 1013.25f, 15.0f})});
}

Bytes LocalRecord(int32_t icao) {
    return Concat({Header(1, 1, 0, 1, icao, 791626), Fields({500.5f, 5.0f, 8.0f, 90.0f, 0, 0, 0}),
                   Fields({2000.0f, 15.0f, 20.0f, 180.0f, 0, 1, 0}), Fields({9000.0f, 0.0f, 1000.0f}),
                   Fields({100.0f, 12.0f, 3.0f, 8.0f}), Fields({0, 990.5f, 15.0f})});
}

namespace {

fsinstall::Airport Station(const char* ident, const char* name, double latitude, double longitude) {
    fsinstall::Airport airport;
    airport.ident = ident;
    airport.name = name;
    airport.country = "Nowhere";
    airport.latitude = latitude;
    airport.longitude = longitude;
    return airport;
}

// Copies the file named by QUILLET_SUITE_RULES_FILE byte for byte, so the dialog reads the suite's
// real keys.
std::string SuiteRules() {
    std::ifstream in(QUILLET_SUITE_RULES_FILE, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The centre of the row's first cell, in viewport coordinates, where mouse events for that row
// have to land.
QPoint RowPoint(const CLayerListCtrl& list, int row) { return list.visualRect(list.model()->index(row, 0)).center(); }

}  // namespace

WxDlgTest::WxDlgTest(Simulator simulator) {
    if (simulator == Simulator::Fs2000InSim) InstallSimulator("C:\\Sim\\", fsinstall::SimulatorVersion::Fs2000, 3);
    env_.writeFile("drive_c/Quillet/AdvWx.rul", SuiteRules());
}

void WxDlgTest::InstallSimulator(const std::string& folder, fsinstall::SimulatorVersion version, size_t stations) {
    fsinstall::SceneryContent world;
    world.airports = {Station("KSEA", "Seattle Tacoma", 47.45, -122.3), Station("LAX", "Los Angeles", 33.75, -118.5),
                      Station("EGLL", "London Heathrow", 51.47, -0.45)};
    // Truncating keeps the first stations, so a count of 1 installs KSEA only and a count of 2
    // adds LAX.
    world.airports.resize(std::min(stations, world.airports.size()));
    fsinstall::InstallationOptions simulator;
    simulator.folder = folder;
    simulator.version = version;
    EXPECT_TRUE(fsinstall::WriteInstallation(simulator, world));
}

WxDlgTest::~WxDlgTest() { dialog_.reset(); }

void WxDlgTest::WriteWeather(const Bytes& bytes) const {
    env_.writeFile("drive_c/Quillet/AdvWx.wx", std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

Bytes WxDlgTest::Weather() const {
    const std::string text = platform::testing::TempEnvironment::readFile(platform::HostPath(kWeatherFile));
    const auto* begin = reinterpret_cast<const std::byte*>(text.data());
    return Bytes(begin, begin + text.size());
}

void WxDlgTest::WriteRules(const std::vector<std::string>& lines) const {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    env_.writeFile("drive_c/Quillet/AdvWx.rul", text);
}

CWxDlg& WxDlgTest::Open(const std::string& commandLineFile) {
    // Each call replaces any earlier dialog, so a test can open again with another command line.
    dialog_ = std::make_unique<CWxDlg>(kRulesFile, commandLineFile);
    dialog_->show();
    return *dialog_;
}

CLayerListCtrl& WxDlgTest::List(int id) const {
    auto* list = qtplatform::FindControl<CLayerListCtrl>(dialog_.get(), id);
    EXPECT_NE(list, nullptr) << id;
    return *list;
}

std::string WxDlgTest::Text(int id) const {
    auto* edit = qtplatform::FindControl<QLineEdit>(dialog_.get(), id);
    EXPECT_NE(edit, nullptr) << id;
    // An empty string after a failed lookup lets the test run on and report its other checks.
    return edit ? edit->text().toStdString() : std::string();
}

std::vector<std::string> WxDlgTest::Row(int listId, int row) const {
    const CLayerListCtrl& list = List(listId);
    std::vector<std::string> cells;
    for (int column = 0; column < list.columnCount(); ++column) cells.push_back(list.Cell(row, column));
    return cells;
}

void WxDlgTest::DoubleClickRow(int listId, int row) const {
    CLayerListCtrl& list = List(listId);
    // The single click selects the row first, so the double click acts on a selected row.
    ASSERT_LT(row, list.RowCount());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, RowPoint(list, row));
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, RowPoint(list, row));
}

void WxDlgTest::DoubleClickEmpty(int listId) const {
    CLayerListCtrl& list = List(listId);
    // Four pixels above the viewport's bottom edge, below every row of the short lists these tests
    // use, so the click selects nothing.
    const QPoint below(4, list.viewport()->height() - 4);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, below);
    ASSERT_EQ(list.SelectedRow(), -1);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, below);
}

void WxDlgTest::PressDelete(int listId, int row) const {
    CLayerListCtrl& list = List(listId);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, RowPoint(list, row));
    // Delete is sent to the list while the row chosen by the click is selected.
    QTest::keyClick(&list, Qt::Key_Delete);
}

void WxDlgTest::WhenDialog(std::function<void(QWidget&)> act, int buttonId) {
    // act and buttonId are captured by value, because the handler runs later, when the modal
    // shows.
    qtplatform::testing::WhenModalShown([act = std::move(act), buttonId](QWidget* modal) {
        if (act) act(*modal);
        Press(*modal, buttonId);
    });
}

void WxDlgTest::Press(QWidget& dialog, int id) {
    auto* button = qtplatform::FindControl<QPushButton>(&dialog, id);
    ASSERT_NE(button, nullptr) << id;
    button->click();
}

void WxDlgTest::SetText(QWidget& dialog, int id, const std::string& text) {
    auto* edit = qtplatform::FindControl<QLineEdit>(&dialog, id);
    ASSERT_NE(edit, nullptr) << id;
    edit->setText(QString::fromStdString(text));
}

}  // namespace wxapp::testing
