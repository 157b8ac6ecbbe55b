// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/tavrin_state.h"
#include "binding/locale_numbers.h"
#include "binding/uncaught_error_handler.h"
#include "catalogue/yeast_catalogue_file.h"
#include "core/batch_formulas.h"
#include "core/gravity_scale.h"
#include "core/number_text.h"
#include "core/yeast_catalogue.h"
#include "core/yeast_sources.h"
#include "recipe/recipe_file.h"
#include "settings/key_value_store.h"
#include "settings/local_day.h"
#include "settings/unit_preferences_store.h"
#include "support/temporary_storage.h"

#include <QDateTime>
#include <QLocale>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

#include <memory>

using tavrin::displayText;

namespace {

QString shown(double value, int decimals) { return QString::fromStdString(displayText(value, decimals)); }

// Noon, so whole days back land on a local midnight well inside their day.
const std::int64_t kNow = QDateTime(QDate(2026, 12, 15), QTime(12, 0), Qt::LocalTime).toMSecsSinceEpoch() * 1000;

// A screen whose date picker answers at once with whatever the test has set.
struct ScriptedPicker : DayAsker {
    std::optional<QDate> answer;
    int opened = 0;
    QString name;
    QDate initial, first, last;

    void askForDay(const QString& day, QDate init, QDate from, QDate to, Answer done) override {
        ++opened;
        name = day;
        initial = init;
        first = from;
        last = to;
        done(answer);
    }
};

// A screen whose picker stays open until the test answers for it.
struct OpenPicker : DayAsker {
    Answer pending;
    void askForDay(const QString&, QDate, QDate, QDate, Answer done) override { pending = std::move(done); }
};

} // namespace

class TavrinStateTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { storage_ = std::make_unique<TemporaryStorage>(); }
    void init() { storage_->reset(); }

    void startsFromBuiltInDefaultsThenAppliesPreferences();
    void appliesStoredUnits_data();
    void appliesStoredUnits();
    void reloadingKeepsTheBatch();
    void unreadableInputsTakeTheirFallbacks();
    void typedViabilityIsAWholeNumber_data();
    void typedViabilityIsAWholeNumber();
    void viabilityFollowsTheProductionDate();
    void togglingKeepsOrReplacesTheViability();
    void pickingADate();
    void choicesAlwaysRecalculate();
    void oneRedrawPerChange();
    void lateAnswersFindNoCalculator();
    void storeThatCannotBeReadKeepsBuiltInUnits();
    void reportRecordCopiesTheState();
    void aFreshPackIsTodaysForThePlanner();
    void appliesRecipes_data();
    void appliesRecipes();
    void recipeYeastBecomesTheProduct_data();
    void recipeYeastBecomesTheProduct();
    void gravityFollowsTheUnit_data();
    void gravityFollowsTheUnit();
    void aChangeOfUnitKeepsTheGravity();
    void aNumberNearTheLargestStaysANumber_data();
    void aNumberNearTheLargestStaysANumber();
    void decimalCommaReadsAndShows();

private:
    std::unique_ptr<TavrinState> started() {
        auto state = std::make_unique<TavrinState>([] { return kNow; });
        state->start();
        return state;
    }
    void waitForPreferences(TavrinState& state) {
        bool answered = false;
        state._loadPreferences([&](bool) { answered = true; });
        QTRY_VERIFY(answered);
    }

    std::unique_ptr<TemporaryStorage> storage_;
};

void TavrinStateTest::startsFromBuiltInDefaultsThenAppliesPreferences() {
    auto state = started();
    const QStringList texts{state->_batchVolumeController.text(),   state->_originalGravityController.text(),
                            state->_initialCellCountController.text(), state->_starterGravityController.text(),
                            state->_starterVolumeController.text(), state->_viabilityController.text(),
                            state->_step1VolumeController().text(),   state->_step2VolumeController().text(),
                            state->_step3VolumeController().text()};
    QCOMPARE(texts, (QStringList{"21.0", "1.054", "100.0", "1.037", "2.0", "97", "2.0", "0.0", "0.0"}));
    // Until the store answers, the built-in 21 litres are in effect.
    QCOMPARE(shown(state->_batchYeastCellsNeeded(), 0), QStringLiteral("210"));
    QCOMPARE(shown(state->_pitchingRate(), 1), QStringLiteral("10.0"));
    QCOMPARE(shown(state->_dmeRequired(), 2), QStringLiteral("201.82"));
    QCOMPARE(shown(state->_viableCellCount(), 2), QStringLiteral("97.00"));
    QCOMPARE(shown(state->_step1Result().totalCells, 4), QStringLiteral("205.2282"));

    QTRY_COMPARE(state->_batchVolumeController.text(), QStringLiteral("20.0"));
    QCOMPARE(state->_starterVolumeController.text(), QStringLiteral("2.0"));
    QCOMPARE(shown(state->_batchYeastCellsNeeded(), 0), QStringLiteral("200"));
    QCOMPARE(QString::fromStdString(state->_batchVolUnit()), QStringLiteral("Liters"));
}

