// Places near one another on a plane about the first: good for the few miles of an
// airport, its runways and its navaids.
#pragma once

#include <cmath>
#include <numbers>

namespace demodata {

inline constexpr double kNmPerDegree = 60.0;
inline constexpr double kFeetPerNm = 6076.115485564304;

inline double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

struct Offset {
    double east = 0.0, north = 0.0;  // NM
    double Length() const { return std::hypot(east, north); }
    // Degrees true, 0 to 360.
    double Bearing() const {
        const double degrees = std::atan2(east, north) * 180.0 / std::numbers::pi;
        return degrees < 0.0 ? degrees + 360.0 : degrees;
    }
};

// b as seen from a.
inline Offset OffsetOf(double latitudeA, double longitudeA, double latitudeB, double longitudeB) {
    const double dLongitude = std::remainder(longitudeB - longitudeA, 360.0);
    return {dLongitude * std::cos(Radians(latitudeA)) * kNmPerDegree, (latitudeB - latitudeA) * kNmPerDegree};
}

// Difference of two headings taken round 360, from 0 to 180.
inline double HeadingDistance(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); }

}  // namespace demodata
