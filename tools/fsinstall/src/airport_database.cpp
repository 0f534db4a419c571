/*
 * Loads airports and runways from a SQLite database with one ordered query that returns a row per
 * runway end. It walks the rows once, closing a runway whenever the runway id changes and starting
 * an airport whenever the airport id changes. End rows gather into a list that MakeRunway turns
 * into a runway. Sampling keeps every everyAirport-th airport, and each finished airport has its
 * runways with end records moved to the front.
 */
#include "fsinstall/airport_database.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace fsinstall {

namespace {

// These deleters let unique_ptr finalize the statement and close the database on each return path;
// the statement is declared later, so it is finalized first.
struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

constexpr double kFeetPerMetre = 3.280839895013123;

// One row per runway end (a runway without ends gives one row of NULL ends), ordered
// by airport and runway.
constexpr const char* kQuery =
    "SELECT a.id, a.icao, a.name, COALESCE(a.city, ''), a.country, a.latitude, a.longitude, "
    "a.elevation_ft, COALESCE(a.magnetic_variation, 0), r.id, r.length_ft, r.surface, "
    "e.ident, e.heading_degT, e.latitude_deg, e.longitude_deg, f.atis "
    "FROM airports a JOIN runways r ON r.airport_id = a.id "
    "LEFT JOIN runway_ends e ON e.runway_id = r.id LEFT JOIN frequencies f ON f.airport_id = a.id "
    "ORDER BY a.id, r.id, e.id";

constexpr double kLowestAirBand = 108.0;
// The upper bound is excluded: 136.975 MHz counts as an ATIS frequency, while 137.0 does not.
constexpr double kHighestAirBand = 137.0;

Surface SurfaceOf(const std::string& name) {
    // Names must match exactly, case included; any other name, including an empty one from a NULL
    // column, gives Surface::Unknown.
    static const std::map<std::string, Surface> surfaces = {
        {"dirt", Surface::Dirt},   {"concrete", Surface::Cement}, {"asphalt", Surface::Asphalt},
        {"grass", Surface::Grass}, {"gravel", Surface::Gravel},   {"snow", Surface::Snow},
    };
    const auto found = surfaces.find(name);
    return found == surfaces.end() ? Surface::Unknown : found->second;
}

// 360 as 0, as the scenery reader brings a heading.
double HeadingFrom0To360(double degrees) {
    // fmod keeps the sign of its argument, so a negative result is lifted: -90 gives 270, 360
    // gives 0 and 725 gives 5.
    const double heading = std::fmod(degrees, 360.0);
    return heading < 0.0 ? heading + 360.0 : heading;
}

std::string Text(sqlite3_stmt* row, int column) {
    const unsigned char* text = sqlite3_column_text(row, column);
    return text == nullptr ? std::string() : reinterpret_cast<const char*>(text);
}

struct EndRow {
    std::string ident;
    RunwayEnd end;
};

// A runway from its rows of ends.
Runway MakeRunway(const Airport& airport, double elevationMetres, double variation, int length, Surface surface,
                  const std::vector<EndRow>& ends) {
    Runway runway;
    runway.elevationMetres = elevationMetres;
    runway.length = length;
    runway.surface = surface;
    runway.magneticVariation = variation;
    // Without ends, the runway sits at the airport and keeps heading 0 and designator 0.
    runway.latitude = airport.latitude;
    runway.longitude = airport.longitude;
    if (!ends.empty()) {
        runway.designator = DesignatorOf(ends.front().ident);
        runway.heading = HeadingFrom0To360(ends.front().end.heading);
    }
    // Only the first two ends name the runway; the bound keeps a third end row from writing past
    // the two-element array.
    for (size_t i = 0; i < std::min(ends.size(), runway.designators.size()); ++i) runway.designators[i] = ends[i].ident;
    if (ends.size() == 1) {
        runway.latitude = ends.front().end.latitude;
        runway.longitude = ends.front().end.longitude;
    } else if (ends.size() >= 2) {
        runway.start = ends[0].end;
        runway.end = ends[1].end;
        runway.latitude = (ends[0].end.latitude + ends[1].end.latitude) / 2.0;
        runway.longitude = (ends[0].end.longitude + ends[1].end.longitude) / 2.0;
    }
    return runway;
}

// The ATIS column's text as a frequency; 0 for none.
double AtisOf(sqlite3_stmt* row, int column) {
    if (sqlite3_column_type(row, column) == SQLITE_NULL) return 0.0;
    const double megahertz = sqlite3_column_double(row, column);
    // A NULL gives 0 at once, and a number off the air band, such as 243.0, also gives 0.
    return IsAtisFrequency(megahertz) ? megahertz : 0.0;
}

}  // namespace

