// Feeds arbitrary text to the geomagnetic model's reader; a model it reads gives a
// declination within -180 to 180 degrees, or none (NaN) where its numbers overflow.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "geomagnetic_model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const auto model =
        demodata::ReadGeomagneticModel(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!model) {
        if (error.empty()) std::abort();
        return 0;
    }
    for (const demodata::GeodeticPlace place :
         {demodata::GeodeticPlace{47.5, 8.5, 0.4}, demodata::GeodeticPlace{-90, 0, 0}}) {
        const double declination = demodata::Declination(*model, place, model->epoch + 1.0);
        if (std::fabs(declination) > 180.0) std::abort();
    }
    return 0;
}
