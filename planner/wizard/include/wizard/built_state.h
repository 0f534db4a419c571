// What a start would show again: the definition Create adventure writes from the
// wizard's values (the route part aside), the route's points and the flight-plan page's
// own values. The wizard keeps the one of its last build (or of its start), so that Exit
// can tell work that only a build would keep.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "adf/wizard_values.h"
#include "flightplan/flight_plan.h"
#include "map/route_point.h"

namespace trevalo {

// A route point as the route file writes it, procedure legs included.
struct BuiltRoutePoint {
    double x = 0, y = 0, type = 0, course = 0, databaseNumber = 0, holding = 0;
    bool directionFlag = false;
    std::string ident;
    std::string vorRole;
    int procedureHead = 0;
    std::string procedureIdent;
    std::string procedureName;
    std::vector<std::string> procedureLegs;

    bool operator==(const BuiltRoutePoint&) const = default;
};

struct BuiltState {
    std::vector<std::string> definition;
    std::vector<BuiltRoutePoint> points;
    bool flightPlanEnabled = false;
    std::string flightPlanAltitude;
    std::string flightPlanType;

    bool operator==(const BuiltState&) const = default;
};

// baseDirectory ends with a backslash.
BuiltState CaptureBuiltState(const adf::WizardValues& values, const std::vector<CRoutePoint>& points,
                             const FlightPlanValues& flightPlan, std::string_view baseDirectory);

}  // namespace trevalo
