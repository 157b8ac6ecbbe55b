// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/starter_planner.h"

#include "core/batch_formulas.h"
#include "core/growth_model.h"
#include "core/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace tavrin {

// How the search stays exact and answers within a frame.
//
// For fixed earlier steps the last step starts from a fixed cell count S, and
// its total as a function of its volume v is one of:
//   - power model: c * S^0.542 * v^0.458, strictly increasing. Between
//     neighbouring volumes it grows by at least (1 + 1/kMaxPlannerVolumesPerStep)^0.458,
//     a relative 9e-4, far above the few units of rounding in the chain,
//     so the computed totals increase strictly as well;
//   - extract model: S while the ratio S/extract is above 3.5, then
//     S + 2.33 E - 0.67 S and from ratio 1.4 on S + 1.4 E, both increasing in
//     the extract E (the band change jumps up). Only where the middle band
//     starts does the total dip a little below S.
// With a starter gravity of at least 1 every start S stays positive, so no
// step ever yields a number that is not one. Hence:
//   - the smallest volume reaching a target is either the first volume or,
//     when that misses, found by bisection: past a missing first volume
//     "total >= target" never turns false again;
//   - the largest total of the last step is at the first or the last volume.
//
// A power step's total is also strictly increasing in its start S, by at
// least a relative 0.542 times the start's own rise, and it is the next
// step's start. So on a chain of power steps only, the final total rises with
// every volume, by at least a relative 0.542^2 * 9e-4 per increment, again far
// above rounding. There the smallest last volume that reaches, as a function
// of the earlier volumes, never grows when one of them grows, and for a box of
// earlier volumes [low, high] every plan in it needs at least
// sum(low) + lastVolume(high): a bound that a best-first branch and bound
// over boxes of earlier volumes uses to visit only the boxes that may hold
// the best plan (a few hundred where the earlier volumes have 500^2
// combinations). On such a chain the largest total is at the largest volumes.
//
// The extract model is not monotone in its start (the total drops a little
// where the ratio crosses 1.4, and a step's start falls in the dip), so a
// chain with an extract step enumerates its earlier steps in full, pruned
// only by the wort already spent; its steps cost no power function, which
// keeps 500^2 earlier combinations within a frame. The tests hold all of this
// against trying every combination.

namespace {

constexpr double kVolumeCountSlack = 1e-9;

struct Chain {
    double viableCellCount = 0.0;
    double starterGravity = 1.0;
    const VolumeUnitRow* unit = nullptr;
    std::array<const AerationMethodRow*, kGrowthStepCount> methods{};
    double increment = 0.0;
    std::size_t volumeCount = 0;

    double volume(std::size_t k) const { return static_cast<double>(k) * increment; }
    GrowthResult grow(std::size_t step, std::size_t k, double carried) const {
        return calculateGrowth(viableCellCount, starterGravity, *unit, *methods[step], volume(k), carried);
    }
    // Whether every one of the first `stepCount` steps is on the power model.
    bool monotone(std::size_t stepCount) const {
        for (std::size_t i = 0; i < stepCount; ++i)
            if (methods[i]->model != GrowthModel::Power)
                return false;
        return true;
    }
};

// A plan as counts of increments, ordered as the planner prefers them.
struct Candidate {
    std::array<std::size_t, kGrowthStepCount> ks{};
    std::size_t stepCount = 0;
    std::size_t sum = 0;
    double finalCells = 0.0;
};

// Fewer steps, less wort, then the smaller first volume, second, ...
bool cheaper(const Candidate& a, const Candidate& b) {
    if (a.stepCount != b.stepCount)
        return a.stepCount < b.stepCount;
    if (a.sum != b.sum)
        return a.sum < b.sum;
    for (std::size_t i = 0; i < a.stepCount; ++i)
        if (a.ks[i] != b.ks[i])
            return a.ks[i] < b.ks[i];
    return false;
}

// Larger final total first; among equal totals the cheaper plan.
bool closer(const Candidate& a, const Candidate& b) {
    if (a.finalCells != b.finalCells)
        return a.finalCells > b.finalCells;
    return cheaper(a, b);
}

// Every step at the largest volume: on a monotone chain the largest total.
Candidate largestPlan(const Chain& chain, std::size_t stepCount) {
    Candidate candidate;
    candidate.stepCount = stepCount;
    double carried = 0.0;
    for (std::size_t step = 0; step < stepCount; ++step) {
        const GrowthResult grown = chain.grow(step, chain.volumeCount, carried);
        candidate.ks[step] = chain.volumeCount;
        candidate.finalCells = grown.totalCells;
        carried += grown.newCells;
    }
    candidate.sum = stepCount * chain.volumeCount;
    return candidate;
}

// The best `stepCount`-step plan reaching the target on a monotone chain, by
// best-first branch and bound over boxes of earlier volumes (see the top).
class MonotoneReachSearch {
public:
    MonotoneReachSearch(const Chain& chain, std::size_t stepCount, double target)
        : _chain(chain), _stepCount(stepCount), _target(target) {}

