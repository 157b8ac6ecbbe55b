// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/planner_fields.h"

#include "core/translation.h"
#include "core/number_text.h"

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

std::string fieldErrorText(const FieldError& error, char decimalPoint) {
    if (error.problem == FieldProblem::OutOfRange)
        return withArguments(
            translated("PlannerFields", "Must be %1."),
            {localNumberText(translated("PlannerFields", plannerFieldRow(error.field).rangeText), decimalPoint)});
    return translated("PlannerFields", fieldProblemText(error.problem));
}

} // namespace tavrin