void TavrinStateTest::appliesStoredUnits_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("batchText");
    QTest::addColumn<QString>("starterText");
    QTest::addColumn<QString>("cells");
    QTest::addColumn<QString>("dme");
    QTest::addColumn<QString>("batchUnit");
    QTest::newRow("gallons, quarts, ounces")
        << QByteArray(R"({"tavrin.batchVolUnit":"Gallons","tavrin.starterVolUnit":"Quarts","tavrin.starterDmeUnit":"Ounces"})")
        << "5.5" << "2.0" << "208" << "6.73" << "Gallons";
    QTest::newRow("gallons, ml, grams")
        << QByteArray(R"({"tavrin.batchVolUnit":"Gallons","tavrin.starterVolUnit":"ml","tavrin.starterDmeUnit":"Grams"})")
        << "5.5" << "2000.0" << "208" << "201.82" << "Gallons";
    QTest::newRow("odd batch unit computes as gallons and is kept")
        << QByteArray(R"({"tavrin.batchVolUnit":"Barrels"})") << "5.5" << "2.0" << "208" << "201.82" << "Barrels";
    QTest::newRow("odd starter unit keeps the typed starter volume")
        << QByteArray(R"({"tavrin.starterVolUnit":"Pints"})") << "20.0" << "2.0" << "200" << "191.12" << "Liters";
    QTest::newRow("a value that is not text reads as absent")
        << QByteArray(R"({"tavrin.batchVolUnit":42,"tavrin.starterDmeUnit":null})") << "20.0" << "2.0" << "200"
        << "201.82" << "Liters";
}

void TavrinStateTest::appliesStoredUnits() {
    QFETCH(QByteArray, file);
    storage_->writeFile(file);
    auto state = started();
    waitForPreferences(*state);
    QTEST(state->_batchVolumeController.text(), "batchText");
    QTEST(state->_starterVolumeController.text(), "starterText");
    QTEST(shown(state->_batchYeastCellsNeeded(), 0), "cells");
    QTEST(shown(state->_dmeRequired(), 2), "dme");
    QTEST(QString::fromStdString(state->_batchVolUnit()), "batchUnit");
    QCOMPARE(shown(state->_pitchingRate(), 1), QStringLiteral("10.0"));
    // The step volumes are never touched; they are simply read in the new unit.
    QCOMPARE(state->_step1VolumeController().text(), QStringLiteral("2.0"));
    QCOMPARE(state->_step2VolumeController().text(), QStringLiteral("0.0"));
}

void TavrinStateTest::reloadingKeepsTheBatch() {
    auto state = started();
    waitForPreferences(*state);
    state->_batchVolumeController.setText(QStringLiteral("25"));
    state->_starterVolumeController.setText(QStringLiteral("3"));
    state->_originalGravityController.setText(QStringLiteral("1.060"));
    QCOMPARE(state->_batchVolume(), 25.0);
    const tavrin::Batch typed = state->batch();
    // Read again with the same units: the typed batch stays, to the last bit.
    waitForPreferences(*state);
    QCOMPARE(state->_batchVolumeController.text(), QStringLiteral("25"));
    QCOMPARE(state->_starterVolumeController.text(), QStringLiteral("3"));
    QCOMPARE(state->_originalGravityController.text(), QStringLiteral("1.060"));
    QVERIFY(state->batch() == typed);
    // A changed unit converts; the cells needed stay.
    const double cells = state->_batchYeastCellsNeeded();
    storage_->writeFile(R"({"tavrin.batchVolUnit":"Gallons"})");
    waitForPreferences(*state);
    QCOMPARE(state->_batchVolumeController.text(), QStringLiteral("6.6"));
    QCOMPARE(state->_starterVolumeController.text(), QStringLiteral("3"));
    QCOMPARE(state->_batchYeastCellsNeeded(), cells);
}

void TavrinStateTest::unreadableInputsTakeTheirFallbacks() {
    auto state = started();
    waitForPreferences(*state);
    state->_originalGravityController.setText(QString());
    QCOMPARE(state->_originalGravity(), 1.0);
    QCOMPARE(shown(state->_batchYeastCellsNeeded(), 4), QStringLiteral("0.0450"));
    state->_starterGravityController.setText(QStringLiteral("abc"));
    QCOMPARE(state->_starterGravity(), 1.0);
    QCOMPARE(state->_dmeRequired(), 0.0);
    QCOMPARE(state->_starterGravityController.text(), QStringLiteral("abc")); // the typed text stays

    state->_batchVolumeController.setText(QStringLiteral("21\u00A0")); // pasted with a no-break space
    QCOMPARE(state->_batchVolume(), 21.0);

    // An empty batch computes as none, which is no batch to count for.
    state->_batchVolumeController.setText(QString());
    QCOMPARE(state->_batchVolume(), 0.0);
    QVERIFY(std::isnan(state->_batchYeastCellsNeeded()));
    QCOMPARE(shown(state->_pitchingRate(), 1), QStringLiteral("\u2014"));

    // The state knows which texts it did not read, and what it used instead.
    const QHash<const TextController*, QString> expected{
        {&state->_originalGravityController, "Required. Calculated as 1.0."},
        {&state->_starterGravityController, "Not a number. Calculated as 1.0."},
        {&state->_batchVolumeController, "Required. Calculated as 0.0."},
    };
    QCOMPARE(state->unreadInputs(), expected);
    state->_originalGravityController.setText(QStringLiteral("1,060"));
    QCOMPARE(state->_originalGravity(), 1.0);
    QCOMPARE(state->unreadInputs().value(&state->_originalGravityController), "Not a number. Calculated as 1.0.");
    state->_originalGravityController.setText(QStringLiteral("1.060"));
    QVERIFY(!state->unreadInputs().contains(&state->_originalGravityController));

    // The viability counts only while it is typed, not while the date decides.
    state->_viabilityController.setText(QStringLiteral("95.5"));
    QVERIFY(!state->unreadInputs().contains(&state->_viabilityController));
    state->_toggleDateViability(false);
    state->_viabilityController.setText(QStringLiteral("95.5"));
    QCOMPARE(state->_viability(), 0);
    QCOMPARE(state->unreadInputs().value(&state->_viabilityController), "Must be a whole number. Calculated as 0.");
    state->_toggleDateViability(true);
    QVERIFY(!state->unreadInputs().contains(&state->_viabilityController));
}

