#include "known_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>

#include "aerodrex/airport_getters.h"
#include "aerodrex/airport_line_layout.h"
#include "beaconex/navaid_getters.h"
#include "beaconex/navaid_line_layout.h"
#include "navdata/angle_text.h"
#include "navdata/field_reader.h"
#include "navdata/side_field.h"
#include "platform/numbers.h"

namespace scenrix::detail {

namespace {

namespace navaid = beaconex::navaid_line;
namespace airport = aerodrex::airport_line;

constexpr std::size_t kAngleFieldRoom = navaid::kLatitude.size();
static_assert(navaid::kLongitude.size() == kAngleFieldRoom);

// Copies width characters of a field into the key at offset.
template <std::size_t N>
void PutField(std::array<char, N>& key, std::size_t offset, const char* field, std::size_t width) {
    std::memcpy(key.data() + offset, field, width);
}

// Whether any of the first count bytes is zero, eight at a time without a branch for each:
// a word has a zero byte exactly when (word - 0x01...) & ~word & 0x80... is not 0.
bool HasZeroByte(const char* bytes, std::size_t count) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    std::uint64_t zeros = 0;
    std::size_t i = 0;
    for (; i + sizeof(std::uint64_t) <= count; i += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + i, sizeof word);
        zeros |= (word - kOnes) & ~word & kHighBits;
    }
    for (; i < count; ++i) zeros |= bytes[i] == 0 ? 1u : 0u;
    return zeros != 0;
}

// Signed degrees of an angle text field (its width characters, or fewer); NaN when the
// text lacks the degree or the minute mark.
float AngleFieldDegrees(const char* field, std::size_t width) {
    char text[kAngleFieldRoom] = {};
    std::memcpy(text, field, std::min(width, sizeof text - 1));
    const std::string_view angle(text);
    if (angle.find('*') == std::string_view::npos || angle.find('\'') == std::string_view::npos)
        return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(AngleTextToDegrees(text));
}

}  // namespace

// The getters read a line up to its first zero byte; a line without one that reaches
// past the key's fields gives them its columns as they stand.
bool HoldsColumns(const std::string& line, std::size_t end) {
    return line.size() >= end && !HasZeroByte(line.data(), end);
}

NavaidKey MakeNavaidKey(const std::string& line) {
    NavaidKey key;
    auto& fields = key.fields;
    if (HoldsColumns(line, navaid::kLongitude.end())) {
        PutField(fields, 0, line.data() + navaid::kType.column, navaid::kType.width);
        PutField(fields, navaid::kType.width, line.data() + navaid::kFrequency.column, navaid::kFrequency.width);
        PutField(fields, navaid::kType.width + navaid::kFrequency.width, line.data() + navaid::kIdent.column,
                 navaid::kIdent.width);
        key.latitude = AngleFieldDegrees(line.data() + navaid::kLatitude.column, navaid::kLatitude.width);
        key.longitude = AngleFieldDegrees(line.data() + navaid::kLongitude.column, navaid::kLongitude.width);
        return key;
    }
    char type[navaid::kType.size()];
    char frequency[navaid::kFrequency.size()];
    char ident[navaid::kIdent.size()];
    char latitude[navaid::kLatitude.size()];
    char longitude[navaid::kLongitude.size()];
    GetNavaidsType(type, line.c_str());
    GetNavaidsFreq(frequency, line.c_str());
    GetNavaidsID(ident, line.c_str());
    GetNavaidsLat(latitude, line.c_str());
    GetNavaidsLon(longitude, line.c_str());
    PutField(fields, 0, type, navaid::kType.width);
    PutField(fields, navaid::kType.width, frequency, navaid::kFrequency.width);
    PutField(fields, navaid::kType.width + navaid::kFrequency.width, ident, navaid::kIdent.width);
    key.latitude = AngleFieldDegrees(latitude, std::strlen(latitude));
    key.longitude = AngleFieldDegrees(longitude, std::strlen(longitude));
    return key;
}

bool SameNavaid::operator()(const NavaidKey& kept, const NavaidKey& key) const {
    if (kept.fields != key.fields) return false;
    const bool keptPlaced = !std::isnan(kept.latitude) && !std::isnan(kept.longitude);
    const bool keyPlaced = !std::isnan(key.latitude) && !std::isnan(key.longitude);
    if (!keptPlaced || !keyPlaced) return keptPlaced == keyPlaced;
    // Minutes of arc are nautical miles; a degree of longitude shrinks with the latitude's
    // cosine. Close enough over a mile, and the date line is crossed the short way.
    constexpr double kMinutesPerDegree = 60.0;
    constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
    const double north = (static_cast<double>(key.latitude) - kept.latitude) * kMinutesPerDegree;
    double longitude = std::fabs(static_cast<double>(key.longitude) - kept.longitude);
    longitude = std::min(longitude, 360.0 - longitude);
    const double meanLatitude = (static_cast<double>(key.latitude) + kept.latitude) / 2.0;
    const double east = longitude * kMinutesPerDegree * std::cos(meanLatitude * kRadiansPerDegree);
    return north * north + east * east <= kSamePlaceNm * kSamePlaceNm;
}

// The runway degree is taken from the line as held: a line that still carries its line
// feed is not 335 characters long and reads as degree 0, as the known lines do too.
AirportKey MakeAirportKey(const std::string& line) {
    AirportKey key;
    constexpr std::int32_t kNoDegree = 0;
    if (line.size() == airport::kWidth + 1 && HoldsColumns(line, line.size())) {
        key[0] = navdata::SideLetter(navdata::FieldText(line, airport::kSide), airport::kSideLetters);
        std::memcpy(key.data() + 1, &kNoDegree, sizeof kNoDegree);
        PutField(key, 1 + sizeof kNoDegree, line.data() + airport::kIdent.column, airport::kIdent.width);
        return key;
    }
    key[0] = GetAirportRnw(line.c_str());
    const std::int32_t degree = platform::SaturatingInt(GetAirportRunwayDegree(line.c_str()));
    std::memcpy(key.data() + 1, &degree, sizeof degree);
    char ident[airport::kIdent.size()];
    GetAirportID(ident, line.c_str());
    PutField(key, 1 + sizeof degree, ident, airport::kIdent.width);
    return key;
}

std::size_t AddNewLines(LineSet& set, std::vector<std::string>& newLines, const std::vector<std::size_t>& hashes,
                        std::vector<std::string>& lines) {
    const std::size_t before = lines.size();
    for (std::size_t i = 0; i < newLines.size(); ++i) {
        if (i + kPrefetchDistance < hashes.size()) set.Prefetch(hashes[i + kPrefetchDistance]);
        if (set.Place(newLines[i], hashes[i], lines.size(), lines).inserted) lines.push_back(std::move(newLines[i]));
    }
    return lines.size() - before;
}

}  // namespace scenrix::detail
