// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/planner_settings_store.h"

#include "core/number_text.h"
#include "settings/key_value_store.h"
#include "settings/setting.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>

using AerationMethods = std::array<std::string, tavrin::kGrowthStepCount>;

// One method id per step, as a compact JSON array of texts.
template <>
struct SettingText<AerationMethods> {
    static QString toText(const AerationMethods& methods) {
        QJsonArray array;
        for (const std::string& method : methods)
            array.append(QString::fromStdString(method));
        return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
    }
    static std::optional<AerationMethods> fromText(const QString& text) {
        const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
        const QJsonArray array = document.array();
        if (!document.isArray() || array.size() != static_cast<qsizetype>(tavrin::kGrowthStepCount))
            return std::nullopt;
        AerationMethods methods;
        for (std::size_t step = 0; step < methods.size(); ++step) {
            const QJsonValue method = array.at(static_cast<qsizetype>(step));
            if (!method.isString())
                return std::nullopt;
            methods[step] = method.toString().toStdString();
        }
        return methods;
    }
};

template <>
struct SettingText<tavrin::BetweenSteps> {
    static QString toText(tavrin::BetweenSteps choice) {
        const std::string_view id = tavrin::betweenStepsRow(choice).id;
        return QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size()));
    }
    static std::optional<tavrin::BetweenSteps> fromText(const QString& text) {
        const tavrin::BetweenStepsRow* row = tavrin::findBetweenSteps(text.toStdString());
        return row ? std::optional(row->choice) : std::nullopt;
    }
};

namespace {

// What the planner itself would have stored; anything else reads as absent.
bool knownPreset(const std::string& id) { return tavrin::findPitchRatePreset(id) != nullptr; }

bool customRateInRange(const std::string& typed) {
    const std::optional<double> rate = tavrin::readDecimal(typed);
    return rate && *rate >= tavrin::kCustomPitchRateMin && *rate <= tavrin::kCustomPitchRateMax;
}

bool knownVolumeUnit(const std::string& unit) { return tavrin::findVolumeUnit(unit) != nullptr; }

// A vessel or an increment the planner can plan with.
bool plannableVolume(const std::string& typed) {
    const std::optional<double> volume = tavrin::readDecimal(typed);
    return volume && std::isfinite(*volume) && *volume > 0;
}

bool knownMethods(const AerationMethods& methods) {
    return std::all_of(methods.begin(), methods.end(),
                       [](const std::string& id) { return tavrin::findAerationMethod(id) != nullptr; });
}

bool stepCountInRange(const std::size_t& count) { return count >= 1 && count <= tavrin::kGrowthStepCount; }

// The planner's settings, each under its own key beside the unit
// preferences. Their fallbacks are the defaults for the app's default
// starter unit; reads over a caller's settings use those instead.
const tavrin::PlannerSettings kDefaults = tavrin::defaultPlannerSettings(tavrin::UnitPreferences{}.starterVolUnit);

const Setting<std::string> kPitchRatePreset{"plannerPitchRate", kDefaults.pitchRate.presetId, knownPreset};
const Setting<std::string> kCustomPitchRate{"plannerCustomPitchRate", kDefaults.pitchRate.customRate,
                                            customRateInRange};
// Where earlier versions kept the yeast on hand, which is the batch's and
// goes into its file: never read, and removed at the next write.
const Setting<std::string> kFormerYeastSources{"plannerYeastSources", {}};
// The unit the two volumes after it were typed in.
const Setting<std::string> kVolumeUnit{"plannerVolumeUnit", kDefaults.volumeUnit, knownVolumeUnit};
const Setting<std::string> kLargestVessel{"plannerLargestVessel", kDefaults.largestVessel, plannableVolume};
const Setting<std::string> kVolumeIncrement{"plannerVolumeIncrement", kDefaults.volumeIncrement, plannableVolume};
const Setting<AerationMethods> kAerationMethods{"plannerAerationMethods", kDefaults.aerationMethods, knownMethods};
const Setting<std::size_t> kMostSteps{"plannerMostSteps", kDefaults.mostSteps, stepCountInRange};
const Setting<tavrin::BetweenSteps> kBetweenSteps{"plannerBetweenSteps", kDefaults.betweenSteps};
} // namespace

tavrin::PlannerSettings PlannerSettingsStore::read(const KeyValueStore& store, std::string_view starterVolUnit) {
    return read(store, tavrin::defaultPlannerSettings(starterVolUnit));
}

tavrin::PlannerSettings PlannerSettingsStore::read(const KeyValueStore& store, tavrin::PlannerSettings defaults) {
    tavrin::PlannerSettings settings = std::move(defaults);
    settings.pitchRate.presetId = kPitchRatePreset.read(store, settings.pitchRate.presetId);
    settings.pitchRate.customRate = kCustomPitchRate.read(store, settings.pitchRate.customRate);
    settings.aerationMethods = kAerationMethods.read(store, settings.aerationMethods);
    settings.mostSteps = kMostSteps.read(store, settings.mostSteps);
    settings.betweenSteps = kBetweenSteps.read(store, settings.betweenSteps);

    // The volumes only make sense in the unit they were typed in; without it
    // they are not used.
    const auto unit = kVolumeUnit.stored(store);
    const auto vessel = kLargestVessel.stored(store);
    const auto increment = kVolumeIncrement.stored(store);
    if (unit && vessel && increment) {
        tavrin::PlannerSettings typed = settings;
        typed.volumeUnit = *unit;
        typed.largestVessel = *vessel;
        typed.volumeIncrement = *increment;
        const tavrin::PlannerSettings converted = tavrin::convertPlannerVolumes(typed, settings.volumeUnit);
        settings.largestVessel = converted.largestVessel;
        settings.volumeIncrement = converted.volumeIncrement;
    }
    return settings;
}

bool PlannerSettingsStore::write(KeyValueStore& store, const tavrin::PlannerSettings& settings) {
    return store.update({
        kPitchRatePreset.write(settings.pitchRate.presetId),
        kCustomPitchRate.write(settings.pitchRate.customRate),
        kFormerYeastSources.removal(),
        kVolumeUnit.write(settings.volumeUnit),
        kLargestVessel.write(settings.largestVessel),
        kVolumeIncrement.write(settings.volumeIncrement),
        kAerationMethods.write(settings.aerationMethods),
        kMostSteps.write(settings.mostSteps),
        kBetweenSteps.write(settings.betweenSteps),
    });
}

bool PlannerSettingsStore::clear(KeyValueStore& store) {
    return store.update({
        kPitchRatePreset.removal(),
        kCustomPitchRate.removal(),
        kFormerYeastSources.removal(),
        kVolumeUnit.removal(),
        kLargestVessel.removal(),
        kVolumeIncrement.removal(),
        kAerationMethods.removal(),
        kMostSteps.removal(),
        kBetweenSteps.removal(),
    });
}
