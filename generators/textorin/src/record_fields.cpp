/*
 * Reads the fields of one airport, navaid or ILS record line into plain structs. The field getters
 * used here take a writable line and an output buffer. Each Read function copies the line once
 * into a LineCopy and passes that copy to every getter. Text fields are trimmed, and numbers are
 * parsed from the text where needed. A navaid frequency is also moved onto its channel, and an ILS
 * line is first padded to kIlsLineWidth so that every column the ILS getters read lies within the
 * text.
 */
#include "record_fields.h"

#include <array>

#include "aerodrex/aerodrex.h"
#include "beaconex/beaconex.h"
#include "navdata/navaid_channel.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace textorin {
namespace {

// Room for the widest field of any record line and its terminator.
constexpr size_t kFieldBuffer = 400;
constexpr size_t kIlsLineWidth = 92;

// The getters take mutable text and read fixed columns: hand them a copy.
class LineCopy {
public:
    // Short lines are padded with spaces up to minimumWidth, so columns up to that width read as
    // blanks. Longer lines are kept whole.
    explicit LineCopy(const std::string& line, size_t minimumWidth = 0) : text_(line) {
        if (text_.size() < minimumWidth) text_.resize(minimumWidth, ' ');
    }
    char* data() { return text_.data(); }

private:
    std::string text_;
};

// The buffer starts zeroed, so a getter that writes nothing yields empty text.
template <typename Getter>
std::string ReadText(Getter getter, LineCopy& line) {
    std::array<char, kFieldBuffer> out{};
    getter(out.data(), line.data());
    return platform::Trimmed(out.data());
}

// A frequency field off its channel (a float's noise, "115.300003") written on it; a
// field on its channel, or no number, as it is.
std::string FrequencyOnChannel(const std::string& type, const std::string& text) {
    // length counts the characters parsed; 0 means the field holds no number, and then the text is
    // returned as it is.
    std::size_t length = 0;
    const double frequency = platform::LeadingDouble(text, length);
    // A frequency already on its channel keeps its own text, so its formatting is unchanged.
    if (length == 0 || navdata::NavaidChannelFrequency(type, frequency) == frequency) return text;
    return navdata::NavaidChannelFrequencyText(type, frequency);
}

}  // namespace

// Every line type other than these three maps to Other.
LineKind KindOfLine(const std::string& line) {
    switch (GetLineType(line.c_str())) {
        case kAirportLineType:
            return LineKind::Airport;
        case kNavaidLineType:
            return LineKind::Navaid;
        case kIlsLineType:
            return LineKind::Ils;
        default:
            return LineKind::Other;
    }
}

AirportFields ReadAirportFields(const std::string& line) {
    LineCopy copy(line);
    AirportFields f;
    f.name = ReadText(GetAirportName, copy);
    f.ident = ReadText(GetAirportID, copy);
    f.latitude = ReadText(GetAirportLat, copy);
    f.longitude = ReadText(GetAirportLong, copy);
    f.atisFrequency = ReadText(GetAirportAtisFreq, copy);
    f.runwayStartLatitude = ReadText(GetAirportLatBeg, copy);
    f.runwayStartLongitude = ReadText(GetAirportLonBeg, copy);
    f.runwayEndLatitude = ReadText(GetAirportLatEnd, copy);
    f.runwayEndLongitude = ReadText(GetAirportLonEnd, copy);
    // The elevation text is trimmed first, then its leading digits are parsed.
    f.elevation = platform::LeadingInt(ReadText(GetAirportElev, copy));
    // These getters return values straight from the copy rather than through a text buffer.
    f.runwayHeading = GetAirportRunwayDegree(copy.data());
    f.magneticVariation = GetAirportMagVar(copy.data());
    return f;
}

NavaidFields ReadNavaidFields(const std::string& line) {
    LineCopy copy(line);
    NavaidFields f;
    f.type = ReadText(GetNavaidsType, copy);
    f.ident = ReadText(GetNavaidsID, copy);
    f.frequency = FrequencyOnChannel(f.type, ReadText(GetNavaidsFreq, copy));
    f.latitude = ReadText(GetNavaidsLat, copy);
    f.longitude = ReadText(GetNavaidsLon, copy);
    f.name = ReadText(GetNavaidsName, copy);
    // The elevation is parsed as a double and then turned into an int by SaturatingInt.
    f.elevation = platform::SaturatingInt(platform::LeadingDouble(ReadText(GetNavaidsElev, copy)));
    return f;
}

IlsFields ReadIlsFields(const std::string& line) {
    LineCopy copy(line, kIlsLineWidth);
    IlsFields f;
    f.frequency = GetilsFreq(copy.data());
    f.heading = GetilsHdg(copy.data());
    f.magneticVariation = GetilsMagVar(copy.data());
    return f;
}

}  // namespace textorin
