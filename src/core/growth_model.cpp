// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/growth_model.h"

#include "core/vocabulary.h"

#include <cmath>

namespace tavrin {

double aerationFactor(const std::string& aerationMethod) { return tavrin::aerationMethod(aerationMethod).factor; }

GrowthResult calculateGrowth(const GrowthInputs& inputs, const std::string& aerationMethod, double stepVolume,
                             double carriedCells) {
    return calculateGrowth(inputs.viableCellCount, inputs.starterGravity, starterVolumeUnit(inputs.starterVolUnit),
                           tavrin::aerationMethod(aerationMethod), stepVolume, carriedCells);
}

GrowthResult calculateGrowth(double viableCellCount, double starterGravity, const VolumeUnitRow& unit,
                             const AerationMethodRow& method, double stepVolume, double carriedCells) {
    GrowthResult result;
    // NaN is deliberately not "0 or less": an unreadable volume shows as NaN.
    if (stepVolume <= 0)
        return result;
    const double startingCells = viableCellCount + carriedCells;
    result.inoculationRate = startingCells / (unit.litres * stepVolume);

    switch (method.model) {
    case GrowthModel::Power:
        result.totalCells = 12.518 * std::pow(result.inoculationRate, -0.458) * startingCells * method.factor;
        result.newCells = result.totalCells - startingCells;
        result.growthFactor = result.newCells / startingCells;
        return result;
    case GrowthModel::Extract:
        break;
    }

    // Finer gallons than the DME panel's on purpose: each model keeps its own
    // factors. The extract is counted in grams.
    const double gallons = stepVolume * unit.growthGallons;
    const double extract = (starterGravity - 1) * 1000 * gallons / 44 / 0.0022;
    const double ratio = startingCells / extract;
    if (ratio > 3.5) {
        result.newCells = 0.0;
        result.growthFactor = 0.0;
        result.totalCells = startingCells;
        return result;
    }
    if (ratio < 1.4)
        result.newCells = 1.4 * extract;
    else
        result.newCells = (2.33 - 0.67 * ratio) * extract;
    result.growthFactor = result.newCells / startingCells;
    result.totalCells = viableCellCount + result.newCells + carriedCells;
    return result;
}

std::vector<GrowthResult> calculateGrowthSteps(const GrowthInputs& inputs, std::span<const GrowthStepInput> steps) {
    std::vector<GrowthResult> results;
    results.reserve(steps.size());
    double carried = 0.0;
    for (const GrowthStepInput& step : steps) {
        results.push_back(calculateGrowth(inputs, step.aerationMethod, step.volume, carried));
        carried += results.back().newCells;
    }
    return results;
}

} // namespace tavrin
