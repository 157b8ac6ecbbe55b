// SPDX-License-Identifier: GPL-3.0-or-later
#include "recipe/recipe.h"
#include "recipe/recipe_text.h"

#include "core/number_text.h"
#include "core/translation.h"
#include "core/vocabulary.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace {

using Measure = Recipe::Yeast::Measure;

// Four significant digits hide the binary noise of a unit conversion; from
// 1000 on, whole numbers keep 'g' from turning to exponents.
QString plainNumber(double value) {
    return value >= 1000.0 ? QLocale::c().toString(value, 'f', 0) : QLocale::c().toString(value, 'g', 4);
}

QString number(double value) { return RecipeText::localNumber(plainNumber(value)); }

// A unit's symbol as the vocabulary writes it after a number, so the recipe
// line says 125 ml and 1.5 L as the fields and the report do.
QString symbol(std::string_view text) {
    return QString::fromStdString(tavrin::translated(tavrin::kVocabularyContext, text));
}

QString amountText(double amount, Measure measure) {
    const auto withSymbol = [](double value, std::string_view text) {
        return number(value) + QLatin1Char(' ') + symbol(text);
    };
    switch (measure) {
    case Measure::Grams:
        return amount >= 1000.0
                   ? withSymbol(amount / 1000.0, tavrin::kKilogramSymbol)
                   : withSymbol(amount, tavrin::weightSymbol(tavrin::weightUnitRow(tavrin::WeightUnit::Grams).text));
    case Measure::Millilitres:
        return amount >= 1000.0
                   ? withSymbol(amount / 1000.0, tavrin::volumeSymbol(tavrin::volumeUnitRow(tavrin::VolumeUnit::Liters).text))
                   : withSymbol(amount,
                                tavrin::volumeSymbol(tavrin::volumeUnitRow(tavrin::VolumeUnit::Millilitres).text));
    case Measure::Packs: {
        // A whole number of packs is counted, so each language says its own
        // form; a part of a pack (1.5) is an amount as the file gives it.
        const QString digits = plainNumber(amount);
        bool whole = false;
        const long long packs = digits.toLongLong(&whole);
        if (whole)
            return QString::fromStdString(tavrin::translatedCounted("RecipeFile", "%n pkg", "%n pkg", packs));
        return QCoreApplication::translate("RecipeFile", "%1 pkg").arg(number(amount));
    }
    }
    return number(amount);
}

// The yeast forms the recipe files name (BeerXML's FORM, BeerJSON's culture
// form), as the recipe line says each in the brewer's language, and the kind
// of yeast on hand each is to the planner, if any.
struct YeastForm {
    const char* word; // as the files spell it, in any case
    const char* shown;
    std::optional<tavrin::YeastSourceKind> kind;
};

const std::array<YeastForm, 6> kYeastForms{{
    {"liquid", QT_TRANSLATE_NOOP("RecipeFile", "Liquid"), tavrin::YeastSourceKind::LiquidPack},
    {"dry", QT_TRANSLATE_NOOP("RecipeFile", "Dry"), tavrin::YeastSourceKind::DryYeast},
    {"slurry", QT_TRANSLATE_NOOP("RecipeFile", "Slurry"), tavrin::YeastSourceKind::Slurry},
    {"slant", QT_TRANSLATE_NOOP("RecipeFile", "Slant"), std::nullopt},
    {"culture", QT_TRANSLATE_NOOP("RecipeFile", "Culture"), std::nullopt},
    {"dregs", QT_TRANSLATE_NOOP("RecipeFile", "Dregs"), std::nullopt},
}};

const YeastForm* knownForm(const QString& form) {
    for (const YeastForm& known : kYeastForms)
        if (form.compare(QLatin1String(known.word), Qt::CaseInsensitive) == 0)
            return &known;
    return nullptr;
}

std::optional<tavrin::YeastSourceKind> kindOf(const QString& form) {
    const YeastForm* known = knownForm(form);
    return known ? known->kind : std::nullopt;
}

