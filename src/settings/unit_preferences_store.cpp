// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/unit_preferences_store.h"

#include "settings/key_value_store.h"
#include "settings/setting.h"

namespace {

const tavrin::UnitPreferences kDefaults;

// Stored units are kept as typed: a text outside the unit lists is still
// the brewer's (or a hand edit's) choice and is shown as it is, so every
// text is accepted.
const Setting<std::string> kBatchVolUnit{"batchVolUnit", kDefaults.batchVolUnit};
const Setting<std::string> kStarterVolUnit{"starterVolUnit", kDefaults.starterVolUnit};
const Setting<std::string> kStarterDmeUnit{"starterDmeUnit", kDefaults.starterDmeUnit};

} // namespace

tavrin::UnitPreferences UnitPreferencesStore::read(const KeyValueStore& store) {
    tavrin::UnitPreferences units;
    units.batchVolUnit = kBatchVolUnit.read(store);
    units.starterVolUnit = kStarterVolUnit.read(store);
    units.starterDmeUnit = kStarterDmeUnit.read(store);
    return units;
}

bool UnitPreferencesStore::write(KeyValueStore& store, const tavrin::UnitPreferences& units) {
    return store.update({
        kBatchVolUnit.write(units.batchVolUnit),
        kStarterVolUnit.write(units.starterVolUnit),
        kStarterDmeUnit.write(units.starterDmeUnit),
    });
}

bool UnitPreferencesStore::clear(KeyValueStore& store) {
    return store.update({kBatchVolUnit.removal(), kStarterVolUnit.removal(), kStarterDmeUnit.removal()});
}
