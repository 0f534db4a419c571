// The key that the "Find on Map" dialog gives back for the chosen result, read back by the
// map view: the ident, the kind ('A' airport, 'N' navaid), the 10-degree grid cell and the
// record's running number, and the position of the record that the key names.
#pragma once

#include <optional>
#include <string>

#include "map/grid_cell_tag.h"
#include "map/nav_database.h"

namespace trevalo {

inline constexpr char kFindAirportKind = kAirportCellKind;
inline constexpr char kFindNavaidKind = kNavaidCellKind;

struct FindOnMapTarget {
    std::string ident;
    char kind = 0;
    int column = 0;  // longitude cell, 0..35
    int row = 0;     // latitude cell, 0..17
    int number = 0;  // the record's running number in its list (an airport's: one of its runways)
};

// The ident, a tab, the record's tag ("(A05,12)17\t") and the name. nullopt for an empty
// key, one of another shape, or a cell outside the grid.
std::string FindOnMapKey(const std::string& ident, const RecordTag& record, const std::string& name);
std::optional<FindOnMapTarget> ParseFindOnMapKey(const std::string& key);

// The position of the airport (its reference point) or navaid that the target names, by
// its number and ident in its grid cell; nullopt when the cell holds no such record.
std::optional<MapPoint> LocateFindOnMapTarget(const NavDatabase& database, const FindOnMapTarget& target);

}  // namespace trevalo
