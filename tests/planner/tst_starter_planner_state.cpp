// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/yeast_catalogue_file.h"
#include "core/batch_formulas.h"
#include "core/growth_model.h"
#include "core/number_text.h"
#include "core/yeast_catalogue.h"
#include "planner/starter_planner_state.h"
#include "settings/unit_preferences_store.h"
#include "support/temporary_storage.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

using Field = StarterPlannerState::Field;

const std::int64_t kNow = QDateTime(QDate(2026, 12, 15), QTime(11, 0)).toMSecsSinceEpoch() * 1000;

// A batch as the calculator holds it, and the planner's view of it.
struct Planned {
    std::unique_ptr<TavrinState> batch;
    std::unique_ptr<StarterPlannerState> state;
    StarterPlannerState* operator->() const { return state.get(); }
    StarterPlannerState& operator*() const { return *state; }
};

} // namespace

class StarterPlannerStateTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { storage_ = std::make_unique<TemporaryStorage>(); }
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
    void aProductSetsTheCountTheBrewerMayChange_data();
    void aProductSetsTheCountTheBrewerMayChange();

private:
    // An ale batch just large enough to need `cellsNeeded`, one pack holding
    // `viableCells`, all of them alive, and a stir plate on the first step.
    Planned planned(double cellsNeeded, double viableCells, const QString& unit = QStringLiteral("Liters")) {
        storage_->reset();
        if (unit != QStringLiteral("Liters")) {
            tavrin::UnitPreferences units;
            units.starterVolUnit = unit.toStdString();
            UnitPreferencesStore::write(*KeyValueStore::openNow(nullptr), units);
        }
        Planned planned;
        planned.batch = std::make_unique<TavrinState>([] { return kNow; });
        TavrinState& batch = *planned.batch;
        batch.start();
        bool answered = false;
        batch._loadPreferences([&](bool) { answered = true; });
        [&] { QTRY_VERIFY(answered); }();
        batch._toggleDateViability(true);
        batch._viabilityController.setText(QStringLiteral("100"));
        batch._initialCellCountController.setText(QString::fromStdString(tavrin::inputText(viableCells)));
        batch._onAerationMethod1Changed(QStringLiteral("Stirplate (J.Zainasheff)"));
        const double litres = cellsNeeded / tavrin::batchCellsNeeded(1.0, "Liters", 1.054, 750'000.0);
        batch._batchVolumeController.setText(QString::fromStdString(tavrin::inputText(litres)));
        planned.state = std::make_unique<StarterPlannerState>(batch);
        return planned;
    }

    std::unique_ptr<TemporaryStorage> storage_;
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
    const Planned planner = planned(200.0, 97.0, unit);
    StarterPlannerState& state = *planner;
    QCOMPARE(state.controller(Field::HarvestCells).text(), QStringLiteral("0.0"));
    QTEST(state.controller(Field::LargestVessel).text(), "vessel");
    QTEST(state.controller(Field::VolumeIncrement).text(), "increment");
    QCOMPARE(state.mostSteps(), tavrin::kGrowthStepCount);
    // Until the brewer chooses, the calculator's first method.
    QCOMPARE(state.aerationMethod(), QStringLiteral("Stirplate (J.Zainasheff)"));
    QCOMPARE(state.inputs().aerationMethods[2], std::string("Stirplate (J.Zainasheff)"));
    QCOMPARE(state.result().outcome, tavrin::PlanOutcome::Reached);
    QVERIFY(state.hasPlan());
}

