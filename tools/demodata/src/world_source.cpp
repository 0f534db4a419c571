/*
 * Builds the demo's world from its sources. The airport database is read first, then the airport
 * file's runway ends and ATIS, then the magnetic variations, then runway order and text folding.
 * The airports are moved into the world's content before navaids are added, so AddNavaids works
 * against the airports already taken (its counts include ILS whose airport is not in the demo).
 * Any source that cannot be read ends the whole read with nullopt and its message in error; a
 * source left empty in DemoWorldSources is simply passed over.
 */
#include "demodata/world_source.h"

#include "fsinstall/airport_database.h"
#include "magnetic_variation.h"
#include "nav_dat.h"
#include "navaid_world.h"
#include "platform/text.h"
#include "runway_ends.h"
#include "single_byte_text.h"
#include "source_files.h"

namespace demodata {

namespace {

// Runs Latin1 over the name, city and country of every airport, so each holds single-byte text
// from here on; it runs after the sorting, just before the airports are moved into the world.
void FoldTexts(std::vector<fsinstall::Airport>& airports) {
    for (fsinstall::Airport& airport : airports) {
        airport.city = Latin1(airport.city);
        airport.country = Latin1(airport.country);
        airport.name = Latin1(airport.name);
    }
}

// skipped.Total() is given first as the count of lines that make no navaid, then its four parts in
// turn.
std::string NavaidSummary(const NavaidWorldCounts& taken, const NavDatSkipped& skipped) {
    return platform::Format(
        "%zu NDBs, %zu VORs and %zu ILS; left out: %zu DMEs and TACANs of VORs (their VOR's), %zu other DMEs and "
        "TACANs, %zu ILS whose airport is not in the demo, %zu ILS along none of their airport's runways, %zu ILS "
        "given twice, %zu glide slopes and markers, %zu navaids off their band; %zu lines no navaid (%zu of the "
        "file's own, %zu short, %zu with bad numbers, %zu of unknown rows)",
        taken.ndbs, taken.vors, taken.ils, taken.dmesOfVors, taken.otherDmes, taken.ilsWithoutAirport,
        taken.ilsWithoutRunway, taken.ilsRepeated, taken.ilsParts, taken.offBand, skipped.Total(), skipped.fileLines,
        skipped.shortLines, skipped.badNumbers, skipped.unknownRows);
}

// The runway ends and ATIS of the airport file, after the far ends are left out.
bool CompleteAirports(const DemoWorldSources& sources, std::vector<fsinstall::Airport>& airports, std::string& summary,
                      std::string& error) {
    // Far ends are dropped before the airport file is taken in, and even when there is none, so
    // the summary always begins with this count.
    const std::size_t dropped = DropFarRunwayEnds(airports);
    summary = platform::Format("%zu runways' ends far from their airport left out", dropped);
    // With no airport file this is still a success, and the summary holds only the dropped count.
    if (sources.airportFile.empty()) return true;
    const std::optional<AptDatFile> file = ReadAptDatFile(sources.airportFile, error);
    if (!file) return false;
    const AptDatTaken taken = TakeAptDat(airports, *file);
    summary += platform::Format(
        "; from the airport file (%zu airports, %zu lines passed over): the ends of %zu runways by designator and "
        "of %zu by length and place, the ATIS of %zu airports",
        file->airports.size(), file->skipped.Total(), taken.byDesignator, taken.byLength, taken.atis);
    return true;
}

// Without a model, SetMagneticVariations is called with null. With a model that cannot be read,
// this returns false and the message ReadModelFile left in error.
bool SetVariations(const DemoWorldSources& sources, std::vector<fsinstall::Airport>& airports, std::string& error) {
    if (sources.magneticModel.empty()) {
        SetMagneticVariations(airports, nullptr);
        return true;
    }
    const std::optional<GeomagneticModel> model = ReadModelFile(sources.magneticModel, error);
    if (!model) return false;
    SetMagneticVariations(airports, &*model);
    return true;
}

}  // namespace

std::optional<DemoWorld> ReadDemoWorld(const DemoWorldSources& sources, std::string& error) {
    auto airports = fsinstall::ReadAirportDatabase(sources.airportDatabase, sources.everyAirport);
    if (!airports) {
        error = "cannot read the airport database " + sources.airportDatabase;
        return std::nullopt;
    }
    DemoWorld world;
    // The || stops at the first failure, so variations are never set on airports whose airport
    // file failed, and error holds that one message.
    if (!CompleteAirports(sources, *airports, world.airportSummary, error) || !SetVariations(sources, *airports, error))
        return std::nullopt;
    for (fsinstall::Airport& airport : *airports) fsinstall::PutRunwaysWithEndsFirst(airport);
    FoldTexts(*airports);
    world.content.airports = std::move(*airports);
    // With no navaid file the world is returned with navaidSummary left empty.
    if (sources.navaidFile.empty()) return world;
    std::string text;
    if (!ReadSourceFile(sources.navaidFile, "navaid file", text, error)) return std::nullopt;
    const NavDatFile file = ReadNavDat(text);
    world.navaidSummary = NavaidSummary(AddNavaids(file.records, world.content), file.skipped);
    return world;
}

}  // namespace demodata
