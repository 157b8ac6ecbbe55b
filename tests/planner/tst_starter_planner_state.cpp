// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch_formulas.h"
#include "core/number_text.h"
#include "planner/starter_planner_state.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTest>

namespace {

using Field = StarterPlannerState::Field;

tavrin::PlannerArguments arguments(double cellsNeeded, double viableCells, const std::string& unit = "Liters") {
    tavrin::PlannerArguments from;
    from.cellsNeeded = cellsNeeded;
    from.viableCellCount = viableCells;
    from.starterGravity = 1.037;
    from.starterVolUnit = unit;
    from.dmeUnit = "Grams";
    from.aerationMethod = "Stirplate (J.Zainasheff)";
    // An ale batch just large enough to need `cellsNeeded`, and one pack
    // holding `viableCells`, all of them alive.
    from.batchVolUnit = "Liters";
    from.fermentationType = "Ale";
    from.originalGravity = 1.054;
    from.batchVolume = cellsNeeded / tavrin::batchCellsNeeded(1.0, "Liters", 1.054, 750'000.0);
    from.pack.cellsPerPack = tavrin::inputText(viableCells);
    from.pack.viability = "100";
    return from;
}

} // namespace

class StarterPlannerStateTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startsFromTheCalculatorWithTheUnitsLimits_data();
    void startsFromTheCalculatorWithTheUnitsLimits();
    void inputsThatCannotBePlannedWithAreNamed_data();
    void inputsThatCannotBePlannedWithAreNamed();
    void everyChangePlansAgain();
    void handsBackTidyVolumesThatGrowTheSameTotal();
    void yeastOnHandIsTheSumOfItsSources();
    void sourceTextsFollowTheirSourcesBothWays();
    void badYeastOrRateMarksTheFieldAndGivesNoPlan_data();
    void badYeastOrRateMarksTheFieldAndGivesNoPlan();
    void thePresetsSetTheTarget();
    void packsInsteadAgreeInNumber_data();
    void packsInsteadAgreeInNumber();
    void aSourceIsDatedByTheDay_data();
    void aSourceIsDatedByTheDay();
    void tableTotalsAndChartFollowThePlan();
};

void StarterPlannerStateTest::startsFromTheCalculatorWithTheUnitsLimits_data() {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("vessel");
    QTest::addColumn<QString>("increment");
    QTest::newRow("litres") << "Liters" << "2.0" << "0.1";
    QTest::newRow("millilitres") << "ml" << "2000.0" << "100.0";
    QTest::newRow("gallons") << "Gallons" << "0.5" << "0.05";
}

void StarterPlannerStateTest::startsFromTheCalculatorWithTheUnitsLimits() {
    QFETCH(QString, unit);
    StarterPlannerState state(arguments(200.0, 97.0, unit.toStdString()));
    state.start();
    QCOMPARE(state._harvestCellsController.text(), QStringLiteral("0.0"));
    QTEST(state._largestVesselController.text(), "vessel");
    QTEST(state._volumeIncrementController.text(), "increment");
    QCOMPARE(state._mostSteps, tavrin::kGrowthStepCount);
    QCOMPARE(state._aerationMethod, QStringLiteral("Stirplate (J.Zainasheff)"));
    QCOMPARE(state._inputs.aerationMethods[2], std::string("Stirplate (J.Zainasheff)"));
    QCOMPARE(state._result.outcome, tavrin::PlanOutcome::Reached);
    QVERIFY(state.hasPlan());
}

