// Which runway an ILS serves: the one whose centreline its localizer lies on.
#include <cmath>
#include <limits>

#include "aerodrex/airport_getters.h"
#include "aerodrex/airport_line_layout.h"
#include "map/headings.h"
#include "map/nav_database.h"
#include "map/unit_conversions.h"
#include "platform/text.h"

namespace trevalo {
namespace {

// FindIlsForRunway keeps only beams whose type equals this value.
constexpr int32_t kIlsKind = 4;
// An ILS lies in line with a runway, and serves a runway direction, within this many
// degrees of its heading.
constexpr double kIlsHeadingTolerance = 6.0;
// y values are in arc-seconds, so dividing by this gives degrees for the cosine.
constexpr double kArcSecondsPerDegree = 3600.0;

// A beam counts as in line when it points either way along the runway, within the tolerance of its
// heading or of the reciprocal heading.
bool InLine(const IlsRecord& beam, const AirportRecord& runway) {
    return HeadingDifference(beam.heading, runway.heading) <= kIlsHeadingTolerance ||
           HeadingDifference(beam.heading, ReciprocalHeading(runway.heading)) <= kIlsHeadingTolerance;
}

// Distance of the point from the runway's centreline, through both ends and beyond, in
// arc-seconds of latitude; from its first end when the ends coincide.
double OffCentreline(const AirportRecord& runway, double x, double y) {
    // East-west differences are shrunk by the cosine of the runway's mid latitude, taken from y,
    // so that x and y offsets are on the same scale.
    const double east = std::cos(DegreesToRadians((runway.y1 + runway.y2) / 2 / kArcSecondsPerDegree));
    const double alongX = (runway.x2 - runway.x1) * east;
    const double alongY = runway.y2 - runway.y1;
    const double toX = (x - runway.x1) * east;
    const double toY = y - runway.y1;
    const double length = std::hypot(alongX, alongY);
    if (length == 0) return std::hypot(toX, toY);
    // The cross product divided by the runway length gives the perpendicular distance to the
    // infinite line. Example at latitude 0: ends (0,0) and (0,100), point (30,50) gives |30*100 -
    // 50*0| / 100 = 30.
    return std::abs(toX * alongY - toY * alongX) / length;
}

}  // namespace

// Picks, among the runway records that share the beam's airport ident and lie in line with it, the
// one whose centreline passes nearest the beam. On a tie the first one found is kept. Returns
// nullptr for an invalid number or when no runway is in line.
const AirportRecord* NavDatabase::RunwayOfIls(int ilsNumber) const {
    if (ilsNumber < 1 || ilsNumber >= static_cast<int>(ils.size())) return nullptr;
    const IlsRecord& beam = ils[static_cast<size_t>(ilsNumber)];
    const AirportRecord* nearest = nullptr;
    double nearestDistance = std::numeric_limits<double>::infinity();
    for (const AirportRecord* runway : AirportsWithIdent(beam.airportId)) {
        if (!InLine(beam, *runway)) continue;
        const double distance = OffCentreline(*runway, beam.x, beam.y);
        if (distance < nearestDistance) {
            nearest = runway;
            nearestDistance = distance;
        }
    }
    return nearest;
}

std::vector<int> NavDatabase::IlsOnRunway(int airportNumber, double heading) const {
    std::vector<int> found;
    const std::string line = AirportLine(airportNumber);
    // An unknown airport number gives an empty line, and so an empty result.
    if (line.empty()) return found;
    // The buffer is sized to the ident field and zero-filled, so the ident ends with a terminating
    // zero.
    char ident[aerodrex::airport_line::kIdent.size()] = {};
    GetAirportID(ident, line.c_str());
    for (const int number : IlsWithAirportIdent(ident)) {
        const IlsRecord& beam = ils[static_cast<size_t>(number)];
        // A beam is kept only if it serves the asked direction and its own best runway is this
        // very record. A beam that lies nearer another runway's centreline is left out.
        if (HeadingDifference(beam.heading, heading) > kIlsHeadingTolerance) continue;
        const AirportRecord* runway = RunwayOfIls(number);
        if (runway != nullptr && static_cast<int>(runway->number) == airportNumber) found.push_back(number);
    }
    return found;
}

// Returns -1 when no beam qualifies. Among the beams on this runway it keeps the nearest to the
// centreline.
int NavDatabase::FindIlsForRunway(int airportNumber, double heading) const {
    int found = -1;
    double foundDistance = std::numeric_limits<double>::infinity();
    for (const int number : IlsOnRunway(airportNumber, heading)) {
        const IlsRecord& beam = ils[static_cast<size_t>(number)];
        if (beam.type != kIlsKind) continue;
        // RunwayOfIls is not null here, because IlsOnRunway returns only numbers whose runway it
        // found.
        const double distance = OffCentreline(*RunwayOfIls(number), beam.x, beam.y);
        if (distance < foundDistance) {
            found = number;
            foundDistance = distance;
        }
    }
    return found;
}

}  // namespace trevalo
