// The apt.dat airport file (1000 format): an airport row (1) and the rows after it up to
// the next airport, with its fields parted by blanks. Read here: land airports (row 1:
// row code, elevation, two flags, ident, name), their land runways (row 100: width and
// five more fields, then each end's designator, latitude, longitude and six fields of
// its own) and their recorded weather frequencies (row 50: frequency in tens of kHz,
// name). Seaplane bases and heliports (rows 16, 17) and every other row are passed over.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace demodata {

struct AptDatRunwayEnd {
    std::string designator;  // "09L", "27R"
    double latitude = 0.0;
    double longitude = 0.0;  // east positive
};

struct AptDatRunway {
    std::array<AptDatRunwayEnd, 2> ends;
};

struct AptDatAirport {
    std::string ident;
    std::vector<AptDatRunway> runways;
    double atisMegahertz = 0.0;  // 0: none; the first row 50 named ATIS, else the first
};

// Lines of the rows read that were passed over, by why.
struct AptDatSkipped {
    std::size_t shortLines = 0;        // fewer fields than the row has
    std::size_t badNumbers = 0;        // a number that is none, or a position off the globe
    std::size_t repeatedAirports = 0;  // an ident given before: the first airport is kept
    std::size_t Total() const { return shortLines + badNumbers + repeatedAirports; }
};

struct AptDatFile {
    std::vector<AptDatAirport> airports;  // land airports with runways or an ATIS, in file order
    AptDatSkipped skipped;
};

// Lines may end in CR LF or LF; nothing stops the reading.
AptDatFile ReadAptDat(std::string_view text);

}  // namespace demodata
