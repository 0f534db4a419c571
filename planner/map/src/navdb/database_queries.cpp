// Queries of the loaded databases by record number and by position.
#include <limits>
#include <string_view>

#include "map/great_circle.h"
#include "map/nav_database.h"
#include "map/unit_conversions.h"
#include "navdata/line_widths.h"
#include "platform/text.h"

namespace trevalo {
namespace {

// Positions arrive in arc-seconds; this turns them into degrees before radians.
constexpr double kArcSecondsPerDegree = 3600.0;

// For example, y = 180000 arc-seconds is 50 degrees north.
double LatitudeRadians(double y) { return DegreesToRadians(y / kArcSecondsPerDegree); }
// The navigation arithmetic counts longitudes west-positive.
double LongitudeRadians(double x) { return DegreesToRadians(-x / kArcSecondsPerDegree); }

}  // namespace

// Record numbers are 1-based, so the valid range is 1 to the line count, and 0 is never a record.
bool NavDatabase::IsAirportNumber(int number) const { return number >= 1 && number <= airportLines.GetSize(); }

bool NavDatabase::IsNavaidNumber(int number) const { return number >= 1 && number <= navaidLines.GetSize(); }

std::string NavDatabase::AirportLine(int number) const {
    if (!IsAirportNumber(number)) return {};
    // The buffer is one wider than a line and zero-filled, so the copied line is always
    // terminated.
    char line[navdata::kAirportLineWidth + 1] = {};
    airportLines.GetALine(line, number - 1);
    return line;
}

std::string NavDatabase::NavaidLine(int number) const {
    if (!IsNavaidNumber(number)) return {};
    char line[navdata::kNavaidLineWidth + 1] = {};
    navaidLines.GetNLine(line, number - 1);
    return line;
}

std::string NavDatabase::IlsLine(int number) const {
    // The number indexes ilsLines directly, so only 1 to size - 1 is valid and slot 0 is never
    // returned.
    if (number < 1 || number >= static_cast<int>(ilsLines.size())) return {};
    return ilsLines[static_cast<size_t>(number)];
}

double NavDatabase::GetNearestMagVar(double x, double y) const {
    const int cell = GridCell(x, y);
    // A position outside the grid reads as no variation, 0.0.
    if (cell < 0 || cell >= kGridCells) return 0.0;
    double nearest = std::numeric_limits<double>::max();
    double magVar = 0.0;
    // Only airports in the position's own cell count; an empty cell also gives 0.0, and on equal
    // distances the first airport wins.
    for (const AirportRecord& airport : airportGrid[static_cast<size_t>(cell)]) {
        const double distance = GreatCircleDistance(LatitudeRadians(y), LongitudeRadians(x), LatitudeRadians(airport.y),
                                                    LongitudeRadians(airport.x));
        if (distance < nearest) {
            nearest = distance;
            magVar = airport.magVar;
        }
    }
    return magVar;
}

}  // namespace trevalo
