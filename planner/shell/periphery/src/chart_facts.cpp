/*
 * Derives chart content from the route and the navigation database without drawing. The page
 * functions count and pick airport points; the header and RouteLongitudes walk the route, and
 * BoxAround builds its arc-second box from the unwrapped longitudes. ChartProjection widens a box
 * and maps it linearly onto a page area. ApproachFactsOf reads the airport's database line and
 * runway record, fixes the runway threshold and the window around it first, and only then collects
 * navaids, profile ILS stations and procedure points, since AddNavaids filters by the window and
 * AddProfileIls sorts by distance from the threshold.
 */
#include "periphery/chart_facts.h"

#include <algorithm>
#include <cmath>

#include "aerodrex/airport_getters.h"
#include "beaconex/navaid_getters.h"
#include "map/runway_numbers.h"
#include "maparithmetic/map_grid.h"
#include "maparithmetic/map_projection.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace trevalo {
namespace {

// N is the size of the zero-filled buffer the getter writes into; the result is trimmed.
template <std::size_t N>
std::string Field(void (*getter)(char*, const char*), const std::string& line) {
    char text[N] = {};
    getter(text, line.c_str());
    return platform::Trimmed(text);
}

void Widen(double& low, double& high) {
    if (high - low >= kMinChartSpan) return;
    const double middle = (low + high) / 2;
    low = middle - kMinChartSpan / 2;
    high = middle + kMinChartSpan / 2;
}

// A zero or blank side gives no letter, so "RWY %02d%s" yields "RWY 09" rather than a trailing
// blank.
std::string SideText(char side) { return side == 0 || side == ' ' ? std::string() : std::string(1, side); }

// The holding fix and its altitude: the navaid by its index in the navaid list, the
// 10 nm holding at the airport's elevation, or none.
void AddHolding(const NavDatabase& database, const CRoutePoint& point, int elevation, ApproachFacts& facts) {
    if (point.holding == kNoHolding) {
        facts.holdingFix = "No Holding";
        return;
    }
    if (point.holding == kHolding10Nm) {
        facts.holdingFix = "10nm";
        facts.holdingAltitude = platform::Format("Alt Range: %d", elevation);
        return;
    }
    // A positive holding value n reads navaid line n + 1; any other value, or a line that comes
    // back empty, leaves both fields empty.
    const std::string line = point.holding > 0 ? database.NavaidLine(static_cast<int>(point.holding) + 1) : "";
    if (line.empty()) return;  // not placed, or a navaid no longer in the list
    facts.holdingFix = platform::UpperCased(Field<11>(GetNavaidsID, line));
    facts.holdingAltitude = platform::Format("Alt Range: %d", platform::LeadingInt(Field<16>(GetNavaidsElev, line)));
}

// Only the grid cell holding the point's position is searched, for the record whose number matches
// the point's database number; off the grid, or with no match, the result is null.
const AirportRecord* RunwayRecord(const NavDatabase& database, const CRoutePoint& point) {
    const int cell = GridCell(point.x, point.y);
    if (cell < 0 || cell >= kGridCells) return nullptr;
    for (const AirportRecord& record : database.airportGrid[static_cast<std::size_t>(cell)])
        if (record.number == point.databaseNumber) return &record;
    return nullptr;
}

// Navaids are taken from the point's own grid cell only, kept when inside the window (edges
// included), and capped at kMaxPlanNavaids in grid order.
void AddNavaids(const NavDatabase& database, const CRoutePoint& point, ApproachFacts& facts) {
    const int cell = GridCell(point.x, point.y);
    if (cell < 0 || cell >= kGridCells) return;
    const MapBox& w = facts.window;
    for (const NavaidRecord& navaid : database.navaidGrid[static_cast<std::size_t>(cell)]) {
        if (facts.navaids.size() >= kMaxPlanNavaids) break;
        if (navaid.x < w.minX || navaid.x > w.maxX || navaid.y < w.minY || navaid.y > w.maxY) continue;
        const std::string line = database.NavaidLine(static_cast<int>(navaid.number));
        const double frequency = platform::LeadingDouble(Field<21>(GetNavaidsFreq, line));
        const std::string ident = platform::UpperCased(platform::Trimmed(navaid.id));
        // A frequency of 112.3 with ident "abc" labels as "112.30 ABC"; a zero frequency gives "No
        // Freq. ABC".
        facts.navaids.push_back({navaid.type, navaid.x, navaid.y,
                                 frequency == 0 ? platform::Format("No Freq. %s", ident.c_str())
                                                : platform::Format("%3.2f %s", frequency, ident.c_str())});
    }
}

// The runway's ILS stations are ordered by straight distance from the threshold; stable_sort keeps
// the database order for equal distances, and only the nearest kMaxProfileIls are kept.
void AddProfileIls(const NavDatabase& database, const CRoutePoint& point, ApproachFacts& facts) {
    std::vector<std::pair<double, std::string>> beams;
    for (const int number : database.IlsOnRunway(static_cast<int>(point.databaseNumber), point.course)) {
        const IlsRecord& beam = database.ils[static_cast<std::size_t>(number)];
        beams.emplace_back(std::hypot(beam.x - facts.thresholdX, beam.y - facts.thresholdY),
                           platform::UpperCased(platform::Trimmed(beam.id)));
    }
    std::stable_sort(beams.begin(), beams.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < beams.size() && i < kMaxProfileIls; ++i) facts.profileIls.push_back(beams[i].second);
}

}  // namespace