    std::optional<Candidate> run() {
        Box root;
        for (std::size_t i = 0; i + 1 < _stepCount; ++i) {
            root.low[i] = 1;
            root.high[i] = _chain.volumeCount;
        }
        if (!settle(root, 1))
            return std::nullopt;
        std::vector<Box> queue{root};
        while (!queue.empty()) {
            std::pop_heap(queue.begin(), queue.end(), later);
            const Box box = queue.back();
            queue.pop_back();
            std::size_t widest = 0;
            std::size_t width = 0;
            for (std::size_t i = 0; i + 1 < _stepCount; ++i) {
                if (box.high[i] - box.low[i] > width) {
                    width = box.high[i] - box.low[i];
                    widest = i;
                }
            }
            if (width == 0)
                return candidateOf(box);
            // No box left in the queue can hold a plan that beats a point
            // box popped first, so the first point popped is the best plan.
            const std::size_t middle = box.low[widest] + width / 2;
            Box lower = box;
            lower.high[widest] = middle;
            Box upper = box;
            upper.low[widest] = middle + 1;
            // The upper half's high corner is the box's own: its last volume
            // is known. The lower half's needs at least as much.
            upper.bound = box.bound + (middle + 1 - box.low[widest]);
            queue.push_back(upper);
            std::push_heap(queue.begin(), queue.end(), later);
            if (settle(lower, box.last)) {
                queue.push_back(lower);
                std::push_heap(queue.begin(), queue.end(), later);
            }
        }
        return std::nullopt;
    }

private:
    struct Box {
        std::array<std::size_t, kGrowthStepCount> low{};
        std::array<std::size_t, kGrowthStepCount> high{};
        std::size_t last = 0;  // the smallest last volume reaching from the high corner
        double lastTotal = 0.0; // its final total
        std::size_t bound = 0; // sum(low) + last: no plan in the box needs less wort
    };

    // Fewer wort first, then the lexicographically smaller low corner, so a
    // tie with a box still queued is never lost: its plans are not smaller.
    static bool later(const Box& a, const Box& b) {
        if (a.bound != b.bound)
            return a.bound > b.bound;
        return a.low > b.low;
    }

    // Finds the box's last volume, knowing it is at least `from`; false when
    // not even the largest last volume reaches from the high corner.
    bool settle(Box& box, std::size_t from) const {
        const std::size_t step = _stepCount - 1;
        double carried = 0.0;
        for (std::size_t i = 0; i < step; ++i)
            carried += _chain.grow(i, box.high[i], carried).newCells;
        const auto total = [&](std::size_t k) { return _chain.grow(step, k, carried).totalCells; };
        std::size_t high = _chain.volumeCount;
        double highTotal = total(high);
        if (!(highTotal >= _target))
            return false;
        std::size_t low = from;
        const double lowTotal = low < high ? total(low) : highTotal;
        if (lowTotal >= _target) {
            high = low;
            highTotal = lowTotal;
        } else {
            while (high - low > 1) {
                const std::size_t middle = low + (high - low) / 2;
                const double middleTotal = total(middle);
                if (middleTotal >= _target) {
                    high = middle;
                    highTotal = middleTotal;
                } else {
                    low = middle;
                }
            }
        }
        box.last = high;
        box.lastTotal = highTotal;
        box.bound = high;
        for (std::size_t i = 0; i < step; ++i)
            box.bound += box.low[i];
        return true;
    }

