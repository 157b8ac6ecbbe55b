#include "core/batch_formulas.h"

#include <cmath>

namespace tavrin {
namespace {

// These DME factors deliberately differ from the growth model's 0.264172:
// each formula keeps the factors its authors published.
double dmeGallonsPerUnit(const std::string& unit) {
    if (unit == "Liters")
        return 0.264;
    if (unit == "ml")
        return 0.000264;
    if (unit == "Gallons")
        return 1.0;
    return 0.25; // Quarts
}

double poundsPerDmeUnit(const std::string& unit) { return unit == "Grams" ? 0.0022 : 0.0625; }

double millilitresPerBatchUnit(const std::string& unit) { return unit == "Liters" ? 1000.0 : 3785.4; }

double pitchRate(const std::string& fermentationType) {
    if (fermentationType == "Ale")
        return 750'000.0;
    if (fermentationType == "Hybrid")
        return 1'000'000.0;
    return 1'500'000.0; // Lager
}

constexpr double kEuler = 2.718281828459045;

} // namespace

double dmeRequired(double starterVolume, const std::string& starterVolUnit, double starterGravity,
                   const std::string& dmeUnit) {
    const double gallons = starterVolume * dmeGallonsPerUnit(starterVolUnit);
    const double points = (starterGravity - 1) * 1000;
    return points * gallons / 44 / poundsPerDmeUnit(dmeUnit);
}

double platoFromGravity(double gravity) {
    return (668.72 * gravity - 463.37) - (gravity * gravity * 205.347);
}

double gravityFromPlato(double plato) {
    // platoFromGravity is a downward parabola; worts lie left of its vertex,
    // hence the smaller root.
    constexpr double a = 205.347;
    constexpr double b = 668.72;
    const double c = 463.37 + plato;
    const double discriminant = b * b - 4 * a * c;
    if (!(discriminant >= 0))
        return std::nan("");
    return (b - std::sqrt(discriminant)) / (2 * a);
}

CellsNeeded cellsNeeded(double batchVolume, const std::string& batchVolUnit, const std::string& fermentationType,
                        double originalGravity) {
    const double millilitres = batchVolume * millilitresPerBatchUnit(batchVolUnit);
    const double plato = platoFromGravity(originalGravity);
    CellsNeeded result;
    result.batchYeastCellsNeeded = plato * pitchRate(fermentationType) * millilitres / 1'000'000'000;
    result.pitchingRate = result.batchYeastCellsNeeded * 1000 / millilitres;
    return result;
}

std::int64_t daysSinceProduction(std::int64_t nowMicroseconds, std::int64_t productionMicroseconds) {
    // Differences beyond the 64-bit range cannot occur between real dates, but
    // a wrap would turn a far future into a far past, so saturate.
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(nowMicroseconds, productionMicroseconds, &difference))
        return nowMicroseconds > productionMicroseconds ? INT64_MAX / kMicrosecondsPerDay : 0;
    const std::int64_t days = difference / kMicrosecondsPerDay;
    return days < 0 ? 0 : days;
}

std::int64_t viabilityAfterDays(std::int64_t days) {
    const double p = std::pow(kEuler, static_cast<double>(days) * -0.008);
    return static_cast<std::int64_t>(std::floor(97 * p));
}

double viableCellCount(double initialCellCount, std::int64_t viability) {
    return initialCellCount * (static_cast<double>(viability) / 100);
}

double defaultBatchVolume(const std::string& batchVolUnit) { return batchVolUnit == "Liters" ? 20.0 : 5.5; }

std::optional<double> defaultStarterVolume(const std::string& starterVolUnit) {
    if (starterVolUnit == "Liters")
        return 2.0;
    if (starterVolUnit == "ml")
        return 2000.0;
    if (starterVolUnit == "Gallons")
        return 0.5;
    if (starterVolUnit == "Quarts")
        return 2.0;
    return std::nullopt;
}

} // namespace tavrin
