// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipe/beer_json_reader.h"

#include "core/batch_formulas.h"
#include "recipe/recipe_fields.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <array>
#include <cmath>

namespace {

// The format's volume codes the calculator has a unit for.
struct FormatVolume {
    QLatin1String code;
    tavrin::VolumeUnit unit;
};
constexpr std::array<FormatVolume, 4> kFormatVolumes{{
    {QLatin1String("l"), tavrin::VolumeUnit::Liters},
    {QLatin1String("ml"), tavrin::VolumeUnit::Millilitres},
    {QLatin1String("gal"), tavrin::VolumeUnit::Gallons},
    {QLatin1String("qt"), tavrin::VolumeUnit::Quarts},
}};

QString shownQuantity(const QJsonValue& value) {
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    return value.toVariant().toString();
}

// A {"unit": ..., "value": ...} pair; nothing when either part is missing
// or of the wrong kind.
struct Quantity {
    QString unit;
    double value;

    QString shown() const { return QLocale::c().toString(value) + QLatin1Char(' ') + unit; }
};
std::optional<Quantity> quantityOf(const QJsonValue& json) {
    const QJsonObject object = json.toObject();
    const QJsonValue unit = object.value(QLatin1String("unit"));
    const QJsonValue value = object.value(QLatin1String("value"));
    if (!unit.isString() || !value.isDouble())
        return std::nullopt;
    return Quantity{unit.toString().trimmed().toLower(), value.toDouble()};
}

std::optional<double> batchSizeLitres(const QJsonObject& recipe, RecipeFields& fields) {
    const QJsonValue json = recipe.value(QLatin1String("batch_size"));
    if (json.isUndefined() || json.isNull()) {
        fields.missing(RecipeFields::BatchSize);
        return std::nullopt;
    }
    const auto quantity = quantityOf(json);
    if (!quantity) {
        fields.fail(QStringLiteral("batch size %1 of %2 is not a number with a unit")
                        .arg(shownQuantity(json), fields.label()));
        return std::nullopt;
    }
    for (const FormatVolume& volume : kFormatVolumes) {
        if (quantity->unit == volume.code)
            return fields.checked(RecipeFields::BatchSize,
                                  quantity->value * tavrin::volumeUnitRow(volume.unit).litres,
                                  quantity->shown());
    }
    fields.fail(QStringLiteral("batch size unit \"%1\" of %2 is not one of l, ml, gal and qt")
                    .arg(quantity->unit, fields.label()));
    return std::nullopt;
}

std::optional<double> originalGravity(const QJsonObject& recipe, RecipeFields& fields) {
    const QJsonValue json = recipe.value(QLatin1String("original_gravity"));
    if (json.isUndefined() || json.isNull()) {
        fields.missing(RecipeFields::OriginalGravity);
        return std::nullopt;
    }
    const auto quantity = quantityOf(json);
    if (!quantity) {
        fields.fail(QStringLiteral("original gravity %1 of %2 is not a number with a unit")
                        .arg(shownQuantity(json), fields.label()));
        return std::nullopt;
    }
    if (quantity->unit == QLatin1String("sg"))
        return fields.checked(RecipeFields::OriginalGravity, quantity->value, quantity->shown());
    if (quantity->unit == QLatin1String("plato")) {
        // Gravities are typed to three decimals; more would be noise of the
        // conversion.
        const double gravity = std::round(tavrin::gravityFromPlato(quantity->value) * 1000.0) / 1000.0;
        return fields.checked(RecipeFields::OriginalGravity, gravity, quantity->shown());
    }
    if (quantity->unit == QLatin1String("brix")) {
        fields.fail(
            QStringLiteral("original gravity of %1 is in Brix, which needs the refractometer's correction; "
                           "export it in specific gravity or Plato")
                .arg(fields.label()));
        return std::nullopt;
    }
    fields.fail(QStringLiteral("original gravity unit \"%1\" of %2 is not one of sg and plato")
                    .arg(quantity->unit, fields.label()));
    return std::nullopt;
}

void readCultures(const QJsonObject& recipe, Recipe& result) {
    const QJsonArray cultures = recipe.value(QLatin1String("ingredients"))
                                    .toObject()
                                    .value(QLatin1String("culture_additions"))
                                    .toArray();
    if (cultures.isEmpty())
        return;
    const QJsonObject first = cultures.first().toObject();
    Recipe::Yeast yeast;
    yeast.name = first.value(QLatin1String("name")).toString().trimmed();
    yeast.form = RecipeFields::formText(first.value(QLatin1String("form")).toString());
    if (const auto amount = quantityOf(first.value(QLatin1String("amount")));
        amount && std::isfinite(amount->value) && amount->value >= 0.0) {
        yeast.amount = amount->value;
        yeast.amountUnit = amount->unit;
    }
    result.fermentationType = RecipeFields::fermentationType(first.value(QLatin1String("type")).toString());
    result.note = RecipeFields::severalYeastsNote(cultures.size(), yeast.name);
    result.yeast = yeast;
}

} // namespace

RecipeReadResult BeerJsonReader::read(const QByteArray& document) {
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(document, &parseError);
    switch (parseError.error) {
    case QJsonParseError::NoError:
        break;
    case QJsonParseError::UnterminatedObject:
    case QJsonParseError::UnterminatedArray:
    case QJsonParseError::UnterminatedString:
        return RecipeReadResult::failure(QStringLiteral("the file ends early; it may be cut short"));
    default:
        return RecipeReadResult::failure(QStringLiteral("not well-formed JSON (at byte %1: %2)")
                                             .arg(parseError.offset)
                                             .arg(parseError.errorString()));
    }
    const QJsonValue root = json.object().value(QLatin1String("beerjson"));
    if (!root.isObject())
        return RecipeReadResult::failure(QStringLiteral("not a BeerJSON recipe file"));
    const QJsonValue version = root.toObject().value(QLatin1String("version"));
    if (version.isDouble() && std::floor(version.toDouble()) != 1.0)
        return RecipeReadResult::failure(QStringLiteral("BeerJSON version %1 is not supported, only 1")
                                             .arg(QLocale::c().toString(version.toDouble())));

    const QJsonArray recipes = root.toObject().value(QLatin1String("recipes")).toArray();
    RecipeReadResult result;
    for (qsizetype index = 0; index < recipes.size(); ++index) {
        const QJsonObject recipe = recipes.at(index).toObject();
        RecipeFields fields(recipe.value(QLatin1String("name")).toString(), index);
        Recipe read;
        read.name = fields.name();
        const auto litres = batchSizeLitres(recipe, fields);
        const auto gravity = originalGravity(recipe, fields);
        if (!fields.ok())
            return RecipeReadResult::failure(fields.error());
        read.batchSizeLitres = *litres;
        read.originalGravity = *gravity;
        readCultures(recipe, read);
        result.recipes << read;
    }
    if (result.recipes.isEmpty())
        return RecipeReadResult::failure(QStringLiteral("no recipe in the file"));
    return result;
}
