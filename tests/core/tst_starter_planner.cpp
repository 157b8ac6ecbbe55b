// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch.h"
#include "core/batch_formulas.h"
#include "core/growth_model.h"
#include "core/number_text.h"
#include "core/starter_planner.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <vector>

using namespace tavrin;

namespace {

QString shown(double value, int decimals) { return QString::fromStdString(displayText(value, decimals)); }

const std::string kNone{kAerationMethods[0].id};
const std::string kShaking{kAerationMethods[1].id};
const std::string kStirplate{kAerationMethods[2].id};
const std::string kExtract{kAerationMethods[3].id};

PlannerInputs inputsFor(double viable, double gravity, const std::string& unit, const QStringList& methods,
                        double vessel, double increment, int mostSteps) {
    PlannerInputs inputs = defaultPlannerInputs(unit);
    inputs.viableCellCount = viable;
    inputs.starterGravity = gravity;
    for (std::size_t i = 0; i < kGrowthStepCount; ++i)
        inputs.aerationMethods[i] = methods.value(int(i), methods.last()).toStdString();
    inputs.largestVessel = vessel;
    inputs.volumeIncrement = increment;
    inputs.mostSteps = std::size_t(mostSteps);
    return inputs;
}

// The calculator's own chain, written out as the calculator runs it: each
// step carries the new cells of all steps before it.
double calculatorTotal(const PlannerInputs& inputs, const std::vector<double>& volumes) {
    const GrowthInputs growth{inputs.viableCellCount, inputs.starterVolUnit, inputs.starterGravity};
    double carried = 0.0;
    double total = 0.0;
    for (std::size_t i = 0; i < volumes.size(); ++i) {
        const GrowthResult step = calculateGrowth(growth, inputs.aerationMethods[i], volumes[i], carried);
        carried += step.newCells;
        total = step.totalCells;
    }
    return total;
}

// The planner never proposes a step that grows nothing.
bool everyStepGrows(const PlannerInputs& inputs, const std::vector<double>& volumes) {
    const GrowthInputs growth{inputs.viableCellCount, inputs.starterVolUnit, inputs.starterGravity};
    double carried = 0.0;
    for (std::size_t i = 0; i < volumes.size(); ++i) {
        const GrowthResult step = calculateGrowth(growth, inputs.aerationMethods[i], volumes[i], carried);
        if (!(step.newCells > 0))
            return false;
        carried += step.newCells;
    }
    return true;
}

struct Tuple {
    std::vector<std::size_t> ks;
    std::size_t sum = 0;
    double total = 0.0;
};

// Fewest steps, least wort, then the smaller first volume, second, ...
bool cheaper(const Tuple& a, const Tuple& b) {
    if (a.ks.size() != b.ks.size())
        return a.ks.size() < b.ks.size();
    if (a.sum != b.sum)
        return a.sum < b.sum;
    return a.ks < b.ks;
}

// Every plan of 1 .. mostSteps steps the vessel holds whose steps all grow,
// grown in full: each step's own volume when decanting, their sum when the
// whole starter goes on.
std::vector<Tuple> plansOf(const PlannerInputs& inputs, std::size_t fewestSteps, std::size_t mostSteps) {
    const std::size_t count = plannerVolumeCount(inputs.largestVessel, inputs.volumeIncrement);
    const bool addWhole = inputs.betweenSteps == BetweenSteps::AddWholeStarter;
    std::vector<Tuple> all;
    for (std::size_t steps = fewestSteps; steps <= mostSteps; ++steps) {
        std::vector<std::size_t> ks(steps, 1);
        for (;;) {
            Tuple tuple;
            tuple.ks = ks;
            std::vector<double> volumes;
            for (std::size_t k : ks) {
                volumes.push_back(plannerVolume(k, inputs.volumeIncrement));
                tuple.sum += k;
            }
            if ((!addWhole || tuple.sum <= count) && everyStepGrows(inputs, volumes)) {
                tuple.total = calculatorTotal(inputs, volumes);
                all.push_back(tuple);
            }
            std::size_t digit = 0;
            while (digit < steps && ++ks[digit] > count)
                ks[digit++] = 1;
            if (digit == steps)
                break;
        }
    }
    return all;
}

double largestTotal(const std::vector<Tuple>& plans) {
    double most = -HUGE_VAL;
    for (const Tuple& tuple : plans)
        most = std::max(most, tuple.total);
    return most;
}

// Every starter the limits allow and, when `withLimits`, the most that the
// limits the planner names would grow: all steps allowed, and each other
// aeration method used for every step.
struct Starters {
    std::vector<Tuple> all;
    bool withLimits = false;
    double moreSteps = -HUGE_VAL;
    std::vector<double> otherMethods;
};

Starters everyStarter(const PlannerInputs& inputs, bool withLimits = true) {
    Starters starters;
    starters.all = plansOf(inputs, 1, inputs.mostSteps);
    starters.withLimits = withLimits;
    if (!withLimits)
        return starters;
    if (inputs.mostSteps < kGrowthStepCount)
        starters.moreSteps = largestTotal(plansOf(inputs, inputs.mostSteps + 1, kGrowthStepCount));
    for (const AerationMethodRow& row : kAerationMethods) {
        bool alreadyUsed = true;
        for (std::size_t i = 0; i < inputs.mostSteps; ++i)
            alreadyUsed = alreadyUsed && inputs.aerationMethods[i] == row.id;
        if (alreadyUsed)
            continue;
        PlannerInputs uniform = inputs;
        uniform.aerationMethods.fill(std::string(row.id));
        starters.otherMethods.push_back(largestTotal(plansOf(uniform, 1, inputs.mostSteps)));
    }
    return starters;
}

std::vector<std::size_t> incrementsOf(const StarterPlan& plan) {
    std::vector<std::size_t> ks;
    for (const PlannedStep& step : plan.steps)
        ks.push_back(step.increments);
    return ks;
}

QByteArray describe(const std::vector<std::size_t>& ks) {
    QByteArray text;
    for (std::size_t k : ks)
        text += QByteArray::number(qulonglong(k)) + ' ';
    return text;
}

// Holds the planner's answer for `target` against the ordering applied to
// every starter.
void checkAgainstEveryStarter(PlannerInputs inputs, double target, const Starters& starters) {
    inputs.cellsNeeded = target;
    const PlannerResult result = planStarter(inputs);
    const QByteArray where = QByteArray(inputs.betweenSteps == BetweenSteps::Decant ? "decant" : "add whole") +
                             ", target " + QByteArray::number(target, 'g', 17);
    const std::vector<Tuple>& all = starters.all;

    if (inputs.viableCellCount >= target) {
        QVERIFY2(result.outcome == PlanOutcome::NoStarterNeeded, where);
        return;
    }
    std::vector<std::optional<Tuple>> bestOf(inputs.mostSteps + 1);
    const Tuple* closest = nullptr;
    for (const Tuple& tuple : all) {
        if (tuple.total >= target) {
            std::optional<Tuple>& best = bestOf[tuple.ks.size()];
            if (!best || cheaper(tuple, *best))
                best = tuple;
        }
        if (!closest || tuple.total > closest->total || (tuple.total == closest->total && cheaper(tuple, *closest)))
            closest = &tuple;
    }
    // When nothing grows at all, the smallest step: every plan ends where it
    // started.
    const Tuple nothingGrows{{1}, 1, inputs.viableCellCount};
    if (!closest)
        closest = &nothingGrows;
    std::vector<Tuple> reaching;
    for (const auto& best : bestOf)
        if (best)
            reaching.push_back(*best);

    if (reaching.empty()) {
        QVERIFY2(result.outcome == PlanOutcome::Short, where);
        QVERIFY2(incrementsOf(result.plan) == closest->ks, where + " closest " + describe(closest->ks) + "got " +
                                                               describe(incrementsOf(result.plan)));
        QVERIFY2(result.plan.finalCells == closest->total, where);
        QVERIFY2(result.shortfall == target - closest->total, where);
        QVERIFY2(result.alternatives.empty(), where);
        if (starters.withLimits) {
            PlanLimit limit = PlanLimit::Vessel;
            if (starters.moreSteps >= target)
                limit = PlanLimit::Steps;
            else if (std::any_of(starters.otherMethods.begin(), starters.otherMethods.end(),
                                 [&](double most) { return most >= target; }))
                limit = PlanLimit::Method;
            QVERIFY2(result.limit == limit, where + " limit " + QByteArray::number(int(limit)) + " got " +
                                                QByteArray::number(int(result.limit)));
        }
        return;
    }
    QVERIFY2(result.outcome == PlanOutcome::Reached, where);
    QVERIFY2(incrementsOf(result.plan) == reaching.front().ks,
             where + " best " + describe(reaching.front().ks) + "got " + describe(incrementsOf(result.plan)));
    QVERIFY2(result.plan.finalCells == reaching.front().total, where);
    QVERIFY2(result.alternatives.size() + 1 == reaching.size(), where);
    for (std::size_t i = 0; i < result.alternatives.size(); ++i) {
        QVERIFY2(incrementsOf(result.alternatives[i]) == reaching[i + 1].ks,
                 where + " alternative " + describe(reaching[i + 1].ks) + "got " +
                     describe(incrementsOf(result.alternatives[i])));
        QVERIFY2(result.alternatives[i].finalCells == reaching[i + 1].total, where);
    }
}

} // namespace

class StarterPlannerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void matchesEveryStarter_data();
    void matchesEveryStarter();
    void planIsWhatTheCalculatorGrows();
    void defaults_data();
    void defaults();
    void invalidLimits_data();
    void invalidLimits();
    void volumeCount_data();
    void volumeCount();
    void tooManyVolumes_data();
    void tooManyVolumes();
    void randomCasesMatchEveryStarter();
    void largestSearchMatchesExhaustive_data();
    void largestSearchMatchesExhaustive();
    void noStarterNeeded();
    void bindingLimit_data();
    void bindingLimit();
    void workedExamples();
    void proposalIsSearchedOnceWhenRead();
};

void StarterPlannerTest::matchesEveryStarter_data() {
    QTest::addColumn<double>("viable");
    QTest::addColumn<double>("gravity");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QStringList>("methods");
    QTest::addColumn<double>("vessel");
    QTest::addColumn<double>("increment");
    QTest::addColumn<int>("mostSteps");
    const QString none = QString::fromStdString(kNone);
    const QString shaking = QString::fromStdString(kShaking);
    const QString stirplate = QString::fromStdString(kStirplate);
    const QString extract = QString::fromStdString(kExtract);

    QTest::newRow("power, no aeration") << 97.0 << 1.037 << "Liters" << QStringList{none} << 2.0 << 0.1 << 3;
    QTest::newRow("power, shaking, ml") << 97.0 << 1.037 << "ml" << QStringList{shaking} << 2000.0 << 100.0 << 3;
    QTest::newRow("power, mixed methods") << 40.0 << 1.037 << "Liters" << QStringList{none, stirplate, shaking}
                                          << 1.5 << 0.1 << 3;
    // At 1.037 a tenth of a litre holds about 10 g of extract: with 97
    // billion cells the small volumes sit above a ratio of 3.5 (no growth),
    // then the middle band with its dip just below the start, then below 1.4.
    QTest::newRow("extract, all three bands") << 97.0 << 1.037 << "Liters" << QStringList{extract} << 2.0 << 0.1 << 3;
    QTest::newRow("extract, middle band dominates") << 200.0 << 1.020 << "Liters" << QStringList{extract} << 2.0
                                                    << 0.1 << 3;
    QTest::newRow("extract, gallons") << 60.0 << 1.040 << "Gallons" << QStringList{extract} << 0.5 << 0.05 << 3;
    QTest::newRow("extract, water grows nothing") << 97.0 << 1.0 << "Liters" << QStringList{extract} << 2.0 << 0.1
                                                  << 3;
    QTest::newRow("extract after power") << 97.0 << 1.030 << "Quarts" << QStringList{none, extract, extract} << 2.0
                                         << 0.1 << 3;
    QTest::newRow("power after extract") << 150.0 << 1.037 << "Liters" << QStringList{extract, stirplate, extract}
                                         << 1.2 << 0.1 << 3;
    QTest::newRow("tiny pack") << 0.5 << 1.037 << "Liters" << QStringList{none, extract} << 2.0 << 0.1 << 3;
    // 2 litres at 1.037 hold 202 g of extract: from 707 billion cells on no
    // volume grows anything, so every plan ties at the start; at 700 only
    // the whole vessel grows.
    QTest::newRow("extract corner, nothing grows") << 800.0 << 1.037 << "Liters" << QStringList{extract} << 2.0 << 0.1
                                                   << 3;
    QTest::newRow("extract corner, the vessel alone grows") << 700.0 << 1.037 << "Liters" << QStringList{extract}
                                                            << 2.0 << 0.1 << 3;
    QTest::newRow("huge pack") << 5000.0 << 1.037 << "Liters" << QStringList{extract, none} << 2.0 << 0.1 << 3;
    QTest::newRow("one step allowed") << 97.0 << 1.037 << "Liters" << QStringList{extract} << 2.0 << 0.1 << 1;
    QTest::newRow("two steps, coarse") << 97.0 << 1.037 << "Liters" << QStringList{stirplate, extract} << 2.0 << 0.5
                                       << 2;
    QTest::newRow("single volume") << 97.0 << 1.037 << "Liters" << QStringList{none} << 0.1 << 0.1 << 3;
}