// A route with two airport points gives three pages.
int ChartPageCount(const std::vector<CRoutePoint>& points) {
    return 1 + static_cast<int>(
                   std::count_if(points.begin(), points.end(), [](const CRoutePoint& p) { return p.IsAirport(); }));
}

const CRoutePoint* ApproachPointOfPage(const std::vector<CRoutePoint>& points, int page) {
    int airport = 1;
    for (const CRoutePoint& point : points)
        if (point.IsAirport() && ++airport == page) return &point;
    return nullptr;
}

FlightPlanHeader FlightPlanHeaderOf(const std::vector<CRoutePoint>& points) {
    FlightPlanHeader header;
    if (points.empty()) return header;
    header.from = platform::UpperCased(points.front().ident);
    // The walk stops at index 1, so the first point is never taken as the destination; with a
    // single point the loop does not run and to stays empty.
    for (std::size_t i = points.size() - 1; i >= 1; --i) {
        if (points[i].IsAirport()) {
            header.to = platform::UpperCased(points[i].ident);
            break;
        }
    }
    return header;
}

std::vector<double> RouteLongitudes(const std::vector<CRoutePoint>& points) {
    std::vector<double> longitudes;
    for (const CRoutePoint& point : points)
        longitudes.push_back(longitudes.empty() ? point.x : ShortWayLongitude(longitudes.back(), point.x));
    return longitudes;
}

MapBox BoxAround(const std::vector<CRoutePoint>& points) {
    // The box starts inverted so the first point sets every side; with no points it stays
    // inverted, and the projection's Widen then centres it on 0.
    MapBox box{1296000, -1296000, 684000, -684000};
    const std::vector<double> longitudes = RouteLongitudes(points);
    for (std::size_t i = 0; i < points.size(); ++i) {
        box.minX = std::min(box.minX, longitudes[i]);
        box.maxX = std::max(box.maxX, longitudes[i]);
        box.minY = std::min(box.minY, points[i].y);
        box.maxY = std::max(box.maxY, points[i].y);
    }
    return box;
}

ChartProjection::ChartProjection(const MapBox& box, const PageArea& area) : box_(box), area_(area) {
    // Widening comes before the scales are computed, so neither divisor is below kMinChartSpan.
    Widen(box_.minX, box_.maxX);
    Widen(box_.minY, box_.maxY);
    // Page units per arc-second: an area 1000 wide over a 1200-wide box gives 0.833.
    scaleX_ = (area_.right - area_.left) / (box_.maxX - box_.minX);
    scaleY_ = (area_.top - area_.bottom) / (box_.maxY - box_.minY);
}

