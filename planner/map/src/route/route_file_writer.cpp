/*
 * Builds an ADF route file structure from the planner's route points, route list and page inputs,
 * and asks the user through message boxes where a choice is needed. Compose runs three steps in
 * order, each adding to the shared file_: holdings for the airports after the first point, a
 * corrected start position when the first point is an airport, then one section per route point.
 * If a step returns false (a holding not placed, or Cancel on the ILS question), Compose returns
 * no file, so a partly built file is never handed out. Airport sections are counted from one, and
 * even counts are treated as landing airports.
 */
#include "route_file_writer.h"

#include "aerodrex/airport_getters.h"
#include "map/angle_text.h"
#include "map/corrected_airport.h"
#include "map/runway_numbers.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "route_messages.h"

namespace trevalo::route_detail {
namespace {

using platform::MbButtons;
using platform::MbIcon;
using platform::MbResult;

// Only user entries whose trimmed ident equals this text become user waypoints of a landing
// airport's section.
constexpr const char* kUserExtraIdent = "USER_EXTRA";
// Route-list entry types: UserWaypoints counts the airport entries and walks back over the user
// entries just before one of them.
constexpr const char* kAirportEntryType = "A";
constexpr const char* kUserEntryType = "U";

// Keeps a reference to the inputs and builds file_ in place; Compose moves file_ out, so each
// composer yields one file.
class RouteFileComposer {
public:
    explicit RouteFileComposer(const RouteFileInputs& inputs) : in_(inputs) {}

    std::optional<adf::RouteFile> Compose() {
        if (in_.holdingEnabled && !AddHoldings()) {
            return std::nullopt;
        }
        // AddCorrectedStart reads front(), which needs at least one point.
        if (!in_.points.empty()) {
            AddCorrectedStart();
        }
        if (!AddSections()) {
            return std::nullopt;
        }
        return std::move(file_);
    }

private:
    // value is the holding truncated to int; for a navaid holding the same truncation gives a
    // 0-based list index, and the line is fetched with index + 1 because the database numbers its
    // records from 1, so 3.0 gives NavaidLine(4). A positive value past the list, or any other
    // value that matches neither constant, leaves place at its default.
    adf::Holding HoldingOf(int number, double holding) const {
        adf::Holding entry{.number = number, .value = static_cast<int>(holding)};
        // A holding navaid is given by its index in the navaid list.
        const int index = static_cast<int>(holding);
        if (holding == kNoHolding) {
            entry.place = adf::HoldingPlace::NoHolding;
        } else if (holding == kHolding10Nm) {
            entry.place = adf::HoldingPlace::TenMiles;
        } else if (holding > 0 && index < in_.database.navaidLines.GetSize()) {
            entry.place = adf::HoldingPlace::Navaid;
            entry.navaidLine = in_.database.NavaidLine(index + 1);
        }
        return entry;
    }

    // Airports get numbers 1, 2, … in route order, starting from the second point. The first
    // airport still marked kHoldingNotPlaced stops the whole compose; holdings already pushed stay
    // in file_, but Compose then discards it.
    bool AddHoldings() {
        int airport = 0;
        for (size_t i = 1; i < in_.points.size(); ++i) {
            const CRoutePoint& point = in_.points[i];
            if (!point.IsAirport()) {
                continue;
            }
            if (point.holding == kHoldingNotPlaced) {
                platform::MessageBox(kHoldingNotPlacedMessage, {}, MbIcon::Information);
                return false;
            }
            file_.holdings.push_back(HoldingOf(++airport, point.holding));
        }
        return true;
    }

    // The name of the first airport's runway end in use, as corrections name it.
    static std::string StartRunway(const std::string& airportLine, bool endTwo) {
        // For example, heading 182 with variation 2 gives runway numbers 18 and 36; with endTwo
        // true and side 'L' the name is "L36", and with endTwo false it is "R18".
        return RunwayEndName(RunwayEndOf(GetAirportRunwayDegree(airportLine.c_str()),
                                         GetAirportMagVar(airportLine.c_str()), GetAirportRnw(airportLine.c_str()),
                                         endTwo));
    }

    // The line is fetched before the airport check; a number outside the airport list gives an
    // empty line, which is also caught here. When the lookup fails, the file has no corrected
    // start.
    void AddCorrectedStart() {
        const CRoutePoint& first = in_.points.front();
        const std::string line = in_.database.AirportLine(static_cast<int>(first.databaseNumber));
        if (!first.IsAirport() || line.empty()) {
            return;
        }
        adf::CorrectedStart start;
        if (LookupCorrectedAirport(AirportIdent(line), StartRunway(line, first.directionFlag),
                                   in_.database.baseDirectory(), start.latitude, start.longitude)) {
            file_.correctedStart = start;
        }
    }

    static std::string AirportIdent(const std::string& airportLine) {
        char ident[aerodrex::airport_line::kIdent.size()] = {};
        GetAirportID(ident, airportLine.c_str());
        return platform::Trimmed(ident);
    }

    // A course of 123.9 is written as radial 123. Any role other than kVor2Role is written as
    // Vor1. The reader maps these fields back the same way.
    adf::NavaidSection VorSection(const CRoutePoint& point) const {
        return {.navaidLine = in_.database.NavaidLine(static_cast<int>(point.databaseNumber)),
                .radial = static_cast<int>(point.course),
                .role = point.vorRole == kVor2Role ? adf::VorRole::Vor2 : adf::VorRole::Vor1,
                .direction = point.directionFlag ? adf::VorDirection::To : adf::VorDirection::From};
    }