void StarterPlannerTest::matchesEveryStarter() {
    QFETCH(double, viable);
    QFETCH(double, gravity);
    QFETCH(QString, unit);
    QFETCH(QStringList, methods);
    QFETCH(double, vessel);
    QFETCH(double, increment);
    QFETCH(int, mostSteps);
    for (const BetweenStepsRow& between : kBetweenStepsChoices) {
        PlannerInputs inputs = inputsFor(viable, gravity, unit.toStdString(), methods, vessel, increment, mostSteps);
        inputs.betweenSteps = between.choice;
        const Starters starters = everyStarter(inputs);

        // Tiny, at-hand and hopeless targets, the exact totals of a spread of
        // starters and the most each other limit grows, with their
        // neighbouring doubles, where ">=" decides.
        std::vector<double> targets{viable * 0.5, viable, std::nextafter(viable, HUGE_VAL), viable + 1e-6,
                                    viable * 1.01, 1e7};
        std::vector<double> totals;
        for (const Tuple& tuple : starters.all)
            totals.push_back(tuple.total);
        std::sort(totals.begin(), totals.end());
        totals.erase(std::unique(totals.begin(), totals.end()), totals.end());
        const std::size_t stride = std::max<std::size_t>(1, totals.size() / 60);
        // Where nothing grows there is no starter at all.
        std::vector<double> exact{totals.empty() ? HUGE_VAL : totals.back(), starters.moreSteps};
        for (std::size_t i = 0; i < totals.size(); i += stride)
            exact.push_back(totals[i]);
        exact.insert(exact.end(), starters.otherMethods.begin(), starters.otherMethods.end());
        for (double total : exact) {
            if (!std::isfinite(total))
                continue;
            targets.push_back(total);
            targets.push_back(std::nextafter(total, HUGE_VAL));
            targets.push_back(std::nextafter(total, -HUGE_VAL));
        }

        for (double target : targets) {
            checkAgainstEveryStarter(inputs, target, starters);
            if (QTest::currentTestFailed())
                return;
        }
    }
}

void StarterPlannerTest::planIsWhatTheCalculatorGrows() {
    PlannerInputs inputs = inputsFor(97.0, 1.037, "Liters", {QString::fromStdString(kNone),
                                                             QString::fromStdString(kStirplate),
                                                             QString::fromStdString(kExtract)},
                                     2.0, 0.1, 3);
    inputs.dmeUnit = "Ounces";
    inputs.cellsNeeded = 500.0;
    inputs.harvestCells = 100.0;
    const PlannerResult result = planStarter(inputs);
    QCOMPARE(result.outcome, PlanOutcome::Reached);
    QCOMPARE(result.targetCells, 600.0);

    std::vector<double> volumes;
    double dme = 0.0;
    for (const PlannedStep& step : result.plan.steps) {
        // The decimal a brewer types, which reads back into the calculator
        // unchanged: 1.4, not 14 x 0.1.
        QVERIFY(step.volume == plannerVolume(step.increments, 0.1));
        QVERIFY(inputText(step.volume).size() <= 4);
        QCOMPARE(step.dme, dmeRequired(step.volume, "Liters", 1.037, "Ounces"));
        dme += step.dme;
        volumes.push_back(step.volume);
    }
    QCOMPARE(result.plan.totalDme, dme);
    QVERIFY(result.plan.finalCells >= 600.0);
    QCOMPARE(result.plan.finalCells, calculatorTotal(inputs, volumes));

    // Each step as the calculator computes it.
    const GrowthInputs growth{97.0, "Liters", 1.037};
    double carried = 0.0;
    for (std::size_t i = 0; i < result.plan.steps.size(); ++i) {
        const GrowthResult step = calculateGrowth(growth, inputs.aerationMethods[i], volumes[i], carried);
        QCOMPARE(result.plan.steps[i].growth, step);
        carried += step.newCells;
    }

    // The same volumes under each method: the rows follow the method table,
    // and the row of a method used for every step is the plan itself.
    QCOMPARE(result.methodComparison.size(), kAerationMethods.size());
    for (std::size_t m = 0; m < kAerationMethods.size(); ++m) {
        const MethodComparison& row = result.methodComparison[m];
        QCOMPARE(row.methodId, kAerationMethods[m].id);
        PlannerInputs uniform = inputs;
        uniform.aerationMethods.fill(std::string(row.methodId));
        QCOMPARE(row.finalCells, calculatorTotal(uniform, volumes));
        QCOMPARE(row.reachesTarget, row.finalCells >= 600.0);
        QCOMPARE(row.steps.size(), volumes.size());
    }
}