void TavrinStateTest::typedViabilityIsAWholeNumber_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("viability");
    QTest::addColumn<QString>("viable");
    QTest::newRow("decimal gives 0") << "95.5" << qint64(0) << "0.00";
    // Kept as typed, but no share of the cells beyond all or below none.
    QTest::newRow("above 100 counts for nothing") << "150" << qint64(150) << "\u2014";
    QTest::newRow("negative counts for nothing") << "-5" << qint64(-5) << "\u2014";
    QTest::newRow("empty gives 0") << "" << qint64(0) << "0.00";
}

void TavrinStateTest::typedViabilityIsAWholeNumber() {
    QFETCH(QString, typed);
    auto state = started();
    state->_toggleDateViability(true);
    QVERIFY(!state->_calculateViabilityFromDate());
    state->_viabilityController.setText(typed);
    QTEST(qint64(state->_viability()), "viability");
    QTEST(shown(state->_viableCellCount(), 2), "viable");
}

void TavrinStateTest::viabilityFollowsTheProductionDate() {
    ScriptedPicker picker;
    auto state = started();
    QCOMPARE(state->_viability(), 97);
    picker.answer = LocalDay::of(kNow).addDays(-30);
    state->_selectDate(picker);
    QCOMPARE(state->_viability(), 76);
    QCOMPARE(state->_viabilityController.text(), QStringLiteral("76"));
    QCOMPARE(shown(state->_viableCellCount(), 2), QStringLiteral("76.00"));
    // The growth steps already start from the new viable cells.
    QCOMPARE(shown(state->_step1Result().inoculationRate, 1), QStringLiteral("38.0"));

    // Made after the brew day (today, until one is chosen): refused, said,
    // and the batch keeps its date.
    QSignalSpy refused(state.get(), &TavrinState::dateRefused);
    const std::int64_t production = state->_productionDate();
    picker.answer = LocalDay::of(kNow).addDays(20);
    state->_selectDate(picker);
    QCOMPARE(refused.size(), 1);
    QCOMPARE(state->_productionDate(), production);
    QCOMPARE(state->_viability(), 76);
    // A later brew day takes it; the pack's age counts to the start of the
    // starter, two days (one still step) before the brew day.
    state->setBrewDay(LocalDay::of(kNow).addDays(27));
    state->_selectDate(picker);
    QCOMPARE(refused.size(), 1);
    QCOMPARE(state->_viability(), 93); // 5 days

    // With the viability typed the brew day may move before the pack's date;
    // counting from the date again says so rather than quietly reading 0 days.
    state->_toggleDateViability(false);
    state->setBrewDay(LocalDay::of(kNow).addDays(10));
    QCOMPARE(refused.size(), 1);
    state->_toggleDateViability(true);
    QCOMPARE(refused.size(), 2);
    QCOMPARE(refused.last().first().toString(),
             QStringLiteral("The production date cannot be after the brew day, %1.")
                 .arg(LocalDay::of(kNow).addDays(10).toString(QStringLiteral("dd/MM/yyyy"))));
}

void TavrinStateTest::togglingKeepsOrReplacesTheViability() {
    ScriptedPicker picker;
    auto state = started();
    picker.answer = LocalDay::of(kNow).addDays(-30);
    state->_selectDate(picker);

    state->_toggleDateViability(true);
    QCOMPARE(state->_viabilityController.text(), QStringLiteral("76"));
    QCOMPARE(state->_viability(), 76);
    state->_viabilityController.setText(QStringLiteral("50"));
    QCOMPARE(shown(state->_viableCellCount(), 2), QStringLiteral("50.00"));

    state->_toggleDateViability(std::nullopt); // a change without a value is ignored
    QVERIFY(!state->_calculateViabilityFromDate());
    state->_toggleDateViability(false); // any value toggles
    QVERIFY(state->_calculateViabilityFromDate());
    QCOMPARE(state->_viabilityController.text(), QStringLiteral("76"));
    QCOMPARE(shown(state->_viableCellCount(), 2), QStringLiteral("76.00"));
}

