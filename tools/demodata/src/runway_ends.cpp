/*
 * Fills in and cleans up the runway ends of the demo's airports. DropFarRunwayEnds clears the ends
 * of runways whose centre or either end lies more than kFarFromAirportKm from their airport.
 * TakeAptDat indexes the apt.dat runways by airport ident and by the 0.1-degree cell of their
 * centre, then runs one AirportCompletion per airport: ATIS first, then ClaimNamed, TakeNamed and
 * TakeUnnamed, in that order. These steps share a set of claimed apt.dat runways that lasts for
 * that airport only. Each runway that takes an apt.dat runway gets both ends, the centre, the
 * heading and the designators through TakeEnds.
 */
#include "runway_ends.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "fsinstall/airport_database.h"
#include "local_offsets.h"

namespace demodata {

namespace {

constexpr double kKmPerNm = 1.852;
// Cells of 0.1 degree, so 3600 columns go round the world.
constexpr double kCellDegrees = 0.1;
constexpr double kKmPerDegreeOfLatitude = kNmPerDegree * kKmPerNm;
constexpr int kLongitudeCells = 3600;
// Headings are kept to a hundredth of a degree, which the line's field shows whole and
// the scenery gives back to the digit.
constexpr double kHeadingSteps = 100.0;

double DistanceKm(double latitudeA, double longitudeA, double latitudeB, double longitudeB) {
    return OffsetOf(latitudeA, longitudeA, latitudeB, longitudeB).Length() * kKmPerNm;
}

// The test is strictly greater than kFarFromAirportKm, so a place exactly that far counts as near.
bool Far(const fsinstall::Airport& airport, double latitude, double longitude) {
    return DistanceKm(airport.latitude, airport.longitude, latitude, longitude) > kFarFromAirportKm;
}

// An apt.dat runway as the demo takes it: its centre, length and heading.
struct Candidate {
    const AptDatAirport* airport;
    const AptDatRunway* runway;
    double latitude, longitude, lengthFeet, heading;
};

Candidate CandidateOf(const AptDatAirport& airport, const AptDatRunway& runway) {
    const AptDatRunwayEnd& one = runway.ends[0];
    const AptDatRunwayEnd& two = runway.ends[1];
    const Offset along = OffsetOf(one.latitude, one.longitude, two.latitude, two.longitude);
    const double latitude = (one.latitude + two.latitude) / 2.0;
    // The midpoint longitude steps from the first end by half the wrapped difference, so ends at
    // 179.9 and -179.9 give 180 rather than 0.
    const double longitude =
        std::remainder(one.longitude + std::remainder(two.longitude - one.longitude, 360.0) / 2.0, 360.0);
    // The heading is the bearing from end one to end two.
    return {&airport, &runway, latitude, longitude, along.Length() * kFeetPerNm, along.Bearing()};
}

using Cell = std::pair<int, int>;

// floor rather than truncation, so -0.05 degrees falls in cell -1 and 0.05 in cell 0.
Cell CellOf(double latitude, double longitude) {
    return {static_cast<int>(std::floor(latitude / kCellDegrees)),
            static_cast<int>(std::floor(longitude / kCellDegrees))};
}

// The apt.dat runways by ident and by cell of 0.1 degree.
class AptDatIndex {
public:
    // byIdent_ keeps the first airport of an ident, and every runway goes into the cell of its
    // centre.
    explicit AptDatIndex(const AptDatFile& file) {
        for (const AptDatAirport& airport : file.airports) {
            byIdent_.emplace(airport.ident, &airport);
            for (const AptDatRunway& runway : airport.runways) {
                const Candidate candidate = CandidateOf(airport, runway);
                byCell_[CellOf(candidate.latitude, candidate.longitude)].push_back(candidate);
            }
        }
    }

    // The airport of the ident when one of its runways lies near the place.
    const AptDatAirport* SameAirport(const fsinstall::Airport& airport) const {
        const auto found = byIdent_.find(airport.ident);
        if (found == byIdent_.end()) return nullptr;
        const AptDatAirport& same = *found->second;
        // Only the ident's first apt.dat airport is checked. It counts as the same airport when
        // any of its runway centres lies within kFarFromAirportKm, so a namesake elsewhere gives
        // nullptr.
        const bool near = std::any_of(same.runways.begin(), same.runways.end(), [&](const AptDatRunway& runway) {
            const Candidate c = CandidateOf(same, runway);
            return !Far(airport, c.latitude, c.longitude);
        });
        return near ? &same : nullptr;
    }

