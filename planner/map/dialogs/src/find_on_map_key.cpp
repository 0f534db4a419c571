/*
 * Builds and reads the key as the ident, a tab, the formatted record tag and then the name.
 * Parsing keeps the text before the first tab as the ident, reads the tag after it, and rejects
 * cells past the grid. Locating turns column and row into one cell index, then scans that cell of
 * the airport or navaid grid for a record with the same number and the same trimmed ident.
 */
#include "mapdialogs/find_on_map_key.h"

#include "platform/text.h"

namespace trevalo {
namespace {

template <class Record>
std::optional<MapPoint> FindInCell(const Grid<Record>& grid, int cell, const FindOnMapTarget& target) {
    // Both sides are trimmed before comparing, so padding around an ident does not prevent a
    // match.
    const std::string ident = platform::Trimmed(target.ident);
    for (const Record& record : grid[static_cast<size_t>(cell)])
        if (static_cast<int>(record.number) == target.number && platform::Trimmed(record.id) == ident)
            return MapPoint{record.x, record.y};
    return std::nullopt;
}

}  // namespace

std::string FindOnMapKey(const std::string& ident, const RecordTag& record, const std::string& name) {
    return ident + "\t" + FormatRecordTag(record) + name;
}

std::optional<FindOnMapTarget> ParseFindOnMapKey(const std::string& key) {
    const size_t tab = key.find('\t');
    if (tab == std::string::npos) return std::nullopt;
    const std::optional<ParsedRecordTag> record = ParseRecordTag(std::string_view(key).substr(tab + 1));
    if (!record) return std::nullopt;
    const GridCellTag& cell = record->tag.cell;
    if (cell.column >= kGridColumns || cell.row >= kGridRows) return std::nullopt;
    return FindOnMapTarget{key.substr(0, tab), cell.kind, cell.column, cell.row, record->tag.number};
}

std::optional<MapPoint> LocateFindOnMapTarget(const NavDatabase& database, const FindOnMapTarget& target) {
    // Cells are numbered column by column: column 2, row 3 is cell 2 * kGridRows + 3.
    const int cell = target.column * kGridRows + target.row;
    if (cell < 0 || cell >= kGridCells) return std::nullopt;
    // Any kind other than the airport's searches the navaid grid.
    return target.kind == kFindAirportKind ? FindInCell(database.airportGrid, cell, target)
                                           : FindInCell(database.navaidGrid, cell, target);
}

}  // namespace trevalo
