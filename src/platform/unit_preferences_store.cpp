// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/unit_preferences_store.h"

#include "platform/key_value_store.h"

namespace {

QString keyText(const tavrin::UnitPreferenceKey& row) {
    return QString::fromUtf8(row.key.data(), static_cast<qsizetype>(row.key.size()));
}

} // namespace

tavrin::UnitPreferences UnitPreferencesStore::read(const KeyValueStore& store) {
    tavrin::UnitPreferences units;
    for (const tavrin::UnitPreferenceKey& row : tavrin::kUnitPreferenceKeys) {
        if (const auto stored = store.get(keyText(row)))
            units.*row.field = stored->toStdString();
    }
    return units;
}

bool UnitPreferencesStore::write(KeyValueStore& store, const tavrin::UnitPreferences& units) {
    KeyValueStore::Changes changes;
    for (const tavrin::UnitPreferenceKey& row : tavrin::kUnitPreferenceKeys)
        changes.emplace_back(keyText(row), QString::fromStdString(units.*row.field));
    return store.update(changes);
}

bool UnitPreferencesStore::clear(KeyValueStore& store) {
    KeyValueStore::Changes changes;
    for (const tavrin::UnitPreferenceKey& row : tavrin::kUnitPreferenceKeys)
        changes.emplace_back(keyText(row), std::nullopt);
    return store.update(changes);
}
