// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/planner_settings_store.h"

#include "core/number_text.h"
#include "platform/key_value_store.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace {

using tavrin::PlannerSettingKey;
using tavrin::YeastSource;

QString text(std::string_view view) {
    return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size()));
}

QString keyText(PlannerSettingKey setting) {
    const auto row = std::find_if(tavrin::kPlannerSettingKeys.begin(), tavrin::kPlannerSettingKeys.end(),
                                  [setting](const tavrin::PlannerSettingKeyRow& candidate) {
                                      return candidate.setting == setting;
                                  });
    return text(row->key);
}

// The typed fields of a source under their JSON names, once for both ways.
struct SourceField {
    QLatin1String name;
    std::string YeastSource::*field;
};

constexpr std::array<SourceField, 8> kSourceFields{{
    {QLatin1String("count"), &YeastSource::packCount},
    {QLatin1String("cellsPerPack"), &YeastSource::cellsPerPack},
    {QLatin1String("grams"), &YeastSource::dryGrams},
    {QLatin1String("cellsPerGram"), &YeastSource::dryCellsPerGram},
    {QLatin1String("ml"), &YeastSource::slurryMillilitres},
    {QLatin1String("density"), &YeastSource::slurryDensity},
    {QLatin1String("trub"), &YeastSource::trubPercent},
    {QLatin1String("viability"), &YeastSource::viability},
}};

constexpr QLatin1String kKindName("kind");
constexpr QLatin1String kFromDateName("fromDate");
constexpr QLatin1String kDateName("date");

QString dateText(std::int64_t microseconds) {
    return QDateTime::fromMSecsSinceEpoch(microseconds / 1000).date().toString(Qt::ISODate);
}

std::optional<std::int64_t> dateMicroseconds(const QString& stored) {
    const QDate date = QDate::fromString(stored, Qt::ISODate);
    if (!date.isValid())
        return std::nullopt;
    return date.startOfDay().toMSecsSinceEpoch() * 1000;
}

} // namespace

