/*
 * Builds the lists of airports and navaids near a map click by scanning every grid cell, and turns
 * a chosen entry back into a route point's values. Each nearby airport record gives two entries,
 * one per runway end, each labelled with that end's name and carrying the ILS ident if one serves
 * that direction. Each nearby navaid that is not an ILS beam gives one entry, labelled with its
 * type text. Resolving finds the record again by cell, number and ident, then uses the label to
 * pick the runway end or confirm the type. When the label no longer matches, it returns nullopt.
 */
#include "pick_list.h"

#include "map/headings.h"
#include "map/route_point.h"
#include "map/runway_numbers.h"
#include "platform/text.h"

namespace trevalo::route_detail {
namespace {

// A record is near a click that lies within this many arc-seconds below and above it.
constexpr double kNearBelow = 200.0;
// The window is uneven: a click up to 200 below the record, or up to 100 above it, on each axis.
constexpr double kNearAbove = 100.0;
constexpr size_t kMaxEntries = kPickListMaxEntries;

// The bounds are strict. For a record at (1000,1000) a click is near for x and y from 800 to 1100,
// both ends excluded.
bool IsNear(double recordX, double recordY, double clickX, double clickY) {
    return recordX - kNearBelow < clickX && clickX < recordX + kNearAbove && recordY - kNearBelow < clickY &&
           clickY < recordY + kNearAbove;
}

// The label of an airport's entry: the first of its pair is named by the number of the
// runway heading with the line's side letter, the second by the opposite number with the
// mirrored letter.
std::string RunwayLabel(const AirportRecord& airport, bool headingNumber) {
    return RunwayEndName(RunwayEndOf(airport.heading, airport.magVar, airport.runway, headingNumber));
}

PickListEntry EntryInCell(char kind, int cell, double number, std::string label, const char* ident, const char* name) {
    PickListEntry entry;
    // The flat cell index is split back into column and row for the tag; the record number is
    // truncated to an int.
    entry.cell = {kind, CellColumn(cell), CellRow(cell)};
    entry.number = static_cast<int>(number);
    entry.label = std::move(label);
    entry.ident = platform::Trimmed(ident);
    entry.name = platform::Trimmed(name);
    return entry;
}

PickListEntry AirportEntry(const NavDatabase& database, const AirportRecord& airport, int cell, bool headingNumber,
                           double heading) {
    PickListEntry entry = EntryInCell(kAirportCellKind, cell, airport.number, RunwayLabel(airport, headingNumber),
                                      airport.id, airport.name);
    // FindIlsForRunway returns -1 when it finds nothing, so only a positive result adds an ILS
    // ident.
    const int ils = database.FindIlsForRunway(static_cast<int>(airport.number), heading);
    if (ils > 0) entry.ils = platform::Trimmed(database.ils[static_cast<size_t>(ils)].id);
    return entry;
}

// Two entries per airport, one per runway direction: end 1 (landing towards the
// reciprocal heading) first.
void AddAirportEntries(const NavDatabase& database, double clickX, double clickY, std::vector<PickListEntry>& entries) {
    // Every cell is scanned, so the cost grows with the whole database and not with the click
    // area.
    for (int cell = 0; cell < kGridCells; ++cell) {
        for (const AirportRecord& airport : database.airportGrid[static_cast<size_t>(cell)]) {
            if (!IsNear(airport.x, airport.y, clickX, clickY)) {
                continue;
            }
            // The cap is checked before each of the two pushes, so at the limit an airport may add
            // only its first end.
            if (entries.size() < kMaxEntries) {
                entries.push_back(AirportEntry(database, airport, cell, true, ReciprocalHeading(airport.heading)));
            }
            if (entries.size() < kMaxEntries) {
                entries.push_back(AirportEntry(database, airport, cell, false, airport.heading));
            }
        }
    }
}

// The pick list offers VORs, NDBs and DMEs; ILS beams come with their airports.
const char* OfferedNavaidType(const NavaidRecord& navaid) {
    // An empty result makes AddNavaidEntries skip the navaid.
    return navaid.type == kPointIls ? "" : NavaidTypeText(navaid.type);
}

void AddNavaidEntries(const NavDatabase& database, double clickX, double clickY, std::vector<PickListEntry>& entries) {
    for (int cell = 0; cell < kGridCells; ++cell) {
        for (const NavaidRecord& navaid : database.navaidGrid[static_cast<size_t>(cell)]) {
            const std::string typeText = OfferedNavaidType(navaid);
            // At the cap the scan goes on but adds nothing more.
            if (typeText.empty() || !IsNear(navaid.x, navaid.y, clickX, clickY) || entries.size() >= kMaxEntries) {
                continue;
            }
            entries.push_back(EntryInCell(kNavaidCellKind, cell, navaid.number, typeText, navaid.id, navaid.name));
        }
    }
}

// The entry's own record: its number in its cell, with the entry's ident.
template <class Record>
const Record* RecordOfEntry(const std::vector<Record>& cell, const PickListEntry& entry) {
    for (const Record& record : cell) {
        // Both the number and the trimmed ident must match, so a different record stored under the
        // same number is not taken.
        if (static_cast<int>(record.number) == entry.number && platform::Trimmed(record.id) == entry.ident) {
            return &record;
        }
    }
    return nullptr;
}

std::optional<PickedRecord> ResolveAirport(const NavDatabase& database, const PickListEntry& entry, int cell) {
    const AirportRecord* airport = RecordOfEntry(database.airportGrid[static_cast<size_t>(cell)], entry);
    if (airport == nullptr) {
        return std::nullopt;
    }
    PickedRecord picked;
    picked.type = static_cast<int>(kPointAirport);
    picked.databaseNumber = airport->number;
    picked.ident = entry.ident;
    // The entry's label is compared with freshly built labels to decide which end it names. End 1
    // gives (x1,y1), the reciprocal heading and a false flag; end 2 gives (x2,y2), the heading and
    // a true flag. If both ends have the same label, end 1 is taken.
    if (entry.label == RunwayLabel(*airport, true)) {
        picked.x = airport->x1;
        picked.y = airport->y1;
        picked.course = ReciprocalHeading(airport->heading);
        picked.directionFlag = false;
        return picked;
    }
    if (entry.label == RunwayLabel(*airport, false)) {
        picked.x = airport->x2;
        picked.y = airport->y2;
        picked.course = airport->heading;
        picked.directionFlag = true;
        return picked;
    }
    return std::nullopt;
}

std::optional<PickedRecord> ResolveNavaid(const NavDatabase& database, const PickListEntry& entry, int cell) {
    const NavaidRecord* navaid = RecordOfEntry(database.navaidGrid[static_cast<size_t>(cell)], entry);
    // The label must still equal the record's current offered type text, so an entry for an ILS
    // beam or for a changed type is rejected.
    if (navaid == nullptr || entry.label != OfferedNavaidType(*navaid)) {
        return std::nullopt;
    }
    PickedRecord picked;
    picked.type = static_cast<int>(navaid->type);
    picked.x = navaid->x;
    picked.y = navaid->y;
    picked.databaseNumber = navaid->number;
    picked.ident = entry.ident;
    return picked;
}

}  // namespace

PickLists BuildPickEntries(const NavDatabase& database, double clickX, double clickY) {
    PickLists lists;
    AddAirportEntries(database, clickX, clickY, lists.airports);
    AddNavaidEntries(database, clickX, clickY, lists.navaids);
    return lists;
}

std::optional<PickedRecord> ResolvePickEntry(const NavDatabase& database, const PickListEntry& entry) {
    const GridCellTag& tag = entry.cell;
    // Column and row are checked before CellOf, so a badly parsed tag cannot index past the grid.
    if (tag.column < 0 || tag.column >= kGridColumns || tag.row < 0 || tag.row >= kGridRows) {
        return std::nullopt;
    }
    const int cell = CellOf(tag.column, tag.row);
    if (tag.kind == kAirportCellKind) {
        return ResolveAirport(database, entry, cell);
    }
    if (tag.kind == kNavaidCellKind) {
        return ResolveNavaid(database, entry, cell);
    }
    return std::nullopt;
}

}  // namespace trevalo::route_detail