PagePoint ChartProjection::At(double x, double y) const {
    // x counts from the box's west side and y down from its north side, so north is at the area's
    // top: x = minX + 600 at 0.833 lands at left + 499.
    return {area_.left + platform::SaturatingInt((x - box_.minX) * scaleX_),
            area_.top - platform::SaturatingInt((box_.maxY - y) * scaleY_)};
}

bool ChartProjection::Contains(double x, double y) const {
    // Tested against the widened box, edges included.
    return x >= box_.minX && x <= box_.maxX && y >= box_.minY && y <= box_.maxY;
}

std::optional<ApproachFacts> ApproachFactsOf(const NavDatabase& database, const CRoutePoint& point) {
    const std::string line = database.AirportLine(static_cast<int>(point.databaseNumber));
    // An airport missing from the database yields no facts, so its page has nothing to draw.
    if (line.empty()) return std::nullopt;
    ApproachFacts facts;
    facts.ident = platform::UpperCased(Field<11>(GetAirportID, line));
    facts.name = Field<51>(GetAirportName, line);
    facts.atisFrequency = platform::Format("%03.02f", platform::LeadingDouble(Field<11>(GetAirportAtisFreq, line)));
    facts.courseDegrees = point.course;
    facts.course = platform::Format("%03d", platform::SaturatingInt(point.course));
    const int elevation = platform::LeadingInt(Field<16>(GetAirportElev, line));
    facts.elevationFeet = elevation;
    facts.elevation = platform::Format("Alt:%5d'", elevation);

    const char side = GetAirportRnw(line.c_str());
    const RunwayEnd end =
        RunwayEndOf(GetAirportRunwayDegree(line.c_str()), GetAirportMagVar(line.c_str()), side, point.directionFlag);
    facts.runwayBox = "RWY " + RunwayEndName(end);
    facts.profileRunway = platform::Format("RWY %02d%s", end.number, SideText(end.side).c_str());

    const int ils = database.FindIlsForRunway(static_cast<int>(point.databaseNumber), point.course);
    // Index 0 and indices past the ILS list leave the ILS fields empty.
    if (ils > 0 && static_cast<std::size_t>(ils) < database.ils.size()) {
        facts.ilsIdent = platform::UpperCased(platform::Trimmed(database.ils[static_cast<std::size_t>(ils)].id));
        facts.ilsFrequency = platform::Format("%03.02f", database.ils[static_cast<std::size_t>(ils)].frequency);
    }
    AddHolding(database, point, elevation, facts);

    // Without a runway record the threshold and far end both stay at the point itself, so the
    // runway has no length and the window centres on the point.
    facts.thresholdX = facts.farX = point.x;
    facts.thresholdY = facts.farY = point.y;
    if (const AirportRecord* runway = RunwayRecord(database, point)) {
        // Runway end 2 in use lands from end 1 towards end 2.
        facts.thresholdX = point.directionFlag ? runway->x1 : runway->x2;
        facts.thresholdY = point.directionFlag ? runway->y1 : runway->y2;
        facts.farX = point.directionFlag ? runway->x2 : runway->x1;
        facts.farY = point.directionFlag ? runway->y2 : runway->y1;
    }
    // The window reaches one degree each way from the threshold; it has to be set before
    // AddNavaids, which filters by it.
    facts.window = {facts.thresholdX - kPlanHalfWindow, facts.thresholdX + kPlanHalfWindow,
                    facts.thresholdY - kPlanHalfWindow, facts.thresholdY + kPlanHalfWindow};
    AddNavaids(database, point, facts);
    AddProfileIls(database, point, facts);
    // Points 0 through lastIndex inclusive are copied, bounded by the capacity; a negative
    // lastIndex copies none.
    for (int i = 0; i <= point.procedure.lastIndex && i < scenrix::kSidStarCapacity; ++i)
        facts.procedure.emplace_back(point.procedure.x[i], point.procedure.y[i]);
    return facts;
}

}  // namespace trevalo
