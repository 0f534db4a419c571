// The flight-plan page's choices that the definition keeps: whether a flight plan is
// written, its type and its cruising altitude as typed.
#pragma once

#include <cstddef>
#include <string>

namespace adf {

inline constexpr const char* kDefaultCruisingAltitude = "10000";
// The entries of the page's type list, the flight plan's "type=".
inline constexpr const char* kFlightPlanTypes[] = {"IFR", "VFR"};
// The longest altitude text kept: the page takes no more, and a value line this short
// never reads as a record line.
inline constexpr size_t kMaxCruisingAltitudeLength = 32;

struct FlightPlanChoices {
    bool enabled = true;                              // Enable Flight Planning
    std::string altitude = kDefaultCruisingAltitude;  // cruising altitude in feet, as typed
    std::string type = kFlightPlanTypes[0];

    bool operator==(const FlightPlanChoices&) const = default;
};

}  // namespace adf
