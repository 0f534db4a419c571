#include "magnetic_variation.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "aerodrex/airport_line_layout.h"
#include "platform/numbers.h"

namespace demodata {

namespace {

constexpr double kDegreesPerNumber = 10.0;
constexpr double kHalfWindow = 5.0;
constexpr double kFullTurn = 360.0;
constexpr double kHalfTurn = 180.0;
constexpr int kRunwayNumbers = 36;
// A variation on a window's edge rounds either way: the chosen one keeps this far inside.
constexpr double kInside = 0.01;
constexpr double kMetresPerKm = 1000.0;
// Variations are kept to a ten-thousandth of a degree: the scenery's angles hold them to
// 1e-7 degrees, so that a scan writes back the line's six decimals.
constexpr double kVariationSteps = 10000.0;

double Stepped(double degrees) { return std::round(degrees * kVariationSteps) / kVariationSteps + 0.0; }  // no -0

// Degrees brought into -180 .. 180.
double Centred(double degrees) { return std::remainder(degrees, kFullTurn); }

// The variation that makes the end's number exactly: its true heading less ten times the
// number.
double WindowCentre(const RunwayDesignation& end) { return end.trueHeading - kDegreesPerNumber * end.number; }

bool InWindow(double variation, const RunwayDesignation& end) {
    return std::fabs(Centred(variation - WindowCentre(end))) < kHalfWindow;
}

// The heading as the airport line holds it, its decimal text cut to the field: the
// planner numbers the runway from that.
double StoredHeading(double heading) {
    return platform::LeadingDouble(
        platform::FixedText(heading).substr(0, aerodrex::airport_line::kRunwayHeading.width));
}

}  // namespace

std::optional<int> RunwayNumberOf(const std::string& designator) {
    size_t digits = 0;
    while (digits < designator.size() && std::isdigit(static_cast<unsigned char>(designator[digits]))) ++digits;
    if (digits == 0 || digits > 2) return std::nullopt;
    const int number = std::atoi(designator.substr(0, digits).c_str());
    if (number < 1 || number > kRunwayNumbers) return std::nullopt;
    return number;
}

std::vector<RunwayDesignation> DesignationsOf(const fsinstall::Airport& airport) {
    std::vector<RunwayDesignation> ends;
    for (const fsinstall::Runway& runway : airport.runways) {
        for (size_t i = 0; i < runway.designators.size(); ++i) {
            if (const std::optional<int> number = RunwayNumberOf(runway.designators[i]))
                ends.push_back({*number, StoredHeading(runway.heading) + (i == 0 ? 0.0 : kHalfTurn)});
        }
    }
    return ends;
}

double VariationForNumbers(const std::vector<RunwayDesignation>& ends, double estimate) {
    // The count of ends allowed changes only at a window's edge: the best value is the
    // estimate or a point just inside an edge.
    std::vector<double> candidates = {estimate};
    for (const RunwayDesignation& end : ends) {
        const double centre = estimate + Centred(WindowCentre(end) - estimate);
        candidates.push_back(centre - kHalfWindow + kInside);
        candidates.push_back(centre + kHalfWindow - kInside);
    }
    double best = estimate;
    size_t most = 0;
    for (const double candidate : candidates) {
        size_t allowed = 0;
        for (const RunwayDesignation& end : ends) allowed += InWindow(candidate, end) ? 1 : 0;
        const bool nearer = std::fabs(candidate - estimate) < std::fabs(best - estimate);
        if (allowed > most || (allowed == most && nearer)) {
            best = candidate;
            most = allowed;
        }
    }
    return Centred(best);
}

void SetMagneticVariations(std::vector<fsinstall::Airport>& airports, const GeomagneticModel* model) {
    for (fsinstall::Airport& airport : airports) {
        double estimate = 0.0;
        if (model != nullptr) {
            const double heightKm =
                airport.runways.empty() ? 0.0 : airport.runways.front().elevationMetres / kMetresPerKm;
            estimate = Declination(*model, {airport.latitude, airport.longitude, heightKm}, model->epoch);
        }
        const double variation = Stepped(VariationForNumbers(DesignationsOf(airport), Stepped(estimate)));
        for (fsinstall::Runway& runway : airport.runways) runway.magneticVariation = variation;
    }
}

}  // namespace demodata
