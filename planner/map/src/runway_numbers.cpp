/*
 * Works out runway numbers from a true heading and magnetic variation, their reciprocals, the
 * mirrored side letter of the opposite end, and the text name of one runway end. Numbers are
 * always kept in the range 1 to 36.
 */
#include "map/runway_numbers.h"

#include <cmath>

#include "platform/text.h"

namespace trevalo {
namespace {

constexpr int kRunwayNumbers = 36;
constexpr int kHalfRunwayNumbers = 18;
constexpr double kRunwayNumbersPerDegree = 0.1;

}  // namespace

int NormalizeRunwayNumber(int number) {
    // The inner + 36 keeps negative remainders in range: 0 gives ((-1 % 36) + 36) % 36 = 35, so
    // 36, and 37 gives 1.
    const int zeroBased = ((number - 1) % kRunwayNumbers + kRunwayNumbers) % kRunwayNumbers;
    return zeroBased + 1;
}

int ReciprocalRunwayNumber(int number) {
    const int n = NormalizeRunwayNumber(number);
    return n + kHalfRunwayNumbers > kRunwayNumbers ? n - kHalfRunwayNumbers : n + kHalfRunwayNumbers;
}

// Heading 182 with variation 2 rounds 18.0 to 18, and its reciprocal is 36 because 18 + 18 does
// not exceed 36; 19 gives 1.
RunwayNumbers RunwayNumbersFor(double heading, double magneticVariation) {
    const int n =
        NormalizeRunwayNumber(static_cast<int>(std::lround((heading - magneticVariation) * kRunwayNumbersPerDegree)));
    return {n, ReciprocalRunwayNumber(n)};
}

char MirroredSide(char side) {
    if (side == 'L') return 'R';
    if (side == 'R') return 'L';
    return side;
}

RunwayEnd RunwayEndOf(double heading, double magneticVariation, char lineSide, bool endTwo) {
    const RunwayNumbers numbers = RunwayNumbersFor(heading, magneticVariation);
    return endTwo ? RunwayEnd{numbers.endTwo, lineSide} : RunwayEnd{numbers.endOne, MirroredSide(lineSide)};
}

std::string RunwayEndName(const RunwayEnd& end) {
    // A side of 0 or blank adds no letter; the number is padded to two digits, so {9, 'L'} gives
    // "L09".
    const std::string side = end.side == 0 || end.side == ' ' ? std::string() : std::string(1, end.side);
    return platform::Format("%s%02d", side.c_str(), end.number);
}

}  // namespace trevalo