void StarterPlannerStateTest::inputsThatCannotBePlannedWithAreNamed_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("verdict");
    const int harvest = int(Field::HarvestCells), vessel = int(Field::LargestVessel),
              increment = int(Field::VolumeIncrement);
    QTest::newRow("vessel 0") << vessel << "0" << "Must be more than 0." << "No plan: check the largest vessel.";
    QTest::newRow("vessel negative") << vessel << "-2" << "Must be more than 0." << "No plan: check the largest vessel.";
    QTest::newRow("vessel too large for the increment")
        << vessel << "1000" << "At most 500 volumes per step: choose 50.0 Liters or less."
        << "No plan: check the largest vessel.";
    QTest::newRow("vessel unreadable") << vessel << "2 l" << "Not a number." << "No plan: check the largest vessel.";
    QTest::newRow("vessel empty") << vessel << "" << "Required." << "No plan: check the largest vessel.";
    QTest::newRow("increment 0") << increment << "0" << "Must be more than 0." << "No plan: check the volume increment.";
    QTest::newRow("increment negative") << increment << "-0.1" << "Must be more than 0."
                                        << "No plan: check the volume increment.";
    QTest::newRow("increment over the vessel") << increment << "2.5" << "Must be no larger than the largest vessel."
                                               << "No plan: check the volume increment.";
    QTest::newRow("increment too fine") << increment << "0.00001"
                                        << "At most 500 volumes per step: choose 0.004 Liters or more."
                                        << "No plan: check the volume increment.";
    QTest::newRow("increment unreadable") << increment << "abc" << "Not a number."
                                          << "No plan: check the volume increment.";
    QTest::newRow("harvest negative") << harvest << "-5" << "Cannot be negative."
                                      << "No plan: check the extra cells to harvest.";
    QTest::newRow("harvest unreadable") << harvest << "x" << "Not a number."
                                        << "No plan: check the extra cells to harvest.";
}

void StarterPlannerStateTest::inputsThatCannotBePlannedWithAreNamed() {
    QFETCH(int, field);
    QFETCH(QString, typed);
    const Planned planner = planned(200.0, 97.0);
    StarterPlannerState& state = *planner;
    const auto which = Field(field);
    state.controller(which).setText(typed);
    QCOMPARE(state.result().outcome, tavrin::PlanOutcome::Invalid);
    QTEST(state.problem(which), "problem");
    QCOMPARE(state.unreadable(which), state.problem(which) == QStringLiteral("Not a number.") ||
                                          state.problem(which) == QStringLiteral("Required."));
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
    const Planned planner = planned(200.0, 97.0);
    StarterPlannerState& state = *planner;
    QCoreApplication::processEvents();
    QSignalSpy redraws(&state, &StarterPlannerState::changed);
    QVERIFY(state.result().outcome == tavrin::PlanOutcome::Reached);
    const double before = state.result().targetCells;
    state.controller(Field::HarvestCells).setText("100");
    QCOMPARE(state.result().targetCells, before + 100.0);
    state._onMostStepsChanged(1);
    QCOMPARE(state.inputs().mostSteps, std::size_t(1));
    QVERIFY(state.result().plan.steps.size() <= 1);
    state._onAerationMethodChanged(QStringLiteral("None C.White"));
    QCOMPARE(state.inputs().aerationMethods[0], std::string("None C.White"));
    state._onAerationMethodChanged(std::nullopt); // a choice without a value changes nothing
    QCOMPARE(state.aerationMethod(), QStringLiteral("None C.White"));
    // Chosen, it no longer follows the calculator.
    planner.batch->_onAerationMethod1Changed(QStringLiteral("Stirplate (K. Troester)"));
    QCOMPARE(state.aerationMethod(), QStringLiteral("None C.White"));
    // One redraw for the whole burst.
    QTRY_COMPARE(redraws.size(), 1);

    // Cells on hand that already reach the target need no starter.
    const Planned plenty = planned(100.0, 150.0);
    QCOMPARE(plenty->result().outcome, tavrin::PlanOutcome::NoStarterNeeded);
    QVERIFY(plenty->enough() && !plenty->hasPlan());
    QCOMPARE(plenty->verdict(), QStringLiteral("No starter needed: the 150 billion cells on hand reach the 100 billion needed."));

    // The reason names the yeast that holds nothing, never a screen.
    const Planned none = planned(200.0, 0.0);
    QCOMPARE(none->verdict(), QStringLiteral("No plan: the yeast on hand holds no viable cells: "
                                             "the calculator's pack holds none."));
    none.batch->_viabilityController.setText(QStringLiteral("97"));
    none.batch->_initialCellCountController.setText(QStringLiteral("100"));
    none.batch->_toggleDateViability(true); // back to the dates
    none.batch->setProductionDate(QDate(2025, 1, 1)); // past the last living cell
    QCOMPARE(none->verdict(), QStringLiteral("No plan: the yeast on hand holds no viable cells: "
                                             "the calculator's pack is too old to hold living cells."));
}

