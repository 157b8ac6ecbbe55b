// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/report_plain_text.h"

namespace tavrin {

std::string reportPlainText(const ReportContent& content) {
    std::string text;
    const auto line = [&text](std::string_view part) {
        text.append(part);
        text += '\n';
    };
    line(kReportHeading);
    line("");
    line(content.verdict);
    line("");
    line(kSummaryHeading);
    for (const std::string& summary : content.summaryLines)
        line(summary);
    line("");
    line(kInstructionsHeading);
    for (const ReportInstruction& step : content.instructions) {
        line(std::to_string(step.number) + ". " + step.title);
        line("   " + step.description);
    }
    line("");
    line(kNotesHeading);
    for (const std::string& note : content.notes)
        line(note);
    return text;
}

} // namespace tavrin
