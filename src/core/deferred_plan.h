// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/starter_planner.h"

#include <memory>

namespace tavrin {

// The planner's proposal for one evaluation of a batch, searched the first
// time it is read. The search is most of an evaluation, and while the brewer
// types into the calculator nothing reads it: the calculator shows the
// brewer's own steps. Copies share the one answer, so it is searched at most
// once per evaluation however many views read it; and it is the same pure
// function of the planner's inputs whenever it is read.
class DeferredPlan {
public:
    // No plan: the planner's result for no inputs at all.
    DeferredPlan() = default;
    // The plan for `inputs`; with `sachetsInstead`, a plan that reaches or
    // falls short is the answer to pitch more dry yeast instead.
    DeferredPlan(const PlannerInputs& inputs, bool sachetsInstead);

    const PlannerResult& result() const;

private:
    struct Search;
    std::shared_ptr<Search> search_;
};

} // namespace tavrin
