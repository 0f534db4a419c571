// A navaid's frequency on its channel. The navaid list keeps frequencies as floats, so
// 115.30 MHz comes back as 115.300003; the channel gives back the value the database
// holds: hundredths of a MHz, and for an NDB tenths of a kHz (the scenery's own step;
// whole-kHz beacons come back whole).
#pragma once

#include <string>
#include <string_view>

namespace navdata {

// The frequency of a navaid of the type word ("NDB", "VOR", ..., blanks around it
// allowed) rounded to its channel. Values too large to hold a fraction stay as they are.
double NavaidChannelFrequency(std::string_view type, double frequency);

// "%f" of the frequency on its channel, as the record lines write it: "115.300000".
std::string NavaidChannelFrequencyText(std::string_view type, double frequency);

}  // namespace navdata
