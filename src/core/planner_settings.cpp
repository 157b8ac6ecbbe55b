// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/planner_settings.h"

#include "core/number_text.h"

#include <cmath>

namespace tavrin {

PlannerSettings defaultPlannerSettings(std::string_view starterVolUnit) {
    const VolumeUnitRow& unit = starterVolumeUnit(starterVolUnit);
    PlannerSettings settings;
    settings.pitchRate.presetId = std::string(pitchRatePresetRow(kFallbackPitchRatePreset).id);
    settings.volumeUnit = std::string(starterVolUnit);
    settings.largestVessel = inputText(unit.defaultStarterVolume);
    settings.volumeIncrement = inputText(unit.volumeIncrement);
    settings.aerationMethods.fill(std::string(aerationMethodRow(AerationMethod::None).id));
    settings.mostSteps = kGrowthStepCount;
    return settings;
}

PlannerSettings convertPlannerVolumes(PlannerSettings settings, std::string_view toUnit) {
    const double from = starterVolumeUnit(settings.volumeUnit).litres;
    const double to = starterVolumeUnit(toUnit).litres;
    settings.volumeUnit = std::string(toUnit);
    if (from == to)
        return settings;
    for (std::string* volume : {&settings.largestVessel, &settings.volumeIncrement}) {
        const double value = parseDecimal(*volume, std::nan(""));
        if (std::isfinite(value))
            *volume = inputText(value * from / to);
    }
    return settings;
}

} // namespace tavrin
