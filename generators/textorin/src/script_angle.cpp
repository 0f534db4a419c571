/*
 * Converts angles between the readers' angle text, radians, and degrees-minutes-seconds. It also
 * writes angle text as colon-separated script text and finds the point a given distance and
 * bearing away on a sphere. ToDms and DmsToRadians are inverses up to truncation. FormatDms prints
 * a DegreesMinutesSeconds and carries seconds that would round up to 60. Distances use one
 * nautical mile per arc minute.
 */
#include "script_angle.h"

#include <cmath>
#include <numbers>

#include "platform/numbers.h"
#include "platform/text.h"
#include "scenrix/angle_text.h"

namespace textorin {
namespace {

// One arc minute in radians, pi / 10800, which converts nautical miles into a central angle.
constexpr double kArcMinuteRadians = 0.0002908882086657216;
constexpr double kDegreesToRadians = std::numbers::pi / 180.0;
constexpr double kSecondsPerHundredthOfAMinute = 0.6;

// The search resumes after the inserted text, so a replacement that contains the searched-for text
// is never scanned again.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Degrees and minutes are truncated to ints and the rest carried down; 45.5 degrees gives 45, 30
// and 0 seconds.
DegreesMinutesSeconds ToDms(double radians) {
    double degrees = radians / kDegreesToRadians;
    DegreesMinutesSeconds dms;
    dms.degrees = platform::SaturatingInt(degrees);
    double minutes = (degrees - dms.degrees) * 60.0;
    dms.minutes = platform::SaturatingInt(minutes);
    dms.seconds = (minutes - dms.minutes) * 60.0;
    return dms;
}

}  // namespace

std::string FormatAngleForScript(const std::string& angleText, HemisphereFlags flags) {
    // Text without both "* " and an apostrophe is returned unchanged.
    if (angleText.find("* ") == std::string::npos || angleText.find('\'') == std::string::npos) return angleText;
    char letter = angleText.front();
    std::string text = angleText.substr(1);
    // Traced: "N45* 30' 5" loses its letter, becomes "45:30' 5", then "45:30: 5", then "45:30:05".
    ReplaceAll(text, "* ", ":");
    ReplaceAll(text, "'", ":");
    ReplaceAll(text, ": ", ":0");
    // The letter gives the sign: S counts as negative when flags.north is set, and E counts as
    // negative when flags.west is set.
    bool negative = (flags.north && letter == 'S') || (flags.west && letter == 'E');
    return negative ? "-" + text : text;
}

GeoPoint ComputeDestinationPoint(double lat1, double lon1, double bearing, double distanceNm) {
    double d = distanceNm * kArcMinuteRadians;
    double lat2 = std::asin(std::sin(lat1) * std::cos(d) + std::cos(lat1) * std::sin(d) * std::cos(bearing));
    // Longitude is subtracted, so a bearing whose sine is positive lowers it.
    double lon2 = lon1 - std::asin(std::sin(bearing) * std::sin(d) / std::cos(lat1));
    return {ToDms(lat2), ToDms(lon2)};
}

double AngleTextToRadians(const std::string& angleText) {
    // The first character, the hemisphere letter, is dropped; empty text stays empty.
    std::string digits = angleText.empty() ? angleText : angleText.substr(1);
    // The readers' "seconds" are hundredths of a minute.
    const double seconds = GetSecondsFromAngle(digits.c_str()) * kSecondsPerHundredthOfAMinute;
    // With 45 degrees, 30 minutes and 50 from the seconds reader: 50 × 0.6 = 30 seconds, and 45 +
    // 0.5 + 30 / 3600 = 45.50833 degrees.
    const double degrees =
        GetDegreeFromAngle(digits.c_str()) + GetMinuteFromAngle(digits.c_str()) / 60.0 + seconds / 3600.0;
    return degrees * kDegreesToRadians;
}

double DmsToRadians(const DegreesMinutesSeconds& dms) {
    return (dms.degrees + dms.minutes / 60.0 + dms.seconds / 3600.0) * kDegreesToRadians;
}

std::string FormatDms(const DegreesMinutesSeconds& dms, bool negative) {
    // A whole minute that the truncation left just short ("03" and 59.999...) would print
    // as 60.00 seconds: carry it, so the text reads "04" and 0.00.
    constexpr double kPrintsAsSixty = 59.995;
    DegreesMinutesSeconds shown = dms;
    // Seconds of 59.996 show as 0 with the minute raised by one; if the minutes were 59, they wrap
    // to 0 and the degrees rise by one.
    if (shown.seconds >= kPrintsAsSixty) {
        shown.seconds = 0.0;
        if (++shown.minutes == 60) {
            shown.minutes = 0;
            ++shown.degrees;
        }
    }
    // "%05.2f" pads the seconds to five characters, so 5.3 prints as "05.30".
    return platform::Format(negative ? "-%02d:%02d:%05.2f" : "%02d:%02d:%05.2f", shown.degrees, shown.minutes,
                            shown.seconds);
}

}  // namespace textorin
