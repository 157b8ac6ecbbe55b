// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch.h"
#include "core/batch_formulas.h"
#include "core/starter_effect.h"
#include "core/starter_schedule.h"

#include <QDateTime>
#include <QTest>
#include <QTimeZone>

#include <cmath>

// The starter's clock, worked back from the pitching time in a zone whose
// clocks change; the day the yeast's age counts to; what still works when it
// is too late; and what a whole starter does to the batch's gravity.
class StarterScheduleTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void workedBackAcrossAClockChange_data();
    void workedBackAcrossAClockChange();
    void aPitchingTimeOnTheDayOfTheChange();
    void viabilityCountsToTheFirstStep_data();
    void viabilityCountsToTheFirstStep();
    void thePlannerCountsToItsOwnStarter_data();
    void thePlannerCountsToItsOwnStarter();
    void tooLate_data();
    void tooLate();
    void wholeStarterAgainstAHandCalculation();
};

namespace {

const QTimeZone kBerlin("Europe/Berlin");
constexpr std::int64_t kHour = tavrin::kMicrosecondsPerHour;

tavrin::UtcOffset berlin() {
    return [](std::int64_t utc) -> std::int64_t {
        return kBerlin.offsetFromUtc(QDateTime::fromMSecsSinceEpoch(utc / 1000, Qt::UTC));
    };
}

std::int64_t at(QDate day, QTime time) { return QDateTime(day, time, kBerlin).toMSecsSinceEpoch() * 1000; }

QString local(std::int64_t microseconds) {
    return QDateTime::fromMSecsSinceEpoch(microseconds / 1000, kBerlin).toString("ddd d MMM HH:mm");
}

std::string methodId(tavrin::AerationMethod method) { return std::string(tavrin::aerationMethodRow(method).id); }

// Clocks in Berlin spring forward in the night to Sunday 29 March 2026.
const QDate kBrewDay(2026, 3, 29);

} // namespace

void StarterScheduleTest::workedBackAcrossAClockChange_data() {
    QTest::addColumn<tavrin::AerationMethod>("method");
    QTest::addColumn<tavrin::BetweenSteps>("between");
    QTest::addColumn<double>("stepHours");
    QTest::addColumn<QString>("firstStart"); // in Berlin's clock
    using M = tavrin::AerationMethod;
    using B = tavrin::BetweenSteps;
    // Two steps; the yeast gets its hours in full, so a start before the
    // change reads an hour earlier than the pitching's 18:00.
    QTest::newRow("still, whole") << M::None << B::AddWholeStarter << 48.0 << "Wed 25 Mar 17:00";
    QTest::newRow("still, decanted") << M::None << B::Decant << 48.0 << "Mon 23 Mar 17:00";
    QTest::newRow("shaken, whole") << M::IntermittentShaking << B::AddWholeStarter << 36.0 << "Thu 26 Mar 17:00";
    QTest::newRow("shaken, decanted") << M::IntermittentShaking << B::Decant << 36.0 << "Tue 24 Mar 17:00";
    QTest::newRow("stir plate, whole") << M::StirplateZainasheff << B::AddWholeStarter << 24.0 << "Fri 27 Mar 17:00";
    QTest::newRow("stir plate, decanted") << M::StirplateZainasheff << B::Decant << 24.0 << "Wed 25 Mar 17:00";
    QTest::newRow("extract model, whole") << M::StirplateTroester << B::AddWholeStarter << 24.0 << "Fri 27 Mar 17:00";
    QTest::newRow("extract model, decanted") << M::StirplateTroester << B::Decant << 24.0 << "Wed 25 Mar 17:00";
}

