// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/report_arguments.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

inline constexpr std::string_view kReportHeading = "Yeast Starter Instructions";
inline constexpr std::string_view kSummaryHeading = "Summary:";
inline constexpr std::string_view kInstructionsHeading = "Step-by-Step Instructions:";
inline constexpr std::string_view kNotesHeading = "Notes";

// One numbered line of the brewer's plan.
struct ReportInstruction {
    int number = 0;
    std::string title;
    std::string description;
    bool finalStep = false;
    bool isSuccess = true;

    bool operator==(const ReportInstruction&) const = default;
};

// Everything the report shows, derived from the record alone so the screen
// only has to lay it out.
struct ReportContent {
    bool success = false;
    // The highest step with a starter volume above 0; 0 when there is none.
    int lastActiveStep = 0;
    double finalTotalCells = 0.0; // billions
    std::string verdict;
    // The bullet lines under the summary heading; the last one only when a
    // step is active.
    std::vector<std::string> summaryLines;
    std::vector<ReportInstruction> instructions;
    std::array<std::string, 4> notes;
};

ReportContent buildReportContent(const ReportArguments& arguments);

// The advice that completes "Use " in a starter instruction; an identifier
// the report does not know still gets a sensible sentence.
std::string aerationInstructions(const std::string& aerationMethod);

} // namespace tavrin