    Candidate candidateOf(const Box& box) const {
        Candidate candidate;
        candidate.stepCount = _stepCount;
        for (std::size_t i = 0; i + 1 < _stepCount; ++i)
            candidate.ks[i] = box.low[i];
        candidate.ks[_stepCount - 1] = box.last;
        candidate.sum = box.bound;
        candidate.finalCells = box.lastTotal;
        return candidate;
    }

    const Chain& _chain;
    std::size_t _stepCount;
    double _target;
};

// The best `stepCount`-step plan whose last total reaches the target. Until
// one is found no combination is pruned and the last step's first and last
// volumes are both grown, which are the candidates for coming closest: so
// the search also yields the closest plan when nothing reaches.
class ReachSearch {
public:
    ReachSearch(const Chain& chain, std::size_t stepCount, double target)
        : _chain(chain), _stepCount(stepCount), _target(target) {
        _current.stepCount = stepCount;
    }

    std::optional<Candidate> run() {
        descend(0, 0.0, 0);
        return _best;
    }

    // Meaningful only when `run` found nothing.
    const Candidate& closest() const { return _closest; }

private:
    void descend(std::size_t step, double carried, std::size_t spent) {
        const std::size_t remaining = _stepCount - step;
        if (remaining == 1) {
            finish(carried, spent);
            return;
        }
        for (std::size_t k = 1; k <= _chain.volumeCount; ++k) {
            // Later combinations with the same wort lose the tie, so only a
            // strictly smaller sum is worth looking for.
            if (_best && spent + k + (remaining - 1) >= _best->sum)
                return;
            _current.ks[step] = k;
            descend(step + 1, carried + _chain.grow(step, k, carried).newCells, spent + k);
        }
    }

    void finish(double carried, std::size_t spent) {
        const std::size_t step = _stepCount - 1;
        std::size_t highest = _chain.volumeCount;
        if (_best)
            highest = std::min(highest, _best->sum - spent - 1);
        if (highest < 1)
            return;
        const auto total = [&](std::size_t k) { return _chain.grow(step, k, carried).totalCells; };
        std::size_t found = 0;
        double foundTotal = total(1);
        noteClosest(step, 1, foundTotal, spent);
        if (foundTotal >= _target) {
            found = 1;
        } else {
            double highTotal = total(highest);
            noteClosest(step, highest, highTotal, spent);
            if (!(highTotal >= _target))
                return;
            std::size_t low = 1; // misses
            std::size_t high = highest; // reaches
            while (high - low > 1) {
                const std::size_t middle = low + (high - low) / 2;
                const double middleTotal = total(middle);
                if (middleTotal >= _target) {
                    high = middle;
                    highTotal = middleTotal;
                } else {
                    low = middle;
                }
            }
            found = high;
            foundTotal = highTotal;
        }
        _current.ks[step] = found;
        _current.sum = spent + found;
        _current.finalCells = foundTotal;
        _best = _current;
    }

    void noteClosest(std::size_t step, std::size_t k, double total, std::size_t spent) {
        if (_best)
            return;
        Candidate candidate = _current;
        candidate.ks[step] = k;
        candidate.sum = spent + k;
        candidate.finalCells = total;
        if (!_haveClosest || closer(candidate, _closest)) {
            _closest = candidate;
            _haveClosest = true;
        }
    }

    const Chain& _chain;
    std::size_t _stepCount;
    double _target;
    Candidate _current;
    std::optional<Candidate> _best;
    Candidate _closest;
    bool _haveClosest = false;
};

// Whether any plan of `fewestSteps` .. `mostSteps` steps reaches the target:
// the largest final total, found as in ReachSearch, stopping at the first
// plan that reaches.
class ClosestSearch {
public:
    ClosestSearch(const Chain& chain, double target) : _chain(chain), _target(target) {}

