// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/planner_fields.h"
#include "core/translation.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Every word of the brewing domain the app knows, each defined once as a
// table row. Formulas switch over the enums, so a new row makes the compiler
// point at every formula it needs; texts are looked up here and nowhere else.
//
// A text that names no row (a unit typed into a preferences file by hand, say)
// computes as the fallback named beside its table, and keeps being shown as
// typed. The fallback is named rather than implied by a row's place, so a
// new row can go anywhere without changing how unknown texts compute.

namespace tavrin {

// The context the tables' texts are translated in, wherever they are shown.
inline constexpr std::string_view kVocabularyContext = "Vocabulary";

// ---- Volume units -------------------------------------------------------

enum class VolumeUnit { Liters, Millilitres, Gallons, Quarts };

struct VolumeUnitRow {
    VolumeUnit unit;
    std::string_view text;
    double litres;           // one unit in litres, for the growth model's inoculation rate
    double growthGallons;    // one unit in US gallons, as the growth model's extract counts it
    double dmeGallons;       // one unit in US gallons, as the DME formula counts it (rounder on purpose)
    bool batchUnit;          // offered for the batch volume
    double batchMillilitres; // only for batch units: one unit in millilitres
    double defaultBatchVolume;
    double defaultStarterVolume; // also the planner's largest vessel: 2 litres in this unit
    double volumeIncrement;      // the planner's step between volumes
    int convertedDecimals;       // a volume converted into this unit is written with these
};

// Each model keeps the factors its authors published, hence two gallon
// factors per unit.
inline constexpr std::array<VolumeUnitRow, 4> kVolumeUnits{{
    {VolumeUnit::Liters, TAVRIN_TEXT("Vocabulary", "Liters"), 1.0, 0.264172, 0.264, true, 1000.0, 20.0, 2.0,
     0.1, 2},
    {VolumeUnit::Millilitres, TAVRIN_TEXT("Vocabulary", "ml"), 0.001, 0.000264172, 0.000264, false, 0.0, 0.0,
     2000.0, 100.0, 0},
    {VolumeUnit::Gallons, TAVRIN_TEXT("Vocabulary", "Gallons"), 3.78541, 1.0, 1.0, true, 3785.4, 5.5, 0.5,
     0.05, 2},
    {VolumeUnit::Quarts, TAVRIN_TEXT("Vocabulary", "Quarts"), 0.946353, 0.25, 0.25, false, 0.0, 0.0, 2.0,
     0.1, 2},
}};

// What an unknown starter unit computes as.
inline constexpr VolumeUnit kFallbackStarterVolumeUnit = VolumeUnit::Quarts;
// What an unknown batch unit (or a unit not offered for the batch) computes as.
inline constexpr VolumeUnit kFallbackBatchVolumeUnit = VolumeUnit::Gallons;

const VolumeUnitRow& volumeUnitRow(VolumeUnit unit);
// The row whose text is exactly `text`, if any.
const VolumeUnitRow* findVolumeUnit(std::string_view text);
// A starter volume unit: unknown texts compute as kFallbackStarterVolumeUnit.
const VolumeUnitRow& starterVolumeUnit(std::string_view text);
// A batch volume unit: unknown texts compute as kFallbackBatchVolumeUnit.
const VolumeUnitRow& batchVolumeUnit(std::string_view text);

// The short symbol a volume is written with in running text ("0.70 L"),
// translated in the vocabulary's context; an unknown unit's text is its own.
std::string_view volumeSymbol(std::string_view unitText);

// ---- DME weight units ---------------------------------------------------

enum class WeightUnit { Grams, Ounces };

struct WeightUnitRow {
    WeightUnit unit;
    std::string_view text;
    double pounds; // one unit in pounds, as the DME formula counts it
};

inline constexpr std::array<WeightUnitRow, 2> kWeightUnits{{
    {WeightUnit::Grams, TAVRIN_TEXT("Vocabulary", "Grams"), 0.0022},
    {WeightUnit::Ounces, TAVRIN_TEXT("Vocabulary", "Ounces"), 0.0625},
}};

inline constexpr WeightUnit kFallbackWeightUnit = WeightUnit::Ounces;

const WeightUnitRow& weightUnitRow(WeightUnit unit);
const WeightUnitRow* findWeightUnit(std::string_view text);
// Unknown texts compute as kFallbackWeightUnit.
const WeightUnitRow& dmeWeightUnit(std::string_view text);

// The same for a weight ("70.6 g").
std::string_view weightSymbol(std::string_view unitText);

// A recipe writes a kilogram and more of yeast in kilograms ("1.2 kg"); no
// field takes kilograms, so the symbol has no unit row of its own.
inline constexpr std::string_view kKilogramSymbol = TAVRIN_TEXT("Vocabulary", "kg");

// ---- Gravity units ------------------------------------------------------

// How the brewer reads and types gravity. The batch and every formula keep
// specific gravity; a unit only changes what is typed and shown
// (core/gravity_scale converts).
enum class GravityUnit { SpecificGravity, Plato, Brix };

struct GravityUnitRow {
    GravityUnit unit;
    std::string_view text;       // stored, and what the preferences list shows
    std::string_view suffix;     // behind a number and in a field's label
    int decimals;                // shown; about one hydrometer or refractometer division
    int inputDecimals;           // written into a field after a change of unit (the exact gravity is kept beside it)
};

inline constexpr std::array<GravityUnitRow, 3> kGravityUnits{{
    {GravityUnit::SpecificGravity, "SG", "SG", 3, 4},
    {GravityUnit::Plato, "\u00B0Plato", "\u00B0P", 1, 1},
    {GravityUnit::Brix, "Brix", "\u00B0Bx", 1, 1},
}};

// What an unknown gravity text computes as: the app's own unit, never a
// guess at a scale that would turn 1.050 into a near-empty wort.
inline constexpr GravityUnit kFallbackGravityUnit = GravityUnit::SpecificGravity;

const GravityUnitRow& gravityUnitRow(GravityUnit unit);
const GravityUnitRow* findGravityUnit(std::string_view text);
// Unknown texts compute as kFallbackGravityUnit.
const GravityUnitRow& gravityUnit(std::string_view text);

// A refractometer reads wort sugars higher than a hydrometer's Plato by its
// wort correction factor (Brix = Plato x factor). 1.04 is the usual
// published average; brewers who have calibrated their own type theirs.
inline constexpr double kDefaultWortCorrection = 1.04;
inline constexpr double kWortCorrectionMin = 0.9;
inline constexpr double kWortCorrectionMax = 1.1;
bool isWortCorrection(double factor);

// ---- Fermentation types -------------------------------------------------

enum class FermentationType { Ale, Hybrid, Lager };

struct FermentationTypeRow {
    FermentationType type;
    std::string_view text;
    double pitchRate; // cells per ml per degree Plato
};

inline constexpr std::array<FermentationTypeRow, 3> kFermentationTypes{{
    {FermentationType::Ale, TAVRIN_TEXT("Vocabulary", "Ale"), 750'000.0},
    {FermentationType::Hybrid, TAVRIN_TEXT("Vocabulary", "Hybrid"), 1'000'000.0},
    {FermentationType::Lager, TAVRIN_TEXT("Vocabulary", "Lager"), 1'500'000.0},
}};

inline constexpr FermentationType kFallbackFermentationType = FermentationType::Lager;

const FermentationTypeRow& fermentationTypeRow(FermentationType type);
const FermentationTypeRow* findFermentationType(std::string_view text);
// Unknown texts compute as kFallbackFermentationType.
const FermentationTypeRow& fermentationType(std::string_view text);

// ---- Pitch rate presets -------------------------------------------------

// The rates the starter planner offers, in million cells per ml per degree
// Plato. The calculator keeps its own rate per fermentation type; the first
// preset follows it so a plan and the calculator can agree to the last digit.
enum class PitchRatePreset { Calculator, HighGravityAle, HighGravityLager, PackMaker, Custom };

struct PitchRatePresetRow {
    PitchRatePreset preset;
    std::string_view id; // stored; never change a row's id
    // The rate's name before its number (kPitchRateNamed); the calculator's
    // is named by the fermentation type it follows and has none.
    std::string_view displayText;
    std::string_view tooltip;
    // Million cells per ml per degree Plato; nothing for the presets whose
    // rate comes from elsewhere (the fermentation type, or the typed value).
    std::optional<double> rate;
};

inline constexpr std::array<PitchRatePresetRow, 5> kPitchRatePresets{{
    {PitchRatePreset::Calculator, "calculator", "",
     TAVRIN_TEXT("Vocabulary", "The calculator's rate for its fermentation type (0.75 for an ale, 1.0 for a "
                               "hybrid, 1.5 for a lager), the usual rates for worts of ordinary strength."),
     std::nullopt},
    {PitchRatePreset::HighGravityAle, "highGravityAle", TAVRIN_TEXT("Vocabulary", "High-gravity ale"),
     TAVRIN_TEXT("Vocabulary", "Brewers raise an ale's rate to 1.0 for worts above about 1.060 (15 degrees "
                               "Plato), where more sugar and then more alcohol stress the yeast."),
     1.0},
    {PitchRatePreset::HighGravityLager, "highGravityLager",
     TAVRIN_TEXT("Vocabulary", "High-gravity lager"),
     TAVRIN_TEXT("Vocabulary", "Brewers pitch 2.0 into lagers above about 1.060 (15 degrees Plato), since "
                               "cold and strong wort together slow the yeast the most."),
     2.0},
    {PitchRatePreset::PackMaker, "packMaker", TAVRIN_TEXT("Vocabulary", "Pack maker's rate"),
     TAVRIN_TEXT("Vocabulary",
                 "About what yeast makers print on their packs for one pack in 5 gallons (19 liters) of wort "
                 "up to 1.060 with no starter, the low end that brewers accept at the cost of a longer lag."),
     0.35},
    {PitchRatePreset::Custom, "custom", TAVRIN_TEXT("Vocabulary", "Custom"),
     TAVRIN_TEXT("Vocabulary", "A rate of your own from 0.1 to 3.0 million cells per ml per degree Plato, "
                               "for a strain's own advice or a brewery's house rate."),
     std::nullopt},
}};

// A rate as every list and the report name it: its name, then its number in
// million cells per ml per degree Plato and the Plato suffix, "Lager: 1.5
// million cells/ml/°P".
inline constexpr std::string_view kPitchRateNamed = TAVRIN_TEXT("Vocabulary", "%1: %2 million cells/ml/%3");

// The preset a new plan starts from and an unknown identifier computes as.
inline constexpr PitchRatePreset kFallbackPitchRatePreset = PitchRatePreset::Calculator;

// The range a custom rate must lie in, both ends included.
inline constexpr double kCustomPitchRateMin = 0.1;
inline constexpr double kCustomPitchRateMax = 3.0;

const PitchRatePresetRow& pitchRatePresetRow(PitchRatePreset preset);
const PitchRatePresetRow* findPitchRatePreset(std::string_view id);

// ---- Yeast sources ------------------------------------------------------

enum class YeastSourceKind { LiquidPack, DryYeast, Slurry };

// A kind of yeast on hand: the typed fields that give its cells (their
// labels and ranges are the fields' own rows), and the date its viability
// follows, if any. Dry yeast is counted in living cells, so it takes no typed
// viability: without its date it counts whole, with it it ages by the dry
// yeast's model.
struct YeastSourceKindRow {
    YeastSourceKind kind;
    std::string_view id; // stored
    std::string_view displayText;
    std::array<std::optional<PlannerField>, 3> amountFields;
    std::optional<PlannerField> dateField;
    bool livingCount = false; // counted in living cells: no typed viability
};

inline constexpr std::array<YeastSourceKindRow, 3> kYeastSourceKinds{{
    {YeastSourceKind::LiquidPack,
     "liquidPack",
     TAVRIN_TEXT("Vocabulary", "Liquid pack"),
     {PlannerField::PackCount, PlannerField::CellsPerPack, std::nullopt},
     PlannerField::ProductionDate},
    {YeastSourceKind::DryYeast,
     "dryYeast",
     TAVRIN_TEXT("Vocabulary", "Dry yeast"),
     {PlannerField::DryGrams, PlannerField::CellsPerGram, std::nullopt},
     PlannerField::SachetDate,
     true},
    {YeastSourceKind::Slurry,
     "slurry",
     TAVRIN_TEXT("Vocabulary", "Slurry"),
     {PlannerField::SlurryVolume, PlannerField::CellDensity, PlannerField::TrubShare},
     PlannerField::HarvestDate},
}};

// Whether a source of this kind is described by `field`; the viability is
// one of a kind that is dated and not counted in living cells.
bool usesField(const YeastSourceKindRow& kind, PlannerField field);

const YeastSourceKindRow& yeastSourceKindRow(YeastSourceKind kind);
const YeastSourceKindRow* findYeastSourceKind(std::string_view id);

// ---- Aeration methods ---------------------------------------------------

enum class AerationMethod { None, IntermittentShaking, StirplateZainasheff, StirplateTroester };

// The power model scales growth by the aeration factor; the extract model
// grows cells from the starter's extract instead.
enum class GrowthModel { Power, Extract };

// Each model as the report names it beside a step's method; %1 is the
// method's aeration factor, for the model that has one.
struct GrowthModelRow {
    GrowthModel model;
    std::string_view displayText;
};

inline constexpr std::array<GrowthModelRow, 2> kGrowthModels{{
    {GrowthModel::Power, TAVRIN_TEXT("Vocabulary", "Chris White's power model, aeration factor %1")},
    {GrowthModel::Extract, TAVRIN_TEXT("Vocabulary", "Kai Troester's extract model")},
}};

const GrowthModelRow& growthModelRow(GrowthModel model);

struct AerationMethodRow {
    AerationMethod method;
    std::string_view id;          // the value stored, handed to the report and matched exactly
    std::string_view displayText; // what the drop-down shows
    GrowthModel model;
    double factor;
    std::string_view reportAdvice; // the last sentences of a starter instruction, whole so each language has its verb
    std::string_view description;  // one line for the list: what the method is and how it grows
};

inline constexpr std::array<AerationMethodRow, 4> kAerationMethods{{
    {AerationMethod::None, "None C.White", TAVRIN_TEXT("Vocabulary", "None C.White"), GrowthModel::Power, 1.0,
     TAVRIN_TEXT("Vocabulary", "Use no additional aeration. Simply let it ferment."),
     TAVRIN_TEXT("Vocabulary",
                 "No aeration after pitching; growth by Chris White's power model of the inoculation rate.")},
    {AerationMethod::IntermittentShaking, "Intermittent Shaking (J.Zainasheff)",
     TAVRIN_TEXT("Vocabulary", "Intermittent Shaking"), GrowthModel::Power, 1.25,
     TAVRIN_TEXT(
         "Vocabulary",
         "Use intermittent shaking throughout the day. Shake the vessel gently every few hours during the day."),
     TAVRIN_TEXT("Vocabulary", "Shaking the vessel every few hours; Chris White's power model with Jamil "
                               "Zainasheff's factor of 1.25.")},
    {AerationMethod::StirplateZainasheff, "Stirplate (J.Zainasheff)",
     TAVRIN_TEXT("Vocabulary", "Stirplate (J.Zainasheff)"), GrowthModel::Power, 1.5,
     TAVRIN_TEXT("Vocabulary",
                 "Use a stir plate set to a moderate speed. Ensure a constant vortex without splashing."),
     TAVRIN_TEXT("Vocabulary",
                 "A stir plate; Chris White's power model with Jamil Zainasheff's factor of 1.5.")},
    {AerationMethod::StirplateTroester, "Stirplate (K. Troester)",
     TAVRIN_TEXT("Vocabulary", "Stirplate (K. Troester)"), GrowthModel::Extract, 2.0,
     TAVRIN_TEXT("Vocabulary", "Use a stir plate set to create a deep vortex without splashing."),
     TAVRIN_TEXT(
         "Vocabulary",
         "A stir plate; Kai Troester's extract model, growth limited by the sugar in the starter wort.")},
}};

// An identifier outside the table computes like this method and is reported
// with the advice below.
inline constexpr AerationMethod kFallbackAerationMethod = AerationMethod::None;
inline constexpr std::string_view kUnknownAerationAdvice =
    TAVRIN_TEXT("Vocabulary", "Use standard aeration procedures.");

const AerationMethodRow& aerationMethodRow(AerationMethod method);
const AerationMethodRow* findAerationMethod(std::string_view id);
// Unknown identifiers compute as kFallbackAerationMethod.
const AerationMethodRow& aerationMethod(std::string_view id);

// ---- Growth steps -------------------------------------------------------

// How many chained starter steps the calculator offers. Everything that
// repeats per step loops up to this.
inline constexpr std::size_t kGrowthStepCount = 3;

// "1st", "2nd", "3rd", "4th" ...: the ordinal a step is named by.
std::string stepOrdinal(std::size_t index);

// The ordinal words the report's sentences name steps by ("the first starter").
inline constexpr std::array<std::string_view, 10> kStepWords{
    TAVRIN_TEXT("Report", "first"),   TAVRIN_TEXT("Report", "second"), TAVRIN_TEXT("Report", "third"),
    TAVRIN_TEXT("Report", "fourth"),  TAVRIN_TEXT("Report", "fifth"),  TAVRIN_TEXT("Report", "sixth"),
    TAVRIN_TEXT("Report", "seventh"), TAVRIN_TEXT("Report", "eighth"), TAVRIN_TEXT("Report", "ninth"),
    TAVRIN_TEXT("Report", "tenth"),
};
static_assert(kGrowthStepCount <= kStepWords.size(), "every step needs a word the report can name it by");

// ---- Between steps ------------------------------------------------------

// What becomes of a finished starter before the next step's wort: poured in
// whole, or chilled and decanted so only its yeast goes on. The vessel holds
// the running total of wort in the first case and one step's wort in the
// second.
enum class BetweenSteps { AddWholeStarter, Decant };

struct BetweenStepsRow {
    BetweenSteps choice;
    std::string_view id; // stored and carried in the report record; never change a row's id
    std::string_view displayText;
    std::string_view tooltip;
};

inline constexpr std::array<BetweenStepsRow, 2> kBetweenStepsChoices{{
    {BetweenSteps::AddWholeStarter, "addWholeStarter", TAVRIN_TEXT("Vocabulary", "Add the whole starter"),
     TAVRIN_TEXT("Vocabulary", "Pour each finished starter, wort and all, into the next step's wort: the "
                               "vessel must hold every step's wort together.")},
    {BetweenSteps::Decant, "decant", TAVRIN_TEXT("Vocabulary", "Decant"),
     TAVRIN_TEXT("Vocabulary",
                 "Chill each finished starter, let the yeast settle and pour off the spent wort, then add "
                 "the yeast to the next step's wort: the vessel holds one step's wort at a time.")},
}};

// The choice a new batch starts with and an unknown identifier reads as.
inline constexpr BetweenSteps kFallbackBetweenSteps = BetweenSteps::AddWholeStarter;

const BetweenStepsRow& betweenStepsRow(BetweenSteps choice);
const BetweenStepsRow* findBetweenSteps(std::string_view id);
// Unknown identifiers read as kFallbackBetweenSteps.
const BetweenStepsRow& betweenSteps(std::string_view id);

// ---- Plausible values ---------------------------------------------------

// What a brewer could mean, for every number that enters the batch: typed,
// from a recipe, from a batch file or from the preferences. Anything outside
// is a slip (a gravity typed as points, a comma for a point) or a damaged
// file; its field says so and nothing that rests on it is computed. In the
// units the formulas keep: specific gravity, litres, billions of cells,
// percent.
enum class PlausibleQuantity { Gravity, BatchVolume, StarterVolume, CellCount, Viability };

struct PlausibleRangeRow {
    PlausibleQuantity quantity;
    double lowest;
    double highest;
    std::string_view unit; // behind the bounds in a message
    int decimals;          // the bounds written with them: 1.000 rather than 1
};

// From water to the strongest worts brewed (43 degrees Plato); from a
// tasting glass to a production brewery's 10,000 litres; a starter vessel
// of up to 100 litres (0: no step); up to 10,000 billion cells in one pack
// or source; a viability from none to all.
inline constexpr std::array<PlausibleRangeRow, 5> kPlausibleRanges{{
    {PlausibleQuantity::Gravity, 1.000, 1.200, "SG", 3},
    {PlausibleQuantity::BatchVolume, 0.1, 10'000.0, TAVRIN_TEXT("Vocabulary", "Liters"), 1},
    {PlausibleQuantity::StarterVolume, 0.0, 100.0, TAVRIN_TEXT("Vocabulary", "Liters"), 1},
    {PlausibleQuantity::CellCount, 0.0, 10'000.0, TAVRIN_TEXT("Vocabulary", "billion cells"), 0},
    {PlausibleQuantity::Viability, 0.0, 100.0, "%", 0},
}};

// In the order of their quantities, so a table elsewhere can name one by its place.
constexpr bool plausibleRangesInOrder() {
    for (std::size_t i = 0; i < kPlausibleRanges.size(); ++i)
        if (std::size_t(kPlausibleRanges[i].quantity) != i)
            return false;
    return true;
}
static_assert(plausibleRangesInOrder(), "every quantity's range at its own place");

const PlausibleRangeRow& plausibleRange(PlausibleQuantity quantity);

// The whole units of another scale that lie within a range, its bounds
// rounded inward, so that a tooltip never names a value the range refuses.
struct WholeBounds {
    double lowest = 0.0;
    double highest = 0.0;
};
WholeBounds wholeBoundsOf(double lowest, double highest);
// A finite value from the lowest to the highest, both included.
bool isPlausible(PlausibleQuantity quantity, double value);

// ---- Unit preferences ---------------------------------------------------

// A unit text the batch may hold: any text of up to kMaxUnitText
// characters (a unit outside the lists computes as their last case and is
// shown as it is), none of them a control character. Longer ones are no
// unit a brewer typed, and would run through every sentence that names the
// unit; the preferences and the batch file refuse them alike.
inline constexpr std::size_t kMaxUnitText = 40;

// The most a typed field holds: far more than any number or note a brewer
// types, and what the batch file keeps of a typed text.
inline constexpr std::size_t kMaxTypedText = 200;
bool isUnitText(std::string_view text);

// The unit choices, as stored texts (kept as typed, so a hand-edited file
// still shows what it says), and the refractometer's factor the Brix unit
// converts with.
struct UnitPreferences {
    std::string batchVolUnit{volumeUnitRow(VolumeUnit::Liters).text};
    std::string starterVolUnit{volumeUnitRow(VolumeUnit::Liters).text};
    std::string starterDmeUnit{weightUnitRow(WeightUnit::Grams).text};
    std::string gravityUnit{gravityUnitRow(GravityUnit::SpecificGravity).text};
    double wortCorrection = kDefaultWortCorrection;

    bool operator==(const UnitPreferences&) const = default;
};

} // namespace tavrin
