// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/planner_fields.h"

#include <algorithm>

namespace tavrin {

const PlannerFieldRow& plannerFieldRow(PlannerField field) {
    return *std::find_if(kPlannerFields.begin(), kPlannerFields.end(),
                         [field](const PlannerFieldRow& row) { return row.field == field; });
}

std::string_view fieldProblemText(FieldProblem problem) {
    return std::find_if(kFieldProblems.begin(), kFieldProblems.end(),
                        [&](const FieldProblemRow& candidate) { return candidate.problem == problem; })
        ->text;
}

std::string fieldErrorText(const FieldError& error) {
    std::string text(fieldProblemText(error.problem));
    if (error.problem == FieldProblem::OutOfRange)
        text.append(plannerFieldRow(error.field).rangeText).append(".");
    return text;
}

} // namespace tavrin
