/*
 * Writes and reads the fixed-length text tags that name a grid cell, "(", a kind character, two
 * column digits, ",", two row digits and ")". A record tag adds a record number and a tab. Parsing
 * checks each fixed position and accepts only the airport and navaid kinds. Any other input gives
 * nullopt. For example, column 3 and row 7 format as "(" + kind + "03,07)".
 */
#include "map/grid_cell_tag.h"

#include "platform/text.h"

namespace trevalo {
namespace {

// "(", the kind letter, two digits, ",", two digits, ")".
constexpr std::size_t kKindAt = 1;
constexpr std::size_t kColumnAt = 2;
constexpr std::size_t kCommaAt = 4;
constexpr std::size_t kRowAt = 5;
constexpr std::size_t kCloseAt = 7;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<int> ReadTwoDigits(std::string_view text) {
    // The caller must provide at least two characters; ParseGridCellTag checks the total length
    // before calling.
    if (!IsDigit(text[0]) || !IsDigit(text[1])) return std::nullopt;
    return (text[0] - '0') * 10 + (text[1] - '0');
}

}  // namespace

std::string CellDigits(int value) { return platform::Format("%02d", value); }

std::string FormatGridCellTag(const GridCellTag& tag) {
    return "(" + std::string(1, tag.kind) + CellDigits(tag.column) + "," + CellDigits(tag.row) + ")";
}

std::optional<GridCellTag> ParseGridCellTag(std::string_view text) {
    if (text.size() < kGridCellTagLength || text[0] != '(' || text[kCommaAt] != ',' || text[kCloseAt] != ')')
        return std::nullopt;
    const char kind = text[kKindAt];
    const std::optional<int> column = ReadTwoDigits(text.substr(kColumnAt));
    const std::optional<int> row = ReadTwoDigits(text.substr(kRowAt));
    if ((kind != kAirportCellKind && kind != kNavaidCellKind) || !column || !row) return std::nullopt;
    return GridCellTag{kind, *column, *row};
}

std::string FormatRecordTag(const RecordTag& tag) {
    return FormatGridCellTag(tag.cell) + std::to_string(tag.number) + "\t";
}

std::optional<ParsedRecordTag> ParseRecordTag(std::string_view text) {
    const std::optional<GridCellTag> cell = ParseGridCellTag(text);
    if (!cell) return std::nullopt;
    // At most nine digits are read, so the number cannot overflow an int: 999999999 is below 2^31.
    constexpr std::size_t kMostDigits = 9;
    std::size_t end = kGridCellTagLength;
    int number = 0;
    while (end < text.size() && IsDigit(text[end]) && end - kGridCellTagLength < kMostDigits)
        number = number * 10 + (text[end++] - '0');
    // At least one digit is needed, and a tab must follow it directly; a tenth digit fails here
    // because it is not a tab. The returned length counts the tab.
    if (end == kGridCellTagLength || end >= text.size() || text[end] != '\t') return std::nullopt;
    return ParsedRecordTag{{*cell, number}, end + 1};
}

}  // namespace trevalo
