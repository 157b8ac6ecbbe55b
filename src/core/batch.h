// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/deferred_plan.h"
#include "core/growth_result.h"
#include "core/pitch_rate.h"
#include "core/planner_fields.h"
#include "core/starter_planner.h"
#include "core/starter_schedule.h"
#include "core/translation.h"
#include "core/vocabulary.h"
#include "core/yeast_ageing.h"
#include "core/yeast_sources.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Everything the brewer decides about one batch, and every figure any view of
// it shows. The calculator, the planner, the report, the sheet and the
// clipboard all read one evaluation of one value, so no two of them can
// disagree about the same batch.

namespace tavrin {

struct BatchStep {
    std::string aerationMethod{aerationMethodRow(AerationMethod::None).id};
    double volume = 0.0; // in the starter volume unit
    bool operator==(const BatchStep&) const = default;
};

// The starter planner's own choices: the limits it searches within.
struct PlannerChoices {
    std::string harvestCells{"0.0"}; // typed, billions to keep back
    std::string largestVessel;       // typed, in the starter volume unit
    std::string volumeIncrement;     // typed, in the starter volume unit
    std::size_t mostSteps = kGrowthStepCount;
    // One method for every planned step; empty until the brewer chooses
    // one, and meanwhile the calculator's first step's.
    std::string aerationMethod;
    // With only dry yeast on hand, a starter is planned only when the brewer
    // asks for one: makers advise pitching dry yeast straight after
    // rehydrating it, and more sachets rather than a starter.
    bool starterFromDryYeast = false;
    bool operator==(const PlannerChoices&) const = default;
};

struct Batch {
    UnitPreferences units;
    double batchVolume = 21.0;
    double originalGravity = 1.054;
    std::string fermentationType{fermentationTypeRow(FermentationType::Ale).text};
    PitchRateChoice pitchRate;

    // The calculator's pack, the first yeast on hand.
    double initialCellCount = 100.0; // billions in one pack
    std::string packCount{"1"};      // typed; the calculator counts one pack
    bool viabilityFromDate = true;
    std::int64_t viability = 97;       // percent, typed or from the dates
    std::int64_t currentDate = 0;      // microseconds since the epoch
    std::int64_t productionDate = 0;   // microseconds since the epoch
    // The catalogue product the pack is and the model its date ages by,
    // both empty for a pack typed by hand, which ages by the pack formula.
    std::string packProduct;
    std::string packAgeingModel;
    // The day the yeast is pitched: viability is counted up to it, so a
    // starter planned days ahead counts the cells the brewer will have.
    std::int64_t brewDay = 0; // microseconds since the epoch
    // The time of day the yeast goes into the batch on the brew day, in the
    // brewer's time zone, in minutes after midnight; the starter's schedule
    // is worked back from it.
    int pitchingTime = kDefaultPitchingMinutes;
    // Yeast on hand beyond the calculator's pack.
    std::vector<YeastSource> extraSources;

    double starterGravity = 1.037;
    double starterVolume = 2.0; // the DME panel's, in the starter volume unit
    std::array<BatchStep, kGrowthStepCount> steps{};
    BetweenSteps betweenSteps = BetweenSteps::AddWholeStarter;
    PlannerChoices planner;

