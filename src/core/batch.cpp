// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch.h"

#include "core/batch_formulas.h"
#include "core/growth_model.h"
#include "core/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tavrin {
namespace {

constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();

// A typed planner limit; text that does not read plans with NaN, which the
// planner refuses by name. Only an empty harvest means "nothing extra".
double typedLimit(const std::string& text, bool emptyIsZero) {
    if (emptyIsZero && text.find_first_not_of(" \t\n\r\f\v") == std::string::npos)
        return 0.0;
    return parseDecimal(text, kUnknown);
}

// The calculator's own figures: exactly what it computed before anything
// else could be on hand.
void evaluateCalculator(const Batch& batch, BatchFigures& figures) {
    const std::int64_t countedTo = figures.yeastCountedTo;
    const UnitPreferences& units = batch.units;
    figures.dmeRequired = dmeRequired(batch.starterVolume, units.starterVolUnit, batch.starterGravity,
                                      units.starterDmeUnit);
    const bool calculatorRate = pitchRatePresetRow(kFallbackPitchRatePreset).id == batch.pitchRate.presetId ||
                                !findPitchRatePreset(batch.pitchRate.presetId);
    if (calculatorRate) {
        const CellsNeeded cells = cellsNeeded(batch.batchVolume, units.batchVolUnit, batch.fermentationType,
                                              batch.originalGravity);
        figures.batchYeastCellsNeeded = cells.batchYeastCellsNeeded;
        figures.pitchingRate = cells.pitchingRate;
        figures.targetCells = {cells.batchYeastCellsNeeded, {}};
    } else {
        figures.targetCells = plannerCellsNeeded(batch.pitchRate, batch.batchVolume, units.batchVolUnit,
                                                 batch.fermentationType, batch.originalGravity);
        figures.batchYeastCellsNeeded = figures.targetCells.value.value_or(kUnknown);
        const double millilitres = batch.batchVolume * batchVolumeUnit(units.batchVolUnit).batchMillilitres;
        figures.pitchingRate = figures.batchYeastCellsNeeded * 1000 / millilitres;
    }
    figures.viability = batch.viabilityFromDate ? packViabilityFromDate(batch, countedTo) : batch.viability;
    figures.viableCellCount = viableCellCount(batch.initialCellCount, figures.viability);
}

YeastCount countYeast(const Batch& batch, std::int64_t countedTo, double target) {
    YeastCount count;
    count.countedTo = countedTo;
    count.viability = batch.viabilityFromDate ? packViabilityFromDate(batch, countedTo) : batch.viability;
    count.viableCellCount = viableCellCount(batch.initialCellCount, count.viability);
    Batch counted = batch;
    counted.viability = count.viability;
    const std::vector<YeastSource> sources = yeastOnHand(counted);
    for (const YeastSource& source : sources)
        count.sourceCells.push_back(viableCells(source, countedTo));
    count.cellsOnHand = viableCells(sources, countedTo);
    for (const YeastSource& source : sources) {
        count.sourceCellsPerUnit.push_back(viableCellsPerUnit(source, countedTo));
        const CheckedValue& perUnit = count.sourceCellsPerUnit.back();
        count.sourceUnitsToPitch.push_back(perUnit.ok() ? unitsToPitch(target, *perUnit.value) : std::nullopt);
    }
    // One pack of the calculator's and nothing else: the growth starts from
    // its viable cell count as the calculator shows it, whatever that is.
    const bool packAlone = batch.extraSources.empty() && parseDecimal(batch.packCount, kUnknown) == 1.0;
    count.startingCells = packAlone ? count.viableCellCount : count.cellsOnHand.value.value_or(kUnknown);
    return count;
}

void evaluateYeastOnHand(const Batch& batch, BatchFigures& figures) {
    YeastCount count = countYeast(batch, figures.yeastCountedTo, figures.targetCells.value.value_or(kUnknown));
    figures.sourceCells = std::move(count.sourceCells);
    figures.cellsOnHand = std::move(count.cellsOnHand);
    figures.sourceCellsPerUnit = std::move(count.sourceCellsPerUnit);
    figures.sourceUnitsToPitch = std::move(count.sourceUnitsToPitch);
    figures.dryYeastAlone = dryYeastAlone(batch);
    figures.startingCells = count.startingCells;
}

void evaluateGrowth(const Batch& batch, BatchFigures& figures) {
    const GrowthInputs inputs{figures.startingCells, batch.units.starterVolUnit, batch.starterGravity};
    std::array<GrowthStepInput, kGrowthStepCount> chosen;
    for (std::size_t i = 0; i < kGrowthStepCount; ++i)
        chosen[i] = {batch.steps[i].aerationMethod, batch.steps[i].volume};
    const std::vector<GrowthResult> results = calculateGrowthSteps(inputs, chosen);
    for (std::size_t i = 0; i < kGrowthStepCount; ++i)
        figures.steps[i] = results[i];
}

// The planner's inputs for this batch, with `yeast` on hand.
PlannerInputs plannerInputsFor(const Batch& batch, double target, const YeastCount& yeast) {
    PlannerInputs inputs = defaultPlannerInputs(batch.units.starterVolUnit);
    inputs.cellsNeeded = target;
    inputs.viableCellCount = yeast.cellsOnHand.ok() ? yeast.startingCells : kUnknown;
    inputs.starterGravity = batch.starterGravity;
    inputs.dmeUnit = batch.units.starterDmeUnit;
    inputs.harvestCells = typedLimit(batch.planner.harvestCells, true);
    inputs.largestVessel = typedLimit(batch.planner.largestVessel, false);
    inputs.volumeIncrement = typedLimit(batch.planner.volumeIncrement, false);
    inputs.mostSteps = batch.planner.mostSteps;
    inputs.aerationMethods.fill(plannerAerationMethod(batch));
    inputs.betweenSteps = batch.betweenSteps;
    return inputs;
}

// Dry yeast alone and too little of it: the answer is more sachets, not a
// starter, unless the brewer asks for one.
PlannerResult searchPlan(const PlannerInputs& inputs, bool sachetsInstead) {
    PlannerResult result = planStarter(inputs);
    if (sachetsInstead && (result.outcome == PlanOutcome::Reached || result.outcome == PlanOutcome::Short)) {
        const double target = result.targetCells;
        result = PlannerResult{};
        result.outcome = PlanOutcome::PitchDryYeast;
        result.targetCells = target;
    }
    return result;
}

// The planner counts its yeast to the moment it goes into the first step of
// the plan it proposes, which is the day that plan's schedule shows and the
// batch's own once the plan is used. The plan rests on the yeast and the
// moment on the plan, so it is planned again from each new moment until the
// two agree. Near the cells where one step more is needed they may never
// agree: a longer starter starts earlier with younger yeast, which a shorter
// one would do with, and the shorter starts later with too little. Then the
// later of the moments is counted to, so the planner errs on the side of too
// little yeast rather than too much.
PlannerProposal propose(const Batch& batch, const BatchClock& clock, std::int64_t batchCountedTo, double target,
                        bool sachetsInstead) {
    const auto firstStepOf = [&](const PlannerResult& plan) {
        const std::optional<Batch> planned = batchWithPlan(batch, plan);
        return planned ? yeastCountedTo(*planned, clock) : batchCountedTo;
    };
    const auto proposalAt = [&](std::int64_t countedTo, const PlannerProposal* before) {
        PlannerProposal proposal;
        proposal.yeast = countYeast(batch, countedTo, target);
        proposal.inputs = plannerInputsFor(batch, target, proposal.yeast);
        // The same cells plan the same starter: the moment moved within the
        // day the yeast is aged by.
        proposal.result = before && before->inputs.viableCellCount == proposal.inputs.viableCellCount
                              ? before->result
                              : searchPlan(proposal.inputs, sachetsInstead);
        return proposal;
    };
    std::vector<std::int64_t> tried{batchCountedTo};
    PlannerProposal proposal = proposalAt(batchCountedTo, nullptr);
    for (;;) {
        const std::int64_t next = firstStepOf(proposal.result);
        if (next == tried.back())
            return proposal;
        const auto seen = std::find(tried.begin(), tried.end(), next);
        if (seen != tried.end() || tried.size() > kGrowthStepCount + 1) {
            const std::int64_t latest = *std::max_element(seen != tried.end() ? seen : tried.begin(), tried.end());
            return latest == tried.back() ? proposal : proposalAt(latest, &proposal);
        }
        tried.push_back(next);
        proposal = proposalAt(next, &proposal);
    }
}

void evaluatePlan(const Batch& batch, const BatchClock& clock, BatchFigures& figures) {
    const double target = figures.targetCells.value.value_or(kUnknown);
    YeastCount own;
    own.cellsOnHand = figures.cellsOnHand;
    own.startingCells = figures.startingCells;
    figures.plannerInputs = plannerInputsFor(batch, target, own);
    const bool sachetsInstead = figures.dryYeastAlone && !batch.planner.starterFromDryYeast;
    figures.proposal = DeferredPlan([batch, clock, countedTo = figures.yeastCountedTo, target, sachetsInstead] {
        return propose(batch, clock, countedTo, target, sachetsInstead);
    });
}

// A liquid pack on hand that warms up before it goes in.
bool hasLiquidPack(const Batch& batch) {
    if (parseDecimal(batch.packCount, 0.0) > 0)
        return true;
    return std::any_of(batch.extraSources.begin(), batch.extraSources.end(), [](const YeastSource& source) {
        return source.kind == YeastSourceKind::LiquidPack && parseDecimal(source.packCount, 0.0) > 0;
    });
}

} // namespace

