// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/starter_planner.h"

#include "core/batch_formulas.h"
#include "core/growth_model.h"
#include "core/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace tavrin {

// How the search stays exact and answers within a frame.
//
// For fixed earlier steps the last step starts from a fixed cell count S, and
// its total as a function of its volume v is one of:
//   - power model: S up to the volume where c * S^0.542 * v^0.458 passes S
//     (the step grows nothing before it), strictly increasing after it.
//     Between neighbouring volumes it grows by at least
//     (1 + 1/kMaxPlannerVolumesPerStep)^0.458, a relative 9e-4, far above
//     the few units of rounding in the chain, so the computed totals
//     increase strictly as well;
//   - extract model: S while the step grows nothing (a ratio S/extract above
//     3.5, or just below it where the middle band would lose a little), then
//     S + 2.33 E - 0.67 S and from ratio 1.4 on S + 1.4 E, both increasing in
//     the extract E (the band change jumps up).
// Either way a step grows from some volume on, and that volume rises with
// its start. A plan with a step that grows nothing is no plan: the searches
// skip such volumes, start a tail where its first step grows, bound the last
// step by the volume from which it grows from the box's lowest start, and
// check a plan before they answer with it; the bounds stay bounds, as
// growing nothing is the start itself, so no total ever falls.
// With a starter gravity of at least 1 every start S stays positive, so no
// step ever yields a number that is not one. Hence:
//   - the smallest volume reaching a target is either the first volume or,
//     when that misses, found by bisection: past a missing first volume
//     "total >= target" never turns false again;
//   - the largest total of the last step is at the last volume.
//
// Where it grows, a power step's total is also strictly increasing in its
// start S, by at least a relative 0.542 times the start's own rise, and it
// is the next step's start. So on a run of power steps the final total rises with every
// volume, by at least a relative 0.542^2 * 9e-4 per increment, again far
// above rounding. There the smallest last volume that reaches, as a function
// of the earlier volumes, never grows when one of them grows, and for a box of
// earlier volumes [low, high] every plan in it needs at least
// sum(low) + lastVolume(high): a bound that a best-first branch and bound
// over boxes of earlier volumes uses to visit only the boxes that may hold
// the best plan (a few hundred where the earlier volumes have 500^2
// combinations). A box whose bound exceeds the wort allowed holds no plan.
//
// The wort allowed: each step's own volume fits the vessel when the brewer
// decants between steps; when the whole starter goes into the next step's
// wort the vessel holds the running total, so the volumes of a plan sum to
// at most the vessel's count of increments. Then the largest total of a run
// of power steps lies where that sum is the vessel's (any smaller sum leaves
// a volume to grow); over boxes of the earlier volumes with the last one
// taking the rest, the total at the box's high corner with the largest last
// volume the box allows bounds every plan in it, and best-first on that bound
// finds the largest total exactly after a few hundred boxes. With one volume
// per step, the largest total is simply every step at the vessel.
//
// The extract model is not monotone in its start (the total drops a little
// where the ratio crosses 1.4, and a step's start falls in the dip), so the
// steps up to the last extract step are enumerated; the power steps after it
// are searched as above from each start the enumeration reaches, and a last
// extract step by its bisection or its two ends. The enumeration is pruned by
// the wort already spent and by a cheap upper bound: an extract step adds at
// most 1.4 times its extract, a power step at most its total from the largest
// start and volume, so a start whose bound misses the target (or, searching
// for the largest total, stays below the best total found) is passed over.
// The bound is computed along another path than the chain and so rounds
// differently, by a few units in the 16th digit; it is given a relative room
// of kBoundSlack, a million times that, before it rules anything out.
//
// Neither bound prunes where an extract step grows nothing: with more cells
// than 3.5 times the extract of a volume the step ends where it started, at
// every volume up to that one. Every plan through those volumes ties, so the
// bounds (a tie is no loss) rule none out, and three such steps would be
// 500^2 starts of the last one. But a step volume that carries exactly the
// same cells on as the first volume does is beaten by the first volume: the
// later steps start from the same count, the wort it leaves them is larger,
// and for the same later volumes the plan ends at the same total with less
// wort and a smaller volume first. So such a volume is passed over, which
// leaves a few hundred starts in that corner, ties and all. The tests hold
// all of this against trying every combination.

