// The search of the "Find on Map" dialog over the navaid and airport lists.
#pragma once

#include <string>
#include <vector>

#include "aerodrex/airport_array.h"
#include "beaconex/navaid_array.h"

namespace trevalo::mapdialogs_detail {

struct FindOptions {
    std::string text;
    bool navaids = true;
    bool airports = true;
    bool idents = true;
    bool names = true;
    bool matchCase = false;
};

struct FindResult {
    std::string key;  // of mapdialogs/find_on_map_key.h: ident, cells, number, name
    std::string ident, name;
    bool airport = false;
    int longitudeCell = 0, latitudeCell = 0;
    int number = 0;  // running number in its list
};

// Navaids first, then airports, each in list order; every row once: records alike in
// ident, name, kind, cell and position (an airport's runway lines, a navaid listed twice)
// give one result, for the first of them. Nothing for an empty text. Either list may be
// null.
std::vector<FindResult> FindOnMap(const CNavaidArray* navaids, const CAirportArray* airports,
                                  const FindOptions& options);

}  // namespace trevalo::mapdialogs_detail
