// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/starter_planner.h"

#include "core/batch_formulas.h"
#include "core/growth_model.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tavrin {

// How the search stays exact without trying every combination.
//
// For fixed earlier steps the last step starts from a fixed cell count S, and
// its total as a function of its volume v is one of:
//   - power model: c * v^0.458, strictly increasing. Between neighbouring
//     volumes it grows by at least (1 + 1/kMaxPlannerVolumesPerStep)^0.458,
//     a relative 4.6e-6, far above the few units of rounding in the chain,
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
// Earlier steps are enumerated in full (the start of a later step is not
// monotone in them), pruned only by the wort already spent. The tests hold
// all of this against trying every combination.

namespace {

constexpr double kVolumeCountSlack = 1e-9;

struct Chain {
    GrowthInputs growth;
    std::array<const std::string*, kGrowthStepCount> methods{};
    double increment = 0.0;
    std::size_t volumeCount = 0;

    double volume(std::size_t k) const { return static_cast<double>(k) * increment; }
    GrowthResult grow(std::size_t step, std::size_t k, double carried) const {
        return calculateGrowth(growth, *methods[step], volume(k), carried);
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
    if (!std::isfinite(inputs.volumeIncrement) || inputs.volumeIncrement <= 0 || volumeCount == 0)
        return PlannerInput::VolumeIncrement;
    if (inputs.mostSteps < 1 || inputs.mostSteps > kGrowthStepCount)
        return PlannerInput::MostSteps;
    double combinations = 1.0;
    for (std::size_t step = 1; step < inputs.mostSteps; ++step)
        combinations *= static_cast<double>(volumeCount);
    if (combinations > static_cast<double>(kMaxPlannerEarlierCombinations))
        return PlannerInput::VolumeIncrement;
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

PlanLimit bindingLimit(const PlannerInputs& inputs, const Chain& chain, double target) {
    if (inputs.mostSteps < kGrowthStepCount &&
        ClosestSearch(chain, target).run(inputs.mostSteps + 1, kGrowthStepCount).finalCells >= target)
        return PlanLimit::Steps;
    for (const AerationMethodRow& row : kAerationMethods) {
        const std::string id(row.id);
        bool alreadyUsed = true;
        for (std::size_t i = 0; i < inputs.mostSteps; ++i)
            alreadyUsed = alreadyUsed && inputs.aerationMethods[i] == id;
        if (alreadyUsed)
            continue;
        Chain uniform = chain;
        uniform.methods.fill(&id);
        if (row.model == GrowthModel::Power) {
            // On the power model a step's total rises with its start and its
            // volume, and it is the next step's start: for each step count
            // the largest volumes grow the most.
            double carried = 0.0;
            for (std::size_t step = 0; step < inputs.mostSteps; ++step) {
                const GrowthResult grown = uniform.grow(step, uniform.volumeCount, carried);
                if (grown.totalCells >= target)
                    return PlanLimit::Method;
                carried += grown.newCells;
            }
        } else if (ClosestSearch(uniform, target).run(1, inputs.mostSteps).finalCells >= target) {
            return PlanLimit::Method;
        }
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
    chain.growth = GrowthInputs{inputs.viableCellCount, inputs.starterVolUnit, inputs.starterGravity};
    for (std::size_t i = 0; i < kGrowthStepCount; ++i)
        chain.methods[i] = &inputs.aerationMethods[i];
    chain.increment = inputs.volumeIncrement;
    chain.volumeCount = volumeCount;

    std::optional<Candidate> closest;
    for (std::size_t steps = 1; steps <= inputs.mostSteps; ++steps) {
        ReachSearch search(chain, steps, target);
        const std::optional<Candidate> best = search.run();
        if (!best) {
            if (!closest || closer(search.closest(), *closest))
                closest = search.closest();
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
