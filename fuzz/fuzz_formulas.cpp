// SPDX-License-Identifier: GPL-3.0-or-later
// The batch formulas and a three-step growth chain with any doubles and any
// unit, type and method texts. Sanitizers catch crashes and undefined
// behaviour (a double cast to an integer it does not fit included); the
// checks below hold for all inputs, or for inputs in a brewer's ranges.

#include "fuzz_values.h"

#include "core/batch_formulas.h"
#include "core/growth_model.h"

#include <array>

namespace {

using tavrin::GrowthResult;

bool allZero(const GrowthResult& r) {
    return r.inoculationRate == 0 && r.newCells == 0 && r.totalCells == 0 && r.growthFactor == 0;
}

bool allNaN(const GrowthResult& r) {
    return std::isnan(r.inoculationRate) && std::isnan(r.newCells) && std::isnan(r.totalCells) &&
           std::isnan(r.growthFactor);
}

bool allFinite(const GrowthResult& r) {
    return std::isfinite(r.inoculationRate) && std::isfinite(r.newCells) && std::isfinite(r.totalCells) &&
           std::isfinite(r.growthFactor);
}

void batchFormulas(FuzzedDataProvider& data, bool brewingRanges) {
    const double starterVolume = brewingRanges ? data.ConsumeFloatingPointInRange(0.0, 5000.0) : fuzz::anyDouble(data);
    const double starterGravity = brewingRanges ? data.ConsumeFloatingPointInRange(1.0, 1.2) : fuzz::anyDouble(data);
    const double batchVolume = brewingRanges ? data.ConsumeFloatingPointInRange(1e-3, 1e5) : fuzz::anyDouble(data);
    const double originalGravity = brewingRanges ? data.ConsumeFloatingPointInRange(1.0, 1.2) : fuzz::anyDouble(data);
    const std::string volumeUnit = fuzz::anyWord(data);
    const std::string dmeUnit = fuzz::anyWord(data);
    const std::string batchUnit = fuzz::anyWord(data);
    const std::string fermentation = fuzz::anyWord(data);

    const double dme = tavrin::dmeRequired(starterVolume, volumeUnit, starterGravity, dmeUnit);
    const tavrin::CellsNeeded cells = tavrin::cellsNeeded(batchVolume, batchUnit, fermentation, originalGravity);
    const double plato = tavrin::platoFromGravity(originalGravity);
    if (brewingRanges) {
        FUZZ_CHECK(std::isfinite(dme) && dme >= 0);
        FUZZ_CHECK(plato > 0);
        FUZZ_CHECK(std::isfinite(cells.batchYeastCellsNeeded) && cells.batchYeastCellsNeeded > 0);
        // The rate does not depend on the volume, up to rounding.
        FUZZ_CHECK(std::isfinite(cells.pitchingRate) && cells.pitchingRate > 0);
        const double rateFromPlato = cells.pitchingRate / plato;
        FUZZ_CHECK(fuzz::near(rateFromPlato, 0.75) || fuzz::near(rateFromPlato, 1.0) ||
                   fuzz::near(rateFromPlato, 1.5));
    }
    // A unit the tables do not name takes the last row, whatever its text.
    if (volumeUnit != "Liters" && volumeUnit != "ml" && volumeUnit != "Gallons")
        FUZZ_CHECK(std::bit_cast<std::uint64_t>(dme) ==
                   std::bit_cast<std::uint64_t>(tavrin::dmeRequired(starterVolume, "Quarts", starterGravity, dmeUnit)));

    (void)tavrin::defaultBatchVolume(batchUnit);
    (void)tavrin::defaultStarterVolume(volumeUnit);
}

void viability(FuzzedDataProvider& data) {
    const auto now = data.ConsumeIntegral<std::int64_t>();
    // Either any moment or a whole number of days before or after now (with
    // the 64-bit wrap-around kept out of the target's own arithmetic).
    const auto daysBack = data.ConsumeIntegralInRange<std::int64_t>(-1'000'000, 1'000'000);
    const auto production =
        data.ConsumeBool() ? data.ConsumeIntegral<std::int64_t>()
                           : static_cast<std::int64_t>(static_cast<std::uint64_t>(now) -
                                                       static_cast<std::uint64_t>(daysBack * tavrin::kMicrosecondsPerDay));
    const std::int64_t days = tavrin::daysSinceProduction(now, production);
    FUZZ_CHECK(days >= 0);
    const std::int64_t percent = tavrin::viabilityAfterDays(days);
    FUZZ_CHECK(percent >= 0 && percent <= 97);
    FUZZ_CHECK(days != 0 || percent == 97);
    FUZZ_CHECK(days < 572 || percent == 0);

    const double initial = fuzz::anyDouble(data);
    const double viable = tavrin::viableCellCount(initial, data.ConsumeIntegral<std::int64_t>());
    (void)viable;
    if (std::isfinite(initial) && initial >= 0)
        FUZZ_CHECK(tavrin::viableCellCount(initial, percent) <= initial);
}

// Chained as the calculator chains them: each step carries the new cells of
// all earlier steps.
void growthChain(FuzzedDataProvider& data, bool brewingRanges) {
    tavrin::GrowthInputs inputs;
    inputs.viableCellCount = brewingRanges ? data.ConsumeFloatingPointInRange(1e-3, 1e4) : fuzz::anyDouble(data);
    inputs.starterGravity = brewingRanges ? data.ConsumeFloatingPointInRange(1.0, 1.2) : fuzz::anyDouble(data);
    inputs.starterVolUnit = fuzz::anyWord(data);

    std::array<std::string, 3> methods;
    std::array<double, 3> volumes{};
    for (std::size_t i = 0; i < 3; ++i) {
        methods[i] = fuzz::anyWord(data);
        // In brewing ranges a step may still be switched off (0 or less).
        if (!brewingRanges)
            volumes[i] = fuzz::anyDouble(data);
        else if (data.ConsumeBool())
            volumes[i] = data.ConsumeFloatingPointInRange(1e-3, 1e4);
        else
            volumes[i] = -data.ConsumeFloatingPointInRange(0.0, 10.0);
    }

    double carried = 0.0;
    for (std::size_t i = 0; i < 3; ++i) {
        const GrowthResult step = tavrin::calculateGrowth(inputs, methods[i], volumes[i], carried);
        if (volumes[i] <= 0)
            FUZZ_CHECK(allZero(step));
        if (std::isnan(volumes[i]))
            FUZZ_CHECK(allNaN(step));
        const double starting = inputs.viableCellCount + carried;
        if (brewingRanges && volumes[i] > 0) {
            FUZZ_CHECK(allFinite(step));
            FUZZ_CHECK(step.inoculationRate > 0 && step.totalCells > 0);
            FUZZ_CHECK(fuzz::near(step.totalCells, starting + step.newCells));
            FUZZ_CHECK(fuzz::near(step.growthFactor * starting, step.newCells) || fuzz::near(step.newCells, 0, 0));
        }
        carried += step.newCells;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const bool brewingRanges = data.ConsumeBool();
    batchFormulas(data, brewingRanges);
    viability(data);
    growthChain(data, brewingRanges);
    return 0;
}