void StarterPlannerTest::defaults_data() {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("vessel");
    QTest::addColumn<double>("increment");
    QTest::newRow("litres") << "Liters" << 2.0 << 0.1;
    QTest::newRow("millilitres") << "ml" << 2000.0 << 100.0;
    QTest::newRow("gallons") << "Gallons" << 0.5 << 0.05;
    QTest::newRow("quarts") << "Quarts" << 2.0 << 0.1;
    QTest::newRow("unknown unit plans as quarts") << "Pints" << 2.0 << 0.1;
}

void StarterPlannerTest::defaults() {
    QFETCH(QString, unit);
    const PlannerInputs inputs = defaultPlannerInputs(unit.toStdString());
    QCOMPARE(QString::fromStdString(inputs.starterVolUnit), unit);
    QTEST(inputs.largestVessel, "vessel");
    QTEST(inputs.volumeIncrement, "increment");
    QCOMPARE(inputs.mostSteps, kGrowthStepCount);
    QCOMPARE(inputs.harvestCells, 0.0);
    for (const std::string& method : inputs.aerationMethods)
        QCOMPARE(method, kNone);
    QCOMPARE(plannerVolumeCount(inputs.largestVessel, inputs.volumeIncrement), std::size_t(unit == "Gallons" ? 10 : 20));
}

void StarterPlannerTest::invalidLimits_data() {
    QTest::addColumn<double>("vessel");
    QTest::addColumn<double>("increment");
    QTest::addColumn<int>("mostSteps");
    QTest::addColumn<double>("gravity");
    QTest::addColumn<double>("viable");
    QTest::addColumn<double>("cellsNeeded");
    QTest::addColumn<double>("harvest");
    QTest::addColumn<int>("wrong");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
    const int vessel = int(PlannerInput::LargestVessel);
    const int increment = int(PlannerInput::VolumeIncrement);
    row("vessel 0") << 0.0 << 0.1 << 3 << 1.037 << 97.0 << 200.0 << 0.0 << vessel;
    row("vessel negative") << -2.0 << 0.1 << 3 << 1.037 << 97.0 << 200.0 << 0.0 << vessel;
    row("vessel not a number") << nan << 0.1 << 3 << 1.037 << 97.0 << 200.0 << 0.0 << vessel;
    row("vessel infinite") << inf << 0.1 << 3 << 1.037 << 97.0 << 200.0 << 0.0 << vessel;
    row("increment 0") << 2.0 << 0.0 << 3 << 1.037 << 97.0 << 200.0 << 0.0 << increment;
    row("increment negative") << 2.0 << -0.1 << 3 << 1.037 << 97.0 << 200.0 << 0.0 << increment;
    row("increment not a number") << 2.0 << nan << 3 << 1.037 << 97.0 << 200.0 << 0.0 << increment;
    row("increment larger than vessel") << 2.0 << 2.5 << 3 << 1.037 << 97.0 << 200.0 << 0.0 << increment;
    row("increment subnormal") << 2.0 << 5e-324 << 1 << 1.037 << 97.0 << 200.0 << 0.0 << increment;
    row("too many volumes for one step") << 2.0 << 1e-5 << 1 << 1.037 << 97.0 << 200.0 << 0.0 << increment;
    row("too many combinations for three steps") << 2.0 << 0.001 << 3 << 1.037 << 97.0 << 200.0 << 0.0
                                                 << increment;
    row("no steps") << 2.0 << 0.1 << 0 << 1.037 << 97.0 << 200.0 << 0.0 << int(PlannerInput::MostSteps);
    row("more steps than the calculator has") << 2.0 << 0.1 << int(kGrowthStepCount) + 1 << 1.037 << 97.0 << 200.0
                                              << 0.0 << int(PlannerInput::MostSteps);
    row("gravity below water") << 2.0 << 0.1 << 3 << 0.990 << 97.0 << 200.0 << 0.0
                               << int(PlannerInput::StarterGravity);
    row("no yeast") << 2.0 << 0.1 << 3 << 1.037 << 0.0 << 200.0 << 0.0 << int(PlannerInput::ViableCells);
    row("target not a number") << 2.0 << 0.1 << 3 << 1.037 << 97.0 << nan << 0.0 << int(PlannerInput::CellsNeeded);
    row("negative harvest") << 2.0 << 0.1 << 3 << 1.037 << 97.0 << 200.0 << -1.0 << int(PlannerInput::HarvestCells);
}

