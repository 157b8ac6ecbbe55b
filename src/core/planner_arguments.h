// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/yeast_sources.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tavrin {

// What the calculator hands the starter planner when it opens it: where the
// plan starts from, and where a chosen plan goes back to.
struct PlannerArguments {
    double cellsNeeded = 0.0;     // billions the batch needs
    double viableCellCount = 0.0; // billions on hand
    double starterGravity = 1.037;
    std::string starterVolUnit;
    std::string dmeUnit;
    std::string aerationMethod; // the method a plan starts out with
    // The batch, so that the planner can plan for a rate of its own.
    double batchVolume = 0.0;
    std::string batchVolUnit;
    std::string fermentationType;
    double originalGravity = 0.0;
    // The calculator's pack, the first yeast on hand, and the moment its
    // dates are measured from (microseconds since the epoch).
    YeastSource pack = defaultYeastSource(YeastSourceKind::LiquidPack);
    std::int64_t now = 0;
    // Takes a chosen plan: the volume of each step, in order, and the one
    // method for every step.
    std::function<void(const std::vector<double>& volumes, const std::string& aerationMethod)> usePlan;
};

} // namespace tavrin
