// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/report_record.h"

#include "batch/dry_yeast_advice.h"
#include "catalogue/yeast_catalogue_file.h"
#include "core/batch_inputs.h"
#include "core/report_content.h"
#include "core/report_keys.h"
#include "core/yeast_catalogue.h"
#include "core/yeast_sources.h"

#include <cmath>

namespace {

// The product a jar from the bank is of, as the planner names it: the
// catalogue's name, or the key's for a product gone since; none for yeast
// typed by hand.
std::string jarProductName(const tavrin::YeastSource& source) {
    if (source.product.empty())
        return {};
    if (const tavrin::YeastProduct* product = YeastCatalogueFile::shared().find(source.product))
        return tavrin::productDisplayName(*product);
    return tavrin::removedProductName(source.product);
}

// Each source as the evaluation counted it: the calculator's pack at the
// viability the calculator shows, each other at its own.
tavrin::YeastInputs yeastInputs(const tavrin::Batch& batch, const tavrin::BatchFigures& figures,
                                ReportRecord::ShownDay shownDay) {
    tavrin::YeastInputs inputs{batch.pitchRate.presetId, batch.pitchRate.customRate, {}};
    tavrin::Batch counted = batch;
    counted.viability = figures.viability;
    const std::vector<tavrin::YeastSource> sources = tavrin::yeastOnHand(counted);
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const tavrin::YeastSource& source = sources[i];
        tavrin::CountedYeast shown;
        shown.kind = source.kind;
        shown.amounts = tavrin::sourceAmounts(source);
        const bool pack = i == 0;
        const bool fromDate = pack ? batch.viabilityFromDate : source.viabilityFromDate;
        if (fromDate && source.date) {
            shown.date = shownDay(*source.date).toStdString();
            shown.bestBefore = !pack && source.bestBefore;
        }
        // Dry yeast is counted in living cells: a viability only from its date.
        const tavrin::YeastSourceKindRow& kind = tavrin::yeastSourceKindRow(source.kind);
        if (kind.dateField && !(kind.livingCount && !fromDate))
            shown.viability = pack ? double(figures.viability)
                                   : tavrin::sourceViability(source, figures.yeastCountedTo).value_or(std::nan(""));
        const bool known = i < figures.sourceCells.size() && figures.sourceCells[i].value;
        shown.viableCells = known ? *figures.sourceCells[i].value : std::nan("");
        if (source.bankMostGenerations)
            shown.jar = tavrin::CountedYeast::Jar{jarProductName(source), source.generation, *source.bankMostGenerations};
        inputs.sources.push_back(std::move(shown));
    }
    return inputs;
}

} // namespace

tavrin::ReportArguments ReportRecord::of(const tavrin::Batch& batch, const tavrin::BatchFigures& figures,
                                         ShownDay shownDay, const QStringList& problems) {
    tavrin::ReportArguments record;
    using namespace tavrin::report_keys;
    record.insert(kDmeRequired, figures.dmeRequired);
    record.insert(kViableCellCount, figures.startingCells);
    record.insert(kBatchYeastCellsNeeded, figures.batchYeastCellsNeeded);
    record.insert(kStarterVol, batch.starterVolume);
    record.insert(kStarterVolUnit, batch.units.starterVolUnit);
    record.insert(kStarterDmeUnit, batch.units.starterDmeUnit);
    for (std::size_t i = 0; i < batch.steps.size(); ++i) {
        record.insert(stepKey(StepKey::AerationMethod, i), batch.steps[i].aerationMethod);
        record.insert(stepKey(StepKey::StartVolume, i), batch.steps[i].volume);
        record.insert(stepKey(StepKey::TotalCells, i), figures.steps[i].totalCells);
    }
    tavrin::appendBatchInputs(record, {batch.batchVolume, batch.units.batchVolUnit, batch.originalGravity,
                                       batch.fermentationType, batch.initialCellCount, double(batch.viability),
                                       batch.starterGravity, shownDay(batch.brewDay).toStdString(),
                                       batch.units.gravityUnit, batch.units.wortCorrection});
    tavrin::appendYeastInputs(record, yeastInputs(batch, figures, shownDay));
    tavrin::appendStarterPreparation(record, batch.betweenSteps);
    if (!problems.isEmpty())
        record.insert(kBatchProblems, problems.join(QStringLiteral("; ")).toStdString());
    if (const QString advice = DryYeastAdvice::instead(batch, figures); !advice.isEmpty())
        record.insert(kDryYeastAdvice, advice.toStdString());
    return record;
}