namespace {

constexpr double kVolumeCountSlack = 1e-9;
constexpr double kBoundSlack = 1e-9;

using Ks = std::array<std::size_t, kGrowthStepCount>;

struct Chain {
    double viableCellCount = 0.0;
    double starterGravity = 1.0;
    const VolumeUnitRow* unit = nullptr;
    std::array<const AerationMethodRow*, kGrowthStepCount> methods{};
    double increment = 0.0;
    std::size_t volumeCount = 0;
    std::size_t capacity = 0; // the most increments the steps of one plan hold together

    std::vector<double> volumes; // by count of increments, 0 .. volumeCount

    double volume(std::size_t k) const { return volumes[k]; }
    GrowthResult grow(std::size_t step, std::size_t k, double carried) const {
        return calculateGrowth(viableCellCount, starterGravity, *unit, *methods[step], volume(k), carried);
    }
    // A step that grows nothing is never proposed: the brewer would make it
    // for nothing.
    bool grows(std::size_t step, std::size_t k, double carried) const { return grow(step, k, carried).newCells > 0; }
    // The most increments step `step` of `stepCount` may take when it and the
    // later steps share `budget`; 0 when they cannot all have one.
    std::size_t most(std::size_t step, std::size_t stepCount, std::size_t budget) const {
        const std::size_t later = stepCount - step - 1;
        return budget <= later ? 0 : std::min(volumeCount, budget - later);
    }
    // The first step of the run of power steps that ends a `stepCount`-step
    // chain; a last extract step is searched alone.
    std::size_t tail(std::size_t stepCount) const {
        std::size_t first = stepCount;
        while (first > 0 && methods[first - 1]->model == GrowthModel::Power)
            --first;
        return first == stepCount ? stepCount - 1 : first;
    }
    // No plan whose steps from `step` on start from `carried` and share
    // `budget` ends above this.
    double bound(std::size_t step, std::size_t stepCount, double carried, std::size_t budget) const {
        const double largest = volume(most(step, stepCount, budget));
        double cells = viableCellCount + carried;
        for (std::size_t i = step; i < stepCount; ++i)
            cells = stepTotalBound(cells, starterGravity, *unit, *methods[i], largest);
        return cells * (1.0 + kBoundSlack);
    }
};

// A plan as counts of increments, ordered as the planner prefers them.
struct Candidate {
    Ks ks{};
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

// The steps `first` .. `stepCount - 1` of a chain, started from `carried`
// and sharing `budget` increments: all on the power model, or one step of
// either model.
struct Tail {
    const Chain& chain;
    std::size_t first;
    std::size_t stepCount;
    double carried;
    std::size_t budget;

