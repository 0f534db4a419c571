// The real-time page in a sheet of its own beside another page, on a recording link.
#include "wizard/wizard_page10.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QToolButton>
#include <chrono>

#include "departure_world.h"
#include "platform/message_box.h"
#include "qtplatform/control_ids.h"
#include "qtplatform/property_sheet.h"
#include "qtplatform/testing/qt_test.h"
#include "qtplatform/up_down_buttons.h"
#include "recording_link.h"

namespace trevalo {
namespace {

using Calls = std::vector<std::string>;
using Page = CWizardPage10;

// The real-time page is the second page of a property sheet, beside an empty page, and every
// simulator call it makes goes to a recording link. The database and route come from
// DepartureWorld.
class RealTimePageTest : public ::testing::Test, protected testing::DepartureWorld {
protected:
    // The link's state is set before the sheet shows the page, so the first showing reads these
    // values. Clearing the calls afterwards leaves each test counting only its own calls.
    RealTimePageTest() {
        page_ = std::make_unique<Page>(values_, *database, *route, link_);
        link_.Set(
            {.latitude = 47.5, .longitude = -122.25, .altitudeMetres = 1000, .time = {14, 30, 5}, .indicated = 120});
        sheet_.AddPage(other_);
        sheet_.AddPage(*page_);
        sheet_.Create(nullptr);
        sheet_.show();
        sheet_.SetActivePage(1);
        link_.ClearCalls();
    }
    template <class T>
    T* Control(int id) const {
        return qtplatform::FindControl<T>(page_.get(), id);
    }
    std::string Text(int id) const { return Control<QLineEdit>(id)->text().toStdString(); }
    void Type(int id, const char* text) const { Control<QLineEdit>(id)->setText(QString::fromLatin1(text)); }
    // One tick of the refresh timer, its reading to the end.
    void Tick() {
        page_->OnRefreshTimer();
        ASSERT_TRUE(qtplatform::testing::ProcessEventsUntil([this] { return !page_->Refreshing(); }));
    }
    // Counts exact matches of the whole call string, arguments included.
    int CallsOf(const std::string& call) const {
        const Calls calls = link_.Calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    // The spin's up arrow (a delta of -1, which adds one) or its down arrow.
    void Spin(int id, bool up) const {
        auto* spin = Control<qtplatform::UpDownButtons>(id);
        (up ? spin->up() : spin->down())->click();
    }
    // Declared first, so the recorder is built before, and destroyed after, the page that may
    // raise boxes.
    platform::MessageBoxRecorder boxes_;
    RecordingLink link_;
    adf::RealTimeValues values_;
    qtplatform::PropertyPage other_{"Other"};
    std::unique_ptr<Page> page_;
    qtplatform::PropertySheet sheet_{"Sheet"};  // goes before its pages
};

// 1000 m is shown as 3281 ft, which fits a factor of 3.281 feet per metre. The altitude spin test
// below fits the same factor.
TEST_F(RealTimePageTest, ShowingThePageReadsTheSimulatorInMetresAndIndicatedSpeed) {
    EXPECT_TRUE(Control<QRadioButton>(Page::kMetre)->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(Page::kIndicatedAirspeed)->isChecked());
    EXPECT_EQ(Text(Page::kAltitude), "1000");
    EXPECT_EQ(Text(Page::kLatitude), "47.5");
    EXPECT_EQ(Text(Page::kSpeed), "120");
    EXPECT_EQ(page_->RefreshPeriodMs(), 5000);
    EXPECT_TRUE(page_->RefreshTimerActive());

    Control<QRadioButton>(Page::kFeet)->click();
    EXPECT_EQ(Text(Page::kAltitude), "3281");
}

// The link's encoding leaves digits far below a metre: the page shows both coordinates
// to the millionth of a degree, on a tick and on showing the page alike.
TEST_F(RealTimePageTest, ThePositionIsShownToAMillionthOfADegree) {
    // Rounding to six decimals: 47.451234567891234 becomes 47.451235 and -122.29876543210987
    // becomes -122.298765. Trailing zeros are dropped, so -0.300000 shows as -0.3 and 180.000000
    // shows as 180. Switching away and back forces the second reading without a tick.
    RecordingLink::State state = link_.Get();
    state.latitude = 47.451234567891234;
    state.longitude = -122.29876543210987;
    link_.Set(state);
    Tick();
    EXPECT_EQ(Text(Page::kLatitude), "47.451235");
    EXPECT_EQ(Text(Page::kLongitude), "-122.298765");
    state.latitude = -0.30000000000001137;
    state.longitude = 179.99999999999997;
    link_.Set(state);
    sheet_.SetActivePage(0);
    sheet_.SetActivePage(1);
    EXPECT_EQ(Text(Page::kLatitude), "-0.3");
    EXPECT_EQ(Text(Page::kLongitude), "180");
}

// The ground speed of 120 kt comes over the link as 119.99997824881: each speed is shown
// to the tenth of a knot.
TEST_F(RealTimePageTest, TheSpeedIsShownToATenthOfAKnot) {
    // Rounding to a tenth: 119.99997824881 becomes 120.0, shown as 120; 87.4634 becomes 87.5; and
    // 120.0078125 becomes 120.0. The button chosen decides which of the two link speeds is shown.
    const struct {
        int button;
        double indicated, ground;
        const char* shown;
    } cases[] = {
        {Page::kGroundSpeed, 120.0, 119.99997824881, "120"},
        {Page::kGroundSpeed, 120.0, 87.4634, "87.5"},
        {Page::kIndicatedAirspeed, 120.0078125, 0.0, "120"},
    };
    for (const auto& c : cases) {
        RecordingLink::State state = link_.Get();
        state.indicated = c.indicated;
        state.ground = c.ground;
        link_.Set(state);
        // The click alone makes the page show the chosen speed from the link's current state, with
        // no tick.
        Control<QRadioButton>(c.button)->click();
        EXPECT_EQ(Text(Page::kSpeed), c.shown) << c.ground;
    }
}

// A tick while the other page is active makes no link call, but showing the real-time page again
// starts a reading at once.
TEST_F(RealTimePageTest, TimerRefreshesOnlyTheActivePageAndShowingItForcesOne) {
    Tick();
    EXPECT_EQ(link_.Calls().front(), "IsRunning");
    sheet_.SetActivePage(0);
    link_.ClearCalls();
    Tick();
    EXPECT_TRUE(link_.Calls().empty());
    sheet_.SetActivePage(1);
    EXPECT_FALSE(link_.Calls().empty());
}

// An interval that cannot be read neither stops the ticks nor gets overwritten. Each of the two
// ticks still makes seven link calls.
TEST_F(RealTimePageTest, ATickReadsNoIntervalAndShowsNoBoxForABadOne) {
    Type(Page::kInterval, "many");
    Tick();
    Tick();
    EXPECT_TRUE(boxes_.texts().empty());
    EXPECT_EQ(Text(Page::kInterval), "many");
    EXPECT_EQ(link_.Calls().size(), 2u * 7u);
}

// IsRunning is delayed by 500 ms, yet both timer calls return within 250 ms, so the wait happens
// off this thread. The second call, made while the first reading runs, starts no second reading:
// IsRunning is asked once. The new altitude only appears after events are processed.
TEST_F(RealTimePageTest, ATickWaitsForTheSimulatorOnAWorkerAndOnlyOneAtATime) {
    RecordingLink::State state = link_.Get();
    state.altitudeMetres = 2000;
    link_.Set(state);
    link_.DelayIsRunning(std::chrono::milliseconds(500));
    const auto start = std::chrono::steady_clock::now();
    page_->OnRefreshTimer();
    page_->OnRefreshTimer();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));
    EXPECT_TRUE(page_->Refreshing());
    ASSERT_TRUE(qtplatform::testing::ProcessEventsUntil([this] { return !page_->Refreshing(); }));
    EXPECT_EQ(CallsOf("IsRunning"), 1);
    EXPECT_EQ(Text(Page::kAltitude), "2000");
}

// The callback fires the timer while a modal box is up. It expects neither a reading nor a link
// call, and reject() ends exec(). The flag starts true, so a callback that never runs fails the
// test.
TEST_F(RealTimePageTest, NoRefreshWhileABoxIsUp) {
    bool askedDuringTheBox = true;
    qtplatform::testing::WhenModalShown([&](QWidget* modal) {
        link_.ClearCalls();
        page_->OnRefreshTimer();
        askedDuringTheBox = page_->Refreshing() || !link_.Calls().empty();
        static_cast<QDialog*>(modal)->reject();
    });
    QDialog box(page_.get());
    box.exec();
    EXPECT_FALSE(askedDuringTheBox);
}

// When the simulator is not running, only IsRunning is asked. The link controls are disabled but
// the interval stays editable. Later, a failing Latitude call ends the reading there, and the
// controls stay disabled.
TEST_F(RealTimePageTest, ASimulatorThatStopsDisablesTheLinkControlsButNotTheInterval) {
    link_.Set({.running = false});
    Tick();
    EXPECT_FALSE(Control<QLineEdit>(Page::kAltitude)->isEnabled());
    EXPECT_FALSE(Control<QPushButton>(Page::kMoveToDeparture)->isEnabled());
    EXPECT_TRUE(Control<QLineEdit>(Page::kInterval)->isEnabled());
    EXPECT_EQ(link_.Calls(), Calls{"IsRunning"});

    link_.Set({.altitudeMetres = 5});
    link_.FailFrom("Latitude");
    Tick();
    EXPECT_EQ(link_.Calls().back(), "Latitude") << "the refresh stops at the failed call";
    EXPECT_FALSE(Control<QLineEdit>(Page::kAltitude)->isEnabled());
}

// From 59, two up arrows give 60 and then stay at 60 (60 s, so 60000 ms). From 1, two down arrows
// give 0 and then stay at 0, and 0 stops the timer.
TEST_F(RealTimePageTest, IntervalSpinStaysWithinAMinuteAndZeroStopsTheTimer) {
    Type(Page::kInterval, "59");
    Spin(Page::kIntervalSpin, true);
    Spin(Page::kIntervalSpin, true);
    EXPECT_EQ(Text(Page::kInterval), "60");
    EXPECT_EQ(page_->RefreshPeriodMs(), 60000);
    Type(Page::kInterval, "1");
    Spin(Page::kIntervalSpin, false);
    Spin(Page::kIntervalSpin, false);
    EXPECT_EQ(Text(Page::kInterval), "0");
    EXPECT_FALSE(page_->RefreshTimerActive());
}

// 999 ft plus one gives 1000 ft, which is sent as 1000 / 3.281 = 304.785126 metres. The field
// keeps showing feet.
TEST_F(RealTimePageTest, AltitudeSpinSendsMetresAlsoWhenFeetAreShown) {
    Control<QRadioButton>(Page::kFeet)->click();
    Type(Page::kAltitude, "999");
    link_.ClearCalls();
    Spin(Page::kAltitudeSpin, true);
    EXPECT_EQ(link_.Calls(), Calls{"SetAltitudeMetres 304.785126"});
    EXPECT_EQ(Text(Page::kAltitude), "1000");
}

// The checkbox and the time edit each send their value before anything is read back. Showing the
// time that was read back does not send SetTime a second time.
TEST_F(RealTimePageTest, PauseAndTimeAreSentThenTheValuesRead) {
    Control<QCheckBox>(Page::kPause)->click();
    EXPECT_EQ(link_.Calls().front(), "SetPaused 1");
    EXPECT_TRUE(link_.Get().paused);
    link_.ClearCalls();
    Control<QTimeEdit>(Page::kTime)->setTime(QTime(9, 15, 0));
    EXPECT_EQ(link_.Calls().front(), "SetTime 09:15:00");
    EXPECT_EQ(CallsOf("SetTime 09:15:00"), 1) << "showing the time read back sends nothing";
}

// The callback receives the plane's position from the state set in the fixture.
TEST_F(RealTimePageTest, GoToPlaneCentresTheMapOnThePlane) {
    std::optional<std::pair<double, double>> centred;
    page_->SetCentreMap([&](double latitude, double longitude) { centred = {latitude, longitude}; });
    Control<QPushButton>(Page::kGoToPlane)->click();
    EXPECT_EQ(centred, std::make_pair(47.5, -122.25));
}

// With the simulator stopped, Go to plane and Move to departure each raise the same information
// box.
TEST_F(RealTimePageTest, ActionsOnASimulatorNotRunningSayTheyCouldNotLocateThePlane) {
    link_.Set({.running = false});
    Control<QPushButton>(Page::kGoToPlane)->click();
    page_->OnMoveToDeparture();
    ASSERT_EQ(boxes_.shown().size(), 2u);
    for (const platform::MessageBoxRequest& box : boxes_.shown()) {
        EXPECT_EQ(box.text, kPlaneNotLocatedMessage);
        EXPECT_EQ(box.caption, kPlaneNotLocatedCaption);
        EXPECT_EQ(box.icon, platform::MbIcon::Information);
    }
}

// With an empty route the first click is refused; with a VOR as the first point the second click
// is refused, and neither moves the plane. Once the first point is an airport, the move sends
// SetLatitude three times and ends with slewing off.
TEST_F(RealTimePageTest, MoveToDepartureNeedsAnAirportFirst) {
    Control<QPushButton>(Page::kMoveToDeparture)->click();
    AddPoint(kPointVor, airportNumber);
    Control<QPushButton>(Page::kMoveToDeparture)->click();
    EXPECT_EQ(boxes_.texts(), (std::vector<std::string>{kNoDepartureAirportMessage, kDepartureNotAirportMessage}));
    EXPECT_EQ(boxes_.shown().back().caption, kInvalidRequestCaption);
    EXPECT_EQ(CallsOf("SetLatitude 47.5000"), 0);

    route->Points().front().type = kPointAirport;
    boxes_.clear();
    Control<QPushButton>(Page::kMoveToDeparture)->click();
    EXPECT_TRUE(boxes_.texts().empty());
    EXPECT_EQ(CallsOf("SetLatitude 47.5000"), 3);
    EXPECT_FALSE(link_.Get().slewing);
}

}  // namespace
}  // namespace trevalo