    // The runways whose centre lies within km of the place.
    std::vector<Candidate> Near(double latitude, double longitude, double km) const {
        const Cell centre = CellOf(latitude, longitude);
        // Enough rows of cells to span km north and south. Columns widen by 1/cos(latitude), with
        // the cosine held above zero at the poles and the count capped at half the world's
        // columns.
        const int rows = static_cast<int>(std::ceil(km / kKmPerDegreeOfLatitude / kCellDegrees));
        const double cosine = std::max(std::cos(Radians(latitude)), 1e-6);
        const int columns = std::min(
            kLongitudeCells / 2, static_cast<int>(std::ceil(km / (kKmPerDegreeOfLatitude * cosine) / kCellDegrees)));
        std::vector<Candidate> found;
        for (int row = centre.first - rows; row <= centre.first + rows; ++row) {
            for (int column = centre.second - columns; column <= centre.second + columns; ++column) {
                // Wraps a column into -1800..1799. Adding 5400 first keeps the left operand of %
                // non-negative, since C++ % keeps the sign of a negative. For example, column
                // -1801 becomes 1799, the cell just west of 180 degrees, and 1800 becomes -1800.
                const int wrapped =
                    (column % kLongitudeCells + kLongitudeCells * 3 / 2) % kLongitudeCells - kLongitudeCells / 2;
                const auto cell = byCell_.find({row, wrapped});
                if (cell == byCell_.end()) continue;
                for (const Candidate& c : cell->second)
                    if (DistanceKm(latitude, longitude, c.latitude, c.longitude) <= km) found.push_back(c);
            }
        }
        return found;
    }

private:
    std::unordered_map<std::string, const AptDatAirport*> byIdent_;
    std::map<Cell, std::vector<Candidate>> byCell_;
};

bool HasBothEnds(const fsinstall::Runway& runway) { return runway.start && runway.end; }
bool HasDesignators(const fsinstall::Runway& runway) {
    // True when either designator is set.
    return !runway.designators[0].empty() || !runway.designators[1].empty();
}

// The runway takes the apt.dat runway's ends, the first end that of the given index.
void TakeEnds(fsinstall::Runway& runway, const Candidate& candidate, size_t first) {
    const AptDatRunwayEnd& one = candidate.runway->ends[first];
    const AptDatRunwayEnd& two = candidate.runway->ends[1 - first];
    // Taking the second end as first turns the heading round: a candidate heading of 95.3 gives
    // 275.3.
    const double bearing = first == 0 ? candidate.heading : candidate.heading + 180.0;
    // The heading is rounded to hundredths and folded by fmod, so 359.996 rounds to 360.00 and
    // becomes 0.
    const double heading = std::fmod(std::round(bearing * kHeadingSteps) / kHeadingSteps, 360.0);
    runway.heading = heading;
    runway.start = fsinstall::RunwayEnd{one.latitude, one.longitude, heading};
    runway.end = fsinstall::RunwayEnd{two.latitude, two.longitude, std::fmod(heading + 180.0, 360.0)};
    runway.latitude = candidate.latitude;
    runway.longitude = candidate.longitude;
    runway.designators = {one.designator, two.designator};
    runway.designator = fsinstall::DesignatorOf(one.designator);
}

// The index of the apt.dat runway's end named as the runway's first named end.
std::optional<size_t> EndNamed(const fsinstall::Runway& runway, const AptDatRunway& other) {
    // Returns the index of the apt.dat end that matches the runway's first end. A match found
    // through the runway's second designator returns the opposite apt.dat end. For example,
    // designators {"", "27"} against apt.dat ends {"09", "27"} match at index 1 and return 0, so
    // "09" becomes the first end.
    for (size_t mine = 0; mine < runway.designators.size(); ++mine) {
        if (runway.designators[mine].empty()) continue;
        for (size_t theirs = 0; theirs < other.ends.size(); ++theirs)
            if (other.ends[theirs].designator == runway.designators[mine]) return mine == 0 ? theirs : 1 - theirs;
    }
    return std::nullopt;
}

class AirportCompletion {
public:
    AirportCompletion(fsinstall::Airport& airport, const AptDatIndex& index, AptDatTaken& taken)
        : airport_(airport), index_(index), taken_(taken), same_(index.SameAirport(airport)) {}

    void Run() {
        // The ATIS is taken only when the airport has none (0.0) and apt.dat's value passes
        // IsAtisFrequency.
        if (same_ != nullptr && airport_.atisMegahertz == 0.0 && fsinstall::IsAtisFrequency(same_->atisMegahertz)) {
            airport_.atisMegahertz = same_->atisMegahertz;
            ++taken_.atis;
        }
        // The order matters. Runways that already have both ends claim their apt.dat runways
        // first, so TakeNamed cannot hand those to another runway. Matches by designator are then
        // settled before the pass by length.
        ClaimNamed();
        TakeNamed();
        TakeUnnamed();
    }

private:
    // The runways with both ends keep them, and the apt.dat runway of the same
    // designators is theirs.
    void ClaimNamed() {
        if (same_ == nullptr) return;
        for (const fsinstall::Runway& runway : airport_.runways) {
            // Runways with both ends stay unchanged; they only reserve every apt.dat runway that
            // shares one of their designators.
            if (!HasBothEnds(runway)) continue;
            for (const AptDatRunway& other : same_->runways)
                if (EndNamed(runway, other)) claimed_.insert(&other);
        }
    }