void StarterScheduleTest::workedBackAcrossAClockChange() {
    QFETCH(tavrin::AerationMethod, method);
    QFETCH(tavrin::BetweenSteps, between);
    QFETCH(double, stepHours);
    QFETCH(QString, firstStart);
    using K = tavrin::ScheduleTaskKind;

    tavrin::ScheduleInputs inputs;
    inputs.pitchAt = tavrin::localTimeOnDay(at(kBrewDay, QTime(9, 30)), 18 * 60, berlin());
    QCOMPARE(local(inputs.pitchAt), QStringLiteral("Sun 29 Mar 18:00"));
    inputs.steps = {{methodId(method), 0.7}, {methodId(method), 1.4}};
    inputs.betweenSteps = between;
    inputs.liquidPack = true;
    QCOMPARE(tavrin::stepHours(inputs.times, methodId(method)), stepHours);

    const tavrin::StarterSchedule schedule = tavrin::workBackSchedule(inputs);
    const std::int64_t h = std::int64_t(stepHours) * kHour;
    const std::int64_t s = 24 * kHour;
    const std::int64_t first = schedule.firstStepStart;
    QCOMPARE(local(first), firstStart);
    std::vector<tavrin::ScheduleTask> expected;
    if (between == tavrin::BetweenSteps::Decant)
        expected = {{K::WarmPack, 0, first - 3 * kHour}, {K::StartFirst, 0, first},  {K::Chill, 0, first + h},
                    {K::StartNext, 1, first + h + s},   {K::Chill, 1, first + 2 * h + s}, {K::Pitch, 1, first + 2 * h + 2 * s}};
    else
        expected = {{K::WarmPack, 0, first - 3 * kHour}, {K::StartFirst, 0, first}, {K::StartNext, 1, first + h},
                    {K::Pitch, 1, first + 2 * h}};
    QCOMPARE(schedule.tasks, expected);
    QCOMPARE(schedule.tasks.back().at, inputs.pitchAt);

    // The preferences' hours are the ones planned with; no pack, no warming.
    inputs.times.stepHours.fill(10.0);
    inputs.times.settleHours = 2.0;
    inputs.liquidPack = false;
    const tavrin::StarterSchedule quicker = tavrin::workBackSchedule(inputs);
    QCOMPARE(quicker.tasks.front().kind, K::StartFirst);
    QCOMPARE(inputs.pitchAt - quicker.firstStepStart,
             (between == tavrin::BetweenSteps::Decant ? 24 : 20) * kHour);
}

void StarterScheduleTest::aPitchingTimeOnTheDayOfTheChange() {
    // 02:30 does not exist on 29 March in Berlin; the clock reads 03:30 then.
    const std::int64_t skipped = tavrin::localTimeOnDay(at(kBrewDay, QTime(12, 0)), 2 * 60 + 30, berlin());
    QCOMPARE(local(skipped), QStringLiteral("Sun 29 Mar 03:30"));
    // 02:30 happens twice on 25 October; either is that wall-clock time.
    const std::int64_t twice = tavrin::localTimeOnDay(at(QDate(2026, 10, 25), QTime(12, 0)), 2 * 60 + 30, berlin());
    QCOMPARE(local(twice), QStringLiteral("Sun 25 Oct 02:30"));
    // A brew day held as an instant late in the evening is still its own day.
    const std::int64_t late = tavrin::localTimeOnDay(at(kBrewDay, QTime(23, 59)), 18 * 60, berlin());
    QCOMPARE(local(late), QStringLiteral("Sun 29 Mar 18:00"));
    // Without a zone, UTC.
    const std::int64_t utc = tavrin::localTimeOnDay(at(kBrewDay, QTime(12, 0)), 18 * 60, {});
    QCOMPARE(QDateTime::fromMSecsSinceEpoch(utc / 1000, Qt::UTC).toString("d MMM HH:mm"), QStringLiteral("29 Mar 18:00"));
}

void StarterScheduleTest::viabilityCountsToTheFirstStep_data() {
    QTest::addColumn<double>("stepVolume");
    QTest::addColumn<int>("nowDaysBeforeBrewDay");
    QTest::addColumn<QString>("countedTo");
    QTest::addColumn<qint64>("viability");
    // Made on 1 March; brewed on 29 March, pitched at 18:00.
    // A still starter of 48 hours starts on Friday 27th, an hour earlier by
    // the clock than the pitching, since the clocks go forward in between:
    // 26 days old.
    QTest::newRow("a starter ahead") << 2.0 << 10 << "Fri 27 Mar 17:00" << qint64(std::floor(97 * std::exp(-0.008 * 26)));
    // The start has passed: counted to now, 24 hours before noon on the brew
    // day, 27 days.
    QTest::newRow("a starter's start passed") << 2.0 << 1 << "Sat 28 Mar 11:00"
                                              << qint64(std::floor(97 * std::exp(-0.008 * 27)));
    // No starter: the brew day itself, as before the schedule.
    QTest::newRow("no starter") << 0.0 << 10 << "Sun 29 Mar 12:00" << qint64(std::floor(97 * std::exp(-0.008 * 28)));
}

