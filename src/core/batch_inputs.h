// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/number_text.h"
#include "core/report_arguments.h"
#include "core/translation.h"
#include "core/vocabulary.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

// The batch a report was written for, carried in the report record beside
// the report's own keys so an exported or printed sheet stands on its own.
// The report screen does not read these keys.
struct BatchInputs {
    double batchVolume = 0.0;
    std::string batchVolumeUnit;
    double originalGravity = 0.0;
    std::string fermentationType;
    double initialCellCount = 0.0; // billions
    double viability = 0.0;        // percent
    double starterGravity = 0.0;
    // The day the yeast is pitched, as the calculator shows it; the
    // viability above is counted to it. Left out of the record when empty.
    std::string brewDay;
    std::string gravityUnit{gravityUnitRow(GravityUnit::SpecificGravity).text};
    double wortCorrection = kDefaultWortCorrection;
};

// One source of the yeast on hand as it is counted (report_keys::SourceKey).
struct CountedYeast {
    YeastSourceKind kind = YeastSourceKind::LiquidPack;
    std::array<double, 3> amounts{}; // the kind's amount fields, NaN when unreadable
    std::string date;                // the day its viability is counted from; empty when typed
    std::optional<double> viability; // percent, for a kind that has one; NaN when unknown
    double viableCells = 0.0;        // billions; NaN when unknown
    bool bestBefore = false;         // the date is a dry yeast's best-before day
    // Brought in as a jar from the yeast bank.
    struct Jar {
        std::string product; // its product's name as shown; empty for yeast typed by hand
        int generation = 0;
        int mostGenerations = 0; // the bank's warning then
    };
    std::optional<Jar> jar = std::nullopt;
};

// The choices that turn the batch into cells needed and cells on hand.
struct YeastInputs {
    std::string pitchRatePreset;
    std::string customPitchRate;
    std::vector<CountedYeast> sources;
};

inline constexpr std::string_view kBatchInputsHeading = TAVRIN_TEXT("Report", "Batch");
inline constexpr std::string_view kReportDateLabel = TAVRIN_TEXT("Report", "Date:");

// Adds the batch's keys behind whatever the record already holds.
void appendBatchInputs(ReportArguments& record, const BatchInputs& inputs);
void appendYeastInputs(ReportArguments& record, const YeastInputs& inputs);

struct LabelledValue {
    std::string label;
    std::string value;

    bool operator==(const LabelledValue&) const = default;
};

// The batch as label and value lines, with the units the calculator showed:
// the wort, the pitch rate with its number, each source of yeast on hand as
// it is counted, the starter's gravity and units, then each active step's
// volume, method and growth model and what becomes of the starter between
// steps. A line whose key the record lacks is left out.
std::vector<LabelledValue> batchInputLines(const ReportArguments& record, char decimalPoint = kPlainDecimalPoint);

// A specific gravity as the record's gravity unit shows it: "1.054" for
// specific gravity (as it always was), "13.3 \u00B0P" or "13.8 \u00B0Bx" otherwise.
std::string recordGravityText(const ReportArguments& record, double specificGravity,
                              char decimalPoint = kPlainDecimalPoint);

} // namespace tavrin
