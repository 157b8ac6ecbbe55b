// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/starter_schedule.h"

#include <algorithm>
#include <cmath>

namespace tavrin {
namespace {

constexpr std::int64_t kMicrosecondsPerDay = 24 * kMicrosecondsPerHour;
constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;

std::int64_t offsetAt(const UtcOffset& offset, std::int64_t utc) {
    return offset ? offset(utc) * kMicrosecondsPerSecond : 0;
}

std::int64_t floorDiv(std::int64_t value, std::int64_t by) {
    const std::int64_t quotient = value / by;
    return (value % by != 0 && (value < 0) != (by < 0)) ? quotient - 1 : quotient;
}

std::int64_t hoursToMicroseconds(double hours) {
    // Preferences keep hours within days; anything else plans as no time at
    // all rather than overflowing.
    if (!std::isfinite(hours) || hours < 0 || hours > 1e6)
        return 0;
    return std::llround(hours * double(kMicrosecondsPerHour));
}

std::size_t methodIndex(const std::string& methodId) {
    const AerationMethod method = aerationMethod(methodId).method;
    for (std::size_t i = 0; i < kAerationMethods.size(); ++i)
        if (kAerationMethods[i].method == method)
            return i;
    return 0;
}

// The brewer's own method first, then the others from the fastest; methods
// of the same speed in the table's order, which ends with the strongest
// growth, so the strongest goes first among equals.
std::vector<std::string> methodsToTry(const std::string& own, const ScheduleTimes& times) {
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < kAerationMethods.size(); ++i)
        order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (times.stepHours[a] != times.stepHours[b])
            return times.stepHours[a] < times.stepHours[b];
        return a > b;
    });
    std::vector<std::string> methods{own};
    for (const std::size_t i : order)
        if (kAerationMethods[i].id != aerationMethod(own).id)
            methods.emplace_back(kAerationMethods[i].id);
    return methods;
}

} // namespace

bool isStepHours(double hours) { return std::isfinite(hours) && hours >= kStepHoursMin && hours <= kStepHoursMax; }
bool isWaitHours(double hours) { return std::isfinite(hours) && hours >= 0 && hours <= kWaitHoursMax; }

double stepHours(const ScheduleTimes& times, const std::string& methodId) {
    return times.stepHours[methodIndex(methodId)];
}

std::int64_t localTimeOnDay(std::int64_t day, int minutesAfterMidnight, const UtcOffset& offset) {
    const std::int64_t localDay = floorDiv(day + offsetAt(offset, day), kMicrosecondsPerDay) * kMicrosecondsPerDay;
    const std::int64_t local = localDay + std::int64_t(minutesAfterMidnight) * kMicrosecondsPerMinute;
    // The offset in force at the answer is not known before the answer, so
    // guess with the offset of the local time read as UTC, then correct once;
    // inside a skipped hour the two disagree and the later offset wins.
    const std::int64_t guess = local - offsetAt(offset, local);
    const std::int64_t corrected = local - offsetAt(offset, guess);
    if (corrected + offsetAt(offset, corrected) == local)
        return corrected;
    return std::max(guess, corrected);
}

double starterHours(const std::vector<ScheduleStep>& steps, BetweenSteps betweenSteps, const ScheduleTimes& times) {
    double hours = 0.0;
    for (const ScheduleStep& step : steps) {
        hours += stepHours(times, step.aerationMethod);
        if (betweenSteps == BetweenSteps::Decant)
            hours += times.settleHours;
    }
    return hours;
}