void StarterPlannerStateTest::inputsThatCannotBePlannedWithAreNamed_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("verdict");
    const int harvest = int(Field::HarvestCells), vessel = int(Field::LargestVessel),
              increment = int(Field::VolumeIncrement);
    QTest::newRow("vessel 0") << vessel << "0" << "Must be more than 0" << "No plan: check the largest vessel.";
    QTest::newRow("vessel negative") << vessel << "-2" << "Must be more than 0" << "No plan: check the largest vessel.";
    QTest::newRow("vessel unreadable") << vessel << "2 l" << "Not a number" << "No plan: check the largest vessel.";
    QTest::newRow("vessel empty") << vessel << "" << "Not a number" << "No plan: check the largest vessel.";
    QTest::newRow("increment 0") << increment << "0" << "Must be more than 0" << "No plan: check the volume increment.";
    QTest::newRow("increment negative") << increment << "-0.1" << "Must be more than 0"
                                        << "No plan: check the volume increment.";
    QTest::newRow("increment over the vessel") << increment << "2.5" << "Must be no larger than the largest vessel"
                                               << "No plan: check the volume increment.";
    QTest::newRow("increment too fine") << increment << "0.00001" << "Too fine to search: choose a larger increment"
                                        << "No plan: check the volume increment.";
    QTest::newRow("increment unreadable") << increment << "abc" << "Not a number"
                                          << "No plan: check the volume increment.";
    QTest::newRow("harvest negative") << harvest << "-5" << "Must be 0 or more"
                                      << "No plan: check the extra cells to harvest.";
    QTest::newRow("harvest unreadable") << harvest << "x" << "Not a number"
                                        << "No plan: check the extra cells to harvest.";
}

void StarterPlannerStateTest::inputsThatCannotBePlannedWithAreNamed() {
    QFETCH(int, field);
    QFETCH(QString, typed);
    StarterPlannerState state(arguments(200.0, 97.0));
    state.start();
    const auto which = Field(field);
    state.controller(which).setText(typed);
    QCOMPARE(state._result.outcome, tavrin::PlanOutcome::Invalid);
    QTEST(state.problem(which), "problem");
    QCOMPARE(state.unreadable(which), state.problem(which) == QStringLiteral("Not a number"));
    QTEST(state.verdict(), "verdict");
    QVERIFY(!state.hasPlan());
    QVERIFY(state.handedVolumes().empty());
    QVERIFY(!state.usePlan());
    // The other fields stay clean, and mending the text plans again.
    for (Field other : {Field::HarvestCells, Field::LargestVessel, Field::VolumeIncrement})
        if (other != which)
            QVERIFY(state.problem(other).isEmpty());
    state.controller(which).setText(which == Field::HarvestCells ? "0" : which == Field::LargestVessel ? "2" : "0.1");
    QVERIFY(state.hasPlan());
    QVERIFY(state.problem(which).isEmpty());
}

void StarterPlannerStateTest::everyChangePlansAgain() {
    StarterPlannerState state(arguments(200.0, 97.0));
    state.start();
    QSignalSpy redraws(&state, &StarterPlannerState::changed);
    QVERIFY(state._result.outcome == tavrin::PlanOutcome::Reached);
    const double before = state._result.targetCells;
    state._harvestCellsController.setText("100");
    QCOMPARE(state._result.targetCells, before + 100.0);
    state._onMostStepsChanged(1);
    QCOMPARE(state._inputs.mostSteps, std::size_t(1));
    QVERIFY(state._result.plan.steps.size() <= 1);
    state._onAerationMethodChanged(QStringLiteral("None C.White"));
    QCOMPARE(state._inputs.aerationMethods[0], std::string("None C.White"));
    state._onAerationMethodChanged(std::nullopt); // a choice without a value changes nothing
    QCOMPARE(state._aerationMethod, QStringLiteral("None C.White"));
    // One redraw for the whole burst.
    QTRY_COMPARE(redraws.size(), 1);

    // Cells on hand that already reach the target need no starter.
    StarterPlannerState plenty(arguments(100.0, 150.0));
    plenty.start();
    QCOMPARE(plenty._result.outcome, tavrin::PlanOutcome::NoStarterNeeded);
    QVERIFY(plenty.enough() && !plenty.hasPlan());
    QCOMPARE(plenty.verdict(), QStringLiteral("No starter needed: the 150 billion cells on hand reach the 100 billion needed."));

    StarterPlannerState none(arguments(200.0, 0.0));
    none.start();
    QCOMPARE(none.verdict(), QStringLiteral("No plan: the calculator has no viable cells to start from."));
}

