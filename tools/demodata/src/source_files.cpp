/*
 * Reads the demo's source files whole and parses the apt.dat airport file and the magnetic model,
 * leaving a message that names the file in error when reading or parsing fails.
 */
#include "source_files.h"

#include "platform/files.h"

namespace demodata {

bool ReadSourceFile(const std::string& path, const char* what, std::string& bytes, std::string& error) {
    if (platform::ReadHostFileBytes(path, bytes)) return true;
    error = std::string("cannot read the ") + what + " " + path;
    return false;
}

std::optional<AptDatFile> ReadAptDatFile(const std::string& path, std::string& error) {
    std::string text;
    if (!ReadSourceFile(path, "airport file", text, error)) return std::nullopt;
    // Only a failure to read sets error here.
    return ReadAptDat(text);
}

std::optional<GeomagneticModel> ReadModelFile(const std::string& path, std::string& error) {
    std::string json, fault;
    if (!ReadSourceFile(path, "magnetic model", json, error)) return std::nullopt;
    std::optional<GeomagneticModel> model = ReadGeomagneticModel(json, fault);
    if (!model) error = "the magnetic model " + path + " cannot be read: " + fault;
    return model;
}

}  // namespace demodata
