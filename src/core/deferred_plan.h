// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/starter_planner.h"
#include "core/yeast_count.h"

#include <functional>
#include <memory>

namespace tavrin {

// What the planner proposes for one batch: the yeast it plans from, counted
// to the moment that yeast goes into the first step of the plan; the inputs
// made from it; and the plan.
struct PlannerProposal {
    YeastCount yeast;
    PlannerInputs inputs;
    PlannerResult result;
};

// The planner's proposal for one evaluation of a batch, searched the first
// time it is read. The search is most of an evaluation, and while the brewer
// types into the calculator nothing reads it: the calculator shows the
// brewer's own steps. Copies share the one answer, so it is searched at most
// once per evaluation however many views read it; and it is the same pure
// function of the batch whenever it is read.
class DeferredPlan {
public:
    using Search = std::function<PlannerProposal()>;

    // No plan: the planner's result for no inputs at all.
    DeferredPlan() = default;
    explicit DeferredPlan(Search search);

    const PlannerProposal& proposal() const;
    const PlannerResult& result() const { return proposal().result; }

private:
    struct Pending;
    std::shared_ptr<Pending> pending_;
};

} // namespace tavrin