    void TakeNamed() {
        if (same_ == nullptr) return;
        for (fsinstall::Runway& runway : airport_.runways) {
            // Only runways with at most one end and some designator are completed here, and
            // TakeEnds replaces any end they had.
            if (HasBothEnds(runway) || !HasDesignators(runway)) continue;
            for (const AptDatRunway& other : same_->runways) {
                const std::optional<size_t> first = EndNamed(runway, other);
                if (!first || claimed_.contains(&other)) continue;
                const Candidate candidate = CandidateOf(*same_, other);
                // The apt.dat runway's own centre must lie near this airport's reference point,
                // not merely one of its sibling runways.
                if (Far(airport_, candidate.latitude, candidate.longitude)) continue;
                TakeEnds(runway, candidate, *first);
                claimed_.insert(&other);
                ++taken_.byDesignator;
                // Each runway takes one apt.dat runway, the first fitting one in apt.dat order.
                break;
            }
        }
    }

    // Pairs of a runway and an apt.dat runway, nearest in length first, those of the
    // same airport before others.
    void TakeUnnamed() {
        std::vector<std::tuple<bool, double, double, fsinstall::Runway*, Candidate>> pairs;
        std::vector<Candidate> near;
        bool searched = false;
        for (fsinstall::Runway& runway : airport_.runways) {
            // Skipping lengths of 0 or less also keeps the share below from dividing by zero.
            if (HasBothEnds(runway) || HasDesignators(runway) || runway.length <= 0) continue;
            // The neighbourhood is searched once, and only if some runway needs it.
            if (!searched) {
                near = index_.Near(airport_.latitude, airport_.longitude, kUnnamedRunwayKm);
                searched = true;
            }
            for (const Candidate& c : near) {
                // The share is the length difference relative to the runway's own length. A runway
                // of 10000 ft pairs with one of 10800 (0.08) but not with one of 11200 (0.12).
                const double share = std::fabs(c.lengthFeet - runway.length) / runway.length;
                if (share > kLengthShare || claimed_.contains(c.runway)) continue;
                const double km = DistanceKm(airport_.latitude, airport_.longitude, c.latitude, c.longitude);
                // The first member is false for runways of the same airport, so those sort first;
                // with no same airport, every pair has true.
                pairs.emplace_back(c.airport != same_, share, km, &runway, c);
            }
        }
        // Pairs are ordered by the same-airport flag, then share, then distance. Pairs equal in
        // all three keep no set order, since std::sort is not stable.
        std::sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) {
            return std::tie(std::get<0>(a), std::get<1>(a), std::get<2>(a)) <
                   std::tie(std::get<0>(b), std::get<1>(b), std::get<2>(b));
        });
        std::set<const fsinstall::Runway*> done;
        for (auto& [other, share, km, runway, candidate] : pairs) {
            // A greedy pass: each runway and each apt.dat runway is used at most once, and the
            // best-ranked pair wins.
            if (done.contains(runway) || claimed_.contains(candidate.runway)) continue;
            TakeEnds(*runway, candidate, 0);
            done.insert(runway);
            claimed_.insert(candidate.runway);
            ++taken_.byLength;
        }
    }

    fsinstall::Airport& airport_;
    const AptDatIndex& index_;
    AptDatTaken& taken_;
    const AptDatAirport* same_;
    // The apt.dat runways of this airport's pass that are already given out or reserved.
    std::set<const AptDatRunway*> claimed_;
};

}  // namespace

std::size_t DropFarRunwayEnds(std::vector<fsinstall::Airport>& airports) {
    std::size_t dropped = 0;
    for (fsinstall::Airport& airport : airports) {
        for (fsinstall::Runway& runway : airport.runways) {
            const bool far = Far(airport, runway.latitude, runway.longitude) ||
                             (runway.start && Far(airport, runway.start->latitude, runway.start->longitude)) ||
                             (runway.end && Far(airport, runway.end->latitude, runway.end->longitude));
            if (!far) continue;
            runway.start.reset();
            runway.end.reset();
            // A runway without ends sits at the airport's reference point, and its heading and
            // designators are kept.
            runway.latitude = airport.latitude;
            runway.longitude = airport.longitude;
            ++dropped;
        }
    }
    return dropped;
}

AptDatTaken TakeAptDat(std::vector<fsinstall::Airport>& airports, const AptDatFile& file) {
    const AptDatIndex index(file);
    AptDatTaken taken;
    // A fresh AirportCompletion per airport, so claims do not carry over between airports, while
    // the counts add up in taken.
    for (fsinstall::Airport& airport : airports) AirportCompletion(airport, index, taken).Run();
    return taken;
}

}  // namespace demodata
