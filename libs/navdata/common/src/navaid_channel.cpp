#include "navdata/navaid_channel.h"

#include <cmath>

#include "platform/numbers.h"
#include "platform/text.h"

namespace navdata {
namespace {

constexpr std::string_view kNdbType = "NDB";
constexpr double kMegahertzChannelsPerUnit = 100.0;  // hundredths of a MHz
constexpr double kNdbChannelsPerUnit = 10.0;         // tenths of a kHz
// A float this large holds no fraction: nothing to round.
constexpr double kLargestWithFraction = 1e7;

}  // namespace

double NavaidChannelFrequency(std::string_view type, double frequency) {
    if (!(std::fabs(frequency) < kLargestWithFraction)) return frequency;
    const double perUnit = platform::TrimmedView(type) == kNdbType ? kNdbChannelsPerUnit : kMegahertzChannelsPerUnit;
    return std::round(frequency * perUnit) / perUnit;
}

std::string NavaidChannelFrequencyText(std::string_view type, double frequency) {
    return platform::FixedText(NavaidChannelFrequency(type, frequency));
}

}  // namespace navdata
