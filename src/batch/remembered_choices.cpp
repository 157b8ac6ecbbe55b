// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/remembered_choices.h"

#include "settings/key_value_store.h"
#include "settings/planner_settings_store.h"

#include <QtGlobal>

#include <utility>

RememberedChoices::Hold::Hold(RememberedChoices& choices)
    : choices_(choices)
    , was_(std::exchange(choices.on_, false)) {}

RememberedChoices::Hold::~Hold() { choices_.on_ = was_; }

std::optional<tavrin::Batch> RememberedChoices::read(const tavrin::Batch& batch) {
    on_ = true;
    QString error;
    const KeyValueStore* store = KeyValueStore::openNow(&error);
    if (!store) {
        qWarning("Starter planner choices not read: %s", qUtf8Printable(error));
        return std::nullopt;
    }
    const tavrin::PlannerSettings stored = PlannerSettingsStore::read(*store, of(batch));
    tavrin::Batch read = batch;
    read.pitchRate = stored.pitchRate;
    read.betweenSteps = stored.betweenSteps;
    read.planner.largestVessel = stored.largestVessel;
    read.planner.volumeIncrement = stored.volumeIncrement;
    read.planner.aerationMethod = stored.aerationMethods.front();
    read.planner.mostSteps = stored.mostSteps;
    return read;
}

QString RememberedChoices::write(const tavrin::Batch& batch) const {
    if (!on_)
        return {};
    QString error;
    KeyValueStore* store = KeyValueStore::openNow(&error);
    if (store && PlannerSettingsStore::write(*store, of(batch)))
        return {};
    return store || error.isEmpty() ? tr("The planner's choices could not be saved.") : error;
}

tavrin::PlannerSettings RememberedChoices::of(const tavrin::Batch& batch) {
    tavrin::PlannerSettings settings = tavrin::defaultPlannerSettings(batch.units.starterVolUnit);
    settings.pitchRate = batch.pitchRate;
    settings.largestVessel = batch.planner.largestVessel;
    settings.volumeIncrement = batch.planner.volumeIncrement;
    // Empty while the planner follows the calculator's first step, which a
    // read takes as nothing stored.
    settings.aerationMethods.fill(batch.planner.aerationMethod);
    settings.mostSteps = batch.planner.mostSteps;
    settings.betweenSteps = batch.betweenSteps;
    return settings;
}
