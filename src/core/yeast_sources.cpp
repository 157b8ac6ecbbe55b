// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/yeast_sources.h"

#include "core/batch_formulas.h"
#include "core/number_text.h"

#include <cmath>
#include <limits>

namespace tavrin {
namespace {

struct Limits {
    bool whole = false;
    double most = std::numeric_limits<double>::infinity();
    bool mostExcluded = false;
};

// The range each typed field of a source takes.
Limits limitsOf(PlannerField field) {
    switch (field) {
    case PlannerField::PackCount: return {true};
    case PlannerField::Viability: return {false, 100.0, false};
    case PlannerField::TrubShare: return {false, 100.0, true};
    default: return {};
    }
}

// Reads one typed field, noting what is wrong with it in `errors`.
std::optional<double> readField(const std::string& text, PlannerField field, std::vector<FieldError>& errors) {
    const Limits limits = limitsOf(field);
    const auto fail = [&](FieldProblem problem) -> std::optional<double> {
        errors.push_back({field, problem, std::nullopt});
        return std::nullopt;
    };
    if (text.find_first_not_of(" \t\n\r\f\v") == std::string::npos)
        return fail(FieldProblem::Empty);
    const double value = parseDecimal(text, std::nan(""));
    if (!std::isfinite(value))
        return fail(FieldProblem::NotANumber);
    if (value < 0)
        return fail(FieldProblem::Negative);
    if (limits.whole && value != std::floor(value))
        return fail(FieldProblem::NotWhole);
    if (limits.mostExcluded ? value >= limits.most : value > limits.most)
        return fail(FieldProblem::OutOfRange);
    return value;
}

// Viability in percent, from the date or as typed.
std::optional<double> readViability(const YeastSource& source, PlannerField dateField, std::int64_t now,
                                    std::vector<FieldError>& errors) {
    if (!source.viabilityFromDate)
        return readField(source.viability, PlannerField::Viability, errors);
    if (!source.date) {
        errors.push_back({dateField, FieldProblem::Empty, std::nullopt});
        return std::nullopt;
    }
    if (*source.date > now) {
        errors.push_back({dateField, FieldProblem::InFuture, std::nullopt});
        return std::nullopt;
    }
    return static_cast<double>(viabilityAfterDays(daysSinceProduction(now, *source.date)));
}

CheckedValue checked(std::optional<double> value, std::vector<FieldError> errors) {
    if (!errors.empty())
        value.reset();
    return {value, std::move(errors)};
}

} // namespace

std::optional<FieldProblem> sourceFieldProblem(PlannerField field, const std::string& text) {
    std::vector<FieldError> errors;
    readField(text, field, errors);
    if (errors.empty())
        return std::nullopt;
    return errors.front().problem;
}

YeastSource defaultYeastSource(YeastSourceKind kind) {
    YeastSource source;
    source.kind = kind;
    source.packCount = std::to_string(1);
    source.cellsPerPack = inputText(kDefaultCellsPerPack);
    source.dryGrams = inputText(kDefaultDryGrams);
    source.dryCellsPerGram = inputText(kDefaultDryCellsPerGram);
    source.slurryMillilitres = inputText(kDefaultSlurryMillilitres);
    source.slurryDensity = inputText(kDefaultSlurryDensity);
    source.trubPercent = inputText(kDefaultTrubPercent);
    source.viability = std::to_string(viabilityAfterDays(0));
    return source;
}

CheckedValue viableCells(const YeastSource& source, std::int64_t nowMicroseconds) {
    std::vector<FieldError> errors;
    switch (source.kind) {
    case YeastSourceKind::LiquidPack: {
        const auto count = readField(source.packCount, PlannerField::PackCount, errors);
        const auto perPack = readField(source.cellsPerPack, PlannerField::CellsPerPack, errors);
        const auto viability = readViability(source, PlannerField::ProductionDate, nowMicroseconds, errors);
        if (!errors.empty())
            return checked(std::nullopt, std::move(errors));
        return checked(*count * *perPack * (*viability / 100), {});
    }
    case YeastSourceKind::DryYeast: {
        const auto grams = readField(source.dryGrams, PlannerField::DryGrams, errors);
        const auto perGram = readField(source.dryCellsPerGram, PlannerField::CellsPerGram, errors);
        if (!errors.empty())
            return checked(std::nullopt, std::move(errors));
        return checked(*grams * *perGram, {});
    }
    case YeastSourceKind::Slurry: {
        const auto millilitres = readField(source.slurryMillilitres, PlannerField::SlurryVolume, errors);
        const auto density = readField(source.slurryDensity, PlannerField::CellDensity, errors);
        const auto trub = readField(source.trubPercent, PlannerField::TrubShare, errors);
        const auto viability = readViability(source, PlannerField::HarvestDate, nowMicroseconds, errors);
        if (!errors.empty())
            return checked(std::nullopt, std::move(errors));
        return checked(*millilitres * *density * (1 - *trub / 100) * (*viability / 100), {});
    }
    }
    return checked(std::nullopt, {});
}

CheckedValue viableCells(const std::vector<YeastSource>& sources, std::int64_t nowMicroseconds) {
    double total = 0.0;
    std::vector<FieldError> errors;
    for (std::size_t index = 0; index < sources.size(); ++index) {
        CheckedValue one = viableCells(sources[index], nowMicroseconds);
        if (one.value)
            total += *one.value;
        for (FieldError& error : one.errors) {
            error.source = index;
            errors.push_back(error);
        }
    }
    return checked(total, std::move(errors));
}

double freshPackCells() {
    return kDefaultCellsPerPack * (static_cast<double>(viabilityAfterDays(0)) / 100);
}

std::optional<PacksInsteadOfStarter> packsInsteadOfStarter(double targetCells, double cellsOnHand) {
    if (!std::isfinite(targetCells) || !std::isfinite(cellsOnHand) || cellsOnHand < 0)
        return std::nullopt;
    const double missing = targetCells - cellsOnHand;
    if (!(missing > 0))
        return PacksInsteadOfStarter{};
    return PacksInsteadOfStarter{std::ceil(missing / freshPackCells()), std::ceil(missing / kDefaultDryCellsPerGram)};
}

} // namespace tavrin
