// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch_inputs.h"

#include "core/gravity_scale.h"
#include "core/number_text.h"
#include "core/pitch_rate.h"
#include "core/report_keys.h"
#include "core/vocabulary.h"
#include "core/yeast_bank.h"

#include <array>
#include <cmath>
#include <optional>
#include <variant>

namespace tavrin {
namespace {

using namespace report_keys;

struct InputLine {
    std::string_view label;
    std::string_view key;
    int decimals;               // for a number; a text is shown as it is
    std::string_view unitKey;   // a text key whose value follows the number, if any
    std::string_view unitText;  // a fixed unit behind the number, if any
    bool gravity = false;       // a specific gravity, shown in the record's gravity unit
};

// The wort, then (after the yeast) the starter. The last two are the
// report's own keys, shown with the batch since they name the units of its
// volumes and weights.
constexpr std::array<InputLine, 4> kWortLines{{
    {TAVRIN_TEXT("Report", "Brew day"), kBrewDay, 0, "", ""},
    {TAVRIN_TEXT("Report", "Batch volume"), kBatchVol, 1, kBatchVolUnit, ""},
    {TAVRIN_TEXT("Report", "Original gravity"), kOriginalGravity, 3, "", "", true},
    {TAVRIN_TEXT("Report", "Type of fermentation"), kFermentationType, 0, "", ""},
}};
constexpr std::array<InputLine, 3> kStarterLines{{
    {TAVRIN_TEXT("Report", "Starter gravity"), kStarterGravity, 3, "", "", true},
    {TAVRIN_TEXT("Report", "Starter volume for the DME"), kStarterVol, 2, kStarterVolUnit, ""},
    {TAVRIN_TEXT("Report", "DME weight unit"), kStarterDmeUnit, 0, "", ""},
}};

const std::string* textOf(const ReportArguments& record, std::string_view key) {
    const ReportValue* value = record.find(key);
    return value ? std::get_if<std::string>(value) : nullptr;
}
std::optional<double> numberOf(const ReportValue* value) {
    const auto* number = value ? std::get_if<double>(value) : nullptr;
    return number ? std::optional(*number) : std::nullopt;
}
std::optional<double> numberOf(const ReportArguments& record, std::string_view key) {
    return numberOf(record.find(key));
}

// A count a brewer says in words: a finite whole number, not beyond what a
// counted text can take.
std::optional<long long> wholeCount(double value) {
    if (!std::isfinite(value) || value < 0 || value > 1e9 || value != std::floor(value))
        return std::nullopt;
    return static_cast<long long>(value);
}

// One source as it is counted: "2 packs of 100.0 billion cells, made
// 01/12/2026, 73 % viable: 146.0 billion viable cells".
std::optional<LabelledValue> sourceLine(const ReportArguments& record, std::size_t index, char decimalPoint) {
    using enum SourceKey;
    const std::string* kindId = textOf(record, sourceKey(Kind, index));
    const YeastSourceKindRow* kind = kindId ? findYeastSourceKind(*kindId) : nullptr;
    if (!kind)
        return std::nullopt;
    const double amount = numberOf(record, sourceKey(Amount, index)).value_or(std::nan(""));
    // A source the batch holds none of (the calculator's pack beside a
    // recipe's dry yeast) is no yeast on hand.
    if (amount == 0.0)
        return LabelledValue{};
    const auto number = [&](double value, int decimals) { return displayText(value, decimals, decimalPoint); };
    const std::string perUnit =
        number(numberOf(record, sourceKey(PerUnit, index)).value_or(std::nan("")), 1);
    std::vector<std::string> parts;
    // A jar from the bank is named first, as the bank names it.
    const std::optional<long long> generation = wholeCount(numberOf(record, sourceKey(JarGeneration, index)).value_or(-1));
    if (generation) {
        const std::string shownGeneration = std::to_string(*generation);
        const std::string* product = textOf(record, sourceKey(JarProduct, index));
        parts.push_back(product && !product->empty()
                            ? withArguments(translated("Report", "jar of %1 from the yeast bank, generation %2"),
                                            {*product, shownGeneration})
                            : withArguments(translated("Report", "jar from the yeast bank, generation %1"),
                                            {shownGeneration}));
    }
    switch (kind->kind) {
    case YeastSourceKind::LiquidPack:
        if (const std::optional<long long> packs = wholeCount(amount))
            parts.push_back(withArguments(translatedCounted("Report", "%n packs of %1 billion cells",
                                                            "%n pack of %1 billion cells", *packs),
                                          {perUnit}));
        else
            // A count that cannot be known is left out; the cells say why.
            parts.push_back(withArguments(translated("Report", "%1 billion cells per pack"), {perUnit}));
        break;
    case YeastSourceKind::DryYeast:
        parts.push_back(withArguments(translated("Report", "%1 g at %2 billion cells per gram"),
                                      {number(amount, 1), perUnit}));
        break;
    case YeastSourceKind::Slurry:
        parts.push_back(withArguments(
            translated("Report", "%1 ml at %2 billion cells per ml, %3 % trub"),
            {number(amount, 0), perUnit, number(numberOf(record, sourceKey(Trub, index)).value_or(std::nan("")), 0)}));
        break;
    }
    if (const std::string* day = textOf(record, sourceKey(Date, index)); day && !day->empty()) {
        const bool bestBefore = numberOf(record, sourceKey(BestBefore, index)).value_or(0.0) == 1.0;
        parts.push_back(withArguments(bestBefore                              ? translated("Report", "best before %1")
                                      : kind->kind == YeastSourceKind::Slurry ? translated("Report", "harvested %1")
                                                                              : translated("Report", "made %1"),
                                      {*day}));
    }
    if (const std::optional<double> viability = numberOf(record, sourceKey(Viability, index)))
        parts.push_back(withArguments(translated("Report", "%1 % viable"), {number(*viability, 0)}));
    std::string value;
    for (const std::string& part : parts)
        value += (value.empty() ? "" : ", ") + part;
    value = withArguments(translated("Report", "%1: %2 billion viable cells"),
                          {value, number(numberOf(record, sourceKey(ViableCells, index)).value_or(std::nan("")), 1)});
    if (generation)
        if (const std::optional<long long> most = wholeCount(numberOf(record, sourceKey(JarMostGenerations, index)).value_or(-1)))
            if (const std::string warning = generationWarning(int(*generation), int(*most)); !warning.empty())
                value += ". " + warning;
    return LabelledValue{translated(kVocabularyContext, kind->displayText), std::move(value)};
}

// A step with a volume above 0, as the report counts steps: "2.00 Liters,
// Stirplate (K. Troester): Kai Troester's extract model".
std::optional<LabelledValue> stepLine(const ReportArguments& record, std::size_t index, char decimalPoint) {
    const std::optional<double> volume = numberOf(record, stepKey(StepKey::StartVolume, index));
    const std::string* method = textOf(record, stepKey(StepKey::AerationMethod, index));
    const std::string* unit = textOf(record, kStarterVolUnit);
    if (!volume || !method || !unit || !(*volume > 0.0))
        return std::nullopt;
    const AerationMethodRow* row = findAerationMethod(*method);
    // An identifier the app does not know computes as its fallback.
    const AerationMethodRow& computed = row ? *row : aerationMethodRow(kFallbackAerationMethod);
    const std::string shownMethod = row ? translated(kVocabularyContext, row->displayText) : *method;
    const std::string model = withArguments(translated(kVocabularyContext, growthModelRow(computed.model).displayText),
                                            {inputText(computed.factor, decimalPoint)});
    return LabelledValue{
        withArguments(translated("Report", "%1 step"), {stepOrdinal(index)}),
        displayText(*volume, 2, decimalPoint) + " " + translated(kVocabularyContext, *unit) + ", " + shownMethod + ": " +
            model};
}

std::optional<std::string> valueText(const ReportArguments& record, const InputLine& line, char decimalPoint) {
    const ReportValue* value = record.find(std::string(line.key));
    if (!value)
        return std::nullopt;
    if (const auto* text = std::get_if<std::string>(value))
        return translated(kVocabularyContext, *text);
    if (line.gravity)
        return recordGravityText(record, std::get<double>(*value), decimalPoint);
    std::string shown = displayText(std::get<double>(*value), line.decimals, decimalPoint);
    if (!line.unitKey.empty()) {
        const ReportValue* unit = record.find(std::string(line.unitKey));
        if (unit && std::holds_alternative<std::string>(*unit))
            shown += " " + translated(kVocabularyContext, std::get<std::string>(*unit));
    }
    return shown + (line.unitText.empty() ? std::string() : translated("Report", line.unitText));
}

} // namespace

void appendBatchInputs(ReportArguments& record, const BatchInputs& inputs) {
    record.insert(kBatchVol, inputs.batchVolume);
    record.insert(kBatchVolUnit, inputs.batchVolumeUnit);
    record.insert(kOriginalGravity, inputs.originalGravity);
    record.insert(kFermentationType, inputs.fermentationType);
    record.insert(kInitialCellCount, inputs.initialCellCount);
    record.insert(kViability, inputs.viability);
    record.insert(kStarterGravity, inputs.starterGravity);
    if (!inputs.brewDay.empty())
        record.insert(kBrewDay, inputs.brewDay);
    // Only when they change what is shown, so a record in specific gravity
    // is the same record it always was.
    const GravityUnit unit = gravityUnit(inputs.gravityUnit).unit;
    if (unit != GravityUnit::SpecificGravity)
        record.insert(kGravityUnit, inputs.gravityUnit);
    if (unit == GravityUnit::Brix)
        record.insert(kWortCorrection, inputs.wortCorrection);
}

void appendYeastInputs(ReportArguments& record, const YeastInputs& inputs) {
    record.insert(kPitchRatePreset, inputs.pitchRatePreset);
    record.insert(kCustomPitchRate, inputs.customPitchRate);
    for (std::size_t i = 0; i < inputs.sources.size(); ++i) {
        using enum SourceKey;
        const CountedYeast& source = inputs.sources[i];
        record.insert(sourceKey(Kind, i), std::string(yeastSourceKindRow(source.kind).id));
        record.insert(sourceKey(Amount, i), source.amounts[0]);
        record.insert(sourceKey(PerUnit, i), source.amounts[1]);
        if (source.kind == YeastSourceKind::Slurry)
            record.insert(sourceKey(Trub, i), source.amounts[2]);
        if (!source.date.empty())
            record.insert(sourceKey(Date, i), source.date);
        if (!source.date.empty() && source.bestBefore)
            record.insert(sourceKey(BestBefore, i), 1.0);
        if (source.viability)
            record.insert(sourceKey(Viability, i), *source.viability);
        record.insert(sourceKey(ViableCells, i), source.viableCells);
        if (source.jar) {
            record.insert(sourceKey(JarGeneration, i), double(source.jar->generation));
            record.insert(sourceKey(JarMostGenerations, i), double(source.jar->mostGenerations));
            if (!source.jar->product.empty())
                record.insert(sourceKey(JarProduct, i), source.jar->product);
        }
    }
}

std::string recordGravityText(const ReportArguments& record, double specificGravity, char decimalPoint) {
    const ReportValue* unitValue = record.find(kGravityUnit);
    const auto* unitText = unitValue ? std::get_if<std::string>(unitValue) : nullptr;
    const GravityUnitRow& unit = gravityUnit(unitText ? *unitText : std::string_view());
    if (unit.unit == GravityUnit::SpecificGravity)
        return displayText(specificGravity, unit.decimals, decimalPoint);
    const ReportValue* factorValue = record.find(kWortCorrection);
    const auto* factor = factorValue ? std::get_if<double>(factorValue) : nullptr;
    const double inUnit = gravityInUnit(specificGravity, unit.unit, factor ? *factor : kDefaultWortCorrection);
    return displayText(inUnit, unit.decimals, decimalPoint) + " " + std::string(unit.suffix);
}

std::vector<LabelledValue> batchInputLines(const ReportArguments& record, char decimalPoint) {
    std::vector<LabelledValue> lines;
    const auto add = [&](const auto& table) {
        for (const InputLine& line : table)
            if (std::optional<std::string> value = valueText(record, line, decimalPoint))
                lines.push_back({translated("Report", line.label), std::move(*value)});
    };
    add(kWortLines);
    const std::string* preset = textOf(record, kPitchRatePreset);
    const std::string* custom = textOf(record, kCustomPitchRate);
    const std::string* type = textOf(record, kFermentationType);
    if (preset && custom && type)
        lines.push_back({translated("Report", "Pitch rate"),
                         pitchRateName(PitchRateChoice{*preset, *custom}, *type, decimalPoint)});
    for (std::size_t i = 0;; ++i) {
        std::optional<LabelledValue> source = sourceLine(record, i, decimalPoint);
        if (!source)
            break;
        if (!source->label.empty())
            lines.push_back(std::move(*source));
    }
    add(kStarterLines);
    bool starter = false;
    for (std::size_t i = 0; i < kGrowthStepCount; ++i)
        if (std::optional<LabelledValue> step = stepLine(record, i, decimalPoint)) {
            lines.push_back(std::move(*step));
            starter = true;
        }
    if (const std::string* between = textOf(record, kBetweenSteps); between && starter)
        lines.push_back({translated("Report", "Between steps and at pitching"),
                         translated(kVocabularyContext, betweenSteps(*between).displayText)});
    return lines;
}

} // namespace tavrin