void TavrinStateTest::pickingADate() {
    ScriptedPicker picker;
    auto state = started();
    QCoreApplication::processEvents();
    QSignalSpy redraws(state.get(), &TavrinState::changed);

    picker.answer = std::nullopt; // dismissed
    bool finished = false;
    state->_selectDate(picker, [&] { finished = true; });
    QVERIFY(finished);
    // The picker is titled with the day it asks for.
    QCOMPARE(picker.name, QStringLiteral("Production Date"));
    QCOMPARE(picker.initial, LocalDay::of(kNow));
    QCOMPARE(picker.first, QDate(2000, 1, 1));
    QCOMPARE(picker.last, QDate(2101, 1, 1));
    state->selectBrewDay(picker);
    QCOMPARE(picker.name, QStringLiteral("Brew Day"));

    picker.answer = LocalDay::of(kNow); // today: 0 days, same viability
    state->_selectDate(picker);
    QCOMPARE(state->_productionDate(), LocalDay::startOf(kNow));
    QCOMPARE(state->_viability(), 97);
    QTRY_COMPARE(redraws.count(), 1);

    state->_selectDate(picker); // the same instant again changes nothing
    QCoreApplication::processEvents();
    QCOMPARE(redraws.count(), 1);
}

void TavrinStateTest::choicesAlwaysRecalculate() {
    auto state = started();
    waitForPreferences(*state);
    state->_onFermentationTypeChanged(QStringLiteral("Lager"));
    QCOMPARE(shown(state->_batchYeastCellsNeeded(), 0), QStringLiteral("400"));
    state->_onFermentationTypeChanged(std::nullopt);
    QCOMPARE(QString::fromStdString(state->_fermentationType()), QStringLiteral("Lager"));

    // A repeated choice still re-reads the inputs, even ones edited behind its back.
    {
        const QSignalBlocker quiet(&state->_batchVolumeController);
        state->_batchVolumeController.setText(QStringLiteral("10"));
    }
    state->_onFermentationTypeChanged(QStringLiteral("Lager"));
    QCOMPARE(shown(state->_batchYeastCellsNeeded(), 0), QStringLiteral("200"));

    state->_onAerationMethod1Changed(QStringLiteral("Stirplate (K. Troester)"));
    QCOMPARE(shown(state->_step1Result().totalCells, 0), QStringLiteral("380"));
    state->_step2VolumeController().setText(QStringLiteral("4"));
    state->_onAerationMethod2Changed(QStringLiteral("Stirplate (J.Zainasheff)"));
    state->_step3VolumeController().setText(QStringLiteral("10"));
    state->_onAerationMethod3Changed(QStringLiteral("Intermittent Shaking (J.Zainasheff)"));
    QCOMPARE(QString::fromStdString(state->_aerationMethod3()), QStringLiteral("Intermittent Shaking (J.Zainasheff)"));
    QVERIFY(state->_step3Result().totalCells > state->_step2Result().totalCells);
    QVERIFY(state->_step2Result().totalCells > state->_step1Result().totalCells);
}

