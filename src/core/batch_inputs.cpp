#include "core/batch_inputs.h"

#include "core/number_text.h"

#include <optional>
#include <variant>

namespace tavrin {
namespace {

// The keys the report itself already carries; the sheet shows them with the
// batch since they name the units of its volumes and weights.
constexpr std::string_view kStarterVolumeKey = "starterVol";
constexpr std::string_view kStarterVolumeUnitKey = "starterVolUnit";
constexpr std::string_view kDmeUnitKey = "starterDmeUnit";

struct InputLine {
    std::string_view label;
    std::string_view key;
    int decimals;               // for a number; a text is shown as it is
    std::string_view unitKey;   // a text key whose value follows the number, if any
    std::string_view unitText;  // a fixed unit behind the number, if any
};

constexpr std::array<InputLine, 8> kInputLines{{
    {"Batch volume", kBatchVolumeKey, 1, kBatchVolumeUnitKey, ""},
    {"Original gravity", kOriginalGravityKey, 3, "", ""},
    {"Type of fermentation", kFermentationTypeKey, 0, "", ""},
    {"Initial cell count", kInitialCellCountKey, 1, "", " billion"},
    {"Viability", kViabilityKey, 0, "", " %"},
    {"Starter gravity", kStarterGravityKey, 3, "", ""},
    {"Starter volume for the DME", kStarterVolumeKey, 2, kStarterVolumeUnitKey, ""},
    {"DME weight unit", kDmeUnitKey, 0, "", ""},
}};

std::optional<std::string> valueText(const ReportArguments& record, const InputLine& line) {
    const ReportValue* value = record.find(std::string(line.key));
    if (!value)
        return std::nullopt;
    if (const auto* text = std::get_if<std::string>(value))
        return *text;
    std::string shown = displayText(std::get<double>(*value), line.decimals);
    if (!line.unitKey.empty()) {
        const ReportValue* unit = record.find(std::string(line.unitKey));
        if (unit && std::holds_alternative<std::string>(*unit))
            shown += " " + std::get<std::string>(*unit);
    }
    return shown + std::string(line.unitText);
}

} // namespace

void appendBatchInputs(ReportArguments& record, const BatchInputs& inputs) {
    record.insert(std::string(kBatchVolumeKey), inputs.batchVolume);
    record.insert(std::string(kBatchVolumeUnitKey), inputs.batchVolumeUnit);
    record.insert(std::string(kOriginalGravityKey), inputs.originalGravity);
    record.insert(std::string(kFermentationTypeKey), inputs.fermentationType);
    record.insert(std::string(kInitialCellCountKey), inputs.initialCellCount);
    record.insert(std::string(kViabilityKey), inputs.viability);
    record.insert(std::string(kStarterGravityKey), inputs.starterGravity);
}

std::vector<LabelledValue> batchInputLines(const ReportArguments& record) {
    std::vector<LabelledValue> lines;
    for (const InputLine& line : kInputLines)
        if (std::optional<std::string> value = valueText(record, line))
            lines.push_back({std::string(line.label), std::move(*value)});
    return lines;
}

} // namespace tavrin