StarterSchedule workBackSchedule(const ScheduleInputs& inputs) {
    StarterSchedule schedule;
    schedule.pitchAt = inputs.pitchAt;
    const bool decant = inputs.betweenSteps == BetweenSteps::Decant;
    const std::int64_t settle = hoursToMicroseconds(inputs.times.settleHours);
    std::int64_t at = inputs.pitchAt;
    for (const ScheduleStep& step : inputs.steps)
        at -= hoursToMicroseconds(stepHours(inputs.times, step.aerationMethod)) + (decant ? settle : 0);
    schedule.firstStepStart = at;
    if (inputs.liquidPack)
        schedule.tasks.push_back({ScheduleTaskKind::WarmPack, 0, at - hoursToMicroseconds(inputs.times.warmUpHours)});
    for (std::size_t i = 0; i < inputs.steps.size(); ++i) {
        schedule.tasks.push_back({i == 0 ? ScheduleTaskKind::StartFirst : ScheduleTaskKind::StartNext, i, at});
        at += hoursToMicroseconds(stepHours(inputs.times, inputs.steps[i].aerationMethod));
        if (decant) {
            schedule.tasks.push_back({ScheduleTaskKind::Chill, i, at});
            at += settle;
        }
    }
    schedule.tasks.push_back({ScheduleTaskKind::Pitch, inputs.steps.empty() ? 0 : inputs.steps.size() - 1, at});
    return schedule;
}

std::int64_t yeastCountedTo(bool starter, const StarterSchedule& schedule, std::int64_t now, std::int64_t brewDay) {
    if (!starter)
        return brewDay;
    return std::max(schedule.firstStepStart, now);
}

LateAdvice lateAdvice(const ScheduleInputs& inputs, const StarterSchedule& schedule, const PlannerInputs& planner,
                      std::int64_t now) {
    LateAdvice advice;
    if (schedule.tasks.empty() || schedule.tasks.front().at >= now)
        return advice;
    advice.late = true;
    advice.pitchPassed = schedule.pitchAt < now;
    // Cells to harvest are grown in a starter: packs pitched instead grow
    // none to keep, so they are counted for the batch alone, as the planner
    // counts them when no starter is wanted.
    advice.packs = packsInsteadOfStarter(planner.cellsNeeded, planner.viableCellCount);
    if (advice.pitchPassed)
        return advice;
    if (advice.packs && advice.packs->freshPacks == 0 && advice.packs->dryGrams == 0) {
        advice.noStarterNeeded = true;
        return advice;
    }
    // The yeast goes in once it is warm, if it has to warm at all.
    const std::int64_t start = now + (inputs.liquidPack ? hoursToMicroseconds(inputs.times.warmUpHours) : 0);
    const double hoursLeft = double(schedule.pitchAt - start) / double(kMicrosecondsPerHour);
    const std::string& own = inputs.steps.empty() ? std::string(aerationMethodRow(kFallbackAerationMethod).id)
                                                  : inputs.steps.front().aerationMethod;
    std::vector<BetweenSteps> choices{inputs.betweenSteps};
    if (inputs.betweenSteps == BetweenSteps::Decant)
        choices.push_back(BetweenSteps::AddWholeStarter);
    for (const BetweenSteps between : choices) {
        for (const std::string& method : methodsToTry(own, inputs.times)) {
            const double perStep = stepHours(inputs.times, method) +
                                   (between == BetweenSteps::Decant ? inputs.times.settleHours : 0.0);
            if (!(perStep > 0))
                continue;
            const std::size_t fit = std::min<std::size_t>(
                planner.mostSteps, std::size_t(std::max(0.0, std::floor(hoursLeft / perStep + 1e-9))));
            if (fit == 0)
                continue;
            PlannerInputs tried = planner;
            tried.mostSteps = fit;
            tried.aerationMethods.fill(method);
            tried.betweenSteps = between;
            const PlannerResult result = planStarter(tried);
            if (result.outcome != PlanOutcome::Reached)
                continue;
            LatePlan plan{result.plan, method, between, start, start};
            std::vector<ScheduleStep> steps;
            for (const PlannedStep& step : result.plan.steps)
                steps.push_back({method, step.volume});
            plan.ready = start + hoursToMicroseconds(starterHours(steps, between, inputs.times));
            advice.plan = std::move(plan);
            return advice;
        }
    }
    return advice;
}

} // namespace tavrin