void TavrinStateTest::oneRedrawPerChange() {
    ScriptedPicker picker;
    auto state = started();
    QCoreApplication::processEvents();
    QSignalSpy redraws(state.get(), &TavrinState::changed);
    // This pick writes a new viability text, which recalculates once more
    // inside the running calculation: still one redraw.
    picker.answer = LocalDay::of(kNow).addDays(-14);
    state->_selectDate(picker);
    QCOMPARE(redraws.count(), 0); // never during the event itself
    QTRY_COMPARE(redraws.count(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(redraws.count(), 1);
    QCOMPARE(state->_viability(), 86);
    QCOMPARE(state->_viableCellCount(), 86.0);
}

void TavrinStateTest::lateAnswersFindNoCalculator() {
    // The store and the date picker may answer after the calculator is gone.
    OpenPicker screen;
    auto state = started();
    state->_selectDate(screen);
    state->_loadPreferences();
    state.reset();
    screen.pending(QDate(2026, 1, 1));
    QTest::qWait(20); // the store's answer would land here
}

void TavrinStateTest::storeThatCannotBeReadKeepsBuiltInUnits() {
    storage_->writeFile("{ not json");
    QStringList errors;
    UncaughtErrorHandler::setSinkForTesting([&](const QString& error) { errors << error; });
    auto state = started();
    bool applied = true;
    bool answered = false;
    state->_loadPreferences([&](bool ok) {
        applied = ok;
        answered = true;
    });
    QTRY_VERIFY(answered);
    UncaughtErrorHandler::setSinkForTesting({});
    QVERIFY(!applied);
    QCOMPARE(errors.size(), 2); // the read at start and the one above
    QCOMPARE(state->_batchVolumeController.text(), QStringLiteral("21.0"));
    QCOMPARE(storage_->readFile(), QByteArray("{ not json")); // left untouched
}

void TavrinStateTest::reportRecordCopiesTheState() {
    auto state = started();
    waitForPreferences(*state);
    state->_step1VolumeController().setText(QStringLiteral("-1"));
    const tavrin::ReportArguments record = state->reportArguments();
    QStringList keys;
    for (const auto& [key, value] : record.entries())
        keys << QString::fromStdString(key);
    QCOMPARE(keys, (QStringList{"dmeRequired", "viableCellCount", "batchYeastCellsNeeded", "starterVol",
                                "starterVolUnit", "starterDmeUnit", "aerationMethod1", "aerationStartVol1",
                                "aerationTotalCells1", "aerationMethod2", "aerationStartVol2", "aerationTotalCells2",
                                "aerationMethod3", "aerationStartVol3", "aerationTotalCells3",
                                // the batch, for a sheet that stands on its own
                                "batchVol", "batchVolUnit", "originalGravity", "fermentationType",
                                "initialCellCount", "viability", "starterGravity", "brewDay",
                                // the rate chosen and the yeast on hand as counted: one pack, dated
                                "pitchRate", "customPitchRate", "yeastKind1", "yeastAmount1", "yeastPerUnit1",
                                "yeastDate1", "yeastViability1", "yeastViableCells1",
                                // each step's own DME and what becomes of a starter between steps
                                "aerationDme1", "aerationDme2", "aerationDme3", "betweenSteps",
                                // a step of -1 litres is no step: what to fix before any verdict
                                "batchProblems"}));
    QCOMPARE(record.number("dmeRequired"), state->_dmeRequired());
    QCOMPARE(record.number("batchYeastCellsNeeded"), state->_batchYeastCellsNeeded());
    QCOMPARE(record.number("starterVol"), 2.0);
    QCOMPARE(record.text("starterDmeUnit"), std::string("Grams"));
    QCOMPARE(record.text("brewDay"), std::string("15/12/2026")); // today until one is chosen
    QCOMPARE(record.number("aerationStartVol1"), -1.0); // carried unchanged, never clamped
    QVERIFY(std::isnan(record.number("aerationTotalCells1")));
    QCOMPARE(record.text("batchProblems"), std::string("1st step's starter volume is outside 0.0 to 100.0 Liters"));
    QCOMPARE(record.text("aerationMethod2"), std::string("None C.White"));
    QCOMPARE(record.number("aerationTotalCells3"), 0.0);
    QCOMPARE(record.number("batchVol"), state->_batchVolume());
    QCOMPARE(record.text("batchVolUnit"), state->_batchVolUnit());
    QCOMPARE(record.number("originalGravity"), state->_originalGravity());
    QCOMPARE(record.text("fermentationType"), std::string("Ale"));
    QCOMPARE(record.number("viability"), double(state->_viability()));
    // The DME panel's 2 litres and the second step's 0 at the same gravity.
    QCOMPARE(record.number("aerationDme1"), -state->_dmeRequired() / 2);
    QCOMPARE(record.number("aerationDme2"), 0.0);
    QCOMPARE(record.text("betweenSteps"), std::string("addWholeStarter"));
    // Two openings, same content (NaN is no value equal to itself).
    const tavrin::ReportArguments again = state->reportArguments();
    QCOMPARE(again.entries().size(), record.entries().size());
    for (const auto& [key, value] : record.entries()) {
        const tavrin::ReportValue* other = again.find(key);
        QVERIFY(other);
        const auto* number = std::get_if<double>(&value);
        const auto* otherNumber = std::get_if<double>(other);
        QVERIFY2(number ? otherNumber && (*number == *otherNumber || (std::isnan(*number) && std::isnan(*otherNumber)))
                        : *other == value,
                 key.c_str());
    }
}

void TavrinStateTest::aFreshPackIsTodaysForThePlanner() {
    // A real clock moves between its two readings at start.
    std::int64_t tick = kNow;
    TavrinState state([&tick] { return tick++; });
    state.start();
    const tavrin::CheckedValue cells = tavrin::viableCells(tavrin::calculatorPack(state.batch()), state._currentDate());
    QVERIFY(cells.errors.empty());
    QCOMPARE(shown(*cells.value, 2), QStringLiteral("97.00"));
    QCOMPARE(state.figures().sourceCells.size(), std::size_t(1));
    QCOMPARE(*state.figures().cellsOnHand.value, state._viableCellCount());
}

void TavrinStateTest::appliesRecipes_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("batchText");
    QTest::addColumn<QString>("gravityText");
    QTest::addColumn<QString>("type"); // the calculator is on "Hybrid" before
    QTest::addColumn<QString>("line");
    const QByteArray litres;
    const QByteArray gallons(R"({"tavrin.batchVolUnit":"Gallons"})");
    QTest::newRow("BeerXML, stored litres") << "pale-ale.xml" << 0 << litres << "20.0" << "1.052" << "Ale"
                                            << "Recipe: Pale Ale, WLP001 California Ale (Liquid, 125 ml)";
    QTest::newRow("BeerXML into stored gallons") << "pale-ale.xml" << 0 << gallons << "5.28" << "1.052" << "Ale"
                                                 << "Recipe: Pale Ale, WLP001 California Ale (Liquid, 125 ml)";
    QTest::newRow("lager yeast") << "lower-case-lager.xml" << 0 << litres << "23.5" << "1.056" << "Lager"
                                 << "Recipe: Märzen, Saflager W-34/70 (Dry, 11.5 g)";
    QTest::newRow("second of several") << "several.xml" << 1 << litres << "10.0" << "1.049" << "Ale"
                                       << "Recipe: Weizen, Weihenstephan (Slurry, 1.5 L)";
    QTest::newRow("no yeast keeps the type") << "several.xml" << 2 << gallons << "1.32" << "1.04" << "Hybrid"
                                             << "Recipe: Gruit, no yeast";
    QTest::newRow("BeerJSON gallons into litres") << "recipes.json" << 1 << litres << "18.93" << "1.048" << "Lager"
                                                  << "Recipe: Pils, WLP830 German Lager (Liquid, 2 pkg)";
}

// Applied after the stored units, as at start: the batch size lands in the
// brewer's unit and everything recalculates from the new values.
void TavrinStateTest::appliesRecipes() {
    QFETCH(QString, fixture);
    QFETCH(int, index);
    QFETCH(QByteArray, stored);
    storage_->writeFile(stored);
    auto state = started();
    waitForPreferences(*state);
    state->_onFermentationTypeChanged(QStringLiteral("Hybrid"));
    state->_initialCellCountController.setText(QStringLiteral("150"));
    const QStringList untouched{state->_starterVolumeController.text(), state->_step1VolumeController().text()};
    QCoreApplication::processEvents();
    QSignalSpy redraws(state.get(), &TavrinState::changed);

    const RecipeReadResult read = RecipeFile::read(QFINDTESTDATA(QStringLiteral("../recipe/fixtures/") + fixture));
    QVERIFY2(read.ok(), qPrintable(read.error));
    state->applyRecipe(read.recipes.at(index));

    QTEST(state->_batchVolumeController.text(), "batchText");
    QTEST(state->_originalGravityController.text(), "gravityText");
    QTEST(QString::fromStdString(state->_fermentationType()), "type");
    QTEST(state->recipeLine(), "line");
    QCOMPARE(state->recipeNote(), read.recipes.at(index).note);
    QCOMPARE(state->_batchVolume(), state->_batchVolumeController.text().toDouble());
    QCOMPARE(state->_originalGravity(), state->_originalGravityController.text().toDouble());
    const tavrin::CellsNeeded cells =
        tavrin::cellsNeeded(state->_batchVolume(), state->_batchVolUnit(), state->_fermentationType(),
                            state->_originalGravity());
    QCOMPARE(state->_batchYeastCellsNeeded(), cells.batchYeastCellsNeeded);
    QCOMPARE(state->_pitchingRate(), cells.pitchingRate);
    QCOMPARE((QStringList{state->_starterVolumeController.text(), state->_step1VolumeController().text()}), untouched);
    // The pack's count is the catalogue product's when the recipe names one,
    // else as the brewer typed it.
    const tavrin::YeastProduct* pack = YeastCatalogueFile::shared().find(state->batch().packProduct);
    QCOMPARE(state->_initialCellCountController.text(), pack ? LocaleNumbers::input(pack->cells) : QStringLiteral("150"));
    QTRY_COMPARE(redraws.size(), 1);

    // Later edits keep the line: it says where the values started.
    state->_batchVolumeController.setText(QStringLiteral("12"));
    QCOMPARE(state->_batchVolume(), 12.0);
    QTEST(state->recipeLine(), "line");
}


// Recipes as BeerSmith and BeerJSON writers spell their yeast: the maker
// and number become the catalogue's product, its counts and its ageing; a
// yeast the catalogue lacks is said so and counted as before.
void TavrinStateTest::recipeYeastBecomesTheProduct_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("packProduct");
    QTest::addColumn<QString>("cellsText");
    QTest::addColumn<QString>("sourceProduct"); // of the dry yeast or slurry on hand, if any
    QTest::addColumn<QString>("note");
    QTest::newRow("BeerSmith, Wyeast Labs 1084") << "irish-stout-beersmith.xml" << 0 << "Wyeast|1084|liquidPack"
                                                 << "100.0" << "" << "";
    QTest::newRow("BeerSmith, DCL/Fermentis S-04") << "irish-stout-beersmith.xml" << 1 << "" << "150"
                                                   << "Fermentis|S-04|dry" << "";
    QTest::newRow("an unknown maker") << "irish-stout-beersmith.xml" << 2 << "" << "150" << ""
                                      << "Farmhouse Blend is not in the catalogue; its cells are counted from the "
                                         "fields as they are.";
    QTest::newRow("BeerJSON, White Labs 830") << "lager-beerjson.json" << 0 << "White Labs|WLP830|pouch" << "86.0"
                                              << "" << "";
}