QString PlannerSettingsStore::sourcesToJson(const std::vector<YeastSource>& sources) {
    QJsonArray array;
    for (const YeastSource& source : sources) {
        QJsonObject object;
        object.insert(kKindName, text(tavrin::yeastSourceKindRow(source.kind).id));
        for (const SourceField& row : kSourceFields)
            object.insert(row.name, QString::fromStdString(source.*row.field));
        object.insert(kFromDateName, source.viabilityFromDate);
        if (source.date)
            object.insert(kDateName, dateText(*source.date));
        array.append(object);
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

std::optional<std::vector<YeastSource>> PlannerSettingsStore::sourcesFromJson(const QString& json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    const QJsonArray array = document.array();
    if (array.size() > static_cast<qsizetype>(tavrin::kMaxYeastSources))
        return std::nullopt;
    std::vector<YeastSource> sources;
    for (const QJsonValue& value : array) {
        if (!value.isObject())
            return std::nullopt;
        const QJsonObject object = value.toObject();
        const tavrin::YeastSourceKindRow* kind =
            tavrin::findYeastSourceKind(object.value(kKindName).toString().toStdString());
        if (!kind)
            return std::nullopt;
        // Fields missing or of the wrong type keep their defaults.
        YeastSource source = tavrin::defaultYeastSource(kind->kind);
        for (const SourceField& row : kSourceFields) {
            const QJsonValue field = object.value(row.name);
            if (field.isString())
                source.*row.field = field.toString().toStdString();
        }
        source.viabilityFromDate = object.value(kFromDateName).toBool(false);
        source.date = dateMicroseconds(object.value(kDateName).toString());
        sources.push_back(std::move(source));
    }
    return sources;
}

tavrin::PlannerSettings PlannerSettingsStore::read(const KeyValueStore& store, std::string_view starterVolUnit) {
    return read(store, tavrin::defaultPlannerSettings(starterVolUnit));
}

tavrin::PlannerSettings PlannerSettingsStore::read(const KeyValueStore& store, tavrin::PlannerSettings defaults) {
    tavrin::PlannerSettings settings = std::move(defaults);
    const std::string starterVolUnit = settings.volumeUnit;
    const auto stored = [&](PlannerSettingKey setting) { return store.get(keyText(setting)); };

    if (const auto preset = stored(PlannerSettingKey::PitchRatePreset);
        preset && tavrin::findPitchRatePreset(preset->toStdString()))
        settings.pitchRate.presetId = preset->toStdString();
    if (const auto custom = stored(PlannerSettingKey::CustomPitchRate))
        settings.pitchRate.customRate = custom->toStdString();
    if (const auto json = stored(PlannerSettingKey::YeastSources)) {
        if (auto sources = sourcesFromJson(*json))
            settings.sources = std::move(*sources);
    }
    if (const auto methods = stored(PlannerSettingKey::AerationMethods)) {
        const QJsonDocument document = QJsonDocument::fromJson(methods->toUtf8());
        const QJsonArray array = document.array();
        if (document.isArray() && array.size() == static_cast<qsizetype>(tavrin::kGrowthStepCount)) {
            auto read = settings.aerationMethods;
            bool known = true;
            for (std::size_t step = 0; step < tavrin::kGrowthStepCount && known; ++step) {
                read[step] = array.at(static_cast<qsizetype>(step)).toString().toStdString();
                known = tavrin::findAerationMethod(read[step]) != nullptr;
            }
            if (known)
                settings.aerationMethods = read;
        }
    }
    if (const auto steps = stored(PlannerSettingKey::MostSteps)) {
        const std::int64_t count = tavrin::parseWholeNumber(steps->toStdString());
        if (count >= 1 && count <= static_cast<std::int64_t>(tavrin::kGrowthStepCount))
            settings.mostSteps = static_cast<std::size_t>(count);
    }

    // The volumes only make sense in the unit they were typed in; without it
    // they are not used.
    const auto unit = stored(PlannerSettingKey::VolumeUnit);
    const auto vessel = stored(PlannerSettingKey::LargestVessel);
    const auto increment = stored(PlannerSettingKey::VolumeIncrement);
    if (unit && vessel && increment) {
        tavrin::PlannerSettings typed = settings;
        typed.volumeUnit = unit->toStdString();
        typed.largestVessel = vessel->toStdString();
        typed.volumeIncrement = increment->toStdString();
        const tavrin::PlannerSettings converted = tavrin::convertPlannerVolumes(typed, starterVolUnit);
        settings.largestVessel = converted.largestVessel;
        settings.volumeIncrement = converted.volumeIncrement;
    }
    return settings;
}

bool PlannerSettingsStore::write(KeyValueStore& store, const tavrin::PlannerSettings& settings) {
    QJsonArray methods;
    for (const std::string& method : settings.aerationMethods)
        methods.append(QString::fromStdString(method));

    KeyValueStore::Changes changes;
    for (const tavrin::PlannerSettingKeyRow& row : tavrin::kPlannerSettingKeys) {
        QString value;
        switch (row.setting) {
        case PlannerSettingKey::PitchRatePreset: value = QString::fromStdString(settings.pitchRate.presetId); break;
        case PlannerSettingKey::CustomPitchRate: value = QString::fromStdString(settings.pitchRate.customRate); break;
        case PlannerSettingKey::YeastSources: value = sourcesToJson(settings.sources); break;
        case PlannerSettingKey::VolumeUnit: value = QString::fromStdString(settings.volumeUnit); break;
        case PlannerSettingKey::LargestVessel: value = QString::fromStdString(settings.largestVessel); break;
        case PlannerSettingKey::VolumeIncrement: value = QString::fromStdString(settings.volumeIncrement); break;
        case PlannerSettingKey::AerationMethods:
            value = QString::fromUtf8(QJsonDocument(methods).toJson(QJsonDocument::Compact));
            break;
        case PlannerSettingKey::MostSteps: value = QString::number(settings.mostSteps); break;
        }
        changes.emplace_back(text(row.key), value);
    }
    return store.update(changes);
}

bool PlannerSettingsStore::clear(KeyValueStore& store) {
    KeyValueStore::Changes changes;
    for (const tavrin::PlannerSettingKeyRow& row : tavrin::kPlannerSettingKeys)
        changes.emplace_back(text(row.key), std::nullopt);
    return store.update(changes);
}