void PutRunwaysWithEndsFirst(Airport& airport) {
    // stable_partition keeps the original order both among runways with ends and among those
    // without.
    std::stable_partition(airport.runways.begin(), airport.runways.end(),
                          [](const Runway& r) { return r.start.has_value(); });
}

bool IsAtisFrequency(double megahertz) { return megahertz >= kLowestAirBand && megahertz < kHighestAirBand; }

int DesignatorOf(const std::string& endIdent) {
    if (endIdent.empty()) return 0;
    // The last character is tested first: "09L" gives 1, "27R" 2 and "18C" 3, while "H1" gives 4
    // and "09" gives 0.
    switch (endIdent.back()) {
        case 'L':
            return 1;
        case 'R':
            return 2;
        case 'C':
            return 3;
        default:
            return endIdent.front() == 'H' ? 4 : 0;
    }
}

std::optional<std::vector<Airport>> ReadAirportDatabase(const std::string& hostPath, int everyAirport) {
    sqlite3* raw = nullptr;
    // The handle is closed even after a failed open, because SQLite can return a handle that still
    // needs closing.
    if (sqlite3_open_v2(hostPath.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(raw);
        return std::nullopt;
    }
    const Database db(raw);
    sqlite3_stmt* rawStatement = nullptr;
    if (sqlite3_prepare_v2(db.get(), kQuery, -1, &rawStatement, nullptr) != SQLITE_OK) {
        return std::nullopt;
    }
    const Statement statement(rawStatement);

    std::vector<Airport> airports;
    // The -1 starting ids match no row, so the first row opens both a runway and an airport.
    // airportNumber starts at -1 so that the first airport counts as 0 and is always kept.
    long long airportId = -1;
    long long runwayId = -1;
    int airportNumber = -1;
    bool keep = false;
    double elevationMetres = 0.0;
    double variation = 0.0;
    int length = 0;
    Surface surface = Surface::Unknown;
    std::vector<EndRow> ends;
    // A runway is added only when one has been started and its airport is kept. The end rows are
    // cleared either way, so a skipped airport's ends never reach the next runway.
    auto closeRunway = [&] {
        if (runwayId >= 0 && keep) {
            airports.back().runways.push_back(
                MakeRunway(airports.back(), elevationMetres, variation, length, surface, ends));
        }
        ends.clear();
    };
    sqlite3_stmt* row = statement.get();
    while (sqlite3_step(row) == SQLITE_ROW) {
        const long long thisAirport = sqlite3_column_int64(row, 0);
        const long long thisRunway = sqlite3_column_int64(row, 9);
        // The runway is closed before the airport check. This puts it in the airport it belongs
        // to, using that airport's elevation, variation, length and surface before they are
        // overwritten.
        if (thisRunway != runwayId) {
            closeRunway();
            runwayId = thisRunway;
        }
        if (thisAirport != airportId) {
            if (keep) PutRunwaysWithEndsFirst(airports.back());
            airportId = thisAirport;
            // With everyAirport 3, the airports numbered 0, 3 and 6 are kept; 0 or a negative
            // value is taken as 1, which keeps all airports.
            keep = ++airportNumber % std::max(1, everyAirport) == 0;
            if (keep) {
                Airport airport;
                airport.ident = Text(row, 1);
                airport.name = Text(row, 2);
                airport.city = Text(row, 3);
                airport.country = Text(row, 4);
                airport.latitude = sqlite3_column_double(row, 5);
                airport.longitude = sqlite3_column_double(row, 6);
                // The ATIS is read from the airport's first row only.
                airport.atisMegahertz = AtisOf(row, 16);
                airports.push_back(std::move(airport));
            }
            elevationMetres = sqlite3_column_double(row, 7) / kFeetPerMetre;
            variation = sqlite3_column_double(row, 8);
        }
        length = sqlite3_column_int(row, 10);
        surface = SurfaceOf(Text(row, 11));
        // A runway without ends comes as one row whose end columns are NULL, so it adds no end
        // row. Columns 14, 15 and 13 fill latitude, longitude and heading in RunwayEnd's field
        // order.
        if (sqlite3_column_type(row, 12) != SQLITE_NULL) {
            ends.push_back(
                {Text(row, 12),
                 {sqlite3_column_double(row, 14), sqlite3_column_double(row, 15), sqlite3_column_double(row, 13)}});
        }
    }
    // The loop closes a runway or orders an airport only when an id changes, so the last ones are
    // finished here. With no rows nothing is added, and an empty list is returned.
    closeRunway();
    if (keep) PutRunwaysWithEndsFirst(airports.back());
    return airports;
}

}  // namespace fsinstall
