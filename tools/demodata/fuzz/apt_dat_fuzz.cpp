// Feeds arbitrary text to the apt.dat reader and hands what it reads to the demo's
// runway ends: every runway taken keeps its ends on the globe.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "apt_dat.h"
#include "runway_ends.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const demodata::AptDatFile file = demodata::ReadAptDat(std::string_view(reinterpret_cast<const char*>(data), size));
    std::vector<fsinstall::Airport> airports(1);
    airports[0].ident = "ZQLA";
    airports[0].latitude = 47.003;
    airports[0].longitude = 8.0;
    airports[0].runways.resize(2);
    airports[0].runways[0].length = 8000;
    airports[0].runways[1].designators = {"09R", "27L"};
    demodata::TakeAptDat(airports, file);
    for (const fsinstall::Runway& runway : airports[0].runways) {
        if (runway.start &&
            (std::fabs(runway.start->latitude) > 90.0 || !(runway.heading >= 0.0 && runway.heading < 360.0)))
            std::abort();
    }
    return 0;
}
