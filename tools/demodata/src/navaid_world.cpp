/*
 * Turns nav.dat records into the scenery world's navaids and returns a tally of what became of
 * each record. AddNavaids first indexes the VOR records by ident. It then maps world.airports by
 * ident through LocalizerJoin, which keeps pointers into that vector, so the vector must not grow
 * or shrink during the pass. Each record lands in exactly one count. NDBs and VORs in band are
 * appended to world.ndbs and world.vors, DMEs are only sorted by whether a VOR of their ident
 * shares their place, localizers in the VHF band join the runway they lie along, and any other row
 * is counted as an ILS part.
 */
#include "navaid_world.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "local_offsets.h"
#include "scenrix/scenery_layout.h"
#include "single_byte_text.h"

namespace demodata {

namespace {

// A DME this near a VOR of its ident is the VOR's own.
constexpr double kSamePlaceNm = 1.0;
// How far a localizer's course may lie from its runway's heading (offset localizers
// and headings of other years included).
constexpr double kCourseToleranceDegrees = 10.0;
// NDBs from the long-wave band to the top of the medium-wave band, in kHz.
constexpr int kLowestNdb = 100;
constexpr int kHighestNdb = 1799;
// VHF navaids, in hundredths of a MHz: from 108.00 MHz, 200 channels of 50 kHz, which
// the scenery's VOR section counts; its ILS records hold any frequency of the band.
constexpr int kLowestVhf = 10800;
constexpr int kVhfStep = 5;
constexpr int kVhfChannels = 200;
constexpr int kVhfBandEnd = kLowestVhf + kVhfChannels * kVhfStep;

// Distance in NM, taken as the length of the local offset between the two positions.
double DistanceNm(const NavDatRecord& a, const NavDatRecord& b) {
    return OffsetOf(a.latitude, a.longitude, b.latitude, b.longitude).Length();
}

std::optional<int> VhfChannel(int frequency) {
    const int above = frequency - kLowestVhf;
    if (above < 0 || above % kVhfStep != 0 || above / kVhfStep >= kVhfChannels) return std::nullopt;
    return above / kVhfStep;
}

// This checks the band only, not the grid: 10810 (108.10 MHz) passes here though VhfChannel
// refuses it.
bool InVhfBand(int frequency) { return frequency >= kLowestVhf && frequency < kVhfBandEnd; }

double Megahertz(int frequency) { return frequency / 100.0; }

double Metres(int feet) { return feet / scenrix::scenery::kFeetPerMetre; }

fsinstall::Ndb MakeNdb(const NavDatRecord& r) {
    return {Latin1(r.ident), Latin1(r.name), static_cast<double>(r.frequency),
            r.latitude,      r.longitude,    Metres(r.elevationFeet)};
}

fsinstall::Vor MakeVor(const NavDatRecord& r, int channel) {
    return {fsinstall::VorKind::Vor, Latin1(r.ident), Latin1(r.name), channel, r.latitude, r.longitude,
            Metres(r.elevationFeet)};
}

bool IsDme(NavDatRow row) { return row == NavDatRow::DmeOfIls || row == NavDatRow::Dme; }
bool IsLocalizer(NavDatRow row) { return row == NavDatRow::IlsLocalizer || row == NavDatRow::LocalizerAlone; }

class LocalizerJoin {
public:
    explicit LocalizerJoin(std::vector<fsinstall::Airport>& airports) {
        // When two airports share an ident, emplace keeps the first.
        for (fsinstall::Airport& airport : airports) byIdent_.emplace(airport.ident, &airport);
    }