void StarterPlannerTest::invalidLimits() {
    QFETCH(double, vessel);
    QFETCH(double, increment);
    QFETCH(int, mostSteps);
    QFETCH(double, gravity);
    QFETCH(double, viable);
    QFETCH(double, cellsNeeded);
    QFETCH(double, harvest);
    QFETCH(int, wrong);
    PlannerInputs inputs = inputsFor(viable, gravity, "Liters", {QString::fromStdString(kNone)}, vessel, increment,
                                     std::max(mostSteps, 0));
    inputs.cellsNeeded = cellsNeeded;
    inputs.harvestCells = harvest;
    const PlannerResult result = planStarter(inputs);
    QCOMPARE(result.outcome, PlanOutcome::Invalid);
    QCOMPARE(int(result.invalidInput), wrong);
    QVERIFY(result.plan.steps.empty());
}

void StarterPlannerTest::volumeCount_data() {
    QTest::addColumn<double>("vessel");
    QTest::addColumn<double>("increment");
    QTest::addColumn<int>("count");
    QTest::newRow("0.3 / 0.1 rounds below 3") << 0.3 << 0.1 << 3;
    QTest::newRow("0.7 / 0.1") << 0.7 << 0.1 << 7;
    QTest::newRow("5 l by 0.1") << 5.0 << 0.1 << 50;
    QTest::newRow("not a whole multiple") << 2.05 << 0.1 << 20;
    QTest::newRow("increment equals vessel") << 0.5 << 0.5 << 1;
    QTest::newRow("at the bound") << 5.0 << 0.01 << int(kMaxPlannerVolumesPerStep);
    QTest::newRow("at the bound, 20 by 0.04") << 20.0 << 0.04 << int(kMaxPlannerVolumesPerStep);
    QTest::newRow("past the bound") << 5.0 << 0.0099 << 0;
}

void StarterPlannerTest::volumeCount() {
    QFETCH(double, vessel);
    QFETCH(double, increment);
    QTEST(int(plannerVolumeCount(vessel, increment)), "count");
}

void StarterPlannerTest::tooManyVolumes_data() {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("vessel");
    QTest::addColumn<double>("increment");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<double>("instead"); // the increment, or the vessel, to choose
    const int vessel = int(PlannerInput::LargestVessel);
    const int increment = int(PlannerInput::VolumeIncrement);
    QTest::newRow("20 litres by the millilitre") << "Liters" << 20.0 << 0.001 << increment << 0.04;
    QTest::newRow("2 litres by 10 microlitres") << "Liters" << 2.0 << 1e-5 << increment << 0.004;
    QTest::newRow("7 litres: 0.014 rounds up to 0.02") << "Liters" << 7.0 << 0.01 << increment << 0.02;
    QTest::newRow("9.9 litres: 0.0198 rounds up to 0.02") << "Liters" << 9.9 << 0.001 << increment << 0.02;
    QTest::newRow("4.6 litres: 0.0092 rounds up to 0.01") << "Liters" << 4.6 << 0.001 << increment << 0.01;
    QTest::newRow("2 litres by the millilitre, in ml") << "ml" << 2000.0 << 1.0 << increment << 4.0;
    QTest::newRow("10 gallons by the hundredth") << "Gallons" << 10.0 << 0.01 << increment << 0.02;
    QTest::newRow("increment subnormal") << "Liters" << 2.0 << 5e-324 << increment << 0.004;
    QTest::newRow("huge vessel, fine increment: the increment") << "Liters" << 1000.0 << 0.01 << increment << 2.0;
    QTest::newRow("huge vessel, the unit's increment") << "Liters" << 1000.0 << 0.1 << vessel << 50.0;
    QTest::newRow("huge vessel, coarse increment") << "Liters" << 1000.0 << 1.0 << vessel << 500.0;
    QTest::newRow("huge vessel, 0.07") << "Liters" << 1000.0 << 0.7 << vessel << 350.0;
    QTest::newRow("100 litres in 100 ml") << "ml" << 100000.0 << 100.0 << vessel << 50000.0;
    QTest::newRow("quarts") << "Quarts" << 60.0 << 0.1 << vessel << 50.0;
    QTest::newRow("infinite vessel") << "Liters" << std::numeric_limits<double>::infinity() << 0.1 << vessel << 50.0;
}

void StarterPlannerTest::tooManyVolumes() {
    QFETCH(QString, unit);
    QFETCH(double, vessel);
    QFETCH(double, increment);
    QFETCH(int, wrong);
    QFETCH(double, instead);
    PlannerInputs inputs = inputsFor(97.0, 1.037, unit.toStdString(), {QString::fromStdString(kNone)}, vessel,
                                     increment, 3);
    inputs.cellsNeeded = 200.0;
    const PlannerResult result = planStarter(inputs);
    QCOMPARE(result.outcome, PlanOutcome::Invalid);
    QCOMPARE(int(result.invalidInput), wrong);
    if (wrong == int(PlannerInput::VolumeIncrement)) {
        // The smallest tidy increment that fits: it plans, and a tenth of
        // its leading digit less would not.
        const double suggested = smallestPlannerIncrement(vessel);
        QCOMPARE(suggested, instead);
        inputs.volumeIncrement = suggested;
        QVERIFY(planStarter(inputs).outcome != PlanOutcome::Invalid);
        const double scale = std::pow(10.0, std::floor(std::log10(suggested)));
        if (suggested > scale)
            QCOMPARE(plannerVolumeCount(vessel, suggested - scale), std::size_t(0));
    } else {
        const double largest = largestPlannerVessel(increment);
        QCOMPARE(largest, instead);
        inputs.largestVessel = largest;
        QCOMPARE(plannerVolumeCount(largest, increment), kMaxPlannerVolumesPerStep);
        QVERIFY(planStarter(inputs).outcome != PlanOutcome::Invalid);
    }
}