void StarterPlannerStateTest::handsBackTidyVolumesThatGrowTheSameTotal() {
    const Planned planner = planned(579.0, 59.0);
    StarterPlannerState& state = *planner;
    QVERIFY(state.hasPlan());
    const tavrin::StarterPlan plan = state.result().plan;
    const std::vector<double> handed = state.handedVolumes();
    const std::string method = "Stirplate (J.Zainasheff)";
    QCOMPARE(handed.size(), plan.steps.size());
    QVERIFY(state.usePlan());
    const tavrin::Batch& batch = planner.batch->batch();
    for (std::size_t i = 0; i < tavrin::kGrowthStepCount; ++i) {
        QCOMPARE(batch.steps[i].volume, i < handed.size() ? handed[i] : 0.0);
        QCOMPARE(batch.steps[i].aerationMethod, method);
    }
    std::vector<tavrin::GrowthStepInput> steps;
    for (double volume : handed)
        steps.push_back({method, volume});
    const std::vector<tavrin::GrowthResult> grown =
        tavrin::calculateGrowthSteps({59.0, "Liters", 1.037}, steps);
    QCOMPARE(grown.back().totalCells, plan.finalCells); // to the last bit
    QVERIFY(planner.batch->figures().steps[handed.size() - 1].totalCells == plan.finalCells);
    // Each volume is the plan's own or the decimal it stands for.
    for (std::size_t i = 0; i < handed.size(); ++i) {
        const double planned = plan.steps[i].volume;
        QVERIFY(handed[i] == planned || tavrin::inputText(handed[i]).size() <= 4);
        QVERIFY(std::abs(handed[i] - planned) < 1e-9);
    }
}

void StarterPlannerStateTest::yeastOnHandIsTheSumOfItsSources() {
    const Planned planner = planned(400.0, 97.0);
    StarterPlannerState& state = *planner;
    const tavrin::BatchFigures& figures = planner.batch->figures();
    QCOMPARE(*figures.cellsOnHand.value, 97.0);
    const double firstFinish = state.result().plan.finalCells;
    state.addSource(); // one more fresh pack
    QCOMPARE(state.sources().size(), std::size_t(2));
    QCOMPARE(*figures.cellsOnHand.value, 97.0 + 97.0);
    QCOMPARE(state.inputs().viableCellCount, 97.0 + 97.0);
    // The calculator grows from all of it too.
    QCOMPARE(figures.startingCells, 97.0 + 97.0);
    QCOMPARE(planner.batch->_viableCellCount(), 97.0);
    state.addSource();
    tavrin::YeastSource slurry = state.sources()[2];
    slurry.kind = tavrin::YeastSourceKind::Slurry; // 200 ml at 1 billion per ml, a quarter trub, 97 % alive
    state._onSourceChanged(2, slurry);
    QVERIFY(std::abs(*figures.sourceCells[2].value - 200.0 * 0.75 * 0.97) < 1e-9);
    QVERIFY(std::abs(*figures.cellsOnHand.value - (194.0 + 145.5)) < 1e-9);
    QVERIFY(state.result().plan.finalCells != firstFinish);
    QCOMPARE(state.sourceCellsText(2), QStringLiteral("Viable cells: 145.5 billion"));
    // 400 needed, 339.5 on hand: one fresh pack more, or its weight in dry yeast.
    QCOMPARE(state.packsInsteadText(), QStringLiteral("Without a starter: add 1 fresh pack (or 13 g of dry yeast) to what you have"));

    state.removeSource(1);
    QCOMPARE(state.sources().size(), std::size_t(2));
    QCOMPARE(state.sources()[1].kind, tavrin::YeastSourceKind::Slurry);
    QVERIFY(std::abs(*figures.cellsOnHand.value - (97.0 + 145.5)) < 1e-9);
    // The calculator's pack is the calculator's: it cannot be removed.
    state.removeSource(0);
    QCOMPARE(state.sources().size(), std::size_t(2));
}