    std::size_t last() const { return stepCount - 1; }
    // The final total with the earlier tail volumes of `ks` and `lastK` last.
    double total(const Ks& ks, std::size_t lastK) const {
        double cells = carried;
        for (std::size_t i = first; i < last(); ++i)
            cells += chain.grow(i, ks[i], cells).newCells;
        return chain.grow(last(), lastK, cells).totalCells;
    }
    // The smallest volume of the tail's first step that grows; a step grows
    // from some volume on, as its rate falls with the volume. volumeCount + 1
    // when none does.
    std::size_t firstGrowing() const {
        std::size_t low = 0; // grows, or 0
        std::size_t high = chain.volumeCount + 1;
        if (!chain.grows(first, chain.volumeCount, carried))
            return high;
        high = chain.volumeCount;
        while (high - low > 1) {
            const std::size_t middle = low + (high - low) / 2;
            (chain.grows(first, middle, carried) ? high : low) = middle;
        }
        return high;
    }
    // Whether every step of the tail grows.
    bool allGrow(const Ks& ks, std::size_t lastK) const {
        double cells = carried;
        for (std::size_t i = first; i < last(); ++i) {
            const GrowthResult step = chain.grow(i, ks[i], cells);
            if (!(step.newCells > 0))
                return false;
            cells += step.newCells;
        }
        return chain.grows(last(), lastK, cells);
    }
};

// Best-first branch and bound over boxes of the volumes of steps `first` ..
// `last - 1`, from a root already assessed: the box `later` ranks first is
// split at the middle of its widest volume, and each half that `keep(box,
// half, lowRise)` assesses as possibly holding the best plan is queued;
// `lowRise` is how far the half's low corner lies above the box's, 0 for the
// lower half. The first box of a single plan popped is the answer,
// `point(box)`: `later` ranks boxes by a bound their plans cannot beat, so
// no box still queued holds a better one. Queued boxes are disjoint and
// differ in their low corners, which `later` breaks ties on, so the order
// the halves are queued in never changes which box comes first. A point whose
// plan has a step that grows nothing is not the answer: `point(box, requeue)`
// then either moves it to the cheapest plan of its own that is (its bound
// rises, and `requeue` is set) or drops it. Nothing when the queue runs dry.
template <class Box, class Later, class Point, class Keep>
std::optional<Candidate> bestFirst(const Box& root, std::size_t first, std::size_t last, Later later,
                                   Point point, Keep keep) {
    std::vector<Box> queue{root};
    while (!queue.empty()) {
        std::pop_heap(queue.begin(), queue.end(), later);
        const Box box = queue.back();
        queue.pop_back();
        std::size_t widest = 0;
        std::size_t width = 0;
        for (std::size_t i = first; i < last; ++i) {
            if (box.high[i] - box.low[i] > width) {
                width = box.high[i] - box.low[i];
                widest = i;
            }
        }
        if (width == 0) {
            Box moved = box;
            bool requeue = false;
            if (std::optional<Candidate> answer = point(moved, requeue))
                return answer;
            if (requeue) {
                queue.push_back(moved);
                std::push_heap(queue.begin(), queue.end(), later);
            }
            continue;
        }
        const std::size_t middle = box.low[widest] + width / 2;
        const auto queueIfKept = [&](Box& half, std::size_t lowRise) {
            if (keep(box, half, lowRise)) {
                queue.push_back(half);
                std::push_heap(queue.begin(), queue.end(), later);
            }
        };
        Box lower = box;
        lower.high[widest] = middle;
        queueIfKept(lower, 0);
        Box upper = box;
        upper.low[widest] = middle + 1;
        queueIfKept(upper, middle + 1 - box.low[widest]);
    }
    return std::nullopt;
}

// The best tail reaching the target, by best-first branch and bound over
// boxes of its earlier volumes (see the top).
class TailReachSearch {
public:
    TailReachSearch(const Tail& tail, double target) : _tail(tail), _target(target) {}

    std::optional<Candidate> run() {
        const std::size_t count = _tail.stepCount - _tail.first;
        if (_tail.budget < count)
            return std::nullopt;
        Box root;
        for (std::size_t i = _tail.first; i < _tail.last(); ++i) {
            root.low[i] = i == _tail.first ? _tail.firstGrowing() : 1;
            root.high[i] = std::min(_tail.chain.volumeCount, _tail.budget - (count - 1));
            if (root.low[i] > root.high[i])
                return std::nullopt;
        }
        if (!settle(root, 1))
            return std::nullopt;
        // The upper half's high corner is the box's own: its last volume is
        // known. The lower half's needs at least as much.
        return bestFirst(
            root, _tail.first, _tail.last(), later,
            [this](Box& box, bool& requeue) -> std::optional<Candidate> {
                if (_tail.allGrow(box.low, box.last))
                    return candidateOf(box);
                requeue = growingLast(box);
                return std::nullopt;
            },
            [this](const Box& box, Box& half, std::size_t lowRise) {
                if (lowRise == 0)
                    return settle(half, box.last);
                half.bound = box.bound + lowRise;
                return half.bound <= _tail.budget;
            });
    }

private:
    struct Box {
        Ks low{};
        Ks high{};
        std::size_t last = 0;   // the smallest last volume reaching from the high corner
        double lastTotal = 0.0; // its final total
        std::size_t bound = 0;  // sum(low) + last: no plan in the box needs less wort
    };

