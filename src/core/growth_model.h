// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/growth_result.h"
#include "core/vocabulary.h"

#include <span>
#include <string>
#include <vector>

namespace tavrin {

// What every growth step shares: the yeast pitched into the first step, the
// unit of all step volumes, and the gravity of the starter wort.
struct GrowthInputs {
    double viableCellCount = 0.0; // billions
    std::string starterVolUnit;
    double starterGravity = 1.0;
};

// An identifier outside the aeration methods computes like "no aeration".
double aerationFactor(const std::string& aerationMethod);

// One step, starting from the viable cells plus `carriedCells` grown by the
// earlier steps.
GrowthResult calculateGrowth(const GrowthInputs& inputs, const std::string& aerationMethod, double stepVolume,
                             double carriedCells);
// The same step with the unit and method already looked up, for a caller that
// grows thousands of steps of one chain (the starter planner): the overload
// above is this after its two lookups, so both give the same bits.
GrowthResult calculateGrowth(double viableCellCount, double starterGravity, const VolumeUnitRow& unit,
                             const AerationMethodRow& method, double stepVolume, double carriedCells);

// No step starting from at most `startingCells`, with at most `stepVolume`,
// ends above this: the power model's total from `startingCells` (it rises
// with the start and the volume); for the extract model the largest of its
// bands' totals over those starts (it grows at most 1.4 times the extract).
// Up to rounding: the planner gives it room before ruling a plan out by it.
double stepTotalBound(double startingCells, double starterGravity, const VolumeUnitRow& unit,
                      const AerationMethodRow& method, double stepVolume);

// What the brewer chooses for one step.
struct GrowthStepInput {
    std::string aerationMethod;
    double volume = 0.0;
};

// The chained steps, one result each: every step carries the new cells of all
// earlier ones.
std::vector<GrowthResult> calculateGrowthSteps(const GrowthInputs& inputs, std::span<const GrowthStepInput> steps);

} // namespace tavrin