void TavrinStateTest::recipeYeastBecomesTheProduct() {
    QFETCH(QString, fixture);
    QFETCH(int, index);
    QFETCH(QString, packProduct);
    QFETCH(QString, sourceProduct);
    auto state = started();
    waitForPreferences(*state);
    state->_initialCellCountController.setText(QStringLiteral("150"));
    const RecipeReadResult read = RecipeFile::read(QFINDTESTDATA(QStringLiteral("../recipe/fixtures/") + fixture));
    QVERIFY2(read.ok(), qPrintable(read.error));
    state->applyRecipe(read.recipes.at(index));

    QCOMPARE(QString::fromStdString(state->batch().packProduct), packProduct);
    QTEST(state->_initialCellCountController.text(), "cellsText");
    QTEST(state->recipeYeastNote(), "note");
    // The recipe's own line and note stay as the reader made them.
    QCOMPARE(state->recipeNote(), read.recipes.at(index).note);
    const std::vector<tavrin::YeastSource>& extra = state->batch().extraSources;
    QCOMPARE(extra.empty() ? QString() : QString::fromStdString(extra.front().product), sourceProduct);
    if (!packProduct.isEmpty()) {
        const tavrin::YeastProduct* product = YeastCatalogueFile::shared().find(packProduct.toStdString());
        QCOMPARE(state->batch().packAgeingModel, std::string(tavrin::ageingModelRow(product->ageing).id));
        QCOMPARE(state->_initialCellCount(), product->cells);
    }
    if (!sourceProduct.isEmpty()) {
        // The recipe's 23 g, at the product's count: 23 x 5 billion.
        QCOMPARE(extra.front().dryGrams, std::string("23.0"));
        QCOMPARE(*state->figures().sourceCells.at(1).value, 115.0);
    }
}