    // The runway the localizer lies along, or nullptr with the reason counted.
    fsinstall::Runway* RunwayOf(const NavDatRecord& localizer, NavaidWorldCounts& counts) const {
        const auto found = byIdent_.find(localizer.airport);
        if (found == byIdent_.end()) {
            ++counts.ilsWithoutAirport;
            return nullptr;
        }
        // Among the runways whose heading lies within tolerance either way, the one whose extended
        // centre line passes nearest the localizer wins. With equal distances the earlier runway
        // stays, since only a strictly smaller distance replaces it.
        fsinstall::Runway* best = nullptr;
        double bestAcross = 0.0;
        for (fsinstall::Runway& runway : found->second->runways) {
            // Either direction of the runway counts, so a course of 272 matches a runway of
            // heading 90 through 270, 2 degrees off.
            const double off = std::min(HeadingDistance(localizer.value, runway.heading),
                                        HeadingDistance(localizer.value, runway.heading + 180.0));
            if (off > kCourseToleranceDegrees) continue;
            const double across = AcrossCentreLine(localizer, runway);
            if (best == nullptr || across < bestAcross) {
                best = &runway;
                bestAcross = across;
            }
        }
        if (best == nullptr) ++counts.ilsWithoutRunway;
        return best;
    }

private:
    // How far the localizer lies off the runway's centre line, extended, in NM.
    static double AcrossCentreLine(const NavDatRecord& localizer, const fsinstall::Runway& runway) {
        const Offset o = OffsetOf(runway.latitude, runway.longitude, localizer.latitude, localizer.longitude);
        const double heading = Radians(runway.heading);
        // This is the cross product of the offset with the runway's unit direction (sin h east,
        // cos h north). At heading 90 it reduces to |north|, and at heading 0 to |east|.
        return std::fabs(o.east * std::cos(heading) - o.north * std::sin(heading));
    }

    // Points into the vector given to the constructor.
    std::unordered_map<std::string, fsinstall::Airport*> byIdent_;
};

fsinstall::Ils MakeIls(const NavDatRecord& r) {
    // An IlsLocalizer row means a localizer with a glide slope, any other localizer row a
    // localizer alone; the record's value is kept as the course.
    const auto kind =
        r.row == NavDatRow::IlsLocalizer ? fsinstall::IlsKind::WithGlideSlope : fsinstall::IlsKind::LocalizerAlone;
    return {kind, Latin1(r.ident), Megahertz(r.frequency), r.latitude, r.longitude, r.value};
}

}  // namespace

NavaidWorldCounts AddNavaids(const std::vector<NavDatRecord>& records, fsinstall::SceneryContent& world) {
    NavaidWorldCounts counts;
    // A multimap, because several VORs may share one ident.
    std::multimap<std::string, const NavDatRecord*> vorsByIdent;
    for (const NavDatRecord& r : records)
        if (r.row == NavDatRow::Vor) vorsByIdent.emplace(r.ident, &r);
    const LocalizerJoin join(world.airports);
    for (const NavDatRecord& r : records) {
        if (r.row == NavDatRow::Ndb) {
            if (r.frequency < kLowestNdb || r.frequency > kHighestNdb) {
                ++counts.offBand;
                continue;
            }
            world.ndbs.push_back(MakeNdb(r));
            ++counts.ndbs;
        } else if (r.row == NavDatRow::Vor) {
            const std::optional<int> channel = VhfChannel(r.frequency);
            if (!channel) {
                ++counts.offBand;
                continue;
            }
            world.vors.push_back(MakeVor(r, *channel));
            ++counts.vors;
        } else if (IsDme(r.row)) {
            const auto [first, last] = vorsByIdent.equal_range(r.ident);
            bool atVor = false;
            // The search stops at the first VOR of the ident within 1 NM; a DME with no VOR of its
            // ident counts among the other DMEs.
            for (auto v = first; v != last && !atVor; ++v) atVor = DistanceNm(r, *v->second) <= kSamePlaceNm;
            ++(atVor ? counts.dmesOfVors : counts.otherDmes);
        } else if (IsLocalizer(r.row)) {
            if (!InVhfBand(r.frequency)) {
                ++counts.offBand;
                continue;
            }
            // RunwayOf counts its own failures, so nothing more is counted here when it returns
            // nullptr.
            if (fsinstall::Runway* runway = join.RunwayOf(r, counts)) {
                const fsinstall::Ils ils = MakeIls(r);
                // An ILS equal to one already on the runway is counted as repeated and not added
                // again.
                if (std::find(runway->ils.begin(), runway->ils.end(), ils) != runway->ils.end()) {
                    ++counts.ilsRepeated;
                    continue;
                }
                runway->ils.push_back(ils);
                ++counts.ils;
            }
        } else {
            // Rows that are neither NDB, VOR, DME nor localizer.
            ++counts.ilsParts;
        }
    }
    return counts;
}

}  // namespace demodata
