/*
 * Turns the wizard's values, the route's points and the flight-plan page's values into a
 * BuiltState that compares field by field. The definition is composed with an empty route part, so
 * the route counts only through the copied points. Each point is copied member by member, and its
 * procedure only when it has one.
 */
#include "wizard/built_state.h"

#include "adf/adventure_definition.h"

namespace trevalo {
namespace {

BuiltRoutePoint PointOf(const CRoutePoint& point) {
    BuiltRoutePoint built;
    built.x = point.x;
    built.y = point.y;
    built.type = point.type;
    built.course = point.course;
    built.databaseNumber = point.databaseNumber;
    built.holding = point.holding;
    built.directionFlag = point.directionFlag;
    built.ident = point.ident;
    built.vorRole = point.vorRole;
    // A point without a procedure keeps procedureHead 0 and empty procedure strings and legs, so
    // what its procedure member holds never makes two states differ.
    if (point.HasProcedure()) {
        const SidStar& procedure = point.procedure;
        built.procedureHead = procedure.head;
        built.procedureIdent = procedure.firstName;
        built.procedureName = procedure.secondName;
        // The loop stops at whichever comes first, the procedure's size or kSidStarCapacity.
        for (int leg = 0; leg < procedure.GetSize() && leg < scenrix::kSidStarCapacity; ++leg)
            built.procedureLegs.emplace_back(procedure.lines[leg]);
    }
    return built;
}

}  // namespace

BuiltState CaptureBuiltState(const adf::WizardValues& values, const std::vector<CRoutePoint>& points,
                             const FlightPlanValues& flightPlan, std::string_view baseDirectory) {
    BuiltState state;
    // The empty second argument keeps the route part out of the definition lines.
    state.definition = adf::ComposeDefinition(values, {}, baseDirectory);
    state.flightPlanEnabled = flightPlan.enabled;
    state.flightPlanAltitude = flightPlan.altitude;
    state.flightPlanType = flightPlan.type;
    state.points.reserve(points.size());
    for (const CRoutePoint& point : points) state.points.push_back(PointOf(point));
    return state;
}

}  // namespace trevalo
