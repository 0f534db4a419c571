// Queries of the loaded record lists by ident.
#include "map/nav_database.h"
#include "platform/text.h"

namespace trevalo {
namespace {

// Both the stored idents and the asked ones pass through this key, so every comparison and index
// lookup sees them trimmed and upper-cased the same way.
std::string IdentKey(std::string_view ident) { return platform::UpperCased(platform::Trimmed(ident)); }

template <class List, class IdentOf>
std::vector<int> PositionsWithIdent(const List& list, const std::string& ident, int limit, IdentOf identOf) {
    // Positions come back in list order and stop at limit, so a limit of zero or less gives an
    // empty result.
    std::vector<int> found;
    const std::string wanted = IdentKey(ident);
    // A blank query matches nothing, which also keeps it from matching records whose ident is
    // blank.
    if (wanted.empty()) return found;
    for (int i = 0; i < list.GetSize() && static_cast<int>(found.size()) < limit; ++i) {
        if (IdentKey(identOf(list, i)) == wanted) found.push_back(i);
    }
    return found;
}

}  // namespace

std::vector<int> NavDatabase::AirportLinesWithIdent(const std::string& ident, int limit) const {
    return PositionsWithIdent(airportLines, ident, limit,
                              [](const CAirportArray& list, int i) { return list.GetAID(i); });
}

const std::unordered_map<std::string, std::vector<const AirportRecord*>>& NavDatabase::AirportIndex() const {
    // The index is built once, on the first call from any thread, and reused afterwards. It holds
    // pointers into airportGrid, so it stays valid only while the grid is not changed.
    std::call_once(airportIndexBuilt_, [this] {
        size_t records = 0;
        for (const std::vector<AirportRecord>& cell : airportGrid) records += cell.size();
        // The total record count is an upper bound on the number of distinct keys, so one reserve
        // avoids rehashing.
        airportsByIdent_.reserve(records);
        for (const std::vector<AirportRecord>& cell : airportGrid) {
            for (const AirportRecord& airport : cell) {
                const std::string key = IdentKey(airport.id);
                if (!key.empty()) airportsByIdent_[key].push_back(&airport);
            }
        }
    });
    return airportsByIdent_;
}

const std::vector<const AirportRecord*>& NavDatabase::AirportsWithIdent(std::string_view ident) const {
    // Misses return this shared empty list, so the function can return a reference in every case.
    static const std::vector<const AirportRecord*> kNone;
    const auto& index = AirportIndex();
    const auto found = index.find(IdentKey(ident));
    return found == index.end() ? kNone : found->second;
}

// Counts distinct ident keys, not airport records; several runway records can share one key.
int NavDatabase::AirportIdentCount() const { return static_cast<int>(AirportIndex().size()); }

const std::vector<int>& NavDatabase::IlsWithAirportIdent(std::string_view ident) const {
    static const std::vector<int> kNone;
    std::call_once(ilsIndexBuilt_, [this] {
        // Starts at 1 because RunwayOfIls and the other ILS queries treat numbers below 1 as
        // invalid.
        for (size_t i = 1; i < ils.size(); ++i) {
            const std::string key = IdentKey(ils[i].airportId);
            if (!key.empty()) ilsByAirportIdent_[key].push_back(static_cast<int>(i));
        }
    });
    const auto found = ilsByAirportIdent_.find(IdentKey(ident));
    return found == ilsByAirportIdent_.end() ? kNone : found->second;
}

std::vector<int> NavDatabase::NavaidsWithIdent(const std::string& ident) const {
    // The limit is the list's own size, so every match is returned.
    return PositionsWithIdent(navaidLines, ident, navaidLines.GetSize(),
                              [](const CNavaidArray& list, int i) { return list.GetNID(i); });
}

}  // namespace trevalo
