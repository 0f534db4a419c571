/*
 * Reads apt.dat text line by line through a Reader that holds one open land airport at a time. An
 * airport row closes the one before it and opens the next, and the runway and weather rows that
 * follow are added only while one is open. A closed airport is kept only if it gained a runway or
 * an ATIS frequency. Lines passed over are counted in the file's skipped totals by reason.
 */
#include "apt_dat.h"

#include <cmath>
#include <optional>
#include <unordered_set>

#include "dat_fields.h"
#include "platform/numbers.h"

namespace demodata {

namespace {

constexpr int kLandAirportRow = 1;
constexpr int kSeaplaneBaseRow = 16;
constexpr int kHeliportRow = 17;
constexpr int kLandRunwayRow = 100;
constexpr int kRecordedWeatherRow = 50;

constexpr std::size_t kAirportIdentField = 4;
constexpr std::size_t kAirportFields = 5;
// A land runway's ends: designator, latitude and longitude at 8 and 17.
constexpr std::size_t kRunwayEndFields[2] = {8, 17};
// The second end's longitude is field 19, the last one read, so a runway row needs 20 fields.
constexpr std::size_t kRunwayFields = 20;
constexpr std::size_t kFrequencyField = 1;
constexpr std::size_t kWeatherFields = 2;
// Row 50 frequencies are integers in tens of kHz: 12812 is 128.12 MHz.
constexpr double kTensOfKilohertzPerMegahertz = 100.0;
constexpr std::string_view kAtisName = "ATIS";

// The row code at the start of a line, read without parting the whole line.
std::optional<int> RowCode(std::string_view line) {
    std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) return std::nullopt;
    // find_first_of gives npos when no blank follows the code; min turns that into the line's end.
    const std::size_t end = std::min(line.find_first_of(" \t\r", start), line.size());
    return platform::ParseInt(line.substr(start, end - start));
}

std::optional<AptDatRunwayEnd> RunwayEnd(const DatFields& fields, std::size_t first) {
    const auto latitude = platform::ParseDouble(fields[first + 1]);
    const auto longitude = platform::ParseDouble(fields[first + 2]);
    if (!latitude || !longitude || std::fabs(*latitude) > 90.0 || std::fabs(*longitude) > 180.0) return std::nullopt;
    return AptDatRunwayEnd{std::string(fields[first]), *latitude, *longitude};
}

class Reader {
public:
    void Line(std::string_view line) {
        const std::optional<int> code = RowCode(line);
        if (!code) return;
        // Rows 100 and 50 are read only while an airport is open, so those after a short or
        // repeated airport row, a seaplane base or a heliport are passed over without being
        // counted.
        if (*code == kLandAirportRow) {
            Airport(DatFields(line));
        } else if (*code == kSeaplaneBaseRow || *code == kHeliportRow) {
            Close();
        } else if (*code == kLandRunwayRow && open_) {
            Runway(DatFields(line));
        } else if (*code == kRecordedWeatherRow && open_) {
            Weather(DatFields(line));
        }
    }

    // Closes the last airport, since no later airport row will close it; the file is moved out, so
    // the reader is done after this.
    AptDatFile Finish() {
        Close();
        return std::move(file_);
    }

private:
    void Airport(const DatFields& fields) {
        // Closing first stores the airport before this one even when this row is then passed over.
        Close();
        if (fields.size() < kAirportFields) {
            ++file_.skipped.shortLines;
            return;
        }
        const std::string ident(fields[kAirportIdentField]);
        if (!idents_.insert(ident).second) {
            ++file_.skipped.repeatedAirports;
            return;
        }
        airport_ = {ident, {}, 0.0};
        atisNamed_ = false;
        open_ = true;
    }

    void Runway(const DatFields& fields) {
        if (fields.size() < kRunwayFields) {
            ++file_.skipped.shortLines;
            return;
        }
        const auto one = RunwayEnd(fields, kRunwayEndFields[0]);
        const auto two = RunwayEnd(fields, kRunwayEndFields[1]);
        if (!one || !two) {
            ++file_.skipped.badNumbers;
            return;
        }
        airport_.runways.push_back({{*one, *two}});
    }

    void Weather(const DatFields& fields) {
        if (fields.size() < kWeatherFields) {
            ++file_.skipped.shortLines;
            return;
        }
        const auto frequency = platform::ParseInt(fields[kFrequencyField]);
        if (!frequency) {
            ++file_.skipped.badNumbers;
            return;
        }
        const bool named = fields.RestAfter(kWeatherFields).find(kAtisName) != std::string_view::npos;
        // The first row 50 sets the frequency, and a later one replaces it only when it names ATIS
        // and the one held does not: 12812 unnamed, then 12925 ATIS, gives 129.25. A frequency of
        // 0 reads as none, so the next row still fills it.
        if (airport_.atisMegahertz == 0.0 || (named && !atisNamed_)) {
            airport_.atisMegahertz = *frequency / kTensOfKilohertzPerMegahertz;
            atisNamed_ = named;
        }
    }

    void Close() {
        if (open_ && (!airport_.runways.empty() || airport_.atisMegahertz != 0.0))
            file_.airports.push_back(std::move(airport_));
        open_ = false;
    }

    AptDatFile file_;
    std::unordered_set<std::string> idents_;
    AptDatAirport airport_;
    bool open_ = false, atisNamed_ = false;
};

}  // namespace

AptDatFile ReadAptDat(std::string_view text) {
    Reader reader;
    ForEachLine(text, [&](std::string_view line) { reader.Line(line); });
    return reader.Finish();
}

}  // namespace demodata