void StarterPlannerStateTest::sourceTextsFollowTheirSourcesBothWays() {
    constexpr std::size_t packs = 0; // field order of kYeastSourceTextFields
    constexpr std::size_t grams = 2;
    const Planned planner = planned(400.0, 97.0);
    StarterPlannerState& state = *planner;
    state.addSource();
    state.addSource();
    // Typed text changes the source and plans again.
    state.sourceController(1, packs).setText(QStringLiteral("3"));
    QCOMPARE(state.sources()[1].packCount, std::string("3"));
    QCOMPARE(*planner.batch->figures().cellsOnHand.value, 97.0 + 3 * 97.0 + 97.0);
    // The pack's cells are the calculator's own input, its count the planner's.
    QCOMPARE(&state.sourceController(0, 1), &planner.batch->_initialCellCountController);
    state.sourceController(0, packs).setText(QStringLiteral("2"));
    QCOMPARE(*planner.batch->figures().cellsOnHand.value, 2 * 97.0 + 3 * 97.0 + 97.0);
    QCOMPARE(planner.batch->_viableCellCount(), 97.0);
    state.sourceController(0, packs).setText(QStringLiteral("1"));
    // A source changed otherwise shows in its texts.
    tavrin::YeastSource dry = state.sources()[2];
    dry.kind = tavrin::YeastSourceKind::DryYeast;
    dry.dryGrams = "23";
    state._onSourceChanged(2, dry);
    QCOMPARE(state.sourceController(2, grams).text(), QStringLiteral("23"));
    // Removing a row moves the texts below it up with their sources.
    state.removeSource(1);
    QCOMPARE(state.sourceController(1, grams).text(), QStringLiteral("23"));
    QCOMPARE(state.sourceController(1, packs).text(), QStringLiteral("1"));
    state.sourceController(1, grams).setText(QStringLiteral("11.5"));
    QCOMPARE(state.sources()[1].dryGrams, std::string("11.5"));
    QCOMPARE(state.sources().size(), std::size_t(2));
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
    const Planned planner = planned(400.0, 97.0);
    StarterPlannerState& state = *planner;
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
        const tavrin::PlannerFieldRow& row = tavrin::plannerFieldRow(which);
        QCOMPARE(state.verdict(), QStringLiteral("No plan: the 2nd source has \"%1\" not right: %2")
                                      .arg(QString::fromUtf8(row.label.data(), qsizetype(row.label.size())),
                                           state.sourceProblem(1, which)));
    }
    // No plan, and no silent zero standing in for the bad value.
    QVERIFY(!state.hasPlan());
    QVERIFY(!state.usePlan());
    QVERIFY(state.packsInsteadText().isEmpty());
}

