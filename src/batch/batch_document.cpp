// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/batch_document.h"

#include "binding/translations.h"
#include "core/planner_fields.h"
#include "core/planner_settings.h"
#include "core/vocabulary.h"
#include "core/yeast_ageing.h"
#include "core/yeast_bank.h"
#include "core/yeast_sources.h"
#include "recipe/recipe_encoding.h"
#include "recipe/recipe_file.h"
#include "recipe/recipe_text.h"
#include "settings/local_day.h"
#include "settings/store_back_end.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QTime>

#include <cmath>
#include <limits>
#include <functional>
#include <string_view>
#include <vector>

using Contents = BatchDocument::Contents;

namespace {

constexpr qsizetype kMaxFileName = 80;
// A typed field holds what a brewer types: a number, or a few words; the
// fields take no more.
constexpr auto kMaxTypedText = qsizetype(tavrin::kMaxTypedText);
// Recipe texts come from files and may be long, but not unbounded.
constexpr qsizetype kMaxRecipeText = 2000;

// Qt's JSON reader drops one byte order mark from the start of each string
// it reads, so a text that began with marks would lose one at every save and
// open. Marks at the start of a text are no part of what it says: every one
// goes at reading, and a batch reads back as it was saved.
QString textOf(const QJsonValue& value) {
    const QString text = value.toString();
    qsizetype marks = 0;
    while (marks < text.size() && text.at(marks) == QChar::ByteOrderMark)
        ++marks;
    return text.mid(marks);
}

const QString kFormatKey = QStringLiteral("format");
const QString kVersionKey = QStringLiteral("version");

// Both ways of one field: its key, how its value is written and how it is
// read back, with its range. A reader answers an empty text when the value
// is taken, else what is wrong with it.
struct Field {
    QString key;
    std::function<QJsonValue(const Contents&)> write;
    std::function<QString(const QJsonValue&, Contents&)> read;
    // Added after the first files were written: a file without it keeps
    // the value a fresh batch has.
    bool optional = false;
};

QString fromView(std::string_view view) { return QString::fromUtf8(view.data(), qsizetype(view.size())); }

QString shownNumber(double value) { return QString::number(value, 'g', 12); }

// Each accessor reaches one part of the contents; writers only read through it.
template <typename T> using Access = std::function<T&(Contents&)>;
template <typename T> T& reach(const Access<T>& access, const Contents& contents) {
    return access(const_cast<Contents&>(contents));
}

// The calculator's own numbers are kept as typed, sense or not, like its
// texts: the same plausible ranges judge them however they came in, and the
// fields say what is wrong. So whatever the calculator holds can be saved,
// and opens again as it was; only what is no number at all is refused.
constexpr double kAnyNumber = std::numeric_limits<double>::infinity();
constexpr std::int64_t kAnyWhole = std::int64_t(1) << 62;

Field decimal(const QString& key, Access<double> access, double least, double most) {
    return {key, [access](const Contents& c) { return QJsonValue(reach(access, c)); },
            [access, least, most](const QJsonValue& value, Contents& c) -> QString {
                if (!value.isDouble())
                    return QCoreApplication::translate("BatchDocument", "is not a number");
                const double read = value.toDouble();
                if (!std::isfinite(read) || read < least || read > most)
                    return QCoreApplication::translate("BatchDocument", "is %1, out of its range from %2 to %3")
                        .arg(shownNumber(read), shownNumber(least), shownNumber(most));
                access(c) = read;
                return {};
            }};
}

template <typename Whole>
Field whole(const QString& key, Access<Whole> access, std::int64_t least, std::int64_t most) {
    return {key, [access](const Contents& c) { return QJsonValue(qint64(reach(access, c))); },
            [access, least, most](const QJsonValue& value, Contents& c) -> QString {
                const double read = value.toDouble();
                if (!value.isDouble() || read != std::floor(read))
                    return QCoreApplication::translate("BatchDocument", "is not a whole number");
                if (read < double(least) || read > double(most))
                    return QCoreApplication::translate("BatchDocument", "is %1, out of its range from %2 to %3")
                        .arg(shownNumber(read))
                        .arg(least)
                        .arg(most);
                access(c) = Whole(read);
                return {};
            }};
}

Field flag(const QString& key, Access<bool> access) {
    return {key, [access](const Contents& c) { return QJsonValue(reach(access, c)); },
            [access](const QJsonValue& value, Contents& c) -> QString {
                if (!value.isBool())
                    return QCoreApplication::translate("BatchDocument", "is not true or false");
                access(c) = value.toBool();
                return {};
            }};
}

// A typed text keeps whatever the brewer typed, sense or not: the screens
// say what is wrong with it, and the file keeps it as it was.
Field typed(const QString& key, Access<std::string> access,
            std::function<bool(std::string_view)> known = {}, qsizetype longest = kMaxTypedText) {
    return {key, [access](const Contents& c) { return QJsonValue(QString::fromStdString(reach(access, c))); },
            [access, known, longest](const QJsonValue& value, Contents& c) -> QString {
                if (!value.isString())
                    return QCoreApplication::translate("BatchDocument", "is not a text");
                const QString read = textOf(value);
                if (read.size() > longest)
                    return QCoreApplication::translate("BatchDocument", "is longer than %1 characters").arg(longest);
                if (known && !known(read.toStdString()))
                    return QCoreApplication::translate("BatchDocument", "is \"%1\", which is not one of its choices")
                        .arg(RecipeText::oneLine(read, 40));
                access(c) = read.toStdString();
                return {};
            }};
}

Field recipeText(const QString& key, QString Contents::*member) {
    return {key, [member](const Contents& c) { return QJsonValue(c.*member); },
            [member](const QJsonValue& value, Contents& c) -> QString {
                if (!value.isString())
                    return QCoreApplication::translate("BatchDocument", "is not a text");
                if (textOf(value).size() > kMaxRecipeText)
                    return QCoreApplication::translate("BatchDocument", "is longer than %1 characters").arg(kMaxRecipeText);
                c.*member = textOf(value);
                return {};
            }};
}

// The date picker's range: no real pack or brew day lies outside it.
bool pickable(QDate day) { return day >= LocalDay::firstPickable() && day <= LocalDay::lastPickable(); }

// A day is kept as its calendar date ("2026-10-15"), which reads as the same
// day in every time zone; in memory it is the instant of `timeOfDay` on that
// day, local time. Files from before held the instant itself in UTC
// ("2026-10-14T22:00:00.000Z"); they open on the day their writer saw.
struct DayOfBatch {
    QTime timeOfDay;
    std::int64_t (*instant)(QDate);
};
const DayOfBatch kMidnight{QTime(0, 0), &LocalDay::midnight};
const DayOfBatch kMidday{QTime(12, 0), &LocalDay::midday};

QJsonValue dayText(std::int64_t instant) { return QJsonValue(LocalDay::of(instant).toString(Qt::ISODate)); }

// The day a stored text names, or an invalid date.
QDate storedDay(const QJsonValue& value, const DayOfBatch& kind) {
    const QString text = textOf(value);
    if (!value.isString() || text.size() > kMaxTypedText)
        return {};
    if (text.size() == 10)
        return QDate::fromString(text, Qt::ISODate);
    const QDateTime written = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!written.isValid())
        return {};
    return LocalDay::writersDay(written.toMSecsSinceEpoch() * 1000, kind.timeOfDay);
}