// Random limits, methods and yeast, each against every starter it allows, at
// targets on and beside the starters' own totals. Seeded, so a failure repeats.
void StarterPlannerTest::randomCasesMatchEveryStarter() {
    std::mt19937_64 random(20240616);
    const auto uniform = [&](double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); };
    const auto pick = [&](std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); };
    for (int round = 0; round < 300; ++round) {
        const VolumeUnitRow& unit = kVolumeUnits[pick(kVolumeUnits.size())];
        QStringList methods;
        const bool mixed = pick(3) == 0;
        const QString one = QString::fromStdString(std::string(kAerationMethods[pick(kAerationMethods.size())].id));
        for (std::size_t i = 0; i < kGrowthStepCount; ++i)
            methods << (mixed ? QString::fromStdString(std::string(kAerationMethods[pick(kAerationMethods.size())].id))
                              : one);
        const int mostSteps = int(pick(kGrowthStepCount)) + 1;
        const std::size_t count = 1 + pick(mostSteps == 3 ? 24 : 60);
        const double increment = unit.volumeIncrement * uniform(0.2, 2.0);
        const double vessel = increment * (double(count) + uniform(0.0, 0.9));
        const double viable = std::exp(uniform(std::log(0.5), std::log(3000.0)));
        const double gravity = pick(8) == 0 ? 1.0 : uniform(1.0, 1.1);
        for (const BetweenStepsRow& between : kBetweenStepsChoices) {
            PlannerInputs inputs = inputsFor(viable, gravity, std::string(unit.text), methods, vessel, increment,
                                             mostSteps);
            inputs.betweenSteps = between.choice;
            // The limits' own searches grow three steps of every method:
            // brute force only where that stays small.
            const Starters starters = everyStarter(inputs, count * count * count <= 5000);
            const std::vector<Tuple>& all = starters.all;
            std::vector<double> targets{viable * uniform(0.5, 3.0), 1e9};
            // Where nothing grows there is no starter to take a total from.
            for (int i = 0; i < 4 && !all.empty(); ++i) {
                const double total = all[pick(all.size())].total;
                targets.push_back(total);
                targets.push_back(std::nextafter(total, HUGE_VAL));
                targets.push_back(std::nextafter(total, -HUGE_VAL));
            }
            for (double target : targets) {
                checkAgainstEveryStarter(inputs, target, starters);
                if (QTest::currentTestFailed()) {
                    qWarning("round %d: %s, viable %.17g, gravity %.17g, vessel %.17g, increment %.17g, steps %d, %s",
                             round, qPrintable(methods.join(", ")), viable, gravity, vessel, increment, mostSteps,
                             between.id.data());
                    return;
                }
            }
        }
    }
}

void StarterPlannerTest::largestSearchMatchesExhaustive_data() {
    QTest::addColumn<QString>("method");
    QTest::addColumn<int>("between");
    QTest::addColumn<double>("viable");
    for (const BetweenStepsRow& between : kBetweenStepsChoices) {
        for (const AerationMethodRow& row : kAerationMethods)
            QTest::newRow((std::string(row.id) + ", " + std::string(between.id)).c_str())
                << QString::fromStdString(std::string(row.id)) << int(between.choice) << 97.0;
        // 5 litres at 1.037 hold 505 g of extract. From 1766 billion cells
        // on no volume grows anything and every plan ties at its start; at
        // 1760 only the largest volumes grow, to a little below it; at 1000
        // the smaller third grows nothing.
        for (const double viable : {1000.0, 1760.0, 2000.0})
            QTest::newRow(("extract corner, " + std::to_string(int(viable)) + " on hand, " + std::string(between.id))
                              .c_str())
                << QString::fromStdString(kExtract) << int(between.choice) << viable;
    }
}

