// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/planner_fields.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tavrin {

// The yeast on hand counted to one moment: the calculator's pack by its own
// viability (typed, or from its date to that moment) and every other source
// by its own; the calculator's pack first.
struct YeastCount {
    std::int64_t countedTo = 0;   // microseconds since the epoch
    std::int64_t viability = 0;   // the calculator's pack's, percent
    double viableCellCount = 0.0; // one pack of the calculator's, billions
    std::vector<CheckedValue> sourceCells;
    // The viable cells in one unit of each source (a pack, a gram of dry
    // yeast, a ml of slurry), and how many whole units of that source alone
    // would pitch the cells needed.
    std::vector<CheckedValue> sourceCellsPerUnit;
    std::vector<std::optional<double>> sourceUnitsToPitch;
    CheckedValue cellsOnHand;   // all of them together
    double startingCells = 0.0; // what the first growth step starts from
};

} // namespace tavrin