Field day(const QString& key, Access<std::int64_t> access, const DayOfBatch& kind) {
    return {key, [access](const Contents& c) { return dayText(reach(access, c)); },
            [access, kind](const QJsonValue& value, Contents& c) -> QString {
                const QDate read = storedDay(value, kind);
                if (!read.isValid())
                    return QCoreApplication::translate("BatchDocument", "is not a date");
                if (!pickable(read))
                    return QCoreApplication::translate("BatchDocument", "is %1, outside the years 2000 to 2100").arg(read.toString(Qt::ISODate));
                access(c) = kind.instant(read);
                return {};
            }};
}

// A time of day as "HH:mm", in the brewer's zone wherever the file is opened.
Field timeOfDay(const QString& key, Access<int> access) {
    return {key,
            [access](const Contents& c) {
                const int minutes = reach(access, c);
                return QJsonValue(QTime(minutes / 60, minutes % 60).toString(QStringLiteral("HH:mm")));
            },
            [access](const QJsonValue& value, Contents& c) -> QString {
                const QTime read = QTime::fromString(textOf(value), QStringLiteral("HH:mm"));
                if (!value.isString() || !read.isValid())
                    return QCoreApplication::translate("BatchDocument", "is not a time of day from 00:00 to 23:59");
                access(c) = read.hour() * 60 + read.minute();
                return {};
            }};
}