    Candidate run(std::size_t fewestSteps, std::size_t mostSteps) {
        for (std::size_t steps = fewestSteps; steps <= mostSteps && !reached(); ++steps) {
            _current.stepCount = steps;
            descend(0, 0.0, 0);
        }
        return _best;
    }

    bool reached() const { return _found && _best.finalCells >= _target; }

private:
    void descend(std::size_t step, double carried, std::size_t spent) {
        if (reached())
            return;
        if (step + 1 == _current.stepCount) {
            consider(step, 1, carried, spent);
            if (_chain.volumeCount > 1)
                consider(step, _chain.volumeCount, carried, spent);
            return;
        }
        for (std::size_t k = 1; k <= _chain.volumeCount && !reached(); ++k) {
            _current.ks[step] = k;
            descend(step + 1, carried + _chain.grow(step, k, carried).newCells, spent + k);
        }
    }

    void consider(std::size_t step, std::size_t k, double carried, std::size_t spent) {
        _current.ks[step] = k;
        _current.sum = spent + k;
        _current.finalCells = _chain.grow(step, k, carried).totalCells;
        if (!_found || closer(_current, _best)) {
            _best = _current;
            _found = true;
        }
    }

    const Chain& _chain;
    double _target;
    Candidate _current;
    Candidate _best;
    bool _found = false;
};

PlannerInput firstInvalidInput(const PlannerInputs& inputs, std::size_t volumeCount) {
    if (!std::isfinite(inputs.cellsNeeded))
        return PlannerInput::CellsNeeded;
    if (!std::isfinite(inputs.harvestCells) || inputs.harvestCells < 0)
        return PlannerInput::HarvestCells;
    if (!std::isfinite(inputs.viableCellCount) || inputs.viableCellCount <= 0)
        return PlannerInput::ViableCells;
    // Below water there is no extract to grow on, and the model would then
    // shrink the yeast into negative counts.
    if (!std::isfinite(inputs.starterGravity) || inputs.starterGravity < 1.0)
        return PlannerInput::StarterGravity;
    if (!std::isfinite(inputs.largestVessel) || inputs.largestVessel <= 0)
        return PlannerInput::LargestVessel;
    if (!std::isfinite(inputs.volumeIncrement) || inputs.volumeIncrement <= 0)
        return PlannerInput::VolumeIncrement;
    if (volumeCount == 0) {
        if (inputs.volumeIncrement > inputs.largestVessel)
            return PlannerInput::VolumeIncrement;
        // Too many volumes: an increment no finer than the unit's own cannot
        // be what is wrong, so the vessel is too large to search.
        const double usual = starterVolumeUnit(inputs.starterVolUnit).volumeIncrement;
        return inputs.volumeIncrement >= usual ? PlannerInput::LargestVessel : PlannerInput::VolumeIncrement;
    }
    if (inputs.mostSteps < 1 || inputs.mostSteps > kGrowthStepCount)
        return PlannerInput::MostSteps;
    return PlannerInput::None;
}

StarterPlan planFrom(const PlannerInputs& inputs, const Chain& chain, const Candidate& candidate) {
    StarterPlan plan;
    std::vector<double> volumes;
    std::vector<std::string> methods;
    for (std::size_t i = 0; i < candidate.stepCount; ++i) {
        volumes.push_back(chain.volume(candidate.ks[i]));
        methods.push_back(inputs.aerationMethods[i]);
    }
    const std::vector<GrowthResult> grown = growStarter(inputs.viableCellCount, inputs.starterVolUnit,
                                                        inputs.starterGravity, volumes, methods);
    for (std::size_t i = 0; i < candidate.stepCount; ++i) {
        PlannedStep step;
        step.increments = candidate.ks[i];
        step.volume = volumes[i];
        step.dme = dmeRequired(step.volume, inputs.starterVolUnit, inputs.starterGravity, inputs.dmeUnit);
        step.growth = grown[i];
        plan.totalVolume += step.volume;
        plan.totalDme += step.dme;
        plan.steps.push_back(step);
    }
    plan.finalCells = grown.empty() ? 0.0 : grown.back().totalCells;
    return plan;
}

std::vector<MethodComparison> compareMethods(const PlannerInputs& inputs, const StarterPlan& plan, double target) {
    std::vector<double> volumes;
    for (const PlannedStep& step : plan.steps)
        volumes.push_back(step.volume);
    std::vector<MethodComparison> comparison;
    for (const AerationMethodRow& row : kAerationMethods) {
        MethodComparison entry;
        entry.methodId = row.id;
        entry.steps = growStarter(inputs.viableCellCount, inputs.starterVolUnit, inputs.starterGravity, volumes,
                                  std::vector<std::string>(volumes.size(), std::string(row.id)));
        entry.finalCells = entry.steps.empty() ? 0.0 : entry.steps.back().totalCells;
        entry.reachesTarget = entry.finalCells >= target;
        comparison.push_back(std::move(entry));
    }
    return comparison;
}

// Whether any plan of `fewestSteps` .. `mostSteps` steps reaches the target.
bool anyPlanReaches(const Chain& chain, std::size_t fewestSteps, std::size_t mostSteps, double target) {
    for (std::size_t steps = fewestSteps; steps <= mostSteps; ++steps) {
        const double most = chain.monotone(steps) ? largestPlan(chain, steps).finalCells
                                                  : ClosestSearch(chain, target).run(steps, steps).finalCells;
        if (most >= target)
            return true;
    }
    return false;
}

PlanLimit bindingLimit(const PlannerInputs& inputs, const Chain& chain, double target) {
    if (inputs.mostSteps < kGrowthStepCount && anyPlanReaches(chain, inputs.mostSteps + 1, kGrowthStepCount, target))
        return PlanLimit::Steps;
    for (const AerationMethodRow& row : kAerationMethods) {
        bool alreadyUsed = true;
        for (std::size_t i = 0; i < inputs.mostSteps; ++i)
            alreadyUsed = alreadyUsed && chain.methods[i] == &row;
        if (alreadyUsed)
            continue;
        Chain uniform = chain;
        uniform.methods.fill(&row);
        if (anyPlanReaches(uniform, 1, inputs.mostSteps, target))
            return PlanLimit::Method;
    }
    return PlanLimit::Vessel;
}

} // namespace

