// Reading the demo's source files whole, with a message naming the file when one cannot
// be read.
#pragma once

#include <optional>
#include <string>

#include "apt_dat.h"
#include "geomagnetic_model.h"

namespace demodata {

// false with "cannot read the <what> <path>" in error.
bool ReadSourceFile(const std::string& path, const char* what, std::string& bytes, std::string& error);

std::optional<AptDatFile> ReadAptDatFile(const std::string& path, std::string& error);
std::optional<GeomagneticModel> ReadModelFile(const std::string& path, std::string& error);

}  // namespace demodata