// At the finest increment the limits allow, 500 volumes a step: two steps
// against every starter, three against every pair of earlier volumes with
// the smallest last volume that reaches, found by bisection as proven above,
// and the closest three steps against every pair with the last volume at
// either end of what the vessel leaves it.
void StarterPlannerTest::largestSearchMatchesExhaustive() {
    QFETCH(QString, method);
    QFETCH(int, between);
    QFETCH(double, viable);
    PlannerInputs inputs = inputsFor(viable, 1.037, "Liters", {method}, 5.0, 0.01, 2);
    inputs.betweenSteps = BetweenSteps(between);
    const bool addWhole = inputs.betweenSteps == BetweenSteps::AddWholeStarter;
    const std::size_t count = plannerVolumeCount(inputs.largestVessel, inputs.volumeIncrement);
    QCOMPARE(count, kMaxPlannerVolumesPerStep);
    const Starters starters = everyStarter(inputs, false);
    std::vector<double> sorted;
    for (const Tuple& tuple : starters.all)
        sorted.push_back(tuple.total);
    std::sort(sorted.begin(), sorted.end());
    // Where nothing grows there is no starter to take a target from.
    for (double share : {0.3, 0.7, 0.95, 1.0}) {
        if (sorted.empty())
            break;
        const double total = sorted[std::min(sorted.size() - 1, std::size_t(share * double(sorted.size())))];
        for (double target : {total, std::nextafter(total, HUGE_VAL)}) {
            checkAgainstEveryStarter(inputs, target, starters);
            if (QTest::currentTestFailed())
                return;
        }
    }

    inputs.mostSteps = 3;
    const GrowthInputs growth{inputs.viableCellCount, inputs.starterVolUnit, inputs.starterGravity};
    const std::string id = method.toStdString();
    // Calls `visit(k1, k2, highest, total)` for every pair of earlier volumes
    // that leaves the last step room, `total(k3)` growing that last step.
    const auto everyPair = [&](const auto& visit) {
        for (std::size_t k1 = 1; k1 <= count; ++k1) {
            const GrowthResult first = calculateGrowth(growth, id, plannerVolume(k1, 0.01), 0.0);
            if (!(first.newCells > 0))
                continue;
            for (std::size_t k2 = 1; k2 <= count; ++k2) {
                const std::size_t highest = addWhole ? (k1 + k2 < count ? count - k1 - k2 : 0) : count;
                if (highest == 0)
                    break;
                const double second =
                    calculateGrowth(growth, id, plannerVolume(k2, 0.01), first.newCells).newCells;
                if (!(second > 0))
                    continue;
                const double carried = first.newCells + second;
                // A last step that grows nothing is no plan, and it only
                // grows from some volume on.
                visit(k1, k2, highest, [&](std::size_t k3) {
                    const GrowthResult last = calculateGrowth(growth, id, plannerVolume(k3, 0.01), carried);
                    return last.newCells > 0 ? last.totalCells : -HUGE_VAL;
                });
            }
        }
    };

    inputs.cellsNeeded = 1e12;
    const PlannerResult far = planStarter(inputs);
    QCOMPARE(far.outcome, PlanOutcome::Short);
    std::optional<Tuple> closest;
    const auto consider = [&](const Tuple& tuple) {
        if (!closest || tuple.total > closest->total || (tuple.total == closest->total && cheaper(tuple, *closest)))
            closest = tuple;
    };
    // With the vessel holding the running total, two steps may grow more.
    for (const Tuple& tuple : starters.all)
        consider(tuple);
    double mostOfThree = -HUGE_VAL;
    everyPair([&](std::size_t k1, std::size_t k2, std::size_t highest, const auto& total) {
        for (std::size_t k3 : {std::size_t(1), highest}) {
            if (total(k3) == -HUGE_VAL)
                continue;
            consider(Tuple{{k1, k2, k3}, k1 + k2 + k3, total(k3)});
            mostOfThree = std::max(mostOfThree, total(k3));
        }
    });
    // When nothing grows, the smallest step: every plan ends where it started.
    if (!closest)
        closest = Tuple{{1}, 1, inputs.viableCellCount};
    QCOMPARE(describe(incrementsOf(far.plan)), describe(closest->ks));
    QCOMPARE(far.plan.finalCells, closest->total);

    // The best three steps, as the plan or as the alternative of three,
    // where three steps that all grow exist.
    for (double share : {0.5, 0.8, 0.97}) {
        if (mostOfThree == -HUGE_VAL)
            break;
        inputs.cellsNeeded = share * mostOfThree;
        const PlannerResult result = planStarter(inputs);
        if (!(inputs.cellsNeeded > inputs.viableCellCount)) {
            QCOMPARE(result.outcome, PlanOutcome::NoStarterNeeded);
            continue;
        }
        QCOMPARE(result.outcome, PlanOutcome::Reached);
        const StarterPlan* three = result.plan.steps.size() == 3 ? &result.plan : nullptr;
        for (const StarterPlan& alternative : result.alternatives)
            if (alternative.steps.size() == 3)
                three = &alternative;
        QVERIFY(three);
        std::optional<Tuple> best;
        everyPair([&](std::size_t k1, std::size_t k2, std::size_t highest, const auto& total) {
            std::size_t k3 = 1;
            if (!(total(1) >= inputs.cellsNeeded)) {
                if (!(total(highest) >= inputs.cellsNeeded))
                    return;
                std::size_t low = 1, high = highest;
                while (high - low > 1) {
                    const std::size_t middle = (low + high) / 2;
                    (total(middle) >= inputs.cellsNeeded ? high : low) = middle;
                }
                k3 = high;
            }
            const Tuple tuple{{k1, k2, k3}, k1 + k2 + k3, total(k3)};
            if (!best || cheaper(tuple, *best))
                best = tuple;
        });
        QVERIFY(best);
        QCOMPARE(describe(incrementsOf(*three)), describe(best->ks));
        QCOMPARE(three->finalCells, best->total);
    }
}

void StarterPlannerTest::noStarterNeeded() {
    PlannerInputs inputs = defaultPlannerInputs("Liters");
    inputs.viableCellCount = 97.0;
    inputs.cellsNeeded = 90.0;
    inputs.harvestCells = 7.0; // exactly at hand
    PlannerResult result = planStarter(inputs);
    QCOMPARE(result.outcome, PlanOutcome::NoStarterNeeded);
    QVERIFY(result.plan.steps.empty());
    QVERIFY(result.methodComparison.empty());

    // The harvest is part of the target.
    inputs.harvestCells = 7.5;
    result = planStarter(inputs);
    QCOMPARE(result.outcome, PlanOutcome::Reached);
    QVERIFY(result.plan.finalCells >= 97.5);
}

void StarterPlannerTest::bindingLimit_data() {
    QTest::addColumn<QStringList>("methods");
    QTest::addColumn<int>("mostSteps");
    QTest::addColumn<double>("target");
    QTest::addColumn<int>("limit");
    const QString none = QString::fromStdString(kNone);
    const QString extract = QString::fromStdString(kExtract);
    // With 97 billion cells and 2 litres at 1.037 the most that one, two and
    // three steps grow is 205, 308 and 384 without aeration, 257, 435 and 578
    // with shaking, 308, 576 and 808 on the power model's stir plate, and
    // 380, 596 and 667 on the extract model.
    QTest::newRow("more steps would do") << QStringList{none} << 1 << 300.0 << int(PlanLimit::Steps);
    QTest::newRow("another method would do") << QStringList{none} << 3 << 500.0 << int(PlanLimit::Method);
    // The extract model grows 596 in two steps, beyond any power method.
    QTest::newRow("only the extract model would do") << QStringList{none} << 2 << 590.0 << int(PlanLimit::Method);
    QTest::newRow("steps are named before the method") << QStringList{none} << 2 << 350.0 << int(PlanLimit::Steps);
    QTest::newRow("only a bigger vessel") << QStringList{none} << 3 << 900.0 << int(PlanLimit::Vessel);
    QTest::newRow("the extract model tops out") << QStringList{extract} << 3 << 5000.0 << int(PlanLimit::Vessel);
}

