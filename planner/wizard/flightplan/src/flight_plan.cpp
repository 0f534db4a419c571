/*
 * Keeps the map view's route list and a plan derived from it. Each record handed in is stored, and
 * an unused one (the route's end) runs Refresh. Refresh merges the landing page's procedure points
 * into the route list, rebuilds the plan and sets the title and description from the plan's first
 * and last records. The preview reads the plan, the highest altitude reads the route list, and
 * Reset empties both lists and restores the defaults.
 */
#include "flightplan/flight_plan.h"

#include <algorithm>

#include "flightplan/plan_text.h"
#include "plan_building.h"
#include "platform/text.h"

namespace trevalo {

// The check is taken before the record is moved into the list, since the moved-from record can no
// longer be asked.
bool FlightPlan::SetRouteRecord(int index, RouteRecord record) {
    const bool ends = !record.IsUsed();
    route_.Set(index, std::move(record));
    if (ends) Refresh();
    return ends;
}

// Merging comes first because MakePlan reads the route list with the procedure points already in
// it.
void FlightPlan::Refresh() {
    flightplan_detail::MergeProcedurePoints(route_, *procedures_);
    plan_ = flightplan_detail::MakePlan(route_);
    if (plan_.Empty()) {
        values_.title.clear();
        values_.description.clear();
        return;
    }
    const RouteRecord& departure = plan_.At(0);
    const RouteRecord& last = plan_.At(plan_.Count() - 1);
    // A plan whose last record is not an airport is unfinished: "KSPF to ..." rather than "KSPF to
    // KBFI".
    if (IsAirportRecord(last)) {
        values_.title = departure.ident + " to " + last.ident;
        values_.description = PointName(departure) + ", " + PointName(last);
    } else {
        values_.title = departure.ident + " to ...";
        values_.description = PointName(departure) + ", ...";
    }
}

std::vector<std::string> FlightPlan::PreviewLines() const {
    std::vector<std::string> lines;
    // An empty plan yields no lines at all, not even the route type.
    if (plan_.Empty()) return lines;
    lines.push_back("routetype=1");
    lines.push_back("departure_name=" + PointName(plan_.At(0)));
    const RouteRecord& last = plan_.At(plan_.Count() - 1);
    // destination_name is left out when the route ends somewhere other than an airport.
    if (IsAirportRecord(last)) lines.push_back("destination_name=" + PointName(last));
    for (int i = 0; i < plan_.Count(); ++i) {
        const RouteRecord& record = plan_.At(i);
        // Positions as the .pln writes them: a procedure point's "04'100.00" reads "05.00'".
        lines.push_back(platform::Format("waypoint.%d, %s, %s, %s, %s, %s, %s", i, record.ident.c_str(),
                                         record.type.c_str(), FlightPlanAngleText(record.latitude).c_str(),
                                         FlightPlanAngleText(record.longitude).c_str(),
                                         SignedAltitudeText(record.altitude).c_str(), record.routeText.c_str()));
    }
    return lines;
}

// Reads the route list, not the plan, so points the plan passes over still count; with no records,
// or only negative altitudes, the result is 0.
int FlightPlan::HighestAltitude() const {
    int highest = 0;
    for (const RouteRecord& record : route_.Records()) highest = std::max(highest, record.altitude);
    return highest;
}

void FlightPlan::Reset() {
    // Value-initialising restores the choices' defaults; the tests expect altitude "10000" and
    // enabled true afterwards.
    values_ = FlightPlanValues{};
    route_.Clear();
    plan_.Clear();
}

}  // namespace trevalo
