// The flight-plan page in its sheet, fed by the route as the map view feeds it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "nav_world.h"
#include "platform/message_box.h"
#include "qtplatform/control_ids.h"
#include "wizard/wizard_sheet.h"

namespace trevalo {
namespace {

using Page = CWizardPage3;

// Each test gets a new sheet over a database of two airports, shown and turned to the flight-plan
// page before the test body runs.
class FlightPlanPageTest : public ::testing::Test {
protected:
    FlightPlanPageTest() {
        // The departure sets only its ident. Its name (Springfield Regional) and its altitude of
        // 1234 feet, which the first test expects, come from the field defaults.
        navdata::testing::AirportFields departure;
        departure.ident = "KSPF";
        navdata::testing::AirportFields destination;
        destination.ident = "KBFI";
        destination.name = "Boeing Field";
        // The destination's runway ends lie two seconds of latitude either side of its own
        // latitude.
        destination.latitude = "N047* 31'48.00";
        destination.runwayStartLatitude = "N047* 31'46.00";
        destination.runwayEndLatitude = "N047* 31'50.00";
        world_.AddAirport(departure);
        world_.AddAirport(destination);
        // The airports must be added before Load, because the route and the sheet below are built
        // on the loaded database.
        database_ = world_.Load();
        route_ = std::make_unique<Route>(*database_);
        // The callback given to the sheet answers true to any string it is passed.
        sheet_ = std::make_unique<CWizardSheet>(*database_, *route_, [](const std::string&) { return true; });
        sheet_->show();
        // Index 2 is the flight-plan page; the first test confirms it with GetActiveIndex before
        // using the page.
        sheet_->SetActivePage(2);
    }
    template <class T>
    T* Control(int id) const {
        // Looks only among the flight-plan page's controls; the control id and the widget type
        // must match.
        return qtplatform::FindControl<T>(&sheet_->FlightPlanPage(), id);
    }
    // Two airports, the route's first and second records of the database.
    void PickRoute() {
        // Database numbers 1 and 2 are the airports in the order they were added: the departure
        // first, then the destination.
        for (int number : {1, 2}) {
            CRoutePoint point;
            point.type = kPointAirport;
            point.databaseNumber = number;
            route_->Points().push_back(point);
        }
        // ValidateTrip is all it takes for the page to fill in: the tests read the list right
        // after this call, with no further step.
        route_->ValidateTrip();
    }

