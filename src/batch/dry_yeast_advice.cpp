// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/dry_yeast_advice.h"

#include "binding/locale_numbers.h"
#include "binding/translations.h"
#include "catalogue/yeast_catalogue_file.h"
#include "core/yeast_catalogue.h"

#include <algorithm>
#include <optional>

namespace {

QString shown(double value, int decimals) { return LocaleNumbers::shown(value, decimals); }

const tavrin::YeastProduct* productOf(const tavrin::YeastSource& source) {
    return source.product.empty() ? nullptr : YeastCatalogueFile::shared().find(source.product);
}

// The sachets of dry yeast alone that reach the cells needed, and the name
// they are counted under.
struct Sachets {
    QString name;
    tavrin::DryPitch pitch;
};

std::optional<Sachets> sachetsToPitch(const tavrin::Batch& batch, const tavrin::BatchFigures& figures) {
    if (!figures.dryYeastAlone || !figures.targetCells.ok() || !figures.cellsOnHand.ok())
        return std::nullopt;
    const tavrin::YeastProduct* product = nullptr;
    for (const tavrin::YeastSource& source : batch.extraSources)
        if (!product)
            product = productOf(source);
    // The first dry source, after the calculator's pack.
    if (figures.sourceCellsPerUnit.size() < 2 || !figures.sourceCellsPerUnit[1].ok())
        return {};
    const double perGram = *figures.sourceCellsPerUnit[1].value;
    const double sachet = product && product->sachetGrams ? *product->sachetGrams : tavrin::kDefaultDryGrams;
    const std::optional<tavrin::DryPitch> pitch = tavrin::dryPitch(*figures.targetCells.value, perGram, sachet);
    if (!pitch)
        return std::nullopt;
    return Sachets{product ? QString::fromStdString(tavrin::productDisplayName(*product)) : DryYeastAdvice::tr("dry yeast"),
                   *pitch};
}

qint64 sachetCount(const tavrin::DryPitch& pitch) { return qint64(std::min(pitch.sachets, 1e15)); }

} // namespace

QString DryYeastAdvice::sachets(const tavrin::Batch& batch, const tavrin::BatchFigures& figures) {
    const std::optional<Sachets> dry = sachetsToPitch(batch, figures);
    if (!dry)
        return {};
    return Translations::counted("DryYeastAdvice",
                                 "Without a starter, pitch %n sachets of %1 (%2 g, %3 billion cells) for the %4 billion needed.",
                                 "Without a starter, pitch %n sachet of %1 (%2 g, %3 billion cells) for the %4 billion needed.",
                                 sachetCount(dry->pitch))
        .arg(dry->name, shown(dry->pitch.grams, 1), shown(dry->pitch.cells, 0), shown(*figures.targetCells.value, 0));
}

QString DryYeastAdvice::sachetsInstead(const tavrin::Batch& batch, const tavrin::BatchFigures& figures) {
    const std::optional<Sachets> dry = sachetsToPitch(batch, figures);
    if (!dry)
        return {};
    return Translations::counted("DryYeastAdvice", "pitch %n sachets of %1 (%2 g)", "pitch %n sachet of %1 (%2 g)",
                                 sachetCount(dry->pitch))
        .arg(dry->name, shown(dry->pitch.grams, 1));
}

QString DryYeastAdvice::rehydration(const tavrin::YeastSource& source) {
    if (source.kind != tavrin::YeastSourceKind::DryYeast)
        return {};
    const tavrin::YeastProduct* product = productOf(source);
    const std::optional<double> grams = LocaleNumbers::read(QString::fromStdString(source.dryGrams));
    if (product && product->rehydration && grams) {
        const tavrin::Rehydration& step = *product->rehydration;
        // The degree sign goes in as an argument: translators keep it whole.
        return tr("Rehydrate before pitching: sprinkle the %1 g onto %2 ml of water at %3 to %4 %5, "
                  "leave it %6 minutes, then bring it to the wort's temperature and pitch. Source: %7.")
            .arg(shown(*grams, 1), shown(*grams * step.waterPerGram, 0), shown(step.lowestCelsius, 0),
                 shown(step.highestCelsius, 0), QStringLiteral("\u00B0C"), shown(step.minutes, 0),
                 QString::fromStdString(step.source));
    }
    if (product)
        return tr("The catalogue holds no rehydration step from its maker: pitch it as the sachet says.");
    return tr("Rehydrate the dry yeast before pitching as its maker's data sheet says; choose its "
              "product to see the maker's step here.");
}

QString DryYeastAdvice::instead(const tavrin::Batch& batch, const tavrin::BatchFigures& figures) {
    if (!figures.dryYeastAlone || batch.planner.starterFromDryYeast || batch.extraSources.empty())
        return {};
    QString advice = rehydration(batch.extraSources.front());
    if (figures.plan().outcome == tavrin::PlanOutcome::PitchDryYeast)
        if (const QString more = sachets(batch, figures); !more.isEmpty())
            advice = more + QLatin1Char(' ') + advice;
    return advice;
}
