#include "core/growth_model.h"

#include <cmath>

namespace tavrin {
namespace {

double litresPerUnit(const std::string& unit) {
    if (unit == "Liters")
        return 1.0;
    if (unit == "ml")
        return 0.001;
    if (unit == "Gallons")
        return 3.78541;
    return 0.946353; // Quarts
}

// Finer than the DME panel's 0.264 on purpose: each model keeps its own factors.
double gallonsPerUnit(const std::string& unit) {
    if (unit == "Liters")
        return 0.264172;
    if (unit == "ml")
        return 0.000264172;
    if (unit == "Gallons")
        return 1.0;
    return 0.25; // Quarts
}

} // namespace

double aerationFactor(const std::string& aerationMethod) {
    if (aerationMethod == "None C.White")
        return 1.0;
    if (aerationMethod == "Intermittent Shaking (J.Zainasheff)")
        return 1.25;
    if (aerationMethod == "Stirplate (J.Zainasheff)")
        return 1.5;
    if (aerationMethod == "Stirplate (K. Troester)")
        return 2.0;
    return 1.0;
}

GrowthResult calculateGrowth(const GrowthInputs& inputs, const std::string& aerationMethod, double stepVolume,
                             double carriedCells) {
    GrowthResult result;
    // NaN is deliberately not "0 or less": an unreadable volume shows as NaN.
    if (stepVolume <= 0)
        return result;
    const double factor = aerationFactor(aerationMethod);
    const double startingCells = inputs.viableCellCount + carriedCells;
    result.inoculationRate = startingCells / (litresPerUnit(inputs.starterVolUnit) * stepVolume);

    if (factor != 2.0) {
        result.totalCells = 12.518 * std::pow(result.inoculationRate, -0.458) * startingCells * factor;
        result.newCells = result.totalCells - startingCells;
        result.growthFactor = result.newCells / startingCells;
        return result;
    }

    const double gallons = stepVolume * gallonsPerUnit(inputs.starterVolUnit);
    const double extract = (inputs.starterGravity - 1) * 1000 * gallons / 44 / 0.0022;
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
    result.totalCells = inputs.viableCellCount + result.newCells + carriedCells;
    return result;
}

GrowthSteps calculateGrowthSteps(const GrowthInputs& inputs, const std::string& method1, double volume1,
                                 const std::string& method2, double volume2, const std::string& method3,
                                 double volume3) {
    GrowthSteps steps;
    steps.step1 = calculateGrowth(inputs, method1, volume1, 0.0);
    steps.step2 = calculateGrowth(inputs, method2, volume2, steps.step1.newCells);
    steps.step3 = calculateGrowth(inputs, method3, volume3, steps.step1.newCells + steps.step2.newCells);
    return steps;
}

} // namespace tavrin