void StarterScheduleTest::viabilityCountsToTheFirstStep() {
    QFETCH(double, stepVolume);
    QFETCH(int, nowDaysBeforeBrewDay);
    QFETCH(QString, countedTo);
    QFETCH(qint64, viability);
    tavrin::Batch batch = tavrin::defaultBatch();
    batch.steps.front().volume = stepVolume;
    batch.brewDay = at(kBrewDay, QTime(12, 0));
    batch.currentDate = batch.brewDay - nowDaysBeforeBrewDay * 24 * kHour;
    batch.productionDate = at(QDate(2026, 3, 1), QTime(0, 0));
    batch.viabilityFromDate = true;
    // A second, dated source counts to the same moment.
    tavrin::YeastSource slurry = tavrin::defaultYeastSource(tavrin::YeastSourceKind::Slurry);
    slurry.viabilityFromDate = true;
    slurry.date = batch.productionDate;
    batch.extraSources = {slurry};
    const tavrin::BatchFigures figures = tavrin::evaluateBatch(batch, {berlin(), {}});
    QCOMPARE(local(figures.yeastCountedTo), countedTo);
    QCOMPARE(qint64(figures.viability), viability);
    QCOMPARE(tavrin::yeastCountedTo(batch, {berlin(), {}}), figures.yeastCountedTo);
    QVERIFY(figures.sourceCells.at(1).ok());
    QCOMPARE(*figures.sourceCells.at(1).value, 200 * 0.75 * double(viability) / 100);
}

void StarterScheduleTest::thePlannerCountsToItsOwnStarter_data() {
    QTest::addColumn<double>("batchVolume");       // litres
    QTest::addColumn<double>("stepVolume");        // the calculator's first step
    QTest::addColumn<tavrin::AerationMethod>("plannerMethod");
    QTest::addColumn<QString>("batchCountedTo");   // by the calculator's steps
    QTest::addColumn<QString>("plannerCountedTo"); // by the plan's
    QTest::addColumn<bool>("agree"); // the plan's first step starts when its yeast is counted
    using M = tavrin::AerationMethod;
    // One pack made on 1 March; brewed on 29 March, pitched at 18:00;
    // planned ten days ahead. The calculator's first step is still.
    // No starter in the calculator: its pack counts to the brew day, the
    // planner's to the start of the still starter it plans, two days before.
    QTest::newRow("no starter in the calculator") << 15.0 << 0.0 << M::None << "Sun 29 Mar 12:00"
                                                  << "Fri 27 Mar 17:00" << true;
    // The same starter in both.
    QTest::newRow("the calculator's own starter") << 15.0 << 2.0 << M::None << "Fri 27 Mar 17:00"
                                                  << "Fri 27 Mar 17:00" << true;
    // A stir plate's day in the planner against the calculator's two.
    QTest::newRow("a stir plate in the planner") << 21.0 << 2.0 << M::StirplateZainasheff << "Fri 27 Mar 17:00"
                                                 << "Sat 28 Mar 17:00" << true;
    // From 78 billion cells two days ahead no starter within the vessel
    // reaches the target, and two still steps come closest; they start four
    // days ahead, when the pack's 80 billion would reach it in one. Counted
    // to the later day, the planner errs on the side of too little yeast.
    QTest::newRow("between one step and two") << 21.0 << 2.0 << M::None << "Fri 27 Mar 17:00"
                                              << "Fri 27 Mar 17:00" << false;
}

