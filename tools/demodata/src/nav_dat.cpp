/*
 * Reads nav.dat text line by line into records in file order. Each line is split into fields, and
 * its header and end lines are dropped. The row code is then checked against the known rows, the
 * field count against what the row needs, and the numbers parsed. Every line passed over, other
 * than an empty one, is counted in the file's skipped totals by reason. Parts of an ILS also carry
 * the airport and runway fields, which come before the name.
 */
#include "nav_dat.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

#include "dat_fields.h"
#include "platform/numbers.h"
#include "single_byte_text.h"

namespace demodata {

namespace {

// Fields before the name: row code, latitude, longitude, elevation, frequency, range,
// value, ident, and for the parts of an ILS the airport and the runway.
constexpr std::size_t kNavaidFields = 8;
// An ILS part has the airport and runway after the ident, as fields 8 and 9.
constexpr std::size_t kIlsPartFields = 10;
constexpr int kEndRow = 99;
constexpr std::string_view kOriginLines[] = {"I", "A"};
constexpr std::string_view kVersionWord = "Version";

constexpr NavDatRow kRows[] = {
    NavDatRow::Ndb,        NavDatRow::Vor,         NavDatRow::IlsLocalizer, NavDatRow::LocalizerAlone,
    NavDatRow::GlideSlope, NavDatRow::OuterMarker, NavDatRow::MiddleMarker, NavDatRow::InnerMarker,
    NavDatRow::DmeOfIls,   NavDatRow::Dme};

std::optional<NavDatRow> RowOf(int code) {
    // Any code not in kRows gives nullopt, so the cast never reaches a caller as an unlisted row.
    const auto found = std::find(std::begin(kRows), std::end(kRows), static_cast<NavDatRow>(code));
    return found == std::end(kRows) ? std::nullopt : std::optional(*found);
}

// Compares the enum's values, so it holds every row whose value lies from IlsLocalizer's to
// InnerMarker's.
bool IsIlsPart(NavDatRow row) { return row >= NavDatRow::IlsLocalizer && row <= NavDatRow::InnerMarker; }

// Tested before the row code is read, so a lone "99" is counted as a file line and not as an
// unknown row.
bool IsFileLine(const DatFields& fields) {
    if (fields.size() == 1 &&
        std::find(std::begin(kOriginLines), std::end(kOriginLines), fields[0]) != std::end(kOriginLines))
        return true;
    if (fields.size() == 1 && platform::ParseInt(fields[0]) == kEndRow) return true;
    // A header such as "1100 Version ..." has an integer first and the word Version second.
    return fields.size() > 1 && platform::ParseInt(fields[0]) && fields[1] == kVersionWord;
}

// The numbers of a record; false when one is no number or the position is off the globe.
bool ReadNumbers(const DatFields& fields, NavDatRecord& record) {
    const auto latitude = platform::ParseDouble(fields[1]);
    const auto longitude = platform::ParseDouble(fields[2]);
    const auto elevation = platform::ParseInt(fields[3]);
    const auto frequency = platform::ParseInt(fields[4]);
    const auto range = platform::ParseInt(fields[5]);
    const auto value = platform::ParseDouble(fields[6]);
    if (!latitude || !longitude || !elevation || !frequency || !range || !value) return false;
    if (std::fabs(*latitude) > 90.0 || std::fabs(*longitude) > 180.0) return false;
    record.latitude = *latitude;
    record.longitude = *longitude;
    record.elevationFeet = *elevation;
    record.frequency = *frequency;
    record.rangeNm = *range;
    record.value = *value;
    return true;
}

// The record of one line, or nullopt with the reason counted.
std::optional<NavDatRecord> ReadLine(std::string_view line, NavDatSkipped& skipped) {
    const DatFields fields(line);
    // Empty or blank-only lines are passed over without being counted.
    if (fields.size() == 0) return std::nullopt;
    if (IsFileLine(fields)) {
        ++skipped.fileLines;
        return std::nullopt;
    }
    const std::optional<int> code = platform::ParseInt(fields[0]);
    if (!code) {
        ++skipped.badNumbers;
        return std::nullopt;
    }
    const std::optional<NavDatRow> row = RowOf(*code);
    if (!row) {
        ++skipped.unknownRows;
        return std::nullopt;
    }
    // A line with exactly this many fields is kept, with an empty name.
    const std::size_t named = IsIlsPart(*row) ? kIlsPartFields : kNavaidFields;
    if (fields.size() < named) {
        ++skipped.shortLines;
        return std::nullopt;
    }
    NavDatRecord record;
    record.row = *row;
    if (!ReadNumbers(fields, record)) {
        ++skipped.badNumbers;
        return std::nullopt;
    }
    // The ident is always field 7, the last of the navaid fields.
    record.ident = Utf8Text(fields[kNavaidFields - 1]);
    if (IsIlsPart(*row)) {
        record.airport = Utf8Text(fields[kNavaidFields]);
        record.runway = Utf8Text(fields[kNavaidFields + 1]);
    }
    // The name is everything after the row's fields with its inner blanks kept, so a name of
    // several words stays whole.
    record.name = Utf8Text(fields.RestAfter(named));
    return record;
}

}  // namespace

NavDatFile ReadNavDat(std::string_view text) {
    NavDatFile file;
    ForEachLine(text, [&](std::string_view line) {
        if (auto record = ReadLine(line, file.skipped)) file.records.push_back(std::move(*record));
    });
    return file;
}

}  // namespace demodata
