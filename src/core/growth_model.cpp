// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/growth_model.h"

#include "core/vocabulary.h"

#include <algorithm>
#include <cmath>

namespace tavrin {

namespace {

double powerTotal(double inoculationRate, double startingCells, const AerationMethodRow& method) {
    return 12.518 * std::pow(inoculationRate, -0.458) * startingCells * method.factor;
}

// Finer gallons than the DME panel's on purpose: each model keeps its own
// factors. The extract is counted in grams.
double extractGrams(double starterGravity, const VolumeUnitRow& unit, double stepVolume) {
    const double gallons = stepVolume * unit.growthGallons;
    return (starterGravity - 1) * 1000 * gallons / 44 / 0.0022;
}

} // namespace

double aerationFactor(const std::string& aerationMethod) { return tavrin::aerationMethod(aerationMethod).factor; }

GrowthResult calculateGrowth(const GrowthInputs& inputs, const std::string& aerationMethod, double stepVolume,
                             double carriedCells) {
    return calculateGrowth(inputs.viableCellCount, inputs.starterGravity, starterVolumeUnit(inputs.starterVolUnit),
                           tavrin::aerationMethod(aerationMethod), stepVolume, carriedCells);
}

namespace {

// Both models are fits over the pitching rates starters are made at. Far
// above them (a small step after a large one, a recipe's many packs in a
// first step of 2 litres) the fits fall below the cells put in, which no
// yeast does: it stops growing, it does not vanish. Such a step grows
// nothing, as the extract model's own rule above a ratio of 3.5 has it.
GrowthResult noLossBelowTheStart(GrowthResult result, double startingCells) {
    if (result.newCells < 0) {
        result.newCells = 0.0;
        result.growthFactor = 0.0;
        result.totalCells = startingCells;
    }
    return result;
}

GrowthResult fittedGrowth(double viableCellCount, double starterGravity, const VolumeUnitRow& unit,
                          const AerationMethodRow& method, double stepVolume, double carriedCells) {
    GrowthResult result;
    // NaN is deliberately not "0 or less": an unreadable volume shows as NaN.
    if (stepVolume <= 0)
        return result;
    const double startingCells = viableCellCount + carriedCells;
    result.inoculationRate = startingCells / (unit.litres * stepVolume);

    switch (method.model) {
    case GrowthModel::Power:
        result.totalCells = powerTotal(result.inoculationRate, startingCells, method);
        result.newCells = result.totalCells - startingCells;
        result.growthFactor = result.newCells / startingCells;
        return result;
    case GrowthModel::Extract:
        break;
    }

    const double extract = extractGrams(starterGravity, unit, stepVolume);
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

} // namespace

GrowthResult calculateGrowth(double viableCellCount, double starterGravity, const VolumeUnitRow& unit,
                             const AerationMethodRow& method, double stepVolume, double carriedCells) {
    return noLossBelowTheStart(
        fittedGrowth(viableCellCount, starterGravity, unit, method, stepVolume, carriedCells),
        viableCellCount + carriedCells);
}

double stepTotalBound(double startingCells, double starterGravity, const VolumeUnitRow& unit,
                      const AerationMethodRow& method, double stepVolume) {
    switch (method.model) {
    case GrowthModel::Power:
        return std::max(startingCells, powerTotal(startingCells / (unit.litres * stepVolume), startingCells, method));
    case GrowthModel::Extract:
        break;
    }
    // Over the starts up to `startingCells`: the start itself (no growth, or
    // a smaller volume whose ratio is above 3.5), the start plus 1.4 E below
    // ratio 1.4, and 0.33 S + 2.33 E in the band between; each rises with
    // the start, and with the extract for a given start.
    const double extract = extractGrams(starterGravity, unit, stepVolume);
    double most = std::max(startingCells, std::min(startingCells, 1.4 * extract) + 1.4 * extract);
    if (startingCells >= 1.4 * extract)
        most = std::max(most, 0.33 * std::min(startingCells, 3.5 * extract) + 2.33 * extract);
    return most;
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