void StarterPlannerStateTest::handsBackTidyVolumesThatGrowTheSameTotal() {
    std::vector<double> handed;
    std::string method;
    tavrin::PlannerArguments from = arguments(579.0, 59.0);
    from.usePlan = [&](const std::vector<double>& volumes, const std::string& m) {
        handed = volumes;
        method = m;
    };
    StarterPlannerState state(from);
    state.start();
    QVERIFY(state.hasPlan());
    QVERIFY(state.usePlan());
    QCOMPARE(method, std::string("Stirplate (J.Zainasheff)"));
    QCOMPARE(handed.size(), state._result.plan.steps.size());
    const std::vector<std::string> methods(handed.size(), method);
    const std::vector<tavrin::GrowthResult> grown =
        tavrin::growStarter(59.0, "Liters", 1.037, handed, methods);
    QCOMPARE(grown.back().totalCells, state._result.plan.finalCells); // to the last bit
    // Each volume is the plan's own or the decimal it stands for.
    for (std::size_t i = 0; i < handed.size(); ++i) {
        const double planned = state._result.plan.steps[i].volume;
        QVERIFY(handed[i] == planned || tavrin::inputText(handed[i]).size() <= 4);
        QVERIFY(std::abs(handed[i] - planned) < 1e-9);
    }
}

void StarterPlannerStateTest::yeastOnHandIsTheSumOfItsSources() {
    StarterPlannerState state(arguments(400.0, 97.0));
    state.start();
    QCOMPARE(*state._cellsOnHand.value, 97.0);
    const double firstFinish = state._result.plan.finalCells;
    state.addSource(); // one more fresh pack
    QCOMPARE(state._sources.size(), std::size_t(2));
    QCOMPARE(*state._cellsOnHand.value, 97.0 + 97.0);
    QCOMPARE(state._inputs.viableCellCount, 97.0 + 97.0);
    state.addSource();
    tavrin::YeastSource slurry = state._sources[2];
    slurry.kind = tavrin::YeastSourceKind::Slurry; // 200 ml at 1 billion per ml, a quarter trub, 97 % alive
    state._onSourceChanged(2, slurry);
    QVERIFY(std::abs(*state._sourceCells[2].value - 200.0 * 0.75 * 0.97) < 1e-9);
    QVERIFY(std::abs(*state._cellsOnHand.value - (194.0 + 145.5)) < 1e-9);
    QVERIFY(state._result.plan.finalCells != firstFinish);
    QCOMPARE(state.sourceCellsText(2), QStringLiteral("Viable cells: 145.5 billion"));
    // 400 needed, 339.5 on hand: one fresh pack more, or its weight in dry yeast.
    QCOMPARE(state.packsInsteadText(), QStringLiteral("Without a starter: 1 fresh pack or 13 g of dry yeast"));

    state.removeSource(1);
    QCOMPARE(state._sources.size(), std::size_t(2));
    QCOMPARE(state._sources[1].kind, tavrin::YeastSourceKind::Slurry);
    QVERIFY(std::abs(*state._cellsOnHand.value - (97.0 + 145.5)) < 1e-9);
}

void StarterPlannerStateTest::sourceTextsFollowTheirSourcesBothWays() {
    constexpr std::size_t packs = 0; // field order of kYeastSourceTextFields
    constexpr std::size_t grams = 2;
    StarterPlannerState state(arguments(400.0, 97.0));
    state.start();
    state.addSource();
    state.addSource();
    // Typed text changes the source and plans again.
    state.sourceController(1, packs).setText(QStringLiteral("3"));
    QCOMPARE(state._sources[1].packCount, std::string("3"));
    QCOMPARE(*state._cellsOnHand.value, 97.0 + 3 * 97.0 + 97.0);
    // A source changed otherwise shows in its texts.
    tavrin::YeastSource dry = state._sources[2];
    dry.kind = tavrin::YeastSourceKind::DryYeast;
    dry.dryGrams = "23";
    state._onSourceChanged(2, dry);
    QCOMPARE(state.sourceController(2, grams).text(), QStringLiteral("23"));
    // Removing a row moves the texts below it up with their sources.
    state.removeSource(1);
    QCOMPARE(state.sourceController(1, grams).text(), QStringLiteral("23"));
    QCOMPARE(state.sourceController(1, packs).text(), QStringLiteral("1"));
    state.sourceController(1, grams).setText(QStringLiteral("11.5"));
    QCOMPARE(state._sources[1].dryGrams, std::string("11.5"));
    QCOMPARE(state._sources.size(), std::size_t(2));
}