    // An NDB keeps only its navaid line, with no radial, role or direction.
    adf::NavaidSection NdbSection(const CRoutePoint& point) const {
        return {.navaidLine = in_.database.NavaidLine(static_cast<int>(point.databaseNumber))};
    }

    // A nonzero head makes it a SID; otherwise it is a STAR. Legs are copied up to the smaller of
    // the procedure's size and the capacity.
    static adf::Procedure ProcedureOf(const SidStar& procedure) {
        adf::Procedure written{.kind = procedure.head != 0 ? adf::ProcedureKind::Sid : adf::ProcedureKind::Star,
                               .ident = procedure.firstName,
                               .name = procedure.secondName};
        for (int leg = 0; leg < procedure.GetSize() && leg < scenrix::kSidStarCapacity; ++leg) {
            written.legs.emplace_back(procedure.lines[leg]);
        }
        return written;
    }

    // The "U" entries of the route list directly before the landing airport's entry.
    std::vector<adf::UserWaypoint> UserWaypoints(int airportSections) const {
        const std::vector<RouteListEntry>& entries = in_.routeList;
        int airports = 0;
        size_t airportEntry = entries.size();
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].type == kAirportEntryType && ++airports == airportSections) {
                airportEntry = i;
                break;
            }
        }
        std::vector<adf::UserWaypoint> points;
        if (airportEntry == entries.size()) {
            return points;
        }
        size_t first = airportEntry;
        while (first > 0 && entries[first - 1].type == kUserEntryType) {
            --first;
        }
        for (size_t i = first; i < airportEntry; ++i) {
            if (platform::Trimmed(entries[i].ident) == kUserExtraIdent) {
                points.push_back({ParseLatLonText(platform::Trimmed(entries[i].latitude)),
                                  ParseLatLonText(platform::Trimmed(entries[i].longitude))});
            }
        }
        return points;
    }

    // False on Cancel.
    bool AskForIls(const CRoutePoint& point, adf::AirportSection& section) const {
        // A result outside 1 through the last ILS means none was found, so nothing is asked and
        // composing goes on. No leaves the section without an ILS line; only Cancel stops the
        // compose.
        const int ils = in_.database.FindIlsForRunway(static_cast<int>(point.databaseNumber), point.course);
        if (ils < 1 || ils >= static_cast<int>(in_.database.ils.size())) {
            return true;
        }
        const std::string question = platform::Format(
            kIlsQuestionFormat, platform::Trimmed(in_.database.ils[static_cast<size_t>(ils)].id).c_str(),
            AirportIdent(section.airportLine).c_str());
        const MbResult answer = platform::MessageBox(question, {}, MbIcon::Question, MbButtons::YesNoCancel);
        if (answer == MbResult::Cancel) {
            return false;
        }
        if (answer == MbResult::Yes) {
            section.ilsLine = in_.database.IlsLine(ils);
        }
        return true;
    }

    bool AddAirportSection(const CRoutePoint& point, int airportSections) {
        adf::AirportSection section{.airportLine = in_.database.AirportLine(static_cast<int>(point.databaseNumber)),
                                    .runwayEnd = point.directionFlag,
                                    .runwayHeading = point.course};
        if (point.HasProcedure()) {
            section.procedure = ProcedureOf(point.procedure);
            // The landing page keeps every leg of the choice, the point the first ten.
            const size_t airport = static_cast<size_t>(airportSections - 1);
            if (airport < in_.procedureLegs.size() && !in_.procedureLegs[airport].empty()) {
                section.procedure->legs = in_.procedureLegs[airport];
            }
        }
        // Every second airport is a landing airport.
        if (airportSections % 2 == 0) {
            // The running count is passed so that UserWaypoints finds this airport's own entry in
            // the route list.
            section.userWaypoints = UserWaypoints(airportSections);
            if (!AskForIls(point, section)) {
                return false;
            }
        }
        file_.sections.emplace_back(std::move(section));
        return true;
    }

    // Sections follow the point order. A DME point is written as an other-section carrying its
    // navaid line, which the reader takes back as a navaid point. Points of any other type get an
    // empty other-section, which the reader skips.
    bool AddSections() {
        int airportSections = 0;
        for (const CRoutePoint& point : in_.points) {
            if (point.type == kPointVor) {
                file_.sections.emplace_back(VorSection(point));
            } else if (point.type == kPointNdb) {
                file_.sections.emplace_back(NdbSection(point));
            } else if (point.IsAirport()) {
                if (!AddAirportSection(point, ++airportSections)) {
                    return false;
                }
            } else if (point.type == kPointDme) {
                file_.sections.emplace_back(
                    adf::OtherSection{.dmeLine = in_.database.NavaidLine(static_cast<int>(point.databaseNumber))});
            } else {
                file_.sections.emplace_back(adf::OtherSection{});
            }
        }
        return true;
    }

    const RouteFileInputs& in_;
    adf::RouteFile file_;
};

}  // namespace

// The inputs must outlive the call, because the composer keeps only a reference to them.
std::optional<adf::RouteFile> ComposeRouteFile(const RouteFileInputs& inputs) {
    return RouteFileComposer(inputs).Compose();
}

}  // namespace trevalo::route_detail