ScheduleInputs scheduleInputs(const Batch& batch, const BatchClock& clock) {
    ScheduleInputs inputs;
    inputs.pitchAt = localTimeOnDay(batch.brewDay, batch.pitchingTime, clock.zone);
    for (const BatchStep& step : batch.steps)
        // As the report counts steps: a volume that is not a number is none.
        if (step.volume > 0.0)
            inputs.steps.push_back({step.aerationMethod, step.volume});
    inputs.betweenSteps = batch.betweenSteps;
    inputs.liquidPack = hasLiquidPack(batch);
    inputs.times = clock.times;
    return inputs;
}

std::int64_t yeastCountedTo(const Batch& batch, const BatchClock& clock) {
    const ScheduleInputs inputs = scheduleInputs(batch, clock);
    return yeastCountedTo(!inputs.steps.empty(), workBackSchedule(inputs), batch.currentDate, batch.brewDay);
}

Batch defaultBatch(const UnitPreferences& units) {
    Batch batch;
    batch.units = units;
    batch.steps.front().volume = 2.0;
    const VolumeUnitRow& unit = starterVolumeUnit(units.starterVolUnit);
    batch.planner.largestVessel = inputText(unit.defaultStarterVolume);
    batch.planner.volumeIncrement = inputText(unit.volumeIncrement);
    return batch;
}