// A unit is kept as the preferences gave it, inside the lists or not (it
// computes as their last case), by the one rule the preferences read it
// with: so a batch in any unit the app took can be saved and opened again.
Field unit(const QString& key, Access<std::string> access) {
    return {key, [access](const Contents& c) { return QJsonValue(QString::fromStdString(reach(access, c))); },
            [access](const QJsonValue& value, Contents& c) -> QString {
                if (!value.isString())
                    return QCoreApplication::translate("BatchDocument", "is not a text");
                const std::string read = textOf(value).toStdString();
                if (!tavrin::isUnitText(read))
                    return QCoreApplication::translate("BatchDocument",
                                                       "is no unit: longer than %1 characters or more than one line")
                        .arg(tavrin::kMaxUnitText);
                access(c) = read;
                return {};
            }};
}
bool fermentationType(std::string_view type) { return tavrin::findFermentationType(type) != nullptr; }
bool aerationMethod(std::string_view id) { return tavrin::findAerationMethod(id) != nullptr; }
bool plannerMethod(std::string_view id) { return id.empty() || aerationMethod(id); }
bool pitchRatePreset(std::string_view id) { return tavrin::findPitchRatePreset(id) != nullptr; }
bool ageingModelId(std::string_view id) { return id.empty() || tavrin::findAgeingModel(id) != nullptr; }

Field added(Field field) {
    field.optional = true;
    return field;
}

std::string betweenStepsId(tavrin::BetweenSteps choice) { return std::string(tavrin::betweenStepsRow(choice).id); }

QString sourceKindText(const tavrin::YeastSource& source) { return fromView(tavrin::yeastSourceKindRow(source.kind).id); }

QJsonObject sourceToJson(const tavrin::YeastSource& source);
QString sourceFromJson(const QJsonValue& value, tavrin::YeastSource& source);

