// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/pitch_rate.h"
#include "core/vocabulary.h"
#include "core/yeast_sources.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What the starter planner remembers between runs, beside the unit
// preferences and under keys of its own. The yeast on hand is not among it:
// it belongs to the batch and goes into the batch's file.

namespace tavrin {

struct PlannerSettings {
    PitchRateChoice pitchRate;
    // The starter volume unit the two volumes below were typed in. When the
    // calculator's unit changes they are converted, not reinterpreted.
    std::string volumeUnit;
    std::string largestVessel;   // typed
    std::string volumeIncrement; // typed
    std::array<std::string, kGrowthStepCount> aerationMethods; // ids, step by step
    std::size_t mostSteps = kGrowthStepCount;
    BetweenSteps betweenSteps = BetweenSteps::AddWholeStarter;

    bool operator==(const PlannerSettings&) const = default;
};

// The calculator's rate, the unit's own vessel and increment, every step
// "None C.White", all steps allowed.
PlannerSettings defaultPlannerSettings(std::string_view starterVolUnit);

// The same settings with the vessel and the increment expressed in `toUnit`.
// A volume that does not read as a number is kept as typed. Units outside
// the list count as quarts, as everywhere else.
PlannerSettings convertPlannerVolumes(PlannerSettings settings, std::string_view toUnit);

// More sources than this in a batch (its file, the planner's list) mean it
// is not ours.
inline constexpr std::size_t kMaxYeastSources = 16;

} // namespace tavrin