bool planCanBeUsed(const PlannerResult& result) {
    return (result.outcome == PlanOutcome::Reached || result.outcome == PlanOutcome::Short) &&
           !result.plan.steps.empty();
}

std::optional<Batch> batchWithPlan(const Batch& batch, const PlannerResult& result) {
    if (!planCanBeUsed(result))
        return std::nullopt;
    Batch planned = batch;
    const std::string method = plannerAerationMethod(batch);
    const std::vector<PlannedStep>& steps = result.plan.steps;
    planned.starterVolume = steps.front().volume;
    for (std::size_t i = 0; i < planned.steps.size(); ++i)
        planned.steps[i] = {method, i < steps.size() ? steps[i].volume : 0.0};
    return planned;
}

const std::string& plannerAerationMethod(const Batch& batch) {
    return batch.planner.aerationMethod.empty() ? batch.steps.front().aerationMethod : batch.planner.aerationMethod;
}

YeastSource calculatorPack(const Batch& batch) {
    YeastSource pack = defaultYeastSource(YeastSourceKind::LiquidPack);
    pack.packCount = batch.packCount;
    pack.cellsPerPack = inputText(batch.initialCellCount);
    // The calculator's viability, whether typed or from its dates, counted
    // to the microsecond as the calculator counts it.
    pack.viabilityFromDate = false;
    pack.viability = std::to_string(batch.viability);
    pack.date = batch.productionDate;
    pack.product = batch.packProduct;
    pack.ageingModel = batch.packAgeingModel;
    return pack;
}

std::int64_t packViabilityFromDate(const Batch& batch, std::int64_t countedTo) {
    return viabilityOnDay(ageingModel(batch.packAgeingModel).model, batch.productionDate, countedTo);
}

