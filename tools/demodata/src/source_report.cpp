/*
 * Measures how far the record lines of a base folder's Airport.nav agree with the airport
 * database, the apt.dat file and the magnetic model they came from. ReportOnBaseFolder reads the
 * sources, drops the first line and empty ones, and hands the rest to CompareWithSources.
 * CompareWithSources groups consecutive lines of one ident and passes each group to
 * Comparison::Airport. Comparison matches each line to a database runway, tallies agreements in a
 * SourceReport and collects the variation distances, whose median Finish takes. ReportText turns
 * the report into lines of "agreeing of checked (percent)".
 */
#include "source_report.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <unordered_map>

#include "aerodrex/airport_line_layout.h"
#include "dat_fields.h"
#include "fsinstall/airport_database.h"
#include "local_offsets.h"
#include "magnetic_variation.h"
#include "map/runway_numbers.h"
#include "navdata/angle_text.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "source_files.h"

namespace demodata {

namespace {

namespace layout = aerodrex::airport_line;

constexpr double kFeetPerMetre = 3.280839895013123;
// The line's angle text keeps hundredths of a minute; its heading field five characters.
constexpr double kPositionTolerance = 1.0 / 6000.0;
constexpr double kHeadingTolerance = 0.1;
constexpr double kFrequencyTolerance = 0.0005;
// Cells of 0.01 degree for the apt.dat ends, far larger than the position tolerance.
constexpr double kEndCellsPerDegree = 100.0;
constexpr double kOff5 = 5.0, kOff20 = 20.0;

std::string FieldText(const std::string& line, const navdata::FieldLayout& field) {
    // Empty when the line is too short to reach the field; substr cuts a field short at the line's
    // end.
    return field.column < line.size() ? platform::Trimmed(line.substr(field.column, field.width)) : std::string();
}

double Number(const std::string& line, const navdata::FieldLayout& field) {
    return platform::LeadingDouble(FieldText(line, field));
}

// Degrees, east positive: the angle text reader counts longitudes west-positive.
std::optional<double> Angle(const std::string& line, const navdata::FieldLayout& field, bool longitude) {
    const std::string text = FieldText(line, field);
    if (text.empty()) return std::nullopt;
    // Negated so that east comes out positive.
    return longitude ? -AngleTextToDegrees(text) : AngleTextToDegrees(text);
}

// A record line's fields as the report reads them.
struct Line {
    std::string ident;
    double elevation, latitude, longitude, atis, heading, variation;
    int length;
    std::optional<double> startLatitude, startLongitude;
};

Line ReadLine(const std::string& text) {
    std::string side = FieldText(text, layout::kSide);
    // A leading letter of the side field is dropped, and the number after it is read as the
    // variation.
    if (!side.empty() && std::isalpha(static_cast<unsigned char>(side.front()))) side.erase(0, 1);
    // A missing airport position becomes 0.0, but the start end's position stays nullopt so that a
    // line without ends can be told apart.
    return {FieldText(text, layout::kIdent),
            Number(text, layout::kElevation),
            Angle(text, layout::kLatitude, false).value_or(0.0),
            Angle(text, layout::kLongitude, true).value_or(0.0),
            Number(text, layout::kAtisFrequency),
            Number(text, layout::kRunwayHeading),
            platform::LeadingDouble(side),
            static_cast<int>(Number(text, layout::kRunwayLength)),
            Angle(text, layout::kRunwayStartLatitude, false),
            Angle(text, layout::kRunwayStartLongitude, true)};
}

void Count(Agreement& agreement, bool agrees) {
    // Every call counts as checked; only agreeing calls add to agreeing.
    ++agreement.checked;
    if (agrees) ++agreement.agreeing;
}

// An end of an apt.dat runway and the runway's heading from it.
struct AptDatEnd {
    const AptDatRunway* runway;
    std::size_t index;
    double heading;
};

class AptDatEnds {
public:
    explicit AptDatEnds(const AptDatFile* file) {
        // Without apt.dat both indexes stay empty, so At gives nullopt and Atis 0.0.
        if (file == nullptr) return;
        for (const AptDatAirport& airport : file->airports) {
            byIdent_.emplace(airport.ident, &airport);
            for (const AptDatRunway& runway : airport.runways) {
                for (std::size_t i = 0; i < runway.ends.size(); ++i) {
                    const AptDatRunwayEnd& from = runway.ends[i];
                    const AptDatRunwayEnd& to = runway.ends[1 - i];
                    // Each end is indexed with the bearing toward the other end, so every runway
                    // appears twice, once from each end.
                    const double heading = OffsetOf(from.latitude, from.longitude, to.latitude, to.longitude).Bearing();
                    byCell_[CellOf(from.latitude, from.longitude)].push_back({&runway, i, heading});
                }
            }
        }
    }

