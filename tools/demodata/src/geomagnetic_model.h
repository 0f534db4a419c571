// A spherical-harmonic model of the Earth's main magnetic field (the World Magnetic
// Model's form): Schmidt semi-normalised Gauss coefficients at an epoch and their yearly
// change, read from the model's JSON file, and the declination it gives at a place.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace demodata {

struct GeomagneticModel {
    int degree = 0;    // highest degree n
    double epoch = 0;  // decimal year of the coefficients
    // By n(n+1)/2 + m for degree n and order m, in nT and nT a year.
    std::vector<double> g, h, gPerYear, hPerYear;
};

// The model of a JSON file with "n_max", "epoch", "main_field_coeff_g" and "_h" and
// "secular_var_coeff_g" and "_h" (the coefficients by degree, then order, from n = 0);
// nullopt with the fault in error.
std::optional<GeomagneticModel> ReadGeomagneticModel(std::string_view json, std::string& error);

struct GeodeticPlace {
    double latitude = 0.0;   // degrees, WGS 84
    double longitude = 0.0;  // degrees east
    double heightKm = 0.0;   // above the ellipsoid
};

// The declination (degrees, east positive, -180 to 180) at the place in the decimal year.
double Declination(const GeomagneticModel& model, const GeodeticPlace& place, double year);

}  // namespace demodata
