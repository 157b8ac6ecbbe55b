// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/vocabulary.h"

class KeyValueStore;

// The unit preferences as one value in the store: read with the
// defaults for absent keys, written or removed together in one rewrite.
class UnitPreferencesStore {
public:
    static tavrin::UnitPreferences read(const KeyValueStore& store);
    // Each returns whether the change reached the data file.
    static bool write(KeyValueStore& store, const tavrin::UnitPreferences& units);
    static bool clear(KeyValueStore& store);
};