std::vector<YeastSource> yeastOnHand(const Batch& batch) {
    std::vector<YeastSource> sources{calculatorPack(batch)};
    sources.insert(sources.end(), batch.extraSources.begin(), batch.extraSources.end());
    return sources;
}

bool dryYeastAlone(const Batch& batch) {
    if (parseDecimal(batch.packCount, kUnknown) != 0.0 || batch.extraSources.empty())
        return false;
    return std::all_of(batch.extraSources.begin(), batch.extraSources.end(),
                       [](const YeastSource& source) { return source.kind == YeastSourceKind::DryYeast; });
}

const BatchNumberRow& batchNumberRow(BatchNumber number) { return kBatchNumbers.at(std::size_t(number)); }

double batchNumber(const Batch& batch, BatchNumber number) {
    switch (number) {
    case BatchNumber::BatchVolume: return batch.batchVolume;
    case BatchNumber::OriginalGravity: return batch.originalGravity;
    case BatchNumber::InitialCellCount: return batch.initialCellCount;
    case BatchNumber::Viability: return double(batch.viability);
    case BatchNumber::StarterGravity: return batch.starterGravity;
    case BatchNumber::StarterVolume: return batch.starterVolume;
    case BatchNumber::Step1Volume: return batch.steps[0].volume;
    case BatchNumber::Step2Volume: return batch.steps[1].volume;
    case BatchNumber::Step3Volume: return batch.steps[2].volume;
    }
    return kUnknown;
}

double plausibleValue(const Batch& batch, BatchNumber number) {
    const double value = batchNumber(batch, number);
    switch (batchNumberRow(number).quantity) {
    case PlausibleQuantity::BatchVolume: return value * batchVolumeUnit(batch.units.batchVolUnit).litres;
    case PlausibleQuantity::StarterVolume: return value * starterVolumeUnit(batch.units.starterVolUnit).litres;
    case PlausibleQuantity::Gravity:
    case PlausibleQuantity::CellCount:
    case PlausibleQuantity::Viability: return value;
    }
    return value;
}

std::vector<BatchNumber> implausibleNumbers(const Batch& batch) {
    std::vector<BatchNumber> numbers;
    for (const BatchNumberRow& row : kBatchNumbers) {
        // A viability counted from the dates is the formula's own.
        if (row.number == BatchNumber::Viability && batch.viabilityFromDate)
            continue;
        if (!isPlausible(row.quantity, plausibleValue(batch, row.number)))
            numbers.push_back(row.number);
    }
    return numbers;
}

BatchFigures evaluateBatch(const Batch& batch, const BatchClock& clock) {
    // An implausible number is unknown: every figure resting on it comes out
    // unknown through the formulas themselves, and nothing else changes.
    Batch counted = batch;
    const std::vector<BatchNumber> implausible = implausibleNumbers(batch);
    for (BatchNumber number : implausible) {
        switch (number) {
        case BatchNumber::BatchVolume: counted.batchVolume = kUnknown; break;
        case BatchNumber::OriginalGravity: counted.originalGravity = kUnknown; break;
        // The viable cells rest on both the count and the viability.
        case BatchNumber::InitialCellCount:
        case BatchNumber::Viability: counted.initialCellCount = kUnknown; break;
        case BatchNumber::StarterGravity: counted.starterGravity = kUnknown; break;
        case BatchNumber::StarterVolume: counted.starterVolume = kUnknown; break;
        case BatchNumber::Step1Volume: counted.steps[0].volume = kUnknown; break;
        case BatchNumber::Step2Volume: counted.steps[1].volume = kUnknown; break;
        case BatchNumber::Step3Volume: counted.steps[2].volume = kUnknown; break;
        }
    }
    BatchFigures figures;
    figures.implausible = implausible;
    // The clock first: how old the yeast is depends on when it goes in.
    const ScheduleInputs schedule = scheduleInputs(counted, clock);
    figures.schedule = workBackSchedule(schedule);
    figures.yeastCountedTo =
        yeastCountedTo(!schedule.steps.empty(), figures.schedule, counted.currentDate, counted.brewDay);
    evaluateCalculator(counted, figures);
    evaluateYeastOnHand(counted, figures);
    evaluateGrowth(counted, figures);
    evaluatePlan(counted, clock, figures);
    figures.late = lateAdvice(schedule, figures.schedule, figures.plannerInputs, counted.currentDate);
    return figures;
}

} // namespace tavrin
