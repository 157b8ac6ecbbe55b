// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/deferred_plan.h"

#include <mutex>

namespace tavrin {

struct DeferredPlan::Pending {
    Search search;
    std::once_flag once;
    PlannerProposal proposal;
};

DeferredPlan::DeferredPlan(Search search)
    : pending_(std::make_shared<Pending>()) {
    pending_->search = std::move(search);
}

const PlannerProposal& DeferredPlan::proposal() const {
    static const PlannerProposal none;
    if (!pending_)
        return none;
    Pending& pending = *pending_;
    std::call_once(pending.once, [&pending] {
        if (pending.search)
            pending.proposal = pending.search();
        // What the answer rests on is not needed again.
        pending.search = {};
    });
    return pending.proposal;
}

} // namespace tavrin