void StarterPlannerStateTest::badYeastOrRateMarksTheFieldAndGivesNoPlan_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("problem");
    using F = tavrin::PlannerField;
    using K = tavrin::YeastSourceKind;
    QTest::newRow("grams not a number") << int(K::DryYeast) << int(F::DryGrams) << "abc" << "Not a number.";
    QTest::newRow("grams empty") << int(K::DryYeast) << int(F::DryGrams) << "" << "Required.";
    QTest::newRow("packs negative") << int(K::LiquidPack) << int(F::PackCount) << "-1" << "Cannot be negative.";
    QTest::newRow("packs not whole") << int(K::LiquidPack) << int(F::PackCount) << "1.5" << "Must be a whole number.";
    QTest::newRow("all trub") << int(K::Slurry) << int(F::TrubShare) << "100" << "Must be below 100.";
    QTest::newRow("rate too high") << -1 << int(F::CustomPitchRate) << "3.5" << "Must be from 0.1 to 3.0.";
    QTest::newRow("rate not a number") << -1 << int(F::CustomPitchRate) << "fast" << "Not a number.";
}

void StarterPlannerStateTest::badYeastOrRateMarksTheFieldAndGivesNoPlan() {
    QFETCH(int, kind);
    QFETCH(int, field);
    QFETCH(QString, typed);
    StarterPlannerState state(arguments(400.0, 97.0));
    state.start();
    const auto which = tavrin::PlannerField(field);
    if (kind < 0) {
        state._onPitchPresetChanged("custom");
        QVERIFY(state.hasPlan());
        state._onCustomPitchRateChanged(typed);
        QTEST(state.pitchRateProblem(), "problem");
        QCOMPARE(state.verdict(), QStringLiteral("No plan: check the pitch rate."));
    } else {
        state.addSource();
        tavrin::YeastSource source = tavrin::defaultYeastSource(tavrin::YeastSourceKind(kind));
        state._onSourceChanged(1, source);
        QVERIFY(state.hasPlan());
        const std::string text = typed.toStdString();
        switch (which) {
        case tavrin::PlannerField::DryGrams: source.dryGrams = text; break;
        case tavrin::PlannerField::PackCount: source.packCount = text; break;
        default: source.trubPercent = text; break;
        }
        state._onSourceChanged(1, source);
        QTEST(state.sourceProblem(1, which), "problem");
        QVERIFY(state.sourceProblem(0, which).isEmpty()); // the other source is fine
        QCOMPARE(state.sourceCellsText(1), QStringLiteral("Viable cells: none until the fields are right"));
        QCOMPARE(state.verdict(), QStringLiteral("No plan: check the yeast on hand."));
    }
    // No plan, and no silent zero standing in for the bad value.
    QVERIFY(!state.hasPlan());
    QVERIFY(!state.usePlan());
    QVERIFY(state.packsInsteadText().isEmpty());
}