// The planner plans from the yeast as it is when its own plan's first step
// starts, which is the day its schedule shows; taking the plan into the
// calculator then moves neither the day nor the plan.
void StarterScheduleTest::thePlannerCountsToItsOwnStarter() {
    QFETCH(double, batchVolume);
    QFETCH(double, stepVolume);
    QFETCH(tavrin::AerationMethod, plannerMethod);
    QFETCH(QString, batchCountedTo);
    QFETCH(QString, plannerCountedTo);
    QFETCH(bool, agree);
    tavrin::Batch batch = tavrin::defaultBatch();
    batch.batchVolume = batchVolume;
    batch.steps.front().volume = stepVolume;
    batch.planner.aerationMethod = methodId(plannerMethod);
    batch.brewDay = at(kBrewDay, QTime(12, 0));
    batch.currentDate = batch.brewDay - 10 * 24 * kHour;
    batch.productionDate = at(QDate(2026, 3, 1), QTime(0, 0));
    batch.viabilityFromDate = true;
    const tavrin::BatchClock clock{berlin(), {}};
    const tavrin::BatchFigures figures = tavrin::evaluateBatch(batch, clock);
    QCOMPARE(local(figures.yeastCountedTo), batchCountedTo);
    QCOMPARE(local(figures.plannerYeast().countedTo), plannerCountedTo);
    QCOMPARE(figures.proposalInputs().viableCellCount, figures.plannerYeast().startingCells);
    QCOMPARE(figures.plan().outcome, agree ? tavrin::PlanOutcome::Reached : tavrin::PlanOutcome::Short);
    const std::optional<tavrin::Batch> planned = tavrin::batchWithPlan(batch, figures.plan());
    QVERIFY(planned);
    const tavrin::BatchFigures used = tavrin::evaluateBatch(*planned, clock);
    if (agree) {
        QCOMPARE(used.yeastCountedTo, figures.plannerYeast().countedTo);
        QCOMPARE(figures.proposalInputs().viableCellCount, used.startingCells);
    } else {
        QVERIFY(used.yeastCountedTo < figures.plannerYeast().countedTo);
        QVERIFY(used.startingCells > figures.proposalInputs().viableCellCount);
    }
    // Used, the plan stays as it was proposed, counted as it was.
    QCOMPARE(used.plannerYeast().countedTo, figures.plannerYeast().countedTo);
    QCOMPARE(used.plan().plan.steps.size(), figures.plan().plan.steps.size());
    for (std::size_t i = 0; i < used.plan().plan.steps.size(); ++i)
        QCOMPARE(used.plan().plan.steps[i].volume, figures.plan().plan.steps[i].volume);
}

void StarterScheduleTest::tooLate_data() {
    QTest::addColumn<tavrin::BetweenSteps>("between");
    QTest::addColumn<int>("hoursLeft");       // from now to the pitching
    QTest::addColumn<bool>("late");
    QTest::addColumn<int>("steps");           // of the plan that still fits; 0: none
    QTest::addColumn<tavrin::AerationMethod>("method");
    QTest::addColumn<tavrin::BetweenSteps>("planBetween");
    using M = tavrin::AerationMethod;
    using B = tavrin::BetweenSteps;
    // The brewer's two still steps, 48 hours each, decanted after a day:
    // 6 days and 3 hours for the pack before pitching.
    QTest::newRow("in time") << B::Decant << 150 << false << 0 << M::None << B::Decant;
    // One still step and its settling fit 3 days; the pack warms first.
    QTest::newRow("one step fewer") << B::Decant << 75 << true << 1 << M::None << B::Decant;
    // Two days: only a stir plate, still decanted (3 + 24 + 24 hours).
    QTest::newRow("a faster method") << B::Decant << 52 << true << 1 << M::StirplateTroester << B::Decant;
    // A day and a half: a stir plate's day, poured in whole.
    QTest::newRow("the whole starter") << B::Decant << 30 << true << 1 << M::StirplateTroester << B::AddWholeStarter;
    // Half a day: no starter is ready in time; packs only.
    QTest::newRow("packs only") << B::Decant << 12 << true << 0 << M::None << B::Decant;
}

