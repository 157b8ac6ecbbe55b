// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tavrin {

// One starter step's outcome; a step without volume is all zeros.
struct GrowthResult {
    double inoculationRate = 0.0; // million cells per ml
    double newCells = 0.0;        // billions
    double totalCells = 0.0;      // billions
    double growthFactor = 0.0;    // new cells per starting cell

    bool operator==(const GrowthResult&) const = default;
};

} // namespace tavrin