void StarterPlannerTest::bindingLimit() {
    QFETCH(QStringList, methods);
    QFETCH(int, mostSteps);
    QFETCH(double, target);
    PlannerInputs inputs = inputsFor(97.0, 1.037, "Liters", methods, 2.0, 0.1, mostSteps);
    inputs.cellsNeeded = target;
    const PlannerResult result = planStarter(inputs);
    QCOMPARE(result.outcome, PlanOutcome::Short);
    QTEST(int(result.limit), "limit");
    QCOMPARE(result.shortfall, target - result.plan.finalCells);
    QVERIFY(result.shortfall > 0);
}

void StarterPlannerTest::workedExamples() {
    // The calculator's defaults: 20 litres of ale at 1.054 and one fresh pack.
    PlannerInputs ale = defaultPlannerInputs("Liters");
    ale.cellsNeeded = tavrin::cellsNeeded(20.0, "Liters", "Ale", 1.054).batchYeastCellsNeeded;
    ale.viableCellCount = 97.0;
    const PlannerResult aleResult = planStarter(ale);
    QCOMPARE(aleResult.outcome, PlanOutcome::Reached);
    QCOMPARE(incrementsOf(aleResult.plan), (std::vector<std::size_t>{19}));
    QCOMPARE(shown(aleResult.plan.finalCells, 4), QStringLiteral("200.4631"));
    QCOMPARE(shown(aleResult.plan.totalDme, 2), QStringLiteral("191.73"));
    QCOMPARE(aleResult.alternatives.size(), std::size_t(2));
    QCOMPARE(incrementsOf(aleResult.alternatives[0]), (std::vector<std::size_t>{6, 15}));
    // 0.3 litres for 97 billion cells is above any starter's rate and grows
    // nothing: of the three-step plans of 2.5 litres, 3, 7, 15 is no plan.
    QCOMPARE(incrementsOf(aleResult.alternatives[1]), (std::vector<std::size_t>{4, 6, 15}));

    // 20 litres of lager at 1.080 from a two-month-old pack: three full
    // vessels without aeration fall short; a stir plate would do.
    PlannerInputs lager = ale;
    lager.cellsNeeded = tavrin::cellsNeeded(20.0, "Liters", "Lager", 1.080).batchYeastCellsNeeded;
    lager.viableCellCount = 59.0;
    const PlannerResult lagerResult = planStarter(lager);
    QCOMPARE(lagerResult.outcome, PlanOutcome::Short);
    QCOMPARE(incrementsOf(lagerResult.plan), (std::vector<std::size_t>{20, 20, 20}));
    QCOMPARE(shown(lagerResult.plan.finalCells, 4), QStringLiteral("354.7075"));
    QCOMPARE(shown(lagerResult.shortfall, 4), QStringLiteral("225.2183"));
    QCOMPARE(lagerResult.limit, PlanLimit::Method);
    QVERIFY(lagerResult.methodComparison[2].reachesTarget && lagerResult.methodComparison[3].reachesTarget);

    lager.aerationMethods.fill(kStirplate);
    const PlannerResult stirred = planStarter(lager);
    QCOMPARE(incrementsOf(stirred.plan), (std::vector<std::size_t>{6, 14, 20}));
    QCOMPARE(shown(stirred.plan.finalCells, 4), QStringLiteral("581.2058"));
    QVERIFY(stirred.alternatives.empty());

    lager.aerationMethods.fill(kExtract);
    const PlannerResult extract = planStarter(lager);
    QCOMPARE(incrementsOf(extract.plan), (std::vector<std::size_t>{20, 20}));
    QCOMPARE(shown(extract.plan.finalCells, 4), QStringLiteral("583.3135"));
    QCOMPARE(extract.alternatives.size(), std::size_t(1));
    QCOMPARE(incrementsOf(extract.alternatives[0]), (std::vector<std::size_t>{4, 16, 20}));
}

// The batch's proposal is the planner's answer to the batch's planner
// inputs, searched when first read; every copy of the figures reads the one
// answer rather than searching again.
void StarterPlannerTest::proposalIsSearchedOnceWhenRead() {
    Batch batch = defaultBatch();
    batch.originalGravity = 1.080;
    const BatchFigures figures = evaluateBatch(batch);
    const BatchFigures copy = figures;
    const PlannerResult& read = copy.plan();
    QCOMPARE(&figures.plan(), &read);
    const PlannerResult searched = planStarter(figures.plannerInputs);
    QCOMPARE(read.outcome, searched.outcome);
    QCOMPARE(read.targetCells, searched.targetCells);
    QCOMPARE(incrementsOf(read.plan), incrementsOf(searched.plan));
    QCOMPARE(read.plan.finalCells, searched.plan.finalCells);
    // Figures of no batch at all propose what the planner says to nothing.
    QCOMPARE(BatchFigures().plan().outcome, PlannerResult().outcome);
}

QTEST_APPLESS_MAIN(StarterPlannerTest)
#include "tst_starter_planner.moc"