const std::vector<Field>& fields() {
    using tavrin::Batch;
    static const std::vector<Field> rows = [] {
        std::vector<Field> r{
            unit(QStringLiteral("batchVolumeUnit"), [](Contents& c) -> std::string& { return c.batch.units.batchVolUnit; }),
            unit(QStringLiteral("starterVolumeUnit"), [](Contents& c) -> std::string& { return c.batch.units.starterVolUnit; }),
            unit(QStringLiteral("dmeWeightUnit"), [](Contents& c) -> std::string& { return c.batch.units.starterDmeUnit; }),
            decimal(QStringLiteral("batchVolume"), [](Contents& c) -> double& { return c.batch.batchVolume; }, -kAnyNumber, kAnyNumber),
            decimal(QStringLiteral("originalGravity"), [](Contents& c) -> double& { return c.batch.originalGravity; }, -kAnyNumber, kAnyNumber),
            typed(QStringLiteral("fermentationType"), [](Contents& c) -> std::string& { return c.batch.fermentationType; }, fermentationType),
            typed(QStringLiteral("pitchRate"), [](Contents& c) -> std::string& { return c.batch.pitchRate.presetId; }, pitchRatePreset),
            typed(QStringLiteral("customPitchRate"), [](Contents& c) -> std::string& { return c.batch.pitchRate.customRate; }),
            decimal(QStringLiteral("cellsPerPack"), [](Contents& c) -> double& { return c.batch.initialCellCount; }, -kAnyNumber, kAnyNumber),
            typed(QStringLiteral("packCount"), [](Contents& c) -> std::string& { return c.batch.packCount; }),
            flag(QStringLiteral("viabilityFromDate"), [](Contents& c) -> bool& { return c.batch.viabilityFromDate; }),
            whole<std::int64_t>(QStringLiteral("viability"), [](Contents& c) -> std::int64_t& { return c.batch.viability; },
                                -kAnyWhole, kAnyWhole),
            day(QStringLiteral("productionDate"), [](Contents& c) -> std::int64_t& { return c.batch.productionDate; }, kMidnight),
            added(typed(QStringLiteral("packProduct"), [](Contents& c) -> std::string& { return c.batch.packProduct; })),
            added(typed(QStringLiteral("packAgeingModel"), [](Contents& c) -> std::string& { return c.batch.packAgeingModel; },
                        ageingModelId)),
            day(QStringLiteral("brewDay"), [](Contents& c) -> std::int64_t& { return c.batch.brewDay; }, kMidday),
            added(timeOfDay(QStringLiteral("pitchingTime"), [](Contents& c) -> int& { return c.batch.pitchingTime; })),
            decimal(QStringLiteral("starterGravity"), [](Contents& c) -> double& { return c.batch.starterGravity; }, -kAnyNumber, kAnyNumber),
            decimal(QStringLiteral("starterVolume"), [](Contents& c) -> double& { return c.batch.starterVolume; }, -kAnyNumber, kAnyNumber),
        };
        for (std::size_t i = 0; i < tavrin::kGrowthStepCount; ++i) {
            const QString step = QStringLiteral("step%1").arg(i + 1);
            r.push_back(typed(step + QStringLiteral("Aeration"),
                              [i](Contents& c) -> std::string& { return c.batch.steps[i].aerationMethod; }, aerationMethod));
            r.push_back(decimal(step + QStringLiteral("Volume"),
                                [i](Contents& c) -> double& { return c.batch.steps[i].volume; }, -kAnyNumber, kAnyNumber));
        }
        r.push_back({QStringLiteral("betweenSteps"),
                     [](const Contents& c) { return QJsonValue(QString::fromStdString(betweenStepsId(c.batch.betweenSteps))); },
                     [](const QJsonValue& value, Contents& c) -> QString {
                         const tavrin::BetweenStepsRow* row = tavrin::findBetweenSteps(textOf(value).toStdString());
                         if (!value.isString() || !row)
                             return QCoreApplication::translate("BatchDocument", "is not one of its choices");
                         c.batch.betweenSteps = row->choice;
                         return {};
                     }});
        r.push_back(typed(QStringLiteral("harvestCells"), [](Contents& c) -> std::string& { return c.batch.planner.harvestCells; }));
        r.push_back(typed(QStringLiteral("largestVessel"), [](Contents& c) -> std::string& { return c.batch.planner.largestVessel; }));
        r.push_back(typed(QStringLiteral("volumeIncrement"), [](Contents& c) -> std::string& { return c.batch.planner.volumeIncrement; }));
        r.push_back(whole<std::size_t>(QStringLiteral("mostSteps"), [](Contents& c) -> std::size_t& { return c.batch.planner.mostSteps; }, 1,
                                       std::int64_t(tavrin::kGrowthStepCount)));
        r.push_back(added(flag(QStringLiteral("starterFromDryYeast"),
                               [](Contents& c) -> bool& { return c.batch.planner.starterFromDryYeast; })));
        r.push_back(typed(QStringLiteral("plannerAeration"), [](Contents& c) -> std::string& { return c.batch.planner.aerationMethod; },
                          plannerMethod));
        r.push_back({QStringLiteral("yeastOnHand"),
                     [](const Contents& c) {
                         QJsonArray sources;
                         for (const tavrin::YeastSource& source : c.batch.extraSources)
                             sources.append(sourceToJson(source));
                         return QJsonValue(sources);
                     },
                     [](const QJsonValue& value, Contents& c) -> QString {
                         if (!value.isArray())
                             return QCoreApplication::translate("BatchDocument", "is not a list");
                         const QJsonArray array = value.toArray();
                         // The calculator's pack is the first source and is not in the list.
                         if (array.size() >= qsizetype(tavrin::kMaxYeastSources))
                             return Translations::counted("BatchDocument", "holds %n sources, more than the %1 the planner takes",
                                                          "holds %n source, more than the %1 the planner takes", array.size())
                                 .arg(tavrin::kMaxYeastSources - 1);
                         std::vector<tavrin::YeastSource> sources(std::size_t(array.size()));
                         for (qsizetype i = 0; i < array.size(); ++i)
                             if (const QString problem = sourceFromJson(array.at(i), sources[std::size_t(i)]); !problem.isEmpty())
                                 return QCoreApplication::translate("BatchDocument", "source %1 %2").arg(i + 1).arg(problem);
                         c.batch.extraSources = std::move(sources);
                         return {};
                     }});
        r.push_back(recipeText(QStringLiteral("recipeName"), &Contents::recipeName));
        r.push_back(recipeText(QStringLiteral("recipeLine"), &Contents::recipeLine));
        r.push_back(recipeText(QStringLiteral("recipeNote"), &Contents::recipeNote));
        return r;
    }();
    return rows;
}

