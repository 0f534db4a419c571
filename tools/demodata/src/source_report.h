// The demo's Airport.nav compared with the sources it is written from, field by field:
// what agrees with the airport database, what apt.dat gave where the database has
// nothing, what no source gives, the magnetic variation against the geomagnetic model,
// and the runway numbers the planner shows against the ends' designators.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "apt_dat.h"
#include "demodata/world_source.h"
#include "fsinstall/scenery_content.h"
#include "geomagnetic_model.h"

namespace demodata {

struct Agreement {
    std::size_t checked = 0, agreeing = 0;
};

struct SourceReport {
    std::size_t runwayLines = 0;
    std::size_t unmatchedLines = 0;  // no runway of the database of their length left
    // Fields of the airport and the runway as the database holds them; a line is the
    // runway of its length (and heading, where the database gives one).
    Agreement ident, elevation, position;
    // Runway headings and ends: from the database's ends, from apt.dat's, or from neither.
    Agreement databaseHeadings, aptDatHeadings;
    std::size_t headingZeroWithoutEnds = 0;  // no source orients the runway: written heading 0
    std::size_t withoutEnds = 0;             // blank end positions
    // ATIS by airport.
    std::size_t airports = 0, atisAirports = 0;
    Agreement databaseAtis, aptDatAtis;
    std::size_t atisLeftOut = 0;  // a source has one, the line is blank
    // Magnetic variation by airport, against the model at its epoch (with a model only).
    std::size_t modelAirports = 0;
    double medianVariationDistance = 0.0;
    std::size_t variationsOff5 = 0, variationsOff20 = 0;
    // Runway ends with a numbered designator of the database or apt.dat, and of those the
    // ends whose number the planner shows as it.
    Agreement databaseNumbers, aptDatNumbers;
    std::size_t OtherNumbers() const {
        return databaseNumbers.checked - databaseNumbers.agreeing + aptDatNumbers.checked - aptDatNumbers.agreeing;
    }
};

// airportLines: the records of Airport.nav in file order; airports: the database's, as
// read before anything else was taken in; aptDat and model may be null.
SourceReport CompareWithSources(const std::vector<std::string>& airportLines,
                                const std::vector<fsinstall::Airport>& airports, const AptDatFile* aptDat,
                                const GeomagneticModel* model);

// The report on the folder's Airport.nav against the sources (the airport database, and
// the airport file and the model when given); nullopt with the message in error.
std::optional<SourceReport> ReportOnBaseFolder(const std::filesystem::path& folder, const DemoWorldSources& sources,
                                               std::string& error);

// The report as lines of text.
std::string ReportText(const SourceReport& report);

}  // namespace demodata