// With Plato or Brix chosen, the gravities are typed and shown in that unit
// while everything computes from the same specific gravity.
void TavrinStateTest::gravityFollowsTheUnit_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("originalText");
    QTest::addColumn<QString>("starterText");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shownTyped");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("SG as always") << QByteArray("{}") << "1.054" << "1.037" << "1.050" << "1.050" << "SG";
    QTest::newRow("Plato") << QByteArray(R"({"tavrin.gravityUnit":"\u00B0Plato"})") << "13.3" << "9.3" << "12.4"
                           << "12.4" << "\u00B0P";
    QTest::newRow("Brix at 1.04")
        << QByteArray(R"({"tavrin.gravityUnit":"Brix"})") << "13.9" << "9.6" << "12.9" << "12.9" << "\u00B0Bx";
    QTest::newRow("Brix at a calibrated 1.02")
        << QByteArray(R"({"tavrin.gravityUnit":"Brix","tavrin.wortCorrectionFactor":"1.02"})") << "13.6" << "9.5"
        << "12.6" << "12.6" << "\u00B0Bx";
    QTest::newRow("a factor no refractometer has reads as 1.04")
        << QByteArray(R"({"tavrin.gravityUnit":"Brix","tavrin.wortCorrectionFactor":"4"})") << "13.9" << "9.6"
        << "12.9" << "12.9" << "\u00B0Bx";
    QTest::newRow("an unknown unit is SG")
        << QByteArray(R"({"tavrin.gravityUnit":"Balling"})") << "1.054" << "1.037" << "1.050" << "1.050" << "SG";
}

void TavrinStateTest::gravityFollowsTheUnit() {
    QFETCH(QByteArray, file);
    QFETCH(QString, typed);
    storage_->writeFile(file);
    auto state = started();
    waitForPreferences(*state);
    QTEST(state->_originalGravityController.text(), "originalText");
    QTEST(state->_starterGravityController.text(), "starterText");
    QTEST(state->gravitySuffix(), "suffix");
    // The written texts stand for the very gravities they were written from.
    QCOMPARE(state->_originalGravity(), 1.054);
    QCOMPARE(state->_starterGravity(), 1.037);
    QCOMPARE(shown(state->_batchYeastCellsNeeded(), 0), QStringLiteral("200"));
    QCOMPARE(shown(state->_dmeRequired(), 2), QStringLiteral("201.82"));

    state->_originalGravityController.setText(typed);
    QVERIFY(std::fabs(state->_originalGravity() - 1.050) < 0.0002);
    QTEST(state->gravityShown(state->_originalGravity()), "shownTyped");
    // What the batch goes on with, whichever unit it was typed in.
    QCOMPARE(shown(state->_pitchingRate(), 1), QStringLiteral("9.3"));
    QVERIFY(state->unreadInputs().isEmpty());
    // A gravity that does not read is water in any unit, and says so in it.
    state->_starterGravityController.setText(QStringLiteral("sweet"));
    QCOMPARE(state->_starterGravity(), 1.0);
    QVERIFY(state->unreadInputs().value(&state->_starterGravityController)
                .endsWith(state->gravitySuffix() == "SG" ? "1.0." : "0.0."));
}

void TavrinStateTest::aChangeOfUnitKeepsTheGravity() {
    auto state = started();
    waitForPreferences(*state);
    state->_originalGravityController.setText(QStringLiteral("1.0615"));
    tavrin::UnitPreferences units;
    for (const char* unit : {"\u00B0Plato", "Brix", "SG", "Brix", "\u00B0Plato", "SG"}) {
        units.gravityUnit = unit;
        QVERIFY(UnitPreferencesStore::write(*KeyValueStore::openNow(nullptr), units));
        waitForPreferences(*state);
        QCOMPARE(state->_originalGravity(), 1.0615);
        QCOMPARE(state->_starterGravity(), 1.037);
    }
    QCOMPARE(state->_originalGravityController.text(), QStringLiteral("1.0615"));
    // A typed text that does not read stays as typed through a change.
    state->_originalGravityController.setText(QStringLiteral("strong"));
    units.gravityUnit = "\u00B0Plato";
    QVERIFY(UnitPreferencesStore::write(*KeyValueStore::openNow(nullptr), units));
    waitForPreferences(*state);
    QCOMPARE(state->_originalGravityController.text(), QStringLiteral("strong"));
    // The report names the unit; in SG the record is the one it always was.
    const tavrin::ReportArguments record = state->reportArguments();
    QCOMPARE(record.text("gravityUnit"), std::string("\u00B0Plato"));
    QVERIFY(!record.find("wortCorrectionFactor"));
}