PlannerInputs defaultPlannerInputs(std::string_view starterVolUnit) {
    const VolumeUnitRow& unit = starterVolumeUnit(starterVolUnit);
    PlannerInputs inputs;
    inputs.starterVolUnit = std::string(starterVolUnit);
    inputs.largestVessel = unit.defaultStarterVolume;
    inputs.volumeIncrement = unit.volumeIncrement;
    inputs.mostSteps = kGrowthStepCount;
    inputs.aerationMethods.fill(std::string(aerationMethodRow(AerationMethod::None).id));
    return inputs;
}

std::size_t plannerVolumeCount(double largestVessel, double volumeIncrement) {
    if (!std::isfinite(largestVessel) || !std::isfinite(volumeIncrement) || largestVessel <= 0 || volumeIncrement <= 0)
        return 0;
    const double count = std::floor(largestVessel / volumeIncrement + kVolumeCountSlack);
    if (!(count >= 1))
        return 0;
    if (count > static_cast<double>(kMaxPlannerVolumesPerStep))
        return 0;
    return static_cast<std::size_t>(count);
}

double smallestPlannerIncrement(double largestVessel) {
    if (!(largestVessel > 0) || !std::isfinite(largestVessel))
        return std::numeric_limits<double>::quiet_NaN();
    // One significant digit, rounded up; the slack keeps 20 / 500 at 0.04
    // where the division lands a rounding error above it, and the loop
    // moves on should that ever leave one volume too many.
    const double least = largestVessel / static_cast<double>(kMaxPlannerVolumesPerStep);
    int exponent = static_cast<int>(std::floor(std::log10(least)));
    const auto scaled = [](double digit, int power) {
        return power < 0 ? digit / std::pow(10.0, -power) : digit * std::pow(10.0, power);
    };
    double digit = std::ceil(least / scaled(1.0, exponent) * (1.0 - 1e-9));
    for (;;) {
        if (digit < 1.0)
            digit = 1.0;
        if (digit > 9.0) {
            digit = 1.0;
            ++exponent;
        }
        const double increment = scaled(digit, exponent);
        if (plannerVolumeCount(largestVessel, increment) != 0)
            return increment;
        ++digit;
    }
}