void StarterPlannerStateTest::thePresetsSetTheTarget() {
    const Planned planner = planned(0.0, 97.0);
    StarterPlannerState& state = *planner;
    TavrinState& batch = *planner.batch;
    batch._batchVolumeController.setText("23");
    batch._onFermentationTypeChanged(QStringLiteral("Lager"));
    batch._originalGravityController.setText("1.071");
    // The calculator's own preset gives the calculator's own number, bit for bit.
    QVERIFY(state.result().targetCells == tavrin::cellsNeeded(23.0, "Liters", "Lager", 1.071).batchYeastCellsNeeded);
    // Another rate is the calculator's too: one target for every screen.
    state._onPitchPresetChanged("packMaker");
    QCOMPARE(state.result().targetCells, tavrin::batchCellsNeeded(23.0, "Liters", 1.071, 350'000.0));
    QVERIFY(batch._batchYeastCellsNeeded() == state.result().targetCells);
    QCOMPARE(batch._pitchingRate(), batch._batchYeastCellsNeeded() * 1000 / 23'000.0);
    state._onPitchPresetChanged("custom");
    state._onCustomPitchRateChanged("0.5");
    QCOMPARE(state.result().targetCells, tavrin::batchCellsNeeded(23.0, "Liters", 1.071, 500'000.0));
    QVERIFY(batch._batchYeastCellsNeeded() == state.result().targetCells);
    // A custom rate that cannot be read leaves the need unknown, not zero.
    state._onCustomPitchRateChanged("fast");
    QVERIFY(std::isnan(batch._batchYeastCellsNeeded()));
}

void StarterPlannerStateTest::packsInsteadAgreeInNumber_data() {
    QTest::addColumn<double>("cellsNeeded");
    QTest::addColumn<QString>("text");
    // 97 billion on hand in each.
    QTest::newRow("one pack") << 150.0 << "Without a starter: add 1 fresh pack (or 11 g of dry yeast) to what you have";
    QTest::newRow("two packs") << 250.0 << "Without a starter: add 2 fresh packs (or 31 g of dry yeast) to what you have";
    QTest::newRow("enough on hand") << 50.0 << "";
}

void StarterPlannerStateTest::packsInsteadAgreeInNumber() {
    QFETCH(double, cellsNeeded);
    const Planned planner = planned(cellsNeeded, 97.0);
    QTEST(planner->packsInsteadText(), "text");
}

void StarterPlannerStateTest::aSourceIsDatedByTheDay_data() {
    QTest::addColumn<qint64>("after"); // its date after the batch's now, microseconds
    QTest::addColumn<QString>("problem");
    const qint64 hour = 3'600'000'000;
    QTest::newRow("earlier today") << -2 * hour << "";
    QTest::newRow("later today") << 6 * hour << "";
    QTest::newRow("tomorrow") << 14 * hour << "Cannot be after the brew day.";
}

void StarterPlannerStateTest::aSourceIsDatedByTheDay() {
    QFETCH(qint64, after);
    const Planned planner = planned(400.0, 100.0);
    StarterPlannerState& state = *planner;
    state.addSource();
    tavrin::YeastSource source = state.sources()[1];
    source.viabilityFromDate = true;
    source.date = kNow + after;
    state._onSourceChanged(1, source);
    QTEST(state.sourceProblem(1, tavrin::PlannerField::ProductionDate), "problem");
    if (state.sourceProblem(1, tavrin::PlannerField::ProductionDate).isEmpty())
        QCOMPARE(*planner.batch->figures().sourceCells[1].value, 97.0); // made today
    // The calculator's pack keeps the calculator's own dating, which counts a
    // later date as today.
    QVERIFY(state.sourceProblem(0, tavrin::PlannerField::ProductionDate).isEmpty());
}

// The figures the planner screen and the printed sheet both show.
void StarterPlannerStateTest::tableTotalsAndChartFollowThePlan() {
    const Planned planner = planned(400.0, 97.0);
    StarterPlannerState& state = *planner;
    state.batch().setBetweenSteps(tavrin::BetweenSteps::Decant);
    QVERIFY(state.hasPlan());
    QStringList rows;
    for (std::size_t i = 0; !state.stepTexts(i).isEmpty(); ++i)
        rows << StarterPlannerState::stepName(i) + ": " + state.stepTexts(i).join(" | ") +
                    (state.stepReachesTarget(i) ? " reached" : "");
    QCOMPARE(rows, (QStringList{"1st Step: 0.7 | 70.64 | 139 | 93 | 190 | 0.96",
                                "2nd Step: 1.6 | 161.45 | 119 | 210 | 401 | 1.10 reached",
                                "3rd Step: Not needed"}));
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
    QCOMPARE(chart.cells.back(), state.result().plan.finalCells);
    QCOMPARE(chart.target, 400.0);

    state.controller(Field::LargestVessel).setText("0");
    QVERIFY(!state.hasPlan());
    QVERIFY(state.stepTexts(0).isEmpty());
    for (const StarterPlannerState::Total& total : state.totals())
        QVERIFY2(total.text.isEmpty(), qPrintable(total.label));
    QCOMPARE(state.chartData().labels, QStringList{"On hand"});
}

// Choosing a product writes its maker's count into the source's field, and
// the notes say it is the maker's; the brewer's figure typed over it (or a
// thickness chosen) is what is counted from then on, and said as theirs.
void StarterPlannerStateTest::aProductSetsTheCountTheBrewerMayChange_data() {
    QTest::addColumn<QString>("product");
    QTest::addColumn<int>("field"); // of kYeastSourceTextFields
    QTest::addColumn<QString>("typed"); // or a thickness's id
    QTest::addColumn<double>("perUnit");
    QTest::addColumn<QString>("before"); // empty: nothing said of the count
    QTest::addColumn<QString>("after");
    QTest::newRow("dry yeast") << "Lallemand|LalBrew Nottingham|dry" << 3 << "10" << 10.0
                               << "It is counted at its maker's 5 billion living cells per gram."
                               << "It is counted at your own 10 billion living cells per gram, not its maker's 5.";
    QTest::newRow("liquid pack") << "Wyeast|1007|liquidPack" << 1 << "120" << 120.0 * 0.97 << ""
                                 << "It is counted at your own 120 billion cells per pack, not its maker's 100.";
    QTest::newRow("slurry by its thickness") << "Home Cellar|House Ale|slurry" << 5 << "medium" << 3.0 * 0.5 * 0.97 << ""
                                             << "It is counted at your own 3 billion cells per ml, not its product's 1.";
}

void StarterPlannerStateTest::aProductSetsTheCountTheBrewerMayChange() {
    QFETCH(QString, product);
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(double, perUnit);
    QFETCH(QString, before);
    QFETCH(QString, after);
    tavrin::YeastProduct house;
    house.laboratory = "Home Cellar";
    house.name = "House Ale";
    house.form = tavrin::YeastForm::Slurry;
    house.fermentationType = "Ale";
    house.cells = 1.0;
    house.cellsSource = "My own count under the microscope, 2 January 2027";
    house.ageing = tavrin::AgeingModel::Slurry;
    QString error;
    QVERIFY2(YeastCatalogueFile::writeOwn({house}, &error), qPrintable(error));
    YeastCatalogueFile::reload();
    const tavrin::YeastProduct* chosen = YeastCatalogueFile::shared().find(product.toStdString());
    QVERIFY2(chosen, qPrintable(product));

    const Planned planner = planned(400.0, 97.0);
    StarterPlannerState& state = *planner;
    state.addSource();
    state.chooseProduct(1, product);
    const auto countSaid = [&state]() {
        QStringList said;
        for (const QString& note : state.productNotes())
            if (note.contains(QStringLiteral("counted at"), Qt::CaseInsensitive) && !note.startsWith(QStringLiteral("Yeast:")))
                said << note;
        return said;
    };
    QCOMPARE(state.sourceController(1, std::size_t(field)).text(), QString::fromStdString(tavrin::inputText(chosen->cells)));
    const QStringList first = countSaid();
    QCOMPARE(first.size(), before.isEmpty() ? 0 : 1);
    if (!before.isEmpty())
        QVERIFY2(first.front().startsWith(before), qPrintable(first.front()));

    if (tavrin::findSlurryThickness(typed.toStdString()))
        state.setSlurryThickness(1, typed);
    else
        state.sourceController(1, std::size_t(field)).setText(typed);
    // Still the product, counted at the field as it now stands.
    QCOMPARE(QString::fromStdString(state.sources()[1].product), product);
    QVERIFY(std::abs(*planner.batch->figures().sourceCellsPerUnit[1].value - perUnit) < 1e-9);
    const QStringList then = countSaid();
    QCOMPARE(then.size(), 1);
    QVERIFY2(then.front().startsWith(after), qPrintable(then.front()));

    QVERIFY(YeastCatalogueFile::writeOwn({}, &error));
    YeastCatalogueFile::reload();
}

QTEST_GUILESS_MAIN(StarterPlannerStateTest)
#include "tst_starter_planner_state.moc"