// A number kept as typed however large (a batch file may hold the largest
// double) overflows in a larger unit or in rounding; through every change of
// unit its field still shows a number, never "Infinity" or "NaN", and the
// batch holds a finite one it can save.
void TavrinStateTest::aNumberNearTheLargestStaysANumber_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("units"); // "key=value" preferences applied one after the other
    const QString largest = QStringLiteral("1.79e308");
    QTest::newRow("gravity into Plato and back") << "originalGravity" << largest
                                                 << QStringList{"gravityUnit=\u00B0Plato", "gravityUnit=SG"};
    QTest::newRow("a gravity whose cube overflows, into Brix")
        << "originalGravity" << "1e103" << QStringList{"gravityUnit=Brix", "gravityUnit=\u00B0Plato"};
    QTest::newRow("starter gravity into Plato") << "starterGravity" << largest
                                                << QStringList{"gravityUnit=\u00B0Plato", "gravityUnit=SG"};
    QTest::newRow("batch into gallons and back") << "batchVolume" << largest
                                                 << QStringList{"batchVolUnit=Gallons", "batchVolUnit=Liters"};
    QTest::newRow("DME starter into quarts") << "starterVolume" << largest << QStringList{"starterVolUnit=Quarts"};
    QTest::newRow("step into quarts") << "step1Volume" << largest << QStringList{"starterVolUnit=Quarts"};
    QTest::newRow("below the lowest, into gallons") << "batchVolume" << "-1.79e308"
                                                    << QStringList{"batchVolUnit=Gallons"};
}

void TavrinStateTest::aNumberNearTheLargestStaysANumber() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QStringList, units);
    auto state = started();
    waitForPreferences(*state);
    const QHash<QString, TextController*> inputs{{"originalGravity", &state->_originalGravityController},
                                                 {"starterGravity", &state->_starterGravityController},
                                                 {"batchVolume", &state->_batchVolumeController},
                                                 {"starterVolume", &state->_starterVolumeController},
                                                 {"step1Volume", &state->_step1VolumeController()}};
    const auto numbers = [&] {
        return QList<double>{state->_originalGravity(), state->_starterGravity(), state->_batchVolume(),
                             state->_starterVolume(), state->_step1Volume()};
    };
    inputs.value(field)->setText(typed);
    tavrin::UnitPreferences chosen;
    const QHash<QString, std::string tavrin::UnitPreferences::*> unitOf{
        {"gravityUnit", &tavrin::UnitPreferences::gravityUnit},
        {"batchVolUnit", &tavrin::UnitPreferences::batchVolUnit},
        {"starterVolUnit", &tavrin::UnitPreferences::starterVolUnit}};
    for (const QString& unit : units) {
        chosen.*unitOf.value(unit.section('=', 0, 0)) = unit.section('=', 1).toStdString();
        QVERIFY(UnitPreferencesStore::write(*KeyValueStore::openNow(nullptr), chosen));
        waitForPreferences(*state);
        for (auto input = inputs.begin(); input != inputs.end(); ++input)
            QVERIFY2(!input.value()->text().contains(QRegularExpression(QStringLiteral("NaN|Infinity|inf"))),
                     qPrintable(unit + ": " + input.key() + " shows " + input.value()->text()));
        for (double number : numbers())
            QVERIFY2(std::isfinite(number), qPrintable(unit + ": " + QString::number(number)));
        QVERIFY2(state->unreadInputs().isEmpty(), qPrintable(unit));
    }
}

// In a language that writes a decimal comma every number the state writes
// has one, and a comma or a point reads; grouping never does.
void TavrinStateTest::decimalCommaReadsAndShows() {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    auto state = started();
    waitForPreferences(*state);
    QCOMPARE(state->_batchVolumeController.text(), QStringLiteral("20,0"));
    QCOMPARE(state->_originalGravityController.text(), QStringLiteral("1,054"));
    QCOMPARE(state->_starterVolumeController.text(), QStringLiteral("2,0"));
    state->_originalGravityController.setText(QStringLiteral("1,050"));
    QCOMPARE(state->_originalGravity(), 1.05);
    state->_originalGravityController.setText(QStringLiteral("1.054"));
    QCOMPARE(state->_originalGravity(), 1.054);
    state->_originalGravityController.setText(QStringLiteral("1.054,5"));
    QCOMPARE(state->_originalGravity(), 1.0);
    QCOMPARE(state->unreadInputs().value(&state->_originalGravityController),
             QStringLiteral("Not a number. Calculated as 1,0."));
    state->_batchVolumeController.setText(QStringLiteral("22,5"));
    QCOMPARE(state->_batchVolume(), 22.5);
    // Typed planner texts are kept plain, so the store reads them in any language.
    state->plannerForm().largestVessel().setText(QStringLiteral("2,5"));
    QCOMPARE(state->batch().planner.largestVessel, std::string("2.5"));

    tavrin::UnitPreferences units;
    units.gravityUnit = "\u00B0Plato";
    QVERIFY(UnitPreferencesStore::write(*KeyValueStore::openNow(nullptr), units));
    state->_originalGravityController.setText(QStringLiteral("1,050"));
    waitForPreferences(*state);
    QCOMPARE(state->gravityShown(state->_originalGravity()), QStringLiteral("12,4"));
    QCOMPARE(state->_originalGravityController.text(), QStringLiteral("12,4"));
}

QTEST_GUILESS_MAIN(TavrinStateTest)
#include "tst_tavrin_state.moc"