void StarterPlannerStateTest::thePresetsSetTheTarget() {
    tavrin::PlannerArguments from = arguments(0.0, 97.0);
    from.batchVolume = 23.0;
    from.fermentationType = "Lager";
    from.originalGravity = 1.071;
    StarterPlannerState state(from);
    state.start();
    // The calculator's own preset gives the calculator's own number.
    QCOMPARE(state._result.targetCells, tavrin::batchCellsNeeded(23.0, "Liters", 1.071, 1'500'000.0));
    state._onPitchPresetChanged("packMaker");
    QCOMPARE(state._result.targetCells, tavrin::batchCellsNeeded(23.0, "Liters", 1.071, 350'000.0));
    state._onPitchPresetChanged("custom");
    state._onCustomPitchRateChanged("0.5");
    QCOMPARE(state._result.targetCells, tavrin::batchCellsNeeded(23.0, "Liters", 1.071, 500'000.0));
}

void StarterPlannerStateTest::packsInsteadAgreeInNumber_data() {
    QTest::addColumn<double>("cellsNeeded");
    QTest::addColumn<QString>("text");
    // 97 billion on hand in each.
    QTest::newRow("one pack") << 150.0 << "Without a starter: 1 fresh pack or 11 g of dry yeast";
    QTest::newRow("two packs") << 250.0 << "Without a starter: 2 fresh packs or 31 g of dry yeast";
    QTest::newRow("enough on hand") << 50.0 << "";
}

void StarterPlannerStateTest::packsInsteadAgreeInNumber() {
    QFETCH(double, cellsNeeded);
    StarterPlannerState state(arguments(cellsNeeded, 97.0));
    state.start();
    QTEST(state.packsInsteadText(), "text");
}

void StarterPlannerStateTest::aSourceIsDatedByTheDay_data() {
    QTest::addColumn<bool>("added");          // a source added in the planner, else the calculator's pack
    QTest::addColumn<qint64>("after");        // its date after the planner's now, microseconds; 0: none
    QTest::addColumn<QString>("problem");
    const qint64 hour = 3'600'000'000;
    QTest::newRow("the calculator's pack, dated as it opened") << false << qint64(1) << "";
    QTest::newRow("later today") << false << 6 * hour << "";
    QTest::newRow("tomorrow") << false << 14 * hour << "Cannot be in the future.";
    QTest::newRow("an added source, switched to its date") << true << qint64(0) << "";
}

void StarterPlannerStateTest::aSourceIsDatedByTheDay() {
    QFETCH(bool, added);
    QFETCH(qint64, after);
    tavrin::PlannerArguments from = arguments(400.0, 100.0);
    from.now = QDateTime(QDate(2026, 12, 15), QTime(11, 0)).toMSecsSinceEpoch() * 1000;
    from.pack.viabilityFromDate = !added;
    from.pack.date = from.now + after;
    StarterPlannerState state(from);
    state.start();
    const std::size_t index = added ? 1 : 0;
    if (added) {
        state.addSource();
        tavrin::YeastSource source = state._sources[1];
        source.viabilityFromDate = true;
        state._onSourceChanged(1, source);
    }
    QTEST(state.sourceProblem(index, tavrin::PlannerField::ProductionDate), "problem");
    if (state.sourceProblem(index, tavrin::PlannerField::ProductionDate).isEmpty())
        QCOMPARE(*state._sourceCells[index].value, 97.0); // made today
}

// The figures the planner screen and the printed sheet both show.
void StarterPlannerStateTest::tableTotalsAndChartFollowThePlan() {
    StarterPlannerState state(arguments(400.0, 97.0));
    state.start();
    QVERIFY(state.hasPlan());
    QStringList rows;
    for (std::size_t i = 0; !state.stepTexts(i).isEmpty(); ++i)
        rows << StarterPlannerState::stepName(i) + ": " + state.stepTexts(i).join(" | ") +
                    (state.stepReachesTarget(i) ? " reached" : "");
    QCOMPARE(rows, (QStringList{"1st Step: 0.7 | 70.64 | 139 | 93 | 190 | 0.96",
                                "2nd Step: 1.6 | 161.45 | 119 | 210 | 401 | 1.10 reached"}));
    QCOMPARE(state.stepColumnUnit(0), QStringLiteral("Liters"));
    QCOMPARE(state.stepColumnUnit(1), QStringLiteral("Grams"));
    QVERIFY(state.stepColumnUnit(2).isEmpty());
    QStringList totals;
    for (const StarterPlannerState::Total& total : state.totals())
        totals << total.label + ' ' + total.text + ' ' + total.unit;
    QCOMPARE(totals, (QStringList{"Total wort: 2.3 Liters", "Total DME: 232.09 Grams"}));
    const PlannerChartData chart = state.chartData();
    QCOMPARE(chart.labels, (QStringList{"On hand", "1st Step", "2nd Step"}));
    QCOMPARE(chart.cells.size(), 3);
    QCOMPARE(chart.cells.front(), 97.0);
    QCOMPARE(chart.cells.back(), state._result.plan.finalCells);
    QCOMPARE(chart.target, 400.0);

    state.controller(Field::LargestVessel).setText("0");
    QVERIFY(!state.hasPlan());
    QVERIFY(state.stepTexts(0).isEmpty());
    for (const StarterPlannerState::Total& total : state.totals())
        QVERIFY2(total.text.isEmpty(), qPrintable(total.label));
    QCOMPARE(state.chartData().labels, QStringList{"On hand"});
}

QTEST_GUILESS_MAIN(StarterPlannerStateTest)
#include "tst_starter_planner_state.moc"