// A source's own rows, under the names the planner's store uses.
struct SourceText {
    QLatin1String key;
    std::string tavrin::YeastSource::*member;
};
constexpr std::array<SourceText, 8> kSourceTexts{{
    {QLatin1String("count"), &tavrin::YeastSource::packCount},
    {QLatin1String("cellsPerPack"), &tavrin::YeastSource::cellsPerPack},
    {QLatin1String("grams"), &tavrin::YeastSource::dryGrams},
    {QLatin1String("cellsPerGram"), &tavrin::YeastSource::dryCellsPerGram},
    {QLatin1String("ml"), &tavrin::YeastSource::slurryMillilitres},
    {QLatin1String("density"), &tavrin::YeastSource::slurryDensity},
    {QLatin1String("trub"), &tavrin::YeastSource::trubPercent},
    {QLatin1String("viability"), &tavrin::YeastSource::viability},
}};

QJsonObject sourceToJson(const tavrin::YeastSource& source) {
    QJsonObject object;
    object.insert(QStringLiteral("kind"), sourceKindText(source));
    for (const SourceText& row : kSourceTexts)
        object.insert(row.key, QString::fromStdString(source.*row.member));
    object.insert(QStringLiteral("fromDate"), source.viabilityFromDate);
    if (source.date)
        object.insert(QStringLiteral("date"), dayText(*source.date));
    if (source.bestBefore)
        object.insert(QStringLiteral("bestBefore"), true);
    // Only a source from the catalogue names its product, so a file of typed
    // sources reads as it always did.
    if (!source.product.empty())
        object.insert(QStringLiteral("product"), QString::fromStdString(source.product));
    if (!source.ageingModel.empty())
        object.insert(QStringLiteral("ageingModel"), QString::fromStdString(source.ageingModel));
    // Only yeast from the bank has fermented before.
    if (source.generation != 0)
        object.insert(QStringLiteral("generation"), source.generation);
    if (source.bankMostGenerations)
        object.insert(QStringLiteral("bankMostGenerations"), *source.bankMostGenerations);
    return object;
}

