// Runway numbers as the planner shows and stores them (route, map, landing page, charts,
// SID/STAR files): 1 to 36, never 0 (a heading of 360 or 002 is runway 36), and the
// number of the opposite direction.
#pragma once

#include <string>

namespace trevalo {

// A runway number brought into 1..36: 0 is 36, 37 is 1.
int NormalizeRunwayNumber(int number);
// The number of the opposite direction, 1..36.
int ReciprocalRunwayNumber(int number);

struct RunwayNumbers {
    int endTwo = 36;  // the runway heading's direction, at runway end 2
    int endOne = 18;  // its reciprocal, at runway end 1
};

// n = round((heading - magnetic variation) / 10) in 1..36, and its reciprocal.
RunwayNumbers RunwayNumbersFor(double heading, double magneticVariation);

// A runway line holds one side letter, that of its heading's direction; the opposite
// direction has the mirrored letter: L and R swap, C (and H, or none) stays.
char MirroredSide(char side);

// One end of a runway line as people name it: its number and its side letter (0 for
// none).
struct RunwayEnd {
    int number = 36;
    char side = 0;
};

// The end of the heading's direction (endTwo, as RunwayNumbers counts them) takes the
// line's side letter, the other end the mirrored one.
RunwayEnd RunwayEndOf(double heading, double magneticVariation, char lineSide, bool endTwo);
// The side letter, when there is one, then the number in two digits: "L27", "09".
std::string RunwayEndName(const RunwayEnd& end);

}  // namespace trevalo
