// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/planner_arguments.h"
#include "core/report_arguments.h"

namespace tavrin {

// What opening the report hands over: the calculator's record, and where a
// starter plan for the same batch would start from, so the printed sheet can
// carry the plan as well.
struct ReportRequest {
    ReportArguments record;
    PlannerArguments planner;
};

} // namespace tavrin
