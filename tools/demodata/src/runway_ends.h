// The runway ends of the demo world: those the airport database puts far from their
// airport are left out, and those it lacks are taken from the apt.dat airport file.
#pragma once

#include <cstddef>
#include <vector>

#include "apt_dat.h"
#include "fsinstall/scenery_content.h"

namespace demodata {

// An end or a runway this far from its airport's reference point is a fault of the data
// (a sign lost, a neighbour's numbers): the longest runways end within 7 km of theirs.
inline constexpr double kFarFromAirportKm = 10.0;
// A runway without designators is an apt.dat runway of the same length, within this
// share, whose centre lies this near the airport's reference point.
inline constexpr double kLengthShare = 0.10;
inline constexpr double kUnnamedRunwayKm = 3.0;

// Leaves out the end positions of runways with an end or a centre far from their
// airport; such a runway sits at the airport and keeps its heading and designators.
// Returns how many runways lost their ends.
std::size_t DropFarRunwayEnds(std::vector<fsinstall::Airport>& airports);

struct AptDatTaken {
    std::size_t byDesignator = 0;  // runways with one end or none, found by an end's designator
    std::size_t byLength = 0;      // runways without designators, found by length and place
    std::size_t atis = 0;          // airports without an ATIS that take apt.dat's
};

// Runways without both ends take an apt.dat runway's: the same airport (the same ident,
// its runways within kFarFromAirportKm) and an end of the same designator; a runway
// without designators takes the unclaimed runway of any apt.dat airport that is nearest
// its length within kLengthShare and lies within kUnnamedRunwayKm. Such a runway gets
// both ends, their designators, their side letter and the first end's heading, and
// sits between them. Airports without an ATIS take the apt.dat airport's.
AptDatTaken TakeAptDat(std::vector<fsinstall::Airport>& airports, const AptDatFile& file);

}  // namespace demodata