// Whole packs: a pack is bought whole, and the planner counts packs in
// whole numbers. A volume is the nearest whole number of packs, and at
// least one: programs write one pack as its volume with their own rounding
// (125.048 ml), and a vial's 35 ml is still a pack.
std::int64_t wholePacks(const Recipe::Yeast& yeast) {
    if (yeast.measure == Measure::Packs)
        // The tolerance keeps 2 packs that a conversion made 2.00000001 at 2.
        return std::max<std::int64_t>(1, static_cast<std::int64_t>(std::ceil(*yeast.amount - 1e-9)));
    return std::max<std::int64_t>(1, std::llround(*yeast.amount / Recipe::kLiquidPackMillilitres));
}

// Written as the calculator writes numbers into inputs; hundredths are finer
// than any scale in a home brewery.
std::string fieldText(double value) {
    return tavrin::inputText(std::round(value * 100.0) / 100.0);
}

} // namespace

QString Recipe::Yeast::displayText() const {
    QStringList details;
    // A form no format names is shown as the file spells it.
    if (const YeastForm* known = knownForm(form))
        details << QCoreApplication::translate("RecipeFile", known->shown);
    else if (!form.isEmpty())
        details << form;
    if (amount)
        details << amountText(*amount, measure);
    // A file may name no yeast and still describe one.
    const QString shownName =
        name.isEmpty() ? QCoreApplication::translate("RecipeFile", "unnamed yeast") : name;
    if (details.isEmpty())
        return shownName;
    return QStringLiteral("%1 (%2)").arg(shownName, details.join(QLatin1String(", ")));
}

QString Recipe::Yeast::amountNote() const {
    const auto kind = kindOf(form);
    if (!amount || !kind)
        return {};
    // A volume is not what the planner counts: say how many packs it became.
    if (*kind == tavrin::YeastSourceKind::LiquidPack && measure == Measure::Millilitres) {
        const std::int64_t packs = wholePacks(*this);
        return QString::fromStdString(tavrin::translatedCounted("RecipeFile",
                                                                "The yeast is given as %1; it counts as %n packs of %2 ml.",
                                                                "The yeast is given as %1; it counts as %n pack of %2 ml.",
                                                                packs))
            .arg(amountText(*amount, measure))
            .arg(number(kLiquidPackMillilitres));
    }
    if (*kind == tavrin::YeastSourceKind::DryYeast && measure == Measure::Packs)
        return QCoreApplication::translate("RecipeFile",
                                           "The dry yeast is given as %1; it counts as %2 g, %3 g a sachet.")
            .arg(amountText(*amount, measure), number(*amount * tavrin::kDefaultDryGrams),
                 number(tavrin::kDefaultDryGrams));
    return {};
}

double Recipe::batchSize(const QString& batchVolUnit) const {
    return batchSizeLitres / tavrin::batchVolumeUnit(batchVolUnit.toStdString()).litres;
}

std::optional<tavrin::YeastSource> Recipe::yeastSource() const {
    if (!yeast || !yeast->amount)
        return std::nullopt;
    const auto kind = kindOf(yeast->form);
    if (!kind)
        return std::nullopt;
    tavrin::YeastSource source = tavrin::defaultYeastSource(*kind);
    const double amount = *yeast->amount;
    switch (*kind) {
    case tavrin::YeastSourceKind::LiquidPack:
        if (yeast->measure == Measure::Grams)
            return std::nullopt;
        source.packCount = std::to_string(wholePacks(*yeast));
        return source;
    case tavrin::YeastSourceKind::DryYeast:
        if (yeast->measure == Measure::Millilitres)
            return std::nullopt;
        source.dryGrams = fieldText(yeast->measure == Measure::Packs ? amount * tavrin::kDefaultDryGrams : amount);
        return source;
    case tavrin::YeastSourceKind::Slurry:
        if (yeast->measure != Measure::Millilitres)
            return std::nullopt;
        source.slurryMillilitres = fieldText(amount);
        return source;
    }
    return std::nullopt;
}