    // env_ must stay declared before world_, which is built from it, because members are built in
    // declaration order.
    platform::testing::TempEnvironment env_;
    platform::MessageBoxRecorder boxes_;
    testing::WorldFiles world_{env_};
    // The members are destroyed in reverse order, so the sheet goes first, then the route, then
    // the database that both of them use.
    std::unique_ptr<NavDatabase> database_;
    std::unique_ptr<Route> route_;
    std::unique_ptr<CWizardSheet> sheet_;
};

TEST_F(FlightPlanPageTest, TheValidatedRouteShowsAsItsFlightPlan) {
    ASSERT_EQ(sheet_->GetActiveIndex(), 2);
    PickRoute();
    auto* list = Control<QListWidget>(Page::kRouteList);
    ASSERT_NE(list, nullptr);
    // Three header rows (route type, departure name, destination name) plus one waypoint row per
    // airport: 3 + 2 = 5.
    ASSERT_EQ(list->count(), 5);
    EXPECT_EQ(list->item(0)->text(), "routetype=1");
    EXPECT_EQ(list->item(1)->text(), "departure_name=Springfield Regional");
    EXPECT_EQ(list->item(2)->text(), "destination_name=Boeing Field");
    // Only the start of the waypoint row is checked; the text after the altitude is not compared.
    EXPECT_TRUE(list->item(3)->text().startsWith("waypoint.0, KSPF, A, N047* 27.14', W122* 18.11', +001234.00"));
    EXPECT_EQ(Control<QLineEdit>(Page::kTitle)->text(), "KSPF to KBFI");
    EXPECT_EQ(Control<QLineEdit>(Page::kDescription)->text(), "Springfield Regional, Boeing Field");
    EXPECT_EQ(Control<QComboBox>(Page::kType)->currentText(), "IFR");
    EXPECT_EQ(Control<QLineEdit>(Page::kAltitude)->text(), "10000");
    // The route file's writer gets the plan's records.
    const std::vector<RouteListEntry> entries = sheet_->FlightPlanPage().RouteListEntries();
    // The writer gets one entry per route point, not one per list row: two entries, against five
    // rows.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].ident, "KBFI");
    EXPECT_EQ(entries[1].type, "A");
    // The weather page's cloud base follows the plan's highest altitude (1234 feet).
    EXPECT_EQ(sheet_->Values().weather.baseAltitude, 1000);
    EXPECT_EQ(sheet_->Values().weather.baseAltitudeText, "Base Alt: 1000 (Feet)");
}

TEST_F(FlightPlanPageTest, EnableFlightPlanningSwitchesItsFiveControls) {
    auto* enable = Control<QCheckBox>(Page::kEnableFlightPlanning);
    ASSERT_NE(enable, nullptr);
    const std::vector<QWidget*> controls = {Control<QListWidget>(Page::kRouteList), Control<QComboBox>(Page::kType),
                                            Control<QLineEdit>(Page::kAltitude), Control<QLineEdit>(Page::kDescription),
                                            Control<QLineEdit>(Page::kTitle)};
    // The box starts checked, so the first click turns it off and the second turns it back on; the
    // model and every control follow each click.
    for (bool on : {false, true}) {
        enable->click();
        EXPECT_EQ(sheet_->FlightPlanPage().Model().Values().enabled, on);
        // The object name in the failure message tells which of the five controls is wrong.
        for (QWidget* control : controls) EXPECT_EQ(control->isEnabled(), on) << control->objectName().toStdString();
    }
}

TEST_F(FlightPlanPageTest, ResetClearsTheRouteAndRestoresTheAltitude) {
    PickRoute();
    Control<QLineEdit>(Page::kAltitude)->setText(QStringLiteral("4500"));
    // This click turns planning off, so the checks below show that Reset turns it back on and
    // enables the controls again.
    Control<QCheckBox>(Page::kEnableFlightPlanning)->click();
    sheet_->FlightPlanPage().Reset();
    EXPECT_EQ(Control<QLineEdit>(Page::kAltitude)->text(), "10000");
    EXPECT_TRUE(Control<QCheckBox>(Page::kEnableFlightPlanning)->isChecked());
    EXPECT_TRUE(Control<QLineEdit>(Page::kAltitude)->isEnabled());
    EXPECT_EQ(Control<QListWidget>(Page::kRouteList)->count(), 0);
    EXPECT_TRUE(Control<QLineEdit>(Page::kTitle)->text().isEmpty());
    // Reset empties the model's route list as well as the list widget.
    EXPECT_TRUE(sheet_->FlightPlanPage().Model().RouteList().Empty());
}

TEST_F(FlightPlanPageTest, TypedValuesAreTakenWhenThePageIsLeft) {
    Control<QLineEdit>(Page::kAltitude)->setText(QStringLiteral("7500"));
    // The test expects index 1 of the type box to read VFR.
    Control<QComboBox>(Page::kType)->setCurrentIndex(1);
    // The typed values reach the model only when the page is left; SetActivePage(0) must succeed
    // for that to happen.
    ASSERT_TRUE(sheet_->SetActivePage(0));
    EXPECT_EQ(sheet_->FlightPlanPage().Model().Values().altitude, "7500");
    EXPECT_EQ(sheet_->FlightPlanPage().Model().Values().type, "VFR");
}

}  // namespace
}  // namespace trevalo