void StarterScheduleTest::tooLate() {
    QFETCH(tavrin::BetweenSteps, between);
    QFETCH(int, hoursLeft);
    QFETCH(bool, late);
    QFETCH(int, steps);
    QFETCH(tavrin::AerationMethod, method);
    QFETCH(tavrin::BetweenSteps, planBetween);
    tavrin::Batch batch = tavrin::defaultBatch();
    // 15 L of a 1.050 ale from one old pack: 66 billion cells on hand for
    // 141 needed, which one 2 L step of any method reaches.
    batch.batchVolume = 15.0;
    batch.originalGravity = 1.050;
    batch.viabilityFromDate = false;
    batch.viability = 66;
    batch.steps[0] = {methodId(tavrin::AerationMethod::None), 1.0};
    batch.steps[1] = {methodId(tavrin::AerationMethod::None), 2.0};
    batch.betweenSteps = between;
    batch.brewDay = at(kBrewDay, QTime(12, 0));
    const std::int64_t pitch = at(kBrewDay, QTime(18, 0));
    // The clock moved to `hoursLeft` before the pitching.
    batch.currentDate = pitch - hoursLeft * kHour;
    batch.productionDate = batch.currentDate;
    const tavrin::BatchFigures figures = tavrin::evaluateBatch(batch, {berlin(), {}});
    const tavrin::LateAdvice& advice = figures.late;
    QCOMPARE(advice.late, late);
    QVERIFY(!advice.pitchPassed);
    if (!late)
        return;
    QVERIFY(advice.packs);
    // 141 - 66 billion missing at 97 billion a fresh pack, 5 a gram.
    const double missing = figures.plannerInputs.cellsNeeded - figures.plannerInputs.viableCellCount;
    QCOMPARE(advice.packs->freshPacks, std::ceil(missing / 97));
    QCOMPARE(advice.packs->dryGrams, std::ceil(missing / 5));
    QCOMPARE(advice.packs->freshPacks, 1.0);
    QCOMPARE(advice.packs->dryGrams, 15.0);
    if (steps == 0) {
        QVERIFY(!advice.plan);
        return;
    }
    QVERIFY(advice.plan);
    QCOMPARE(int(advice.plan->plan.steps.size()), steps);
    QCOMPARE(advice.plan->aerationMethod, methodId(method));
    QCOMPARE(advice.plan->betweenSteps, planBetween);
    QVERIFY(advice.plan->plan.finalCells >= figures.plannerInputs.cellsNeeded);
    // Started once the pack is warm, and ready by the pitching.
    QCOMPARE(advice.plan->start, batch.currentDate + 3 * kHour);
    QVERIFY(advice.plan->ready <= pitch);
    const double hours = tavrin::stepHours(tavrin::ScheduleTimes{}, methodId(method)) +
                         (planBetween == tavrin::BetweenSteps::Decant ? 24.0 : 0.0);
    QCOMPARE(advice.plan->ready - advice.plan->start, std::int64_t(hours) * kHour);

    // The pitching itself passed: nothing to plan, packs still said.
    batch.currentDate = pitch + kHour;
    const tavrin::LateAdvice passed = tavrin::evaluateBatch(batch, {berlin(), {}}).late;
    QVERIFY(passed.late && passed.pitchPassed && !passed.plan);

    // Cells to harvest come from a starter; the packs that stand in for one
    // are for the batch alone.
    batch.currentDate = pitch - hoursLeft * kHour;
    batch.planner.harvestCells = "50";
    const tavrin::LateAdvice harvesting = tavrin::evaluateBatch(batch, {berlin(), {}}).late;
    QVERIFY(harvesting.packs);
    QCOMPARE(harvesting.packs->freshPacks, 1.0);
    QCOMPARE(harvesting.packs->dryGrams, 15.0);
}

void StarterScheduleTest::wholeStarterAgainstAHandCalculation() {
    // A 1.040 starter fermented out at 75 % apparent attenuation keeps a
    // quarter of its 40 points: 1.010. Poured into 23 L at 1.048:
    // (23 x 48 + 2 x 10) / 25 = 1124 / 25 = 44.96 points, so 1.045.
    const tavrin::WholeStarterEffect effect = tavrin::wholeStarterEffect(23.0, 1.048, 2.0, 1.040);
    QCOMPARE(effect.starterGravity, 1.010);
    QCOMPARE(effect.volume, 25.0);
    QVERIFY(std::abs(effect.gravity - 1.04496) < 1e-12);
    // A starter as strong as the batch still thins it: its sugar is spent.
    const tavrin::WholeStarterEffect same = tavrin::wholeStarterEffect(20.0, 1.040, 5.0, 1.040);
    QVERIFY(std::abs(same.gravity - (1 + (20 * 0.040 + 5 * 0.010) / 25)) < 1e-12);
    QVERIFY(same.gravity < 1.040);
}

QTEST_APPLESS_MAIN(StarterScheduleTest)
#include "tst_starter_schedule.moc"