    bool operator==(const Batch&) const = default;
};

// A fresh batch as the calculator starts it, in the given units, with the
// planner's limits for the starter unit.
Batch defaultBatch(const UnitPreferences& units = {});

// The calculator's numbers that enter the batch, each judged against its
// plausible range (kPlausibleRanges) however it came in.
enum class BatchNumber {
    BatchVolume,
    OriginalGravity,
    InitialCellCount,
    Viability,
    StarterGravity,
    StarterVolume,
    Step1Volume,
    Step2Volume,
    Step3Volume,
};

struct BatchNumberRow {
    BatchNumber number;
    PlausibleQuantity quantity;
    std::string_view label; // the field's name, in the "Report" context
};

inline constexpr std::array<BatchNumberRow, 9> kBatchNumbers{{
    {BatchNumber::BatchVolume, PlausibleQuantity::BatchVolume, TAVRIN_TEXT("Report", "Batch volume")},
    {BatchNumber::OriginalGravity, PlausibleQuantity::Gravity, TAVRIN_TEXT("Report", "Original gravity")},
    {BatchNumber::InitialCellCount, PlausibleQuantity::CellCount, TAVRIN_TEXT("Report", "Initial cell count")},
    {BatchNumber::Viability, PlausibleQuantity::Viability, TAVRIN_TEXT("Report", "Viability")},
    {BatchNumber::StarterGravity, PlausibleQuantity::Gravity, TAVRIN_TEXT("Report", "Starter gravity")},
    {BatchNumber::StarterVolume, PlausibleQuantity::StarterVolume, TAVRIN_TEXT("Report", "Starter volume for the DME")},
    {BatchNumber::Step1Volume, PlausibleQuantity::StarterVolume, TAVRIN_TEXT("Report", "1st step's starter volume")},
    {BatchNumber::Step2Volume, PlausibleQuantity::StarterVolume, TAVRIN_TEXT("Report", "2nd step's starter volume")},
    {BatchNumber::Step3Volume, PlausibleQuantity::StarterVolume, TAVRIN_TEXT("Report", "3rd step's starter volume")},
}};
static_assert(kGrowthStepCount == 3, "a step's volume is one row of kBatchNumbers");

const BatchNumberRow& batchNumberRow(BatchNumber number);
// The number as the batch holds it (in its unit), and in the unit of its
// plausible range (litres, specific gravity, billions, percent).
double batchNumber(const Batch& batch, BatchNumber number);
double plausibleValue(const Batch& batch, BatchNumber number);
// The numbers outside their plausible range, in the order of kBatchNumbers.
std::vector<BatchNumber> implausibleNumbers(const Batch& batch);

struct BatchFigures {
    // What lies outside its plausible range. Every figure that rests on one
    // of them is unknown (NaN), shown as no number, and the report names
    // what to fix instead of giving a verdict.
    std::vector<BatchNumber> implausible;
    double dmeRequired = 0.0;           // for the DME panel's starter
    double batchYeastCellsNeeded = 0.0; // billions, at the chosen pitch rate; NaN when it cannot be known
    double pitchingRate = 0.0;          // million cells per ml
    CheckedValue targetCells;           // the cells needed, or why the rate stops them
    std::int64_t viability = 0;         // the pack's, percent
    double viableCellCount = 0.0;       // one pack of the calculator's, billions
    // The viable cells of each source on hand, the calculator's pack first.
    std::vector<CheckedValue> sourceCells;
    // The viable cells in one unit of each source (a pack, a gram of dry
    // yeast, a ml of slurry), the calculator's pack first, and how many
    // whole units of that source alone would pitch the cells needed.
    std::vector<CheckedValue> sourceCellsPerUnit;
    std::vector<std::optional<double>> sourceUnitsToPitch;
    // No pack of the calculator's and every other source dry yeast.
    bool dryYeastAlone = false;
    CheckedValue cellsOnHand;   // all of them together
    double startingCells = 0.0; // what the first growth step starts from
    std::array<GrowthResult, kGrowthStepCount> steps{};
    // The planner's inputs with the yeast counted to the batch's own moment,
    // which the late advice plans from.
    PlannerInputs plannerInputs;
    // The planner's proposal, searched when first read. Its yeast is counted
    // to the moment it goes into the first step of the plan proposed (the
    // batch's own moment while no starter is proposed), so the planner and
    // the plan's schedule count to the same day.
    DeferredPlan proposal;
    const PlannerResult& plan() const { return proposal.result(); }
    const YeastCount& plannerYeast() const { return proposal.proposal().yeast; }
    const PlannerInputs& proposalInputs() const { return proposal.proposal().inputs; }
    // The starter's tasks worked back from the pitching time, the moment
    // every source's viability is counted to, and what still works when the
    // first task has passed.
    StarterSchedule schedule;
    std::int64_t yeastCountedTo = 0;
    LateAdvice late;
};

// What the batch's clock is read with: the brewer's time zone, which the
// pitching time is in (empty: UTC), and the schedule's hours from the
// preferences. Neither is part of the batch: both are the brewer's, whatever
// batch is open.
struct BatchClock {
    UtcOffset zone;
    ScheduleTimes times;
};

BatchFigures evaluateBatch(const Batch& batch, const BatchClock& clock = {});

// The plan the planner proposes can be handed to the calculator's steps.
bool planCanBeUsed(const PlannerResult& result);
// The batch as "Use This Plan" leaves it: each step the plan's volume or
// none, every step the planner's method, the DME panel's starter the first
// step's. The planner schedules this batch under its plan, so the brewer
// sees one starter there and nothing moves once the plan is used. Empty
// while no plan can be used.
std::optional<Batch> batchWithPlan(const Batch& batch, const PlannerResult& result);

// What the schedule is worked back from: the steps with a volume above 0,
// the pitching instant and whether a liquid pack warms up first.
ScheduleInputs scheduleInputs(const Batch& batch, const BatchClock& clock = {});
// The moment the batch's yeast is counted to (yeastCountedTo of
// starter_schedule.h): a view's own viability from the dates uses it too.
std::int64_t yeastCountedTo(const Batch& batch, const BatchClock& clock = {});

// The method the planner plans every step with.
const std::string& plannerAerationMethod(const Batch& batch);

// The calculator's pack as a yeast source, as the planner lists it first.
YeastSource calculatorPack(const Batch& batch);
// The viability of the calculator's pack from its production date to
// `countedTo` (yeastCountedTo), by its product's ageing model.
std::int64_t packViabilityFromDate(const Batch& batch, std::int64_t countedTo);
// All the yeast on hand, the calculator's pack first.
std::vector<YeastSource> yeastOnHand(const Batch& batch);
// No pack of the calculator's, at least one other source, and every one dry.
bool dryYeastAlone(const Batch& batch);

} // namespace tavrin