QString sourceFromJson(const QJsonValue& value, tavrin::YeastSource& source) {
    if (!value.isObject())
        return QCoreApplication::translate("BatchDocument", "is not an object");
    const QJsonObject object = value.toObject();
    const tavrin::YeastSourceKindRow* kind = tavrin::findYeastSourceKind(object.value(QStringLiteral("kind")).toString().toStdString());
    if (!kind)
        return QCoreApplication::translate("BatchDocument", "has no known \"kind\"");
    source = tavrin::defaultYeastSource(kind->kind);
    for (const SourceText& row : kSourceTexts) {
        const QJsonValue field = object.value(row.key);
        if (!field.isString() || textOf(field).size() > kMaxTypedText)
            return QCoreApplication::translate("BatchDocument", "has no text \"%1\"").arg(row.key);
        source.*row.member = textOf(field).toStdString();
    }
    const QJsonValue fromDate = object.value(QStringLiteral("fromDate"));
    if (!fromDate.isBool())
        return QCoreApplication::translate("BatchDocument", "has no \"fromDate\" true or false");
    source.viabilityFromDate = fromDate.toBool();
    source.date.reset();
    if (object.contains(QStringLiteral("date"))) {
        // A source's day is held as its local midnight, as the planner dates it.
        const QDate date = storedDay(object.value(QStringLiteral("date")), kMidnight);
        if (!date.isValid() || !pickable(date))
            return QCoreApplication::translate("BatchDocument", "has a \"date\" that is no date from 2000 to 2100");
        source.date = kMidnight.instant(date);
    }
    if (const QJsonValue bestBefore = object.value(QStringLiteral("bestBefore")); !bestBefore.isUndefined()) {
        if (!bestBefore.isBool())
            return QCoreApplication::translate("BatchDocument", "has no \"bestBefore\" true or false");
        source.bestBefore = bestBefore.toBool();
    }
    for (const auto& [key, member] : {std::pair{QStringLiteral("product"), &tavrin::YeastSource::product},
                                      std::pair{QStringLiteral("ageingModel"), &tavrin::YeastSource::ageingModel}}) {
        const QJsonValue field = object.value(key);
        if (field.isUndefined())
            continue;
        if (!field.isString() || textOf(field).size() > kMaxTypedText)
            return QCoreApplication::translate("BatchDocument", "has no text \"%1\"").arg(key);
        source.*member = textOf(field).toStdString();
    }
    if (!ageingModelId(source.ageingModel))
        return QCoreApplication::translate("BatchDocument", "has an \"ageingModel\" that is not one of its choices");
    if (const QJsonValue generation = object.value(QStringLiteral("generation")); !generation.isUndefined()) {
        const double read = generation.toDouble(-1);
        if (!generation.isDouble() || tavrin::jarNumberProblem(tavrin::JarField::Generation, read))
            return QCoreApplication::translate("BatchDocument", "has a \"generation\" that is no whole number from 0 to %1")
                .arg(tavrin::kMostGenerationCount);
        source.generation = int(read);
    }
    if (const QJsonValue most = object.value(QStringLiteral("bankMostGenerations")); !most.isUndefined()) {
        const double read = most.toDouble(-1);
        if (!most.isDouble() || tavrin::jarNumberProblem(tavrin::JarField::MostGenerations, read))
            return QCoreApplication::translate("BatchDocument",
                                               "has a \"bankMostGenerations\" that is no whole number from 1 to %1")
                .arg(tavrin::kMostGenerationCount);
        source.bankMostGenerations = int(read);
    }
    return {};
}

QString couldNotOpen(const QString& fileName, const QString& problem) {
    return QCoreApplication::translate("BatchDocument", "Could not open \"%1\": %2").arg(RecipeText::oneLine(fileName, kMaxFileName), problem);
}

} // namespace

QJsonObject BatchDocument::toJson(const Contents& contents) {
    QJsonObject object;
    object.insert(kFormatKey, QLatin1String(kFormat));
    object.insert(kVersionKey, kVersion);
    for (const Field& field : fields())
        object.insert(field.key, field.write(contents));
    return object;
}

QByteArray BatchDocument::encode(const Contents& contents) {
    return QJsonDocument(toJson(contents)).toJson(QJsonDocument::Indented);
}

bool BatchDocument::claims(const QByteArray& bytes) {
    const QJsonDocument document = QJsonDocument::fromJson(RecipeEncoding::utf8Of(bytes).value_or(QByteArray()));
    return document.isObject() && document.object().value(kFormatKey).toString() == QLatin1String(kFormat);
}

BatchDocument::ReadResult BatchDocument::fromBytes(const QByteArray& bytes, const QString& fileName, std::int64_t today) {
    ReadResult result;
    const QString problem = parseInto(bytes, today, result.contents);
    if (!problem.isEmpty()) {
        result.contents.reset();
        result.error = couldNotOpen(fileName, problem);
    }
    return result;
}

