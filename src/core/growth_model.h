#pragma once

#include "core/growth_result.h"

#include <string>

namespace tavrin {

// What every growth step shares: the yeast pitched into the first step, the
// unit of all step volumes, and the gravity of the starter wort.
struct GrowthInputs {
    double viableCellCount = 0.0; // billions
    std::string starterVolUnit;
    double starterGravity = 1.0;
};

double aerationFactor(const std::string& aerationMethod);

// One step, starting from the viable cells plus `carriedCells` grown by the
// earlier steps.
GrowthResult calculateGrowth(const GrowthInputs& inputs, const std::string& aerationMethod, double stepVolume,
                             double carriedCells);

struct GrowthSteps {
    GrowthResult step1, step2, step3;
};

// The three chained steps: each carries the new cells of all earlier ones.
GrowthSteps calculateGrowthSteps(const GrowthInputs& inputs, const std::string& method1, double volume1,
                                 const std::string& method2, double volume2, const std::string& method3,
                                 double volume3);

} // namespace tavrin
