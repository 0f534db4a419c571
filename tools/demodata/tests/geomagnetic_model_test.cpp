/*
 * Checks the geomagnetic model reader and the declination it gives. A real model file, when
 * present at QUILLET_MAGNETIC_MODEL, must reproduce a table of published declinations. Hand-made
 * dipole models must give the declinations that follow from their few coefficients, and malformed
 * JSON texts must each be refused with an error message. ReadGeomagneticModel turns JSON text into
 * an optional model, which Declination then takes with a place and a decimal year.
 */
#include "geomagnetic_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "platform/files.h"

namespace demodata {
namespace {

// The model's published test values: decimal year, height (km), latitude, longitude and
// the declination to two decimals.
struct PublishedValue {
    double year;
    GeodeticPlace place;
    double declination;
};

TEST(GeomagneticModel, GivesThePublishedDeclinations) {
    const std::filesystem::path file = QUILLET_MAGNETIC_MODEL;
    // Without the fetched file the test is skipped rather than failed, so the suite still runs
    // where the model was never downloaded.
    if (!std::filesystem::exists(file)) GTEST_SKIP() << "no " << file << " (scripts/fetch-magnetic-model)";
    std::string json, error;
    ASSERT_TRUE(platform::ReadHostFileBytes(file, json));
    const std::optional<GeomagneticModel> model = ReadGeomagneticModel(json, error);
    ASSERT_TRUE(model) << error;
    EXPECT_EQ(model->degree, 12);
    const PublishedValue values[] = {
        {2025.0, {89, -121, 28}, -99.77}, {2025.0, {80, -96, 48}, -29.91},  {2025.0, {43, 93, 65}, 0.50},
        {2025.0, {-33, 109, 51}, -5.49},  {2025.0, {-59, -8, 39}, -15.75},  {2025.0, {14, 143, 66}, -0.19},
        {2025.5, {-70, -133, 50}, 57.21}, {2025.5, {33, -118, 44}, 11.10},  {2027.5, {-13, -59, 0}, -17.49},
        {2027.5, {66, -178, 16}, 0.37},   {2027.5, {-72, 95, 73}, -102.64}, {2027.5, {-87, 38, 72}, -65.44},
    };
    for (const PublishedValue& v : values) {
        // The published values are rounded to two decimals, so the 0.006 tolerance covers the
        // 0.005 of rounding plus a little.
        EXPECT_NEAR(Declination(*model, v.place, v.year), v.declination, 0.006)
            << v.year << " " << v.place.latitude << " " << v.place.longitude;
    }
}

// A dipole alone: along its axis the declination is 0; tilted, it points to the pole.
// At the equator on the prime meridian the field is (-g10, -h11) north and east.
TEST(GeomagneticModel, ADipoleGivesItsDeclination) {
    const char* axial = R"({"n_max": 1, "epoch": 2025, "main_field_coeff_g": [0, -30000, 0],
        "main_field_coeff_h": [0, 0, 0], "secular_var_coeff_g": [0, 0, 0], "secular_var_coeff_h": [0, 0, 0]})";
    const char* tilted = R"({"n_max": 1, "epoch": 2025, "main_field_coeff_g": [0, -30000, -1500],
        "main_field_coeff_h": [0, 0, 4500], "secular_var_coeff_g": [0, 0, 0], "secular_var_coeff_h": [0, 0, -900]})";
    std::string error;
    const auto axialModel = ReadGeomagneticModel(axial, error);
    const auto tiltedModel = ReadGeomagneticModel(tilted, error);
    ASSERT_TRUE(axialModel && tiltedModel) << error;
    // With only g10 set the field has no east component anywhere, so a northern place above ground
    // and a southern one must both give zero.
    for (const GeodeticPlace place : {GeodeticPlace{47.5, 8.5, 0.4}, GeodeticPlace{-33, -70, 0}})
        EXPECT_NEAR(Declination(*axialModel, place, 2025.0), 0.0, 1e-9);
    // Worked value: atan2(-4500, 30000) is about -8.53 degrees, a declination west of true north.
    const double west = std::atan2(-4500.0, 30000.0) * 180.0 / M_PI;
    EXPECT_NEAR(Declination(*tiltedModel, {0, 0, 0}, 2025.0), west, 1e-9);
    // Five years on h11 is 0: the field points north again.
    EXPECT_NEAR(Declination(*tiltedModel, {0, 0, 0}, 2030.0), 0.0, 1e-9);
}

TEST(GeomagneticModel, RefusesFilesThatAreNoModel) {
    const char* files[] = {
        "",
        "[1, 2]",
        R"({"epoch": 2025})",
        R"({"n_max": 0, "epoch": 2025})",
        R"({"n_max": 100000, "epoch": 2025})",
        R"({"n_max": 1, "epoch": 2025, "main_field_coeff_g": [0, 1, 2, 3], "main_field_coeff_h": [],
            "secular_var_coeff_g": [], "secular_var_coeff_h": []})",
        R"({"n_max": 1, "epoch": 2025, "main_field_coeff_g": [0, "x"], "main_field_coeff_h": [],
            "secular_var_coeff_g": [], "secular_var_coeff_h": []})",
        R"({"n_max": 1, "epoch": 2025, "main_field_coeff_g": [0, 1], "main_field_coeff_h": []})",
    };
    for (const char* file : files) {
        std::string error;
        // Each text is refused for its own reason: no text, an array, a missing n_max, an n_max of
        // 0 or far too large, four g coefficients where n_max 1 takes three, a string among the
        // numbers, and missing secular arrays. Every refusal must also fill error.
        EXPECT_FALSE(ReadGeomagneticModel(file, error)) << file;
        EXPECT_FALSE(error.empty()) << file;
    }
}

}  // namespace
}  // namespace demodata