QString BatchDocument::screenName(const QString& key) {
    // The captions of the fields that edit each value, without their units
    // and colons, so a problem reads as the field the brewer looks at.
    static const std::pair<const char*, const char*> kNames[] = {
        {"batchVolumeUnit", QT_TRANSLATE_NOOP("BatchDocument", "Batch Volume Units")},
        {"starterVolumeUnit", QT_TRANSLATE_NOOP("BatchDocument", "Starter Volume Units")},
        {"dmeWeightUnit", QT_TRANSLATE_NOOP("BatchDocument", "DME Weight Units")},
        {"batchVolume", QT_TRANSLATE_NOOP("BatchDocument", "Batch Volume")},
        {"originalGravity", QT_TRANSLATE_NOOP("BatchDocument", "Original Gravity")},
        {"fermentationType", QT_TRANSLATE_NOOP("BatchDocument", "Type of Fermentation")},
        {"pitchRate", QT_TRANSLATE_NOOP("BatchDocument", "Pitch Rate")},
        {"customPitchRate", QT_TRANSLATE_NOOP("BatchDocument", "Custom Pitch Rate")},
        {"cellsPerPack", QT_TRANSLATE_NOOP("BatchDocument", "Initial Cell Count")},
        {"packCount", QT_TRANSLATE_NOOP("BatchDocument", "Packs")},
        {"viabilityFromDate", QT_TRANSLATE_NOOP("BatchDocument", "Calculate Viability from Date")},
        {"viability", QT_TRANSLATE_NOOP("BatchDocument", "Viability")},
        {"productionDate", QT_TRANSLATE_NOOP("BatchDocument", "Production Date")},
        {"packProduct", QT_TRANSLATE_NOOP("BatchDocument", "Yeast")},
        {"packAgeingModel", QT_TRANSLATE_NOOP("BatchDocument", "Yeast")},
        {"brewDay", QT_TRANSLATE_NOOP("BatchDocument", "Brew Day")},
        {"pitchingTime", QT_TRANSLATE_NOOP("BatchDocument", "Pitching Time")},
        {"starterGravity", QT_TRANSLATE_NOOP("BatchDocument", "Gravity of Starter")},
        {"starterVolume", QT_TRANSLATE_NOOP("BatchDocument", "Volume of starter")},
        {"step1Aeration", QT_TRANSLATE_NOOP("BatchDocument", "1st Step Method of Aeration")},
        {"step1Volume", QT_TRANSLATE_NOOP("BatchDocument", "1st Step Starter Volume")},
        {"step2Aeration", QT_TRANSLATE_NOOP("BatchDocument", "2nd Step Method of Aeration")},
        {"step2Volume", QT_TRANSLATE_NOOP("BatchDocument", "2nd Step Starter Volume")},
        {"step3Aeration", QT_TRANSLATE_NOOP("BatchDocument", "3rd Step Method of Aeration")},
        {"step3Volume", QT_TRANSLATE_NOOP("BatchDocument", "3rd Step Starter Volume")},
        {"betweenSteps", QT_TRANSLATE_NOOP("BatchDocument", "Between Steps")},
        {"harvestCells", QT_TRANSLATE_NOOP("BatchDocument", "Extra Cells to Harvest")},
        {"largestVessel", QT_TRANSLATE_NOOP("BatchDocument", "Largest Vessel")},
        {"volumeIncrement", QT_TRANSLATE_NOOP("BatchDocument", "Volume Increment")},
        {"mostSteps", QT_TRANSLATE_NOOP("BatchDocument", "Most Steps")},
        {"plannerAeration", QT_TRANSLATE_NOOP("BatchDocument", "Method of Aeration")},
        {"yeastOnHand", QT_TRANSLATE_NOOP("BatchDocument", "Yeast on Hand")},
        {"starterFromDryYeast", QT_TRANSLATE_NOOP("BatchDocument", "Plan a starter from dry yeast")},
        {"recipeName", QT_TRANSLATE_NOOP("BatchDocument", "Recipe")},
        {"recipeLine", QT_TRANSLATE_NOOP("BatchDocument", "Recipe")},
        {"recipeNote", QT_TRANSLATE_NOOP("BatchDocument", "Recipe")},
    };
    for (const auto& [stored, name] : kNames)
        if (key == QLatin1String(stored))
            return QCoreApplication::translate("BatchDocument", name);
    return key;
}