    // The end at the place, within the line's precision.
    std::optional<AptDatEnd> At(double latitude, double longitude) const {
        const auto [row, column] = CellOf(latitude, longitude);
        // The 3x3 cells around the place suffice: the tolerance is far below a cell's 0.01 degree,
        // so a matching end lies in the place's own cell or a neighbour.
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const auto cell = byCell_.find({row + dy, column + dx});
                if (cell == byCell_.end()) continue;
                for (const AptDatEnd& end : cell->second) {
                    const AptDatRunwayEnd& e = end.runway->ends[end.index];
                    if (std::fabs(e.latitude - latitude) <= kPositionTolerance &&
                        std::fabs(std::remainder(e.longitude - longitude, 360.0)) <= kPositionTolerance)
                        return end;
                }
            }
        }
        return std::nullopt;
    }

    double Atis(const std::string& ident) const {
        const auto found = byIdent_.find(ident);
        // 0.0 when apt.dat lacks the ident.
        return found == byIdent_.end() ? 0.0 : found->second->atisMegahertz;
    }

private:
    static std::pair<int, int> CellOf(double latitude, double longitude) {
        return {static_cast<int>(std::floor(latitude * kEndCellsPerDegree)),
                static_cast<int>(std::floor(longitude * kEndCellsPerDegree))};
    }

    std::map<std::pair<int, int>, std::vector<AptDatEnd>> byCell_;
    std::unordered_map<std::string, const AptDatAirport*> byIdent_;
};

class Comparison {
public:
    Comparison(const std::vector<fsinstall::Airport>& airports, const AptDatFile* aptDat, const GeomagneticModel* model)
        : ends_(aptDat), model_(model) {
        for (const fsinstall::Airport& airport : airports) byIdent_.emplace(airport.ident, &airport);
    }

    // One airport's lines, in the order of its runways.
    void Airport(const std::vector<Line>& lines) {
        report_.runwayLines += lines.size();
        // The groups from CompareWithSources are never empty, and the first line's ident stands
        // for the whole group.
        const auto found = byIdent_.find(lines.front().ident);
        Count(report_.ident, found != byIdent_.end());
        if (found == byIdent_.end()) {
            // With an unknown ident, each of the group's lines is counted as unmatched.
            report_.unmatchedLines += lines.size();
            return;
        }
        const fsinstall::Airport& airport = *found->second;
        AirportFields(lines.front(), airport);
        // Marks the database runways already matched, so two lines never share one.
        std::vector<bool> used(airport.runways.size());
        for (const Line& line : lines) {
            if (const std::optional<std::size_t> runway = RunwayOf(line, airport, used)) {
                used[*runway] = true;
                RunwayFields(line, airport.runways[*runway]);
            } else {
                ++report_.unmatchedLines;
            }
        }
    }

    SourceReport Finish() {
        report_.modelAirports = distances_.size();
        if (!distances_.empty()) {
            std::sort(distances_.begin(), distances_.end());
            // For an odd count the median is the middle value, for an even count the mean of the
            // two middle ones: {1, 2, 4, 8} gives 3.
            const std::size_t middle = distances_.size() / 2;
            report_.medianVariationDistance =
                distances_.size() % 2 == 1 ? distances_[middle] : (distances_[middle - 1] + distances_[middle]) / 2.0;
        }
        return report_;
    }

private:
    void AirportFields(const Line& line, const fsinstall::Airport& airport) {
        ++report_.airports;
        // The ATIS is read from the group's first line only.
        if (line.atis != 0.0) ++report_.atisAirports;
        const double aptDatAtis = ends_.Atis(airport.ident);
        // The database's ATIS is checked when it has one, and apt.dat's only when the database has
        // none and apt.dat's value passes IsAtisFrequency, so each airport adds to at most one of
        // the two tallies.
        if (airport.atisMegahertz != 0.0) {
            Count(report_.databaseAtis, std::fabs(line.atis - airport.atisMegahertz) < kFrequencyTolerance);
        } else if (fsinstall::IsAtisFrequency(aptDatAtis)) {
            Count(report_.aptDatAtis, std::fabs(line.atis - aptDatAtis) < kFrequencyTolerance);
        }
        // A blank ATIS on the line counts as left out when either source has one.
        if (line.atis == 0.0 && (airport.atisMegahertz != 0.0 || fsinstall::IsAtisFrequency(aptDatAtis)))
            ++report_.atisLeftOut;
        Count(report_.position, std::fabs(line.latitude - airport.latitude) <= kPositionTolerance &&
                                    std::fabs(line.longitude - airport.longitude) <= kPositionTolerance);
        if (model_ != nullptr) {
            // Declination at sea level, at the model's own epoch.
            const double model = Declination(*model_, {airport.latitude, airport.longitude, 0.0}, model_->epoch);
            // remainder folds the difference into [-180, 180] before fabs: a line variation of 359
            // against a model value of -1 gives 0.
            const double distance = std::fabs(std::remainder(line.variation - model, 360.0));
            // A distance over 20 degrees also counts in variationsOff5.
            distances_.push_back(distance);
            if (distance > kOff5) ++report_.variationsOff5;
            if (distance > kOff20) ++report_.variationsOff20;
        }
    }

