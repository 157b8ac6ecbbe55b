// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/planner_fields.h"
#include "core/translation.h"
#include "core/vocabulary.h"
#include "core/yeast_ageing.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The yeast a brewer has on hand, each source as typed, and the viable cells
// it holds. Fields are kept as typed text so that a bad entry can be named
// rather than silently computed as zero; every kind's fields stay in the
// value, so switching the kind back and forth loses nothing.

namespace tavrin {

// Defaults, in billions of cells unless said otherwise.
// A standard pack of liquid yeast as its makers fill it.
inline constexpr double kDefaultCellsPerPack = 100.0;
// The least makers guarantee on dry yeast sachets (at least 5 billion living
// cells per gram); brewers count fresh sachets at 6 to 20, so this is the
// conservative end. It counts living cells, so no viability is applied.
inline constexpr double kDefaultDryCellsPerGram = 5.0;
inline constexpr double kDefaultDryGrams = 11.5; // one standard sachet
// Thick, settled slurry holds roughly 1 to 2 billion cells per ml, thinner
// slurry 0.5 to 1; the default is the low end of thick.
inline constexpr double kDefaultSlurryDensity = 1.0;
inline constexpr double kDefaultSlurryMillilitres = 200.0;
// Percent of the slurry that is not yeast: near 0 for washed yeast, up to
// about 60 for the first cake of a hoppy beer.
inline constexpr double kDefaultTrubPercent = 25.0;

struct YeastSource {
    YeastSourceKind kind = YeastSourceKind::LiquidPack;

    // Liquid pack.
    std::string packCount;
    std::string cellsPerPack;

    // Dry yeast.
    std::string dryGrams;
    std::string dryCellsPerGram;

    // Slurry, always in millilitres: a jar is measured in ml whatever the
    // starter's units.
    std::string slurryMillilitres;
    std::string slurryDensity; // billions per ml
    std::string trubPercent;

    // Liquid pack and slurry. From the date, viability follows the pack
    // formula (97 % on the day, falling by e^-0.008 a day): refrigerated
    // slurry under beer loses cells at much the rate a pack does, and one
    // decay keeps a pack and a jar of the same age comparable. Otherwise the
    // typed percentage applies.
    bool viabilityFromDate = false;
    std::optional<std::int64_t> date; // production or harvest, local midnight, microseconds since the epoch
    std::string viability;
    // Dry yeast: makers print either the day of production or a best-before
    // day on the sachet; the date is the one printed, and this says which.
    bool bestBefore = false;

    // The catalogue product the source is (its key, see core/yeast_catalogue),
    // empty for one typed by hand, and the ageing model its date follows
    // (core/yeast_ageing); an empty model ages by the pack formula above.
    std::string product;
    std::string ageingModel;
    // The batches this yeast has fermented: 0 as bought, a harvested jar's
    // from the yeast bank. The yeast harvested from the batch is one more.
    int generation = 0;
    // Brought in as a jar from the yeast bank: the generations the bank
    // warned after then, so the batch says the jar's warning as the bank
    // did, whatever bank is read later; none for yeast typed here.
    std::optional<int> bankMostGenerations;

