// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/deferred_plan.h"

#include <mutex>

namespace tavrin {

struct DeferredPlan::Search {
    PlannerInputs inputs;
    bool sachetsInstead = false;
    std::once_flag once;
    PlannerResult result;
};

DeferredPlan::DeferredPlan(const PlannerInputs& inputs, bool sachetsInstead)
    : search_(std::make_shared<Search>()) {
    search_->inputs = inputs;
    search_->sachetsInstead = sachetsInstead;
}

const PlannerResult& DeferredPlan::result() const {
    static const PlannerResult none;
    if (!search_)
        return none;
    Search& search = *search_;
    std::call_once(search.once, [&search] {
        search.result = planStarter(search.inputs);
        // The sachets in place of a starter that would do.
        if (search.sachetsInstead &&
            (search.result.outcome == PlanOutcome::Reached || search.result.outcome == PlanOutcome::Short)) {
            const double target = search.result.targetCells;
            search.result = PlannerResult{};
            search.result.outcome = PlanOutcome::PitchDryYeast;
            search.result.targetCells = target;
        }
    });
    return search.result;
}

} // namespace tavrin