    // The database's runway of the line: the first unused one of its length, of its heading
    // where the database gives one.
    static std::optional<std::size_t> RunwayOf(const Line& line, const fsinstall::Airport& airport,
                                               const std::vector<bool>& used) {
        std::optional<std::size_t> sameLength;
        for (std::size_t i = 0; i < airport.runways.size(); ++i) {
            const fsinstall::Runway& runway = airport.runways[i];
            if (used[i] || runway.length != line.length) continue;
            if (!sameLength) sameLength = i;
            // Two unused 3000 ft runways with start ends and headings 90 and 270: a line of
            // heading 270 takes the second runway, while a line of heading 180 takes the first,
            // being the first of its length. A runway without a start end is only ever taken as
            // the first of its length.
            if (runway.start && HeadingDistance(line.heading, runway.heading) <= kHeadingTolerance) return i;
        }
        return sameLength;
    }

    void RunwayFields(const Line& line, const fsinstall::Runway& runway) {
        // The line's elevation in feet is compared with the database's metres converted and
        // rounded to whole feet.
        Count(report_.elevation, std::fabs(line.elevation - std::round(runway.elevationMetres * kFeetPerMetre)) < 0.5);
        std::array<std::string, 2> designators = runway.designators;
        const std::optional<AptDatEnd> aptDatEnd = line.startLatitude && line.startLongitude
                                                       ? ends_.At(*line.startLatitude, *line.startLongitude)
                                                       : std::nullopt;
        if (!line.startLatitude) ++report_.withoutEnds;
        // The database's own ends first, then apt.dat's in their place, then the heading of
        // the database's one end.
        if (runway.start) {
            Count(report_.databaseHeadings, HeadingDistance(line.heading, runway.heading) <= kHeadingTolerance);
        } else if (aptDatEnd) {
            Count(report_.aptDatHeadings, HeadingDistance(line.heading, aptDatEnd->heading) <= kHeadingTolerance);
            // When apt.dat's end stands in, its designators, the matched end first, replace the
            // database's for the number check.
            designators = {aptDatEnd->runway->ends[aptDatEnd->index].designator,
                           aptDatEnd->runway->ends[1 - aptDatEnd->index].designator};
        } else if (!runway.designators[0].empty()) {
            Count(report_.databaseHeadings, HeadingDistance(line.heading, runway.heading) <= kHeadingTolerance);
        } else if (line.heading == 0.0 && !line.startLatitude) {
            ++report_.headingZeroWithoutEnds;
        }
        // The numbers go to the apt.dat tally only when apt.dat's end stood in for a database
        // runway without a start end.
        Numbers(line, designators, aptDatEnd && !runway.start ? report_.aptDatNumbers : report_.databaseNumbers);
    }

    // Ends with a numbered designator, and those the planner shows with another number.
    static void Numbers(const Line& line, const std::array<std::string, 2>& designators, Agreement& numbers) {
        const trevalo::RunwayNumbers shown = trevalo::RunwayNumbersFor(line.heading, line.variation);
        for (std::size_t i = 0; i < designators.size(); ++i) {
            // Designators without a number are skipped. The first designator is compared with
            // shown.endTwo and the second with endOne.
            if (const std::optional<int> number = RunwayNumberOf(designators[i]))
                Count(numbers, *number == (i == 0 ? shown.endTwo : shown.endOne));
        }
    }

