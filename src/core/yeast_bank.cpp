// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/yeast_bank.h"

#include "core/batch_formulas.h"
#include "core/number_text.h"
#include "core/vocabulary.h"

#include <algorithm>
#include <cmath>

namespace tavrin {

const JarFieldRow& jarFieldRow(JarField field) {
    return *std::find_if(kJarFields.begin(), kJarFields.end(),
                         [field](const JarFieldRow& row) { return row.field == field; });
}

namespace {

std::optional<FieldProblem> wholeFromTo(double value, double least, double most) {
    if (value < 0)
        return FieldProblem::Negative;
    if (value != std::floor(value))
        return FieldProblem::NotWhole;
    if (value < least || value > most)
        return FieldProblem::OutOfRange;
    return std::nullopt;
}

} // namespace

std::optional<FieldProblem> jarNumberProblem(JarField field, double value) {
    if (!std::isfinite(value))
        return FieldProblem::NotANumber;
    switch (field) {
    case JarField::Generation:
        return wholeFromTo(value, 0, kMostGenerationCount);
    case JarField::MostGenerations:
        return wholeFromTo(value, 1, kMostGenerationCount);
    case JarField::Volume:
    case JarField::Density:
        if (value < 0)
            return FieldProblem::Negative;
        if (!(value > 0))
            return FieldProblem::NotAboveZero;
        if (field == JarField::Density && value > kMostJarDensity)
            return FieldProblem::OutOfRange;
        return std::nullopt;
    case JarField::Trub:
        // The planner's own rule for the share of a slurry that is not yeast.
        return sourceFieldProblem(PlannerField::TrubShare, inputText(value));
    case JarField::Date:
    case JarField::Note:
        break;
    }
    return std::nullopt;
}

std::string jarProblemText(JarField field, FieldProblem problem) {
    if (problem == FieldProblem::OutOfRange)
        return withArguments(translated("PlannerFields", "Must be %1."),
                             {translated("YeastBank", jarFieldRow(field).rangeText)});
    // A jar is counted to today, not to a brew day.
    if (problem == FieldProblem::InFuture)
        return translated("YeastBank", "Cannot be after today.");
    return translated("PlannerFields", fieldProblemText(problem));
}

std::vector<JarProblem> jarProblems(const YeastJar& jar, std::int64_t today) {
    std::vector<JarProblem> found;
    const auto check = [&](JarField field, double value) {
        if (const std::optional<FieldProblem> problem = jarNumberProblem(field, value))
            found.push_back({field, *problem});
    };
    check(JarField::Generation, jar.generation);
    check(JarField::Volume, jar.millilitres);
    check(JarField::Density, jar.density);
    check(JarField::Trub, jar.trubPercent);
    if (found.empty() && !isPlausible(PlausibleQuantity::CellCount, jarCells(jar)))
        found.push_back({JarField::Volume, FieldProblem::OutOfRange});
    if (jar.date > today)
        found.push_back({JarField::Date, FieldProblem::InFuture});
    return found;
}

AgeingModel jarAgeing(const YeastJar& jar, const YeastProduct* product) {
    if (jar.generation > 0)
        return AgeingModel::Slurry;
    return product ? product->ageing : kFallbackAgeingModel;
}

std::int64_t jarViability(const YeastJar& jar, AgeingModel model, std::int64_t countedTo) {
    return viabilityAfterDays(model, std::max<std::int64_t>(0, daysSinceProduction(countedTo, jar.date)));
}

double jarCells(const YeastJar& jar) { return jar.millilitres * jar.density * (1 - jar.trubPercent / 100); }

double jarViableCells(const YeastJar& jar, AgeingModel model, std::int64_t countedTo) {
    return jarCells(jar) * (static_cast<double>(jarViability(jar, model, countedTo)) / 100);
}

bool pastGenerations(const YeastJar& jar, int mostGenerations) { return jar.generation > mostGenerations; }

std::string generationWarning(int generation, int mostGenerations) {
    if (generation <= mostGenerations)
        return {};
    return translatedCounted("JarText",
                             "Past %n generations: its flavour and attenuation may have drifted; consider "
                             "starting again from a fresh pack.",
                             "Past %n generation: its flavour and attenuation may have drifted; consider "
                             "starting again from a fresh pack.",
                             mostGenerations);
}

YeastSource jarSource(const YeastJar& jar, AgeingModel model, int mostGenerations) {
    YeastSource source = defaultYeastSource(YeastSourceKind::Slurry);
    source.slurryMillilitres = inputText(jar.millilitres);
    source.slurryDensity = inputText(jar.density);
    source.trubPercent = inputText(jar.trubPercent);
    source.viabilityFromDate = true;
    source.date = jar.date;
    source.product = jar.product;
    source.ageingModel = std::string(ageingModelRow(model).id);
    source.generation = jar.generation;
    source.bankMostGenerations = mostGenerations;
    return source;
}

YeastJar harvestedJar(double cells, int batchGeneration, std::string product, std::int64_t today) {
    YeastJar jar;
    jar.product = std::move(product);
    jar.date = today;
    jar.generation = std::min(batchGeneration + 1, kMostGenerationCount);
    jar.density = kDefaultSlurryDensity;
    jar.trubPercent = kHarvestedTrubPercent;
    jar.millilitres = cells / jar.density;
    return jar;
}

YeastJar harvestedJar(double cells, const std::vector<YeastSource>& pitched, std::int64_t today) {
    int generation = 0;
    std::string product;
    for (const YeastSource& source : pitched) {
        const CheckedValue held = viableCells(source, today);
        if (!held.ok() || !(*held.value > 0))
            continue;
        generation = std::max(generation, source.generation);
        if (product.empty())
            product = source.product;
    }
    return harvestedJar(cells, generation, std::move(product), today);
}

} // namespace tavrin
