#pragma once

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
    // Takes a chosen plan: the volume of each step, in order, and the one
    // method for every step.
    std::function<void(const std::vector<double>& volumes, const std::string& aerationMethod)> usePlan;
};

} // namespace tavrin