double largestPlannerVessel(double volumeIncrement) {
    if (!(volumeIncrement > 0) || !std::isfinite(volumeIncrement))
        return std::numeric_limits<double>::quiet_NaN();
    // As a decimal of nine places: 500 x 0.07 would otherwise show its
    // rounding error. A rounding off by less than one volume still fits.
    const double vessel = static_cast<double>(kMaxPlannerVolumesPerStep) * volumeIncrement;
    return parseDecimal(displayText(vessel, 9), vessel);
}

std::vector<GrowthResult> growStarter(double viableCellCount, const std::string& starterVolUnit,
                                      double starterGravity, const std::vector<double>& volumes,
                                      const std::vector<std::string>& methods) {
    const GrowthInputs growth{viableCellCount, starterVolUnit, starterGravity};
    std::vector<GrowthResult> results;
    double carried = 0.0;
    for (std::size_t i = 0; i < volumes.size(); ++i) {
        results.push_back(calculateGrowth(growth, methods[i], volumes[i], carried));
        carried += results.back().newCells;
    }
    return results;
}

PlannerResult planStarter(const PlannerInputs& inputs) {
    PlannerResult result;
    const std::size_t volumeCount = plannerVolumeCount(inputs.largestVessel, inputs.volumeIncrement);
    result.invalidInput = firstInvalidInput(inputs, volumeCount);
    if (result.invalidInput != PlannerInput::None)
        return result;

    const double target = inputs.cellsNeeded + inputs.harvestCells;
    result.targetCells = target;
    if (inputs.viableCellCount >= target) {
        result.outcome = PlanOutcome::NoStarterNeeded;
        return result;
    }

    Chain chain;
    chain.viableCellCount = inputs.viableCellCount;
    chain.starterGravity = inputs.starterGravity;
    chain.unit = &starterVolumeUnit(inputs.starterVolUnit);
    for (std::size_t i = 0; i < kGrowthStepCount; ++i)
        chain.methods[i] = &aerationMethod(inputs.aerationMethods[i]);
    chain.increment = inputs.volumeIncrement;
    chain.volumeCount = volumeCount;

    std::optional<Candidate> closest;
    for (std::size_t steps = 1; steps <= inputs.mostSteps; ++steps) {
        std::optional<Candidate> best;
        Candidate nearest;
        if (chain.monotone(steps)) {
            best = MonotoneReachSearch(chain, steps, target).run();
            if (!best)
                nearest = largestPlan(chain, steps);
        } else {
            ReachSearch search(chain, steps, target);
            best = search.run();
            if (!best)
                nearest = search.closest();
        }
        if (!best) {
            if (!closest || closer(nearest, *closest))
                closest = nearest;
            continue;
        }
        if (result.outcome == PlanOutcome::Reached) {
            result.alternatives.push_back(planFrom(inputs, chain, *best));
        } else {
            result.outcome = PlanOutcome::Reached;
            result.plan = planFrom(inputs, chain, *best);
        }
    }

    if (result.outcome != PlanOutcome::Reached) {
        result.outcome = PlanOutcome::Short;
        result.plan = planFrom(inputs, chain, *closest);
        result.shortfall = target - result.plan.finalCells;
        result.limit = bindingLimit(inputs, chain, target);
    }
    result.methodComparison = compareMethods(inputs, result.plan, target);
    return result;
}

} // namespace tavrin
