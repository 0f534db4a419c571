/*
 * Parses the model's JSON without exceptions, checks its degree and epoch, and reads the four
 * coefficient arrays into vectors indexed by IndexOf. Declination turns a geodetic place into
 * geocentric latitude and radius, builds the Legendre functions and their colatitude derivatives
 * up to the model's degree, and sums the field's north, east and down components. The coefficients
 * are moved linearly from the epoch to the year asked for. The north component is then turned into
 * the geodetic frame before the angle is taken.
 */
#include "geomagnetic_model.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

namespace demodata {

namespace {

// WGS 84 and the model's reference radius.
constexpr double kSemiMajorAxisKm = 6378.137;
constexpr double kFlattening = 1.0 / 298.257223563;
constexpr double kReferenceRadiusKm = 6371.2;
// Beyond this the file is not a main-field model (the World Magnetic Model has 12).
constexpr int kHighestDegree = 30;
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
// Keeps the east component finite at the poles, where the declination means nothing.
constexpr double kSmallestPolarSine = 1e-12;

// Terms from n = 0 to degree, n + 1 orders each: degree 12 gives 13 * 14 / 2 = 91.
size_t CoefficientCount(int degree) { return static_cast<size_t>((degree + 1) * (degree + 2) / 2); }
// Degrees are laid out one after another: (0,0) is 0, (1,0) 1, (1,1) 2, (2,0) 3, (2,1) 4.
size_t IndexOf(int n, int m) { return static_cast<size_t>(n * (n + 1) / 2 + m); }

bool ReadCoefficients(const nlohmann::json& file, const char* key, size_t count, std::vector<double>& out,
                      std::string& error) {
    const auto found = file.find(key);
    if (found == file.end() || !found->is_array()) {
        error = std::string("no array ") + key;
        return false;
    }
    // A shorter array is a model of lower degree: its missing terms are zero.
    if (found->size() > count) {
        error = std::string(key) + " holds more coefficients than n_max allows";
        return false;
    }
    // Every slot starts at zero, so the terms past a short array add nothing to the sums.
    out.assign(count, 0.0);
    for (size_t i = 0; i < found->size(); ++i) {
        const nlohmann::json& value = (*found)[i];
        if (!value.is_number() || !std::isfinite(value.get<double>())) {
            error = std::string(key) + " holds something other than a number";
            return false;
        }
        out[i] = value.get<double>();
    }
    return true;
}

// The geocentric latitude (radians) and radius (km) of a geodetic place.
struct GeocentricPlace {
    double latitude, radiusKm;
};

GeocentricPlace Geocentric(const GeodeticPlace& place) {
    // The ellipsoid's prime vertical radius at the latitude gives the point's distance from the
    // axis and from the equatorial plane; the geocentric latitude and radius follow from those
    // two.
    const double eccentricitySquared = kFlattening * (2.0 - kFlattening);
    const double latitude = place.latitude * kRadiansPerDegree;
    const double sine = std::sin(latitude);
    const double primeVertical = kSemiMajorAxisKm / std::sqrt(1.0 - eccentricitySquared * sine * sine);
    const double axial = (primeVertical + place.heightKm) * std::cos(latitude);
    const double polar = (primeVertical * (1.0 - eccentricitySquared) + place.heightKm) * sine;
    return {std::atan2(polar, axial), std::hypot(axial, polar)};
}

// The Schmidt semi-normalised associated Legendre functions of cos(colatitude) and their
// derivatives by colatitude, by IndexOf(n, m).
struct Legendre {
    std::vector<double> value, derivative;
};

Legendre LegendreFunctions(int degree, double cosine, double sine) {
    // Both vectors are sized for the degree, and P(0,0) = 1 starts the diagonal. Each degree n
    // needs only degrees n - 1 and n - 2, which the loop over n has already filled.
    Legendre p{std::vector<double>(CoefficientCount(degree)), std::vector<double>(CoefficientCount(degree))};
    p.value[0] = 1.0;
    for (int n = 1; n <= degree; ++n) {
        // The diagonal from the one before it; P(1,1) is sin, the factor of n = 1 being 1.
        const double diagonal = n == 1 ? 1.0 : std::sqrt((2.0 * n - 1.0) / (2.0 * n));
        const size_t before = IndexOf(n - 1, n - 1);
        p.value[IndexOf(n, n)] = diagonal * sine * p.value[before];
        p.derivative[IndexOf(n, n)] = diagonal * (sine * p.derivative[before] + cosine * p.value[before]);
        for (int m = 0; m < n; ++m) {
            // The off-diagonal step: P(n,m) = ((2n - 1) cos P(n-1,m) - back P(n-2,m)) / scale. For
            // n = 1, m = 0, scale is 1 and back 0, so P(1,0) = cos.
            const double scale = std::sqrt(static_cast<double>(n * n - m * m));
            const double back = std::sqrt(static_cast<double>((n - 1) * (n - 1) - m * m));
            const size_t one = IndexOf(n - 1, m);
            // For m = n - 1 there is no P(n-2,m); back is 0 there as well, so the term vanishes.
            const double twoValue = n - 2 >= m ? p.value[IndexOf(n - 2, m)] : 0.0;
            const double twoDerivative = n - 2 >= m ? p.derivative[IndexOf(n - 2, m)] : 0.0;
            p.value[IndexOf(n, m)] = ((2.0 * n - 1.0) * cosine * p.value[one] - back * twoValue) / scale;
            // Differentiating the same recursion by colatitude, where the derivative of cos is
            // -sin.
            p.derivative[IndexOf(n, m)] =
                ((2.0 * n - 1.0) * (cosine * p.derivative[one] - sine * p.value[one]) - back * twoDerivative) / scale;
        }
    }
    return p;
}

}  // namespace

std::optional<GeomagneticModel> ReadGeomagneticModel(std::string_view json, std::string& error) {
    // With exceptions off, bad JSON yields a discarded value rather than throwing.
    const nlohmann::json file = nlohmann::json::parse(json, nullptr, false);
    if (file.is_discarded() || !file.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    const auto degree = file.find("n_max");
    const auto epoch = file.find("epoch");
    if (degree == file.end() || !degree->is_number_integer() || epoch == file.end() || !epoch->is_number()) {
        error = "no n_max or epoch";
        return std::nullopt;
    }
    GeomagneticModel model;
    model.degree = degree->get<int>();
    model.epoch = epoch->get<double>();
    // Degree 0 has no field terms, and the top bound keeps the coefficient vectors small.
    if (model.degree < 1 || model.degree > kHighestDegree || !std::isfinite(model.epoch)) {
        error = "n_max or epoch out of range";
        return std::nullopt;
    }
    const size_t count = CoefficientCount(model.degree);
    if (!ReadCoefficients(file, "main_field_coeff_g", count, model.g, error) ||
        !ReadCoefficients(file, "main_field_coeff_h", count, model.h, error) ||
        !ReadCoefficients(file, "secular_var_coeff_g", count, model.gPerYear, error) ||
        !ReadCoefficients(file, "secular_var_coeff_h", count, model.hPerYear, error)) {
        return std::nullopt;
    }
    return model;
}

double Declination(const GeomagneticModel& model, const GeodeticPlace& place, double year) {
    const GeocentricPlace centre = Geocentric(place);
    // The cosine of the colatitude is the sine of the latitude, and the reverse.
    const double cosine = std::sin(centre.latitude);  // of the colatitude
    // At a pole the cosine of the latitude is 0, and the east sum divides by this sine.
    const double sine = std::max(std::cos(centre.latitude), kSmallestPolarSine);
    const Legendre p = LegendreFunctions(model.degree, cosine, sine);
    const double longitude = place.longitude * kRadiansPerDegree;
    const double years = year - model.epoch;
    double north = 0.0, east = 0.0, down = 0.0;
    // Starts at (a/r)^2 so that the product before each degree n makes it (a/r)^(n+2).
    double radiusPower = std::pow(kReferenceRadiusKm / centre.radiusKm, 2);
    for (int n = 1; n <= model.degree; ++n) {
        radiusPower *= kReferenceRadiusKm / centre.radiusKm;  // (a/r)^(n+2)
        for (int m = 0; m <= n; ++m) {
            const size_t i = IndexOf(n, m);
            // Gauss coefficients moved linearly by the yearly change over the years from the
            // epoch.
            const double g = model.g[i] + years * model.gPerYear[i];
            const double h = model.h[i] + years * model.hPerYear[i];
            const double cosM = std::cos(m * longitude), sinM = std::sin(m * longitude);
            const double along = g * cosM + h * sinM;
            north += radiusPower * along * p.derivative[i];
            east += radiusPower * m * (g * sinM - h * cosM) * p.value[i] / sine;
            down -= radiusPower * (n + 1) * along * p.value[i];
        }
    }
    // From the geocentric frame to the geodetic one: the north and down components turn
    // by the difference of the two latitudes.
    const double turn = centre.latitude - place.latitude * kRadiansPerDegree;
    // Only north needs turning: east is the same in both frames, and declination is the angle of
    // east against north.
    const double geodeticNorth = north * std::cos(turn) - down * std::sin(turn);
    // atan2 keeps the result in -180 to 180; overflowing sums give NaN.
    return std::atan2(east, geodeticNorth) / kRadiansPerDegree;
}

}  // namespace demodata
