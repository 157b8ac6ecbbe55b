// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/planner_fields.h"
#include "core/translation.h"
#include "core/yeast_ageing.h"
#include "core/yeast_catalogue.h"
#include "core/yeast_sources.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The brewer's yeast bank: jars of harvested slurry and opened packs kept
// between batches. A jar is counted as slurry is (its volume, its density,
// less what is not yeast) and ages by the model its life so far calls for,
// so the same jar counts the same on the bank's screen and in the batch.

namespace tavrin {

// A harvested yeast drifts in flavour and attenuation with each batch it
// ferments, so brewers start again from a fresh pack after some generations:
// the brewers of a brewpub in Brew Your Own ("Reusing Yeast",
// byo.com/article/reusing-yeast, read 2027-01-04) do so after 8 to 12 with
// their lager yeast and 15 to 20 with their ale yeast. Ten, within the
// lager's, the more cautious of the two, is the default.
inline constexpr int kDefaultMostGenerations = 10;
// Generations a jar may be counted to, and the warning set to.
inline constexpr int kMostGenerationCount = 100;

// A harvested jar starts at the slurry default density and with no share
// that is not yeast: the cells taken back from a starter are clean yeast.
inline constexpr double kHarvestedTrubPercent = 0.0;
// The thickest slurry holds some 2 to 3 billion cells per ml; ten is past
// any real jar and catches a slipped decimal point.
inline constexpr double kMostJarDensity = 10.0;

struct YeastJar {
    std::string product;     // the catalogue product's key; empty for one typed by hand
    std::int64_t date = 0;   // harvest or production day, local midnight in microseconds since the epoch
    int generation = 0;      // 0 for yeast as it was bought, 1 after its first batch, ...
    double millilitres = 0.0;
    double density = kDefaultSlurryDensity; // billions of cells per ml
    double trubPercent = kDefaultTrubPercent;
    std::string note;        // the brewer's own words

    bool operator==(const YeastJar&) const = default;
};

struct YeastBank {
    std::vector<YeastJar> jars;
    // A jar of more generations than this says so.
    int mostGenerations = kDefaultMostGenerations;

    bool operator==(const YeastBank&) const = default;
};

// The fields of a jar the brewer types, each with its words.
enum class JarField { Generation, Volume, Density, Trub, Date, Note, MostGenerations };

struct JarFieldRow {
    JarField field;
    std::string_view label;
    std::string_view tooltip;
    std::string_view rangeText; // completes "Must be %1." for a number out of range
};

inline constexpr std::array<JarFieldRow, 7> kJarFields{{
    {JarField::Generation, TAVRIN_TEXT("YeastBank", "Generation"),
     TAVRIN_TEXT("YeastBank", "0 for yeast as it was bought; each batch it has fermented adds one."), TAVRIN_TEXT("YeastBank", "from 0 to 100")},
    {JarField::Volume, TAVRIN_TEXT("YeastBank", "Volume (ml)"),
     TAVRIN_TEXT("YeastBank", "The slurry in the jar, or what is left in an opened pack, in milliliters."), TAVRIN_TEXT("YeastBank", "no more than 10000 billion cells in all")},
    {JarField::Density, TAVRIN_TEXT("YeastBank", "Cell density (billions per ml)"),
     TAVRIN_TEXT("YeastBank", "Thick, settled slurry holds roughly 1 to 2 billion cells per ml, thinner slurry "
                              "0.5 to 1."), TAVRIN_TEXT("YeastBank", "no more than 10")},
    {JarField::Trub, TAVRIN_TEXT("YeastBank", "Not yeast (% of the jar)"),
     TAVRIN_TEXT("YeastBank", "The share that is hop matter, proteins and dead cells: near 0 for washed yeast, "
                              "up to about 60 for the first cake of a hoppy beer."), TAVRIN_TEXT("YeastBank", "below 100")},
    {JarField::Date, TAVRIN_TEXT("YeastBank", "Harvest or production date"),
     TAVRIN_TEXT("YeastBank", "The day the yeast was harvested, or the date printed on an opened pack."), ""},
    {JarField::Note, TAVRIN_TEXT("YeastBank", "Note"),
     TAVRIN_TEXT("YeastBank", "Your own words: the batch it came from, how it was washed."), ""},
    {JarField::MostGenerations, TAVRIN_TEXT("YeastBank", "Warn after generation"),
     TAVRIN_TEXT("YeastBank", "A jar of more generations than this says so; brewers start again from a fresh pack "
                              "after about 8 to 12 generations of a lager yeast, 15 to 20 of an ale yeast."), TAVRIN_TEXT("YeastBank", "from 1 to 100")},
}};

const JarFieldRow& jarFieldRow(JarField field);

// Why a number cannot be a jar's `field` (Generation, Volume, Density, Trub
// or MostGenerations), or nothing: the same rules the planner's slurry
// fields follow, a generation a whole number up to kMostGenerationCount, a
// volume and a density more than 0, a density of at most 10 billion per ml.
std::optional<FieldProblem> jarNumberProblem(JarField field, double value);
// The sentence for it, completed with the field's range where it has one.
std::string jarProblemText(JarField field, FieldProblem problem);
// Every field that stops `jar` from being kept, first problem first: its
// numbers, a day after `today` (microseconds; days are their midnights),
// and cells past the plausible
// count of a source (kPlausibleRanges' cell count).
struct JarProblem {
    JarField field;
    FieldProblem problem;
    bool operator==(const JarProblem&) const = default;
};
std::vector<JarProblem> jarProblems(const YeastJar& jar, std::int64_t today);

// The model a jar ages by: yeast as bought (generation 0) by its product's,
// or the liquid pack's when it names none; harvested yeast as slurry under
// beer, whatever it first was.
AgeingModel jarAgeing(const YeastJar& jar, const YeastProduct* product);
// Whole-percent viability on `countedTo` (microseconds); a jar dated after
// it counts as on its own day.
std::int64_t jarViability(const YeastJar& jar, AgeingModel model, std::int64_t countedTo);
// The cells in the jar before viability, and the viable cells on `countedTo`, in billions.
double jarCells(const YeastJar& jar);
double jarViableCells(const YeastJar& jar, AgeingModel model, std::int64_t countedTo);
// More generations than the bank's warning.
bool pastGenerations(const YeastJar& jar, int mostGenerations);
// What yeast of `generation` says past the bank's `mostGenerations`, in the
// language in use; empty within them. The bank's list, the planner and the
// report say it alike.
std::string generationWarning(int generation, int mostGenerations);

// The jar as a source on hand: slurry of its volume, density and share that
// is not yeast, its viability from its date by its model, its product and
// its generation, marked as the bank's with the bank's `mostGenerations`.
YeastSource jarSource(const YeastJar& jar, AgeingModel model, int mostGenerations = kDefaultMostGenerations);

// The jar kept back from a starter planned with extra cells to harvest:
// `cells` billions at the default density, clean, the generation after the
// batch's yeast, dated `today`, of the batch's product.
YeastJar harvestedJar(double cells, int batchGeneration, std::string product, std::int64_t today);
// The same from the yeast the batch is pitched from: of those that hold
// cells on `today`, the eldest's generation (a mix is as old as its oldest
// part) and the first one's product that names one.
YeastJar harvestedJar(double cells, const std::vector<YeastSource>& pitched, std::int64_t today);

} // namespace tavrin
