// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/planner_settings.h"

#include <QString>

#include <string_view>

class KeyValueStore;

// The starter planner's settings in the store, each under its own key beside
// the unit preferences. A key that is absent or holds something that is not
// ours (an id the planner does not offer, a number out of its field's range)
// reads as its default; it never fails the rest.
class PlannerSettingsStore {
public:
    // The settings with their volumes in `starterVolUnit`: stored volumes in
    // another unit are converted, and absent ones take that unit's defaults.
    static tavrin::PlannerSettings read(const KeyValueStore& store, std::string_view starterVolUnit);
    // The same over the given settings: what is absent or not ours keeps its
    // value there, and stored volumes come in `defaults.volumeUnit`.
    static tavrin::PlannerSettings read(const KeyValueStore& store, tavrin::PlannerSettings defaults);
    // Each returns whether the change reached the data file; all keys are
    // written or removed in one rewrite, and the yeast on hand that earlier
    // versions kept here is removed with them.
    static bool write(KeyValueStore& store, const tavrin::PlannerSettings& settings);
    static bool clear(KeyValueStore& store);
};