    // Fewer wort first, then the lexicographically smaller low corner, so a
    // tie with a box still queued is never lost: its plans are not smaller.
    static bool later(const Box& a, const Box& b) {
        if (a.bound != b.bound)
            return a.bound > b.bound;
        return a.low > b.low;
    }

    // Finds the box's last volume, knowing it is at least `from`; false when
    // not even the largest last volume the budget leaves reaches from the
    // high corner.
    bool settle(Box& box, std::size_t from) const {
        std::size_t lowSum = 0;
        for (std::size_t i = _tail.first; i < _tail.last(); ++i)
            lowSum += box.low[i];
        if (lowSum >= _tail.budget)
            return false;
        std::size_t high = std::min(_tail.chain.volumeCount, _tail.budget - lowSum);
        const std::size_t most = high;
        std::size_t low = from;
        if (low > high)
            return false;
        double cells = _tail.carried;
        for (std::size_t i = _tail.first; i < _tail.last(); ++i)
            cells += _tail.chain.grow(i, box.high[i], cells).newCells;
        const auto total = [&](std::size_t k) { return _tail.chain.grow(_tail.last(), k, cells).totalCells; };
        double highTotal = total(low);
        if (highTotal >= _target) {
            high = low;
        } else {
            if (low == high)
                return false;
            // The first probes go where the power model, solved for the
            // volume, puts the answer, and just below it: two evaluations
            // instead of a dozen when the guess is right, the bisection's
            // bracket all the same when it is not.
            const std::size_t guess = estimate(cells, low, high);
            const double guessTotal = total(guess);
            if (guessTotal >= _target) {
                high = guess;
                highTotal = guessTotal;
                if (high - low > 1) {
                    const double belowTotal = total(high - 1);
                    if (belowTotal >= _target) {
                        --high;
                        highTotal = belowTotal;
                    } else {
                        low = high - 1;
                    }
                }
            } else {
                low = guess;
                highTotal = total(high);
                if (!(highTotal >= _target))
                    return false;
            }
            while (high - low > 1) { // low misses, high reaches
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
        // The last step must grow as well, from some volume on; that volume
        // rises with its start, so the one from the low corner's start is
        // the least any plan of the box needs.
        double lowCells = _tail.carried;
        for (std::size_t i = _tail.first; i < _tail.last(); ++i)
            lowCells += _tail.chain.grow(i, box.low[i], lowCells).newCells;
        if (!_tail.chain.grows(_tail.last(), most, lowCells))
            return false;
        std::size_t missing = 0;
        std::size_t growing = most;
        while (growing - missing > 1) {
            const std::size_t middle = missing + (growing - missing) / 2;
            (_tail.chain.grows(_tail.last(), middle, lowCells) ? growing : missing) = middle;
        }
        box.bound = lowSum + std::max(high, growing);
        return true;
    }

    // A volume in (low, high] near the smallest that reaches the target
    // from `carried`: on the power model c * S^0.542 * v^0.458 solved for v;
    // the middle otherwise.
    std::size_t estimate(double carried, std::size_t low, std::size_t high) const {
        const Chain& chain = _tail.chain;
        const AerationMethodRow& method = *chain.methods[_tail.last()];
        std::size_t guess = low + (high - low) / 2;
        if (method.model == GrowthModel::Power) {
            const double start = chain.viableCellCount + carried;
            const double volume =
                start / chain.unit->litres * std::pow(_target / (12.518 * method.factor * start), 1.0 / 0.458);
            const double k = std::ceil(volume / chain.increment);
            if (k > static_cast<double>(low) && k <= static_cast<double>(high))
                guess = static_cast<std::size_t>(k);
            else if (k > static_cast<double>(high))
                guess = high;
            else if (k <= static_cast<double>(low))
                guess = low + 1;
        }
        return guess;
    }

    // A plan's last step grows from some volume on, and reaching the target
    // was settled without it: moves the plan of a single box up to the
    // smallest last volume that also grows. False when none does, or an
    // earlier step grows nothing.
    bool growingLast(Box& box) const {
        const Chain& chain = _tail.chain;
        double cells = _tail.carried;
        std::size_t lowSum = 0;
        for (std::size_t i = _tail.first; i < _tail.last(); ++i) {
            const GrowthResult step = chain.grow(i, box.low[i], cells);
            if (!(step.newCells > 0))
                return false;
            cells += step.newCells;
            lowSum += box.low[i];
        }
        std::size_t low = box.last; // grows nothing
        std::size_t high = std::min(chain.volumeCount, _tail.budget - lowSum);
        if (high <= low || !chain.grows(_tail.last(), high, cells))
            return false;
        while (high - low > 1) {
            const std::size_t middle = low + (high - low) / 2;
            (chain.grows(_tail.last(), middle, cells) ? high : low) = middle;
        }
        box.last = high;
        box.lastTotal = chain.grow(_tail.last(), high, cells).totalCells;
        box.bound = lowSum + high;
        return true;
    }

    Candidate candidateOf(const Box& box) const {
        Candidate candidate;
        candidate.stepCount = _tail.stepCount;
        for (std::size_t i = _tail.first; i < _tail.last(); ++i)
            candidate.ks[i] = box.low[i];
        candidate.ks[_tail.last()] = box.last;
        candidate.sum = box.bound;
        candidate.finalCells = box.lastTotal;
        return candidate;
    }

    const Tail& _tail;
    double _target;
};

// The tail with the largest final total, ties to the cheaper, among those
// whose total is at least `floor`; nothing when none is.
class TailMaxSearch {
public:
    explicit TailMaxSearch(const Tail& tail) : _tail(tail) {}

    std::optional<Candidate> run(double floor) {
        const std::size_t count = _tail.stepCount - _tail.first;
        const std::size_t vc = _tail.chain.volumeCount;
        if (_tail.budget < count)
            return std::nullopt;
        if (count == 1) {
            // A single step: its largest total is at its first or last volume.
            const std::size_t highest = std::min(vc, _tail.budget);
            std::optional<Candidate> best = single(highest, floor);
            if (highest > 1 && _tail.chain.methods[_tail.last()]->model == GrowthModel::Extract) {
                const std::optional<Candidate> first = single(1, floor);
                if (first && (!best || closer(*first, *best)))
                    best = first;
            }
            return best;
        }
        if (_tail.budget >= count * vc) {
            Candidate corner = candidate(Ks{}, vc);
            for (std::size_t i = _tail.first; i < _tail.last(); ++i)
                corner.ks[i] = vc;
            corner.finalCells = _tail.total(corner.ks, vc);
            corner.sum = count * vc;
            if (corner.finalCells < floor)
                return std::nullopt;
            if (_tail.allGrow(corner.ks, vc))
                return corner;
            return lastAtTheVessel(floor);
        }
        return boundary(floor);
    }

private:
    struct Box {
        Ks low{};
        Ks high{};
        double bound = 0.0; // no plan in the box ends above this
    };

    // Larger bound first, then the lexicographically smaller low corner: a
    // point popped first beats or ties every plan still queued, and wins the
    // tie.
    static bool later(const Box& a, const Box& b) {
        if (a.bound != b.bound)
            return a.bound < b.bound;
        return a.low > b.low;
    }

    Candidate candidate(const Ks& ks, std::size_t lastK) const {
        Candidate result;
        result.ks = ks;
        result.ks[_tail.last()] = lastK;
        result.stepCount = _tail.stepCount;
        return result;
    }

    std::optional<Candidate> single(std::size_t k, double floor) const {
        Candidate result = candidate(Ks{}, k);
        result.sum = k;
        result.finalCells = _tail.chain.grow(_tail.last(), k, _tail.carried).totalCells;
        if (result.finalCells < floor || !_tail.chain.grows(_tail.last(), k, _tail.carried))
            return std::nullopt;
        return result;
    }

    // The volumes sum to the budget, the last taking what the earlier leave:
    // from 1 to the vessel, so the earlier sum lies in [budget - vc, budget - 1].
    // False when no plan of the box does; otherwise its bound is set.
    bool assess(Box& box) const {
        const auto budget = static_cast<long long>(_tail.budget);
        const auto vc = static_cast<long long>(_tail.chain.volumeCount);
        long long lowSum = 0;
        long long highSum = 0;
        for (std::size_t i = _tail.first; i < _tail.last(); ++i) {
            lowSum += static_cast<long long>(box.low[i]);
            highSum += static_cast<long long>(box.high[i]);
        }
        for (std::size_t i = _tail.first; i < _tail.last(); ++i) {
            const auto low = static_cast<long long>(box.low[i]);
            const auto high = static_cast<long long>(box.high[i]);
            const long long newHigh = std::min(high, budget - 1 - (lowSum - low));
            const long long newLow = std::max(low, budget - vc - (highSum - high));
            if (newLow > newHigh)
                return false;
            box.low[i] = static_cast<std::size_t>(newLow);
            box.high[i] = static_cast<std::size_t>(newHigh);
            lowSum += newLow - low;
            highSum += newHigh - high;
        }
        if (lowSum > budget - 1 || highSum < budget - vc)
            return false;
        box.bound = _tail.total(box.high, static_cast<std::size_t>(std::min(vc, budget - lowSum)));
        return true;
    }

    std::optional<Candidate> boundary(double floor) const {
        Box root;
        for (std::size_t i = _tail.first; i < _tail.last(); ++i) {
            root.low[i] = i == _tail.first ? _tail.firstGrowing() : 1;
            root.high[i] = _tail.chain.volumeCount;
        }
        if (!assess(root) || root.bound < floor)
            return std::nullopt;
        return bestFirst(
            root, _tail.first, _tail.last(), later,
            [this](Box& box, bool&) {
                std::size_t sum = 0;
                for (std::size_t i = _tail.first; i < _tail.last(); ++i)
                    sum += box.low[i];
                if (!_tail.allGrow(box.low, _tail.budget - sum))
                    return std::optional<Candidate>();
                Candidate result = candidate(box.low, _tail.budget - sum);
                result.sum = _tail.budget;
                result.finalCells = box.bound;
                return std::optional<Candidate>(result);
            },
            [this, floor](const Box&, Box& half, std::size_t) {
                return assess(half) && !(half.bound < floor);
            });
    }

    // Each step at the vessel has a step that grows nothing. A larger last
    // volume still grows more, so the largest total of the plans whose steps
    // all grow has the last at the vessel; the earlier volumes are searched
    // by their total at a box's high corner, which bounds every plan in it.
    std::optional<Candidate> lastAtTheVessel(double floor) const {
        const std::size_t vc = _tail.chain.volumeCount;
        const auto assessAtVessel = [this, vc](Box& box) { box.bound = _tail.total(box.high, vc); };
        Box root;
        for (std::size_t i = _tail.first; i < _tail.last(); ++i) {
            root.low[i] = i == _tail.first ? _tail.firstGrowing() : 1;
            root.high[i] = vc;
            if (root.low[i] > root.high[i])
                return std::nullopt;
        }
        assessAtVessel(root);
        return bestFirst(
            root, _tail.first, _tail.last(), later,
            [this, vc, floor](Box& box, bool&) {
                if (box.bound < floor || !_tail.allGrow(box.low, vc))
                    return std::optional<Candidate>();
                Candidate result = candidate(box.low, vc);
                result.sum = vc;
                for (std::size_t i = _tail.first; i < _tail.last(); ++i)
                    result.sum += box.low[i];
                result.finalCells = box.bound;
                return std::optional<Candidate>(result);
            },
            [floor, assessAtVessel](const Box&, Box& half, std::size_t) {
                assessAtVessel(half);
                return !(half.bound < floor);
            });
    }

    const Tail& _tail;
};

// The steps before a chain's tail, enumerated in full but for what the wort
// spent and the bound rule out.
class Enumeration {
protected:
    Enumeration(const Chain& chain, std::size_t stepCount)
        : _chain(chain), _stepCount(stepCount), _split(chain.tail(stepCount)) {
        _current.stepCount = stepCount;
    }

    Candidate merged(const Candidate& tail, std::size_t spent) const {
        Candidate result = tail;
        for (std::size_t i = 0; i < _split; ++i)
            result.ks[i] = _current.ks[i];
        result.sum += spent;
        return result;
    }

    const Chain& _chain;
    std::size_t _stepCount;
    std::size_t _split; // the tail's first step
    Candidate _current;
};

// The best `stepCount`-step plan whose final total reaches the target.
class ReachSearch : Enumeration {
public:
    ReachSearch(const Chain& chain, std::size_t stepCount, double target)
        : Enumeration(chain, stepCount), _target(target) {}

    std::optional<Candidate> run() {
        descend(0, 0.0, 0);
        return _best;
    }

private:
    // The wort still allowed after `spent`: later plans must need strictly
    // less than the best so far, as an equal sum loses the tie.
    std::size_t left(std::size_t spent) const {
        const std::size_t allowed = _best ? _best->sum - 1 : _chain.capacity;
        return allowed > spent ? allowed - spent : 0;
    }

    void descend(std::size_t step, double carried, std::size_t spent) {
        if (step == _split) {
            const Tail tail{_chain, step, _stepCount, carried, left(spent)};
            if (const std::optional<Candidate> found = TailReachSearch(tail, _target).run())
                _best = merged(*found, spent);
            return;
        }
        const double firstNext = carried + _chain.grow(step, 1, carried).newCells;
        for (std::size_t k = 1; k <= _chain.most(step, _stepCount, left(spent)); ++k) {
            const double grown = _chain.grow(step, k, carried).newCells;
            const double next = carried + grown;
            if (!(grown > 0) || (k > 1 && next == firstNext))
                continue;
            if (_chain.bound(step + 1, _stepCount, next, left(spent + k)) < _target)
                continue;
            _current.ks[step] = k;
            descend(step + 1, next, spent + k);
        }
    }

    double _target;
    std::optional<Candidate> _best;
};

// The `stepCount`-step plan with the largest final total, ties to the
// cheaper, among those ending at `floor` or above; with `stopAt`, the first
// plan found reaching it.
class ClosestSearch : Enumeration {
public:
    ClosestSearch(const Chain& chain, std::size_t stepCount, double floor,
                  double stopAt = std::numeric_limits<double>::infinity())
        : Enumeration(chain, stepCount), _floor(floor), _stopAt(stopAt) {}

    std::optional<Candidate> run() {
        descend(0, 0.0, 0);
        return _best;
    }

private:
    bool done() const { return _best && _best->finalCells >= _stopAt; }
    double floor() const { return _best ? std::max(_floor, _best->finalCells) : _floor; }

    void descend(std::size_t step, double carried, std::size_t spent) {
        const std::size_t budget = _chain.capacity - spent;
        if (step == _split) {
            const Tail tail{_chain, step, _stepCount, carried, budget};
            const std::optional<Candidate> found = TailMaxSearch(tail).run(floor());
            if (found) {
                const Candidate plan = merged(*found, spent);
                if (!_best || closer(plan, *_best))
                    _best = plan;
            }
            return;
        }
        // Larger volumes first: they tend to grow more, which raises the
        // floor early.
        const double firstNext = carried + _chain.grow(step, 1, carried).newCells;
        for (std::size_t k = _chain.most(step, _stepCount, budget); k >= 1 && !done(); --k) {
            const double grown = _chain.grow(step, k, carried).newCells;
            const double next = carried + grown;
            if (!(grown > 0) || (k > 1 && next == firstNext))
                continue;
            if (_chain.bound(step + 1, _stepCount, next, budget - k) < floor())
                continue;
            _current.ks[step] = k;
            descend(step + 1, next, spent + k);
        }
    }

    double _floor;
    double _stopAt;
    std::optional<Candidate> _best;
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

// The calculator's own chain, so a plan typed into the calculator grows the
// same totals to the last digit.
std::vector<GrowthResult> growChain(const PlannerInputs& inputs, const std::vector<double>& volumes,
                                    const std::vector<std::string>& methods) {
    std::vector<GrowthStepInput> steps;
    for (std::size_t i = 0; i < volumes.size(); ++i)
        steps.push_back({methods[i], volumes[i]});
    return calculateGrowthSteps({inputs.viableCellCount, inputs.starterVolUnit, inputs.starterGravity}, steps);
}

StarterPlan planFrom(const PlannerInputs& inputs, const Chain& chain, const Candidate& candidate) {
    StarterPlan plan;
    std::vector<double> volumes;
    std::vector<std::string> methods;
    for (std::size_t i = 0; i < candidate.stepCount; ++i) {
        volumes.push_back(chain.volume(candidate.ks[i]));
        methods.push_back(inputs.aerationMethods[i]);
    }
    const std::vector<GrowthResult> grown = growChain(inputs, volumes, methods);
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
        entry.steps = growChain(inputs, volumes, std::vector<std::string>(volumes.size(), std::string(row.id)));
        entry.finalCells = entry.steps.empty() ? 0.0 : entry.steps.back().totalCells;
        entry.reachesTarget = entry.finalCells >= target;
        comparison.push_back(std::move(entry));
    }
    return comparison;
}

// Whether any plan of `fewestSteps` .. `mostSteps` steps reaches the target.
bool anyPlanReaches(const Chain& chain, std::size_t fewestSteps, std::size_t mostSteps, double target) {
    for (std::size_t steps = fewestSteps; steps <= mostSteps; ++steps)
        if (ClosestSearch(chain, steps, target, target).run())
            return true;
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

double plannerVolume(std::size_t increments, double volumeIncrement) {
    const double product = static_cast<double>(increments) * volumeIncrement;
    return parseDecimal(displayText(product, 9), product);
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
    for (std::size_t k = 0; k <= volumeCount; ++k)
        chain.volumes.push_back(plannerVolume(k, inputs.volumeIncrement));
    chain.capacity = inputs.betweenSteps == BetweenSteps::AddWholeStarter ? volumeCount : kGrowthStepCount * volumeCount;

    for (std::size_t steps = 1; steps <= inputs.mostSteps; ++steps) {
        const std::optional<Candidate> best = ReachSearch(chain, steps, target).run();
        if (!best)
            continue;
        if (result.outcome == PlanOutcome::Reached) {
            result.alternatives.push_back(planFrom(inputs, chain, *best));
        } else {
            result.outcome = PlanOutcome::Reached;
            result.plan = planFrom(inputs, chain, *best);
        }
    }

    if (result.outcome != PlanOutcome::Reached) {
        // One step always fits the vessel, so there is a closest plan. A
        // plan of more steps only wins with a larger total, or an equal one
        // and a tie it loses anyway, so the closest so far is the floor.
        std::optional<Candidate> closest;
        for (std::size_t steps = 1; steps <= inputs.mostSteps; ++steps) {
            const double floor = closest ? closest->finalCells : -std::numeric_limits<double>::infinity();
            const std::optional<Candidate> nearest = ClosestSearch(chain, steps, floor).run();
            if (nearest && (!closest || closer(*nearest, *closest)))
                closest = nearest;
        }
        result.outcome = PlanOutcome::Short;
        if (!closest) {
            // Nothing grows from the cells on hand: every plan ends where it
            // started, and the smallest step is the cheapest of them.
            closest = Candidate{};
            closest->stepCount = 1;
            closest->ks[0] = 1;
            closest->sum = 1;
        }
        result.plan = planFrom(inputs, chain, *closest);
        result.shortfall = target - result.plan.finalCells;
        result.limit = bindingLimit(inputs, chain, target);
    }
    result.methodComparison = compareMethods(inputs, result.plan, target);
    return result;
}

} // namespace tavrin