QString BatchDocument::parseInto(const QByteArray& bytes, std::int64_t today, std::optional<Contents>& read,
                                 bool screenNames) {
    // Saved by another editor in UTF-16 (or UTF-32), as recipes are.
    const std::optional<QByteArray> text = RecipeEncoding::utf8Of(bytes);
    if (!text)
        return QCoreApplication::translate("BatchDocument", "not a batch file (not valid %1 text)")
            .arg(RecipeEncoding::of(bytes).name());
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(*text, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return QCoreApplication::translate("BatchDocument", "not a batch file (not JSON at offset %1: %2)")
                                                  .arg(parseError.offset)
                                                  .arg(parseError.errorString());
    const QJsonObject object = document.object();
    if (!document.isObject() || object.value(kFormatKey).toString() != QLatin1String(kFormat))
        return QCoreApplication::translate("BatchDocument", "not a batch file");
    // Said as what it is: missing, or not a number ("1" in quotes), before
    // a number this program does not read.
    const QJsonValue version = object.value(kVersionKey);
    if (version.isUndefined())
        return QCoreApplication::translate("BatchDocument", "\"%1\" is missing").arg(kVersionKey);
    if (!version.isDouble())
        return QCoreApplication::translate("BatchDocument", "\"%1\" %2")
            .arg(kVersionKey, QCoreApplication::translate("BatchDocument", "is not a number"));
    if (version.toDouble() != kVersion)
        return QCoreApplication::translate("BatchDocument", "the batch is in version %1 of the format; this program reads version %2")
                                    .arg(shownNumber(version.toDouble()))
                                    .arg(kVersion);
    Contents contents;
    contents.batch.currentDate = today;
    for (const Field& field : fields()) {
        if (!object.contains(field.key) && field.optional)
            continue;
        if (!object.contains(field.key))
            return QCoreApplication::translate("BatchDocument", "\"%1\" is missing").arg(field.key);
        if (const QString problem = field.read(object.value(field.key), contents); !problem.isEmpty()) {
            if (screenNames)
                //: A field as the screen names it, then what is wrong with it: "Brew Day is not a date".
                return QCoreApplication::translate("BatchDocument", "%1 %2").arg(screenName(field.key), problem);
            return QCoreApplication::translate("BatchDocument", "\"%1\" %2").arg(field.key, problem);
        }
    }
    read = contents;
    return {};
}

BatchDocument::ReadResult BatchDocument::read(const QString& path, std::int64_t today) {
    const QString fileName = QFileInfo(path).fileName();
    QString problem;
    const std::optional<QByteArray> bytes =
        RecipeFile::readRegularFile(
        path, kMaxBytes,
        QCoreApplication::translate("BatchDocument", "the file is larger than %1 MiB, too large for a batch")
            .arg(kMaxBytes / (1024 * 1024)),
        &problem);
    if (!bytes)
        return {std::nullopt, couldNotOpen(fileName, problem)};
    return fromBytes(*bytes, fileName, today);
}

bool BatchDocument::write(const QString& path, const Contents& contents, QString* error) {
    const QString fileName = QFileInfo(path).fileName();
    const QByteArray bytes = encode(contents);
    std::optional<Contents> back;
    // A file that would not open is never written; the same problem is said
    // of saving.
    if (const QString problem = parseInto(bytes, contents.batch.currentDate, back, true); !problem.isEmpty()) {
        *error = QCoreApplication::translate("BatchDocument", "Could not save \"%1\": %2")
                     .arg(RecipeText::oneLine(fileName, kMaxFileName), problem);
        return false;
    }
    if (bytes.size() > kMaxBytes) {
        *error = QCoreApplication::translate("BatchDocument", "Could not save \"%1\": the batch is larger than a batch file may be")
                     .arg(RecipeText::oneLine(fileName, kMaxFileName));
        return false;
    }
    QString problem;
    if (!StoreBackEnd::writeFileAtomically(path, bytes, &problem)) {
        *error = QCoreApplication::translate("BatchDocument", "Could not save \"%1\": %2").arg(RecipeText::oneLine(fileName, kMaxFileName), problem);
        return false;
    }
    return true;
}