    bool operator==(const YeastSource&) const = default;
};

// A source's typed fields, in the order they are shown, each with the field
// its problems are reported under.
struct YeastSourceTextField {
    PlannerField field;
    std::string YeastSource::*member;
};
inline constexpr std::array<YeastSourceTextField, 8> kYeastSourceTextFields{{
    {PlannerField::PackCount, &YeastSource::packCount},
    {PlannerField::CellsPerPack, &YeastSource::cellsPerPack},
    {PlannerField::DryGrams, &YeastSource::dryGrams},
    {PlannerField::CellsPerGram, &YeastSource::dryCellsPerGram},
    {PlannerField::SlurryVolume, &YeastSource::slurryMillilitres},
    {PlannerField::CellDensity, &YeastSource::slurryDensity},
    {PlannerField::TrubShare, &YeastSource::trubPercent},
    {PlannerField::Viability, &YeastSource::viability},
}};

// What is wrong with `text` as the value of one of a source's typed fields
// (kYeastSourceTextFields), or nothing when the field would take it.
std::optional<FieldProblem> sourceFieldProblem(PlannerField field, const std::string& text);

// A source of `kind` with every field at its default: one pack of 100
// billion, 11.5 g at 5 billion per gram, 200 ml of slurry at 1 billion per ml
// and 25 % trub, a typed viability of 97 (a fresh pack) and no date.
YeastSource defaultYeastSource(YeastSourceKind kind);

// The model a source's date ages by: its product's, or for one typed by
// hand its kind's (dry yeast the dry model, a pack and a jar the pack
// formula, as they always have).
AgeingModel sourceAgeingModel(const YeastSource& source);

// Whole days from the source's making to `now`. A best-before date counts
// back to the making by the model's days of guaranteed count.
std::int64_t daysSinceMade(const YeastSource& source, std::int64_t nowMicroseconds);

// Viable cells in billions, or the fields that stop it. `now` is the moment
// dates are measured from, in microseconds since the epoch.
CheckedValue viableCells(const YeastSource& source, std::int64_t nowMicroseconds);
// The source's amount fields (its kind's amountFields, in order) as typed,
// NaN for a field that does not read or that the kind lacks.
std::array<double, 3> sourceAmounts(const YeastSource& source);
// The viability in percent its cells are counted at, from the date or as
// typed; nothing for a kind without one (dry yeast) or when it cannot be
// known.
std::optional<double> sourceViability(const YeastSource& source, std::int64_t nowMicroseconds);

// The sum over all sources; errors name their source by index. No sources
// hold 0 cells.
CheckedValue viableCells(const std::vector<YeastSource>& sources, std::int64_t nowMicroseconds);

// The viable cells, in billions, in one unit of the source's amount: one
// pack, one gram of dry yeast, one ml of slurry; or the fields that stop it.
CheckedValue viableCellsPerUnit(const YeastSource& source, std::int64_t nowMicroseconds);

// How much of one source alone pitches `targetCells`: the whole units (packs,
// or millilitres of slurry) that hold at least that many at `cellsPerUnit`
// each. Nothing when either number is not finite or the source holds none.
std::optional<double> unitsToPitch(double targetCells, double cellsPerUnit);

// Dry yeast pitched straight into the batch, in whole sachets.
struct DryPitch {
    double sachets = 0.0;
    double grams = 0.0; // the sachets' weight
    double cells = 0.0; // the living cells they hold, billions
};
// The sachets of `sachetGrams` at `cellsPerGram` living cells that reach
// `targetCells`; nothing when a number is not finite or not above 0.
std::optional<DryPitch> dryPitch(double targetCells, double cellsPerGram, double sachetGrams);

// What the date on a dry yeast's sachet is, as the planner offers it.
inline constexpr std::string_view kSachetProductionText = TAVRIN_TEXT("Vocabulary", "Production date");
inline constexpr std::string_view kSachetBestBeforeText = TAVRIN_TEXT("Vocabulary", "Best-before date");

// How thick a slurry is, as brewers judge it by eye, with the density and
// the share that is not yeast published for it; choosing one writes both
// into the source's fields, which stay the figures counted.
enum class SlurryThickness { Thin, Medium, Thick };

struct SlurryThicknessRow {
    SlurryThickness thickness;
    std::string_view id; // never change a row's id
    std::string_view displayText;
    std::string_view tooltip;
    double density;     // billions per ml of yeast, as CellDensity counts it
    double trubPercent; // percent of the slurry that is not yeast
};

inline constexpr std::array<SlurryThicknessRow, 3> kSlurryThicknesses{{
    // Freshly harvested yeast settled for hours, still loose: the 1 billion
    // per ml that brewers' calculators assume for harvested slurry
    // (Brewer's Friend's, quoted at homebrewtalk.com.br/threads/
    // overbuild-slurry-cell-count.688297, read 2027-01-04), and 25 % not
    // yeast, the most the Mr. Malty repitching calculator offers (quoted at
    // forum.northernbrewer.com/t/mrmalty/18806, read 2027-01-04). Today's
    // default source.
    {SlurryThickness::Thin, "thin", TAVRIN_TEXT("Vocabulary", "Thin (1.0 billion per ml, 25 % not yeast)"),
     TAVRIN_TEXT("Vocabulary", "Loose slurry that has settled for hours and pours like milk."), 1.0, 25.0},
    // Settled for days in the fridge, firm like jelly: Wyeast gives thick
    // slurry as 40 to 60 % yeast, and 1 ml of it at 40 % yeast as 1.2
    // billion cells, so 3.0 billion per ml of yeast; the middle of the
    // range, 50 % not yeast (quoted on the American Homebrewers Association
    // forum, forum.homebrewersassociation.org/t/using-the-yeast-cake/17651,
    // read 2027-01-04).
    {SlurryThickness::Medium, "medium", TAVRIN_TEXT("Vocabulary", "Medium (3.0 billion per ml, 50 % not yeast)"),
     TAVRIN_TEXT("Vocabulary", "Slurry settled for some days in the fridge, firm like jelly."), 3.0, 50.0},
    // Yeast packed hard, as at the bottom of a vial: 4.5 billion per ml
    // (Mr. Malty's help for repitching from slurry, mrmalty.com/calc/
    // repitch.html, read 2027-01-04); about 90 % of compacted, crashed
    // slurry's solids are the white yeast (homebrewtalk.com/threads/
    // slurry-volume-in-a-starter.641536, read 2027-01-04), so 10 % not yeast.
    {SlurryThickness::Thick, "thick", TAVRIN_TEXT("Vocabulary", "Thick (4.5 billion per ml, 10 % not yeast)"),
     TAVRIN_TEXT("Vocabulary", "Yeast packed hard, as at the bottom of a vial or of a crashed starter."), 4.5, 10.0},
}};

const SlurryThicknessRow& slurryThicknessRow(SlurryThickness thickness);
const SlurryThicknessRow* findSlurryThickness(std::string_view id);
// The preset whose density and share the source's fields hold exactly, if any.
const SlurryThicknessRow* slurryThicknessOf(const YeastSource& source);
// The source with the preset's density and share written into its fields.
YeastSource withSlurryThickness(YeastSource source, SlurryThickness thickness);

// What to buy instead of making a starter, each on its own: fresh packs
// (each at a standard pack's production-day viability, 97 of 100 billion)
// or grams of dry yeast at the default count per gram.
struct PacksInsteadOfStarter {
    double freshPacks = 0.0; // whole packs
    double dryGrams = 0.0;   // whole grams
};

// 0 and 0 when the cells on hand already reach the target; nothing when
// either number is not finite or the cells on hand are negative.
std::optional<PacksInsteadOfStarter> packsInsteadOfStarter(double targetCells, double cellsOnHand);

// The billions one fresh standard pack holds.
double freshPackCells();

} // namespace tavrin
