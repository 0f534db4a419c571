// Magnetic variations for the demo airports: the Earth's, as the geomagnetic model gives
// it, within what the airport's runway numbers allow. The planner numbers a runway
// round((true heading - variation) / 10), so each numbered end allows a window of 10
// degrees; the variation is the value nearest the model's that the most ends allow.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "fsinstall/scenery_content.h"
#include "geomagnetic_model.h"

namespace demodata {

// A numbered runway end.
struct RunwayDesignation {
    int number = 36;           // 1 to 36
    double trueHeading = 0.0;  // as the planner takes it: the runway's heading, or its reverse
};

// "08R" is 8, "36" 36; "H1", "N" or "00" have no number.
std::optional<int> RunwayNumberOf(const std::string& designator);

// The numbered ends of the airport's runways.
std::vector<RunwayDesignation> DesignationsOf(const fsinstall::Airport& airport);

// The variation (degrees, east positive) nearest the estimate among those that give the
// most ends their numbers; the estimate itself without ends.
double VariationForNumbers(const std::vector<RunwayDesignation>& ends, double estimate);

// Every runway of an airport gets the airport's variation, nearest the model's
// declination at the airport in the model's epoch year; without a model, nearest 0.
void SetMagneticVariations(std::vector<fsinstall::Airport>& airports, const GeomagneticModel* model);

}  // namespace demodata
