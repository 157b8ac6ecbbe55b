// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch_inputs.h"

#include "core/gravity_scale.h"
#include "core/number_text.h"
#include "core/report_keys.h"
#include "core/vocabulary.h"

#include <array>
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

// The last two are the report's own keys, shown with the batch since they
// name the units of its volumes and weights.
constexpr std::array<InputLine, 9> kInputLines{{
    {TAVRIN_TEXT("Report", "Brew day"), kBrewDay, 0, "", ""},
    {TAVRIN_TEXT("Report", "Batch volume"), kBatchVol, 1, kBatchVolUnit, ""},
    {TAVRIN_TEXT("Report", "Original gravity"), kOriginalGravity, 3, "", "", true},
    {TAVRIN_TEXT("Report", "Type of fermentation"), kFermentationType, 0, "", ""},
    {TAVRIN_TEXT("Report", "Initial cell count"), kInitialCellCount, 1, "",
     TAVRIN_TEXT("Report", " billion")},
    {TAVRIN_TEXT("Report", "Viability"), kViability, 0, "", " %"},
    {TAVRIN_TEXT("Report", "Starter gravity"), kStarterGravity, 3, "", "", true},
    {TAVRIN_TEXT("Report", "Starter volume for the DME"), kStarterVol, 2, kStarterVolUnit, ""},
    {TAVRIN_TEXT("Report", "DME weight unit"), kStarterDmeUnit, 0, "", ""},
}};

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
    for (const InputLine& line : kInputLines)
        if (std::optional<std::string> value = valueText(record, line, decimalPoint))
            lines.push_back({translated("Report", line.label), std::move(*value)});
    return lines;
}

} // namespace tavrin