    AptDatEnds ends_;
    const GeomagneticModel* model_;
    std::unordered_map<std::string, const fsinstall::Airport*> byIdent_;
    SourceReport report_;
    std::vector<double> distances_;
};

std::string Share(const Agreement& a) {
    // When nothing was checked the share reads 100%; 3 of 4 gives "3 of 4 (75.0%)".
    return platform::Format("%zu of %zu (%.1f%%)", a.agreeing, a.checked,
                            a.checked == 0 ? 100.0 : 100.0 * static_cast<double>(a.agreeing) / a.checked);
}

}  // namespace

SourceReport CompareWithSources(const std::vector<std::string>& airportLines,
                                const std::vector<fsinstall::Airport>& airports, const AptDatFile* aptDat,
                                const GeomagneticModel* model) {
    Comparison comparison(airports, aptDat, model);
    std::vector<Line> group;
    for (const std::string& text : airportLines) {
        Line line = ReadLine(text);
        // A new group starts whenever the ident changes, so an ident appearing in two separate
        // runs is compared as two airports.
        if (!group.empty() && group.front().ident != line.ident) {
            comparison.Airport(group);
            group.clear();
        }
        group.push_back(std::move(line));
    }
    if (!group.empty()) comparison.Airport(group);
    return comparison.Finish();
}

std::optional<SourceReport> ReportOnBaseFolder(const std::filesystem::path& folder, const DemoWorldSources& sources,
                                               std::string& error) {
    std::string bytes;
    if (!ReadSourceFile((folder / "Airport.nav").string(), "airport database file", bytes, error)) return std::nullopt;
    const auto airports = fsinstall::ReadAirportDatabase(sources.airportDatabase);
    if (!airports) {
        error = "cannot read the airport database " + sources.airportDatabase;
        return std::nullopt;
    }
    std::optional<AptDatFile> aptDat;
    std::optional<GeomagneticModel> model;
    // The apt.dat file and the model are read only when a path is given; a failure returns nullopt
    // with the reader's message in error.
    if (!sources.airportFile.empty() && !(aptDat = ReadAptDatFile(sources.airportFile, error))) return std::nullopt;
    if (!sources.magneticModel.empty() && !(model = ReadModelFile(sources.magneticModel, error))) return std::nullopt;
    std::vector<std::string> lines;
    bool first = true;
    ForEachLine(bytes, [&](std::string_view line) {
        // Lines are kept only after the first and only when non-empty, each cut at its first '\r'.
        if (!first && !line.empty()) lines.emplace_back(line.substr(0, line.find('\r')));
        first = false;
    });
    // The pointers refer to the local optionals, which outlive the call since CompareWithSources
    // returns by value.
    return CompareWithSources(lines, *airports, aptDat ? &*aptDat : nullptr, model ? &*model : nullptr);
}

std::string ReportText(const SourceReport& r) {
    std::string text = platform::Format("%zu runway lines of %zu airports, %zu with no runway of the database\n",
                                        r.runwayLines, r.airports, r.unmatchedLines);
    text += "as the database: airport ident " + Share(r.ident) + ", position " + Share(r.position) +
            ", elevation and runway length " + Share(r.elevation) + "\n";
    text += "runway heading: as the database's ends " + Share(r.databaseHeadings) + ", as apt.dat's ends " +
            Share(r.aptDatHeadings) +
            platform::Format("; %zu lines heading 0 (no source orients them); %zu lines without end positions\n",
                             r.headingZeroWithoutEnds, r.withoutEnds);
    text += platform::Format("ATIS: %zu airports; as the database ", r.atisAirports) + Share(r.databaseAtis) +
            ", as apt.dat " + Share(r.aptDatAtis) +
            platform::Format("; %zu left blank where a source has one\n", r.atisLeftOut);
    // The variation line appears only when a model was read and at least one airport was compared.
    if (r.modelAirports > 0) {
        text += platform::Format(
            "magnetic variation: median %.2f degrees from the model over %zu airports; %zu more than 5 degrees off, "
            "%zu more than 20\n",
            r.medianVariationDistance, r.modelAirports, r.variationsOff5, r.variationsOff20);
    }
    text += "runway numbers shown as the designator: the database's ends " + Share(r.databaseNumbers) +
            ", apt.dat's ends " + Share(r.aptDatNumbers) +
            platform::Format("; %zu ends shown with another number\n", r.OtherNumbers());
    return text;
}

}  // namespace demodata
