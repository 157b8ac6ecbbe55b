// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app_actions.h"
#include "app/batch_files.h"
#include "core/vocabulary.h"
#include "support/running_app.h"
#include "support/real_app_fixture.h"

#include <QAction>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <map>

using test_support::RunningApp;

// Every change of the batch can be taken back from the Edit menu and done
// again, the batch bit for bit as it was each time, with the step named and
// the modified mark following back to the saved batch.
class BatchUndoTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { fixture_.initTestCase(); }
    void init() { fixture_.init(); }
    void cleanupTestCase() { fixture_.cleanupTestCase(); }

    void undoRestoresTheBatch_data();
    void undoRestoresTheBatch();
    void typingInOneFieldIsOneStep();
    void undoLeavesTheOtherFieldsAsTyped();
    void theWindowOwnsTheKeys();
    void openingStartsAFreshHistory();
    void openingEvaluatesOnce();

private:
    test_support::RealAppFixture fixture_;
};

namespace {

using Intent = std::function<void(RunningApp&)>;

Recipe pale() {
    Recipe recipe;
    recipe.name = QStringLiteral("Pale");
    recipe.batchSizeLitres = 23.0;
    recipe.originalGravity = 1.062;
    recipe.fermentationType = tavrin::FermentationType::Lager;
    return recipe;
}

// Each intent by the name its step has in the menu: what readies the
// batch for it, and the change itself.
const std::map<QString, std::pair<Intent, Intent>>& intents() {
    static const std::map<QString, std::pair<Intent, Intent>> table{
        {"Batch Volume", {{}, [](RunningApp& run) { run.type("Batch Volume:", "25"); }}},
        {"1st Step Volume", {{}, [](RunningApp& run) { run.type("1st Step Starter Volume:", "3.5"); }}},
        {"Type of Fermentation", {{}, [](RunningApp& run) { run.choose("Type of Fermentation:", "Lager"); }}},
        {"Method of Aeration",
         {{}, [](RunningApp& run) { run.choose("2nd Step Method of Aeration:", "Stirplate (K. Troester)"); }}},
        {"Viability from Date", {{}, [](RunningApp& run) { run.batch()._toggleDateViability(true); }}},
        {"Production Date", {{}, [](RunningApp& run) { run.batch().setProductionDate(QDate(2026, 10, 1)); }}},
        {"Brew Day", {{}, [](RunningApp& run) { run.batch().setBrewDay(QDate(2026, 12, 20)); }}},
        {"Pitch Rate",
         {{}, [](RunningApp& run) {
              run.batch().setPitchRate(QString::fromUtf8(
                  tavrin::pitchRatePresetRow(tavrin::PitchRatePreset::HighGravityLager).id.data()));
          }}},
        {"Most Steps", {{}, [](RunningApp& run) { run.batch().setMostSteps(2); }}},
        {"Between Steps", {{}, [](RunningApp& run) { run.batch().setBetweenSteps(tavrin::BetweenSteps::Decant); }}},
        {"Packs", {{}, [](RunningApp& run) { run.batch().plannerForm().packCount().setText("3"); }}},
        {"Add Yeast", {{}, [](RunningApp& run) { run.batch().addSource(); }}},
        {"Remove Yeast",
         {[](RunningApp& run) { run.batch().addSource(); }, [](RunningApp& run) { run.batch().removeSource(1); }}},
        {"Use This Plan",
         {{}, [](RunningApp& run) { run.batch().usePlan({1.5, 3.0}, "Stirplate (K. Troester)"); }}},
        {"Apply Recipe", {{}, [](RunningApp& run) { run.batch().applyRecipe(pale()); }}},
        // A batch just saved, so New Batch asks nothing.
        {"New Batch",
         {[](RunningApp& run) {
              run.type("Original Gravity [SG]:", "1.080");
              run.batch().markSaved();
          },
          [](RunningApp& run) { run.app().actions().action(AppActions::Command::NewBatch)->trigger(); }}},
    };
    return table;
}

QAction* action(RunningApp& run, AppActions::Command command) { return run.app().actions().action(command); }

} // namespace

void BatchUndoTest::undoRestoresTheBatch_data() {
    QTest::addColumn<QString>("step");
    for (const auto& [name, intent] : intents())
        QTest::newRow(qPrintable(name)) << name;
}

void BatchUndoTest::undoRestoresTheBatch() {
    QFETCH(QString, step);
    const auto& [ready, change] = intents().at(step);
    RunningApp run;
    if (ready) {
        ready(run);
        run.settle();
    }
    const bool modifiedBefore = run.batch().modified();
    const BatchDocument::Contents before = run.batch().document();
    change(run);
    run.settle();
    const BatchDocument::Contents after = run.batch().document();
    const bool modifiedAfter = run.batch().modified();
    QVERIFY(after != before);
    QCOMPARE(action(run, AppActions::Command::Undo)->text(), "Undo " + step);
    QVERIFY(action(run, AppActions::Command::Undo)->isEnabled());

    for (int round = 0; round < 2; ++round) {
        action(run, AppActions::Command::Undo)->trigger();
        run.settle();
        QVERIFY(run.batch().document() == before);
        // Behind New Batch lies a batch that is not the new one, saved.
        const bool modifiedUndone = step == "New Batch" || modifiedBefore;
        QCOMPARE(run.batch().modified(), modifiedUndone);
        QCOMPARE(run.app().isWindowModified(), modifiedUndone);
        QCOMPARE(action(run, AppActions::Command::Redo)->text(), "Redo " + step);

        action(run, AppActions::Command::Redo)->trigger();
        run.settle();
        QVERIFY(run.batch().document() == after);
        QCOMPARE(run.batch().modified(), modifiedAfter);
        QCOMPARE(run.app().isWindowModified(), modifiedAfter);
        QVERIFY(!action(run, AppActions::Command::Redo)->isEnabled());
    }
    // What the screens show follows: the figures are the batch's again.
    action(run, AppActions::Command::Undo)->trigger();
    run.settle();
    const tavrin::BatchFigures figures = tavrin::evaluateBatch(before.batch);
    QCOMPARE(run.batch().figures().batchYeastCellsNeeded, figures.batchYeastCellsNeeded);
    QCOMPARE(run.batch().figures().viableCellCount, figures.viableCellCount);
    for (std::size_t i = 0; i < figures.steps.size(); ++i)
        QCOMPARE(run.batch().figures().steps[i].totalCells, figures.steps[i].totalCells);
}

void BatchUndoTest::typingInOneFieldIsOneStep() {
    RunningApp run;
    SuffixLineEdit* volume = run.named("Batch Volume:");
    const BatchDocument::Contents start = run.batch().document();
    for (const QString text : {"2", "25", "25.5"}) {
        volume->setText(text);
        run.settle();
    }
    run.type("Original Gravity [SG]:", "1.060");
    const BatchDocument::Contents typed = run.batch().document();
    action(run, AppActions::Command::Undo)->trigger();
    run.settle();
    QCOMPARE(run.text("Original Gravity [SG]:"), "1.054");
    QCOMPARE(action(run, AppActions::Command::Undo)->text(), "Undo Batch Volume");
    action(run, AppActions::Command::Undo)->trigger();
    run.settle();
    QVERIFY(run.batch().document() == start);
    QCOMPARE(run.text("Batch Volume:"), "20.0");
    QVERIFY(!action(run, AppActions::Command::Undo)->isEnabled());
    QVERIFY(!run.app().isWindowModified());
    action(run, AppActions::Command::Redo)->trigger();
    action(run, AppActions::Command::Redo)->trigger();
    run.settle();
    QVERIFY(run.batch().document() == typed);

    // Typed back to where the field began: no step at all.
    run.batch().forgetHistory();
    volume->setText("22");
    run.settle();
    volume->setText("25.5");
    run.settle();
    QVERIFY(!action(run, AppActions::Command::Undo)->isEnabled());
}

void BatchUndoTest::undoLeavesTheOtherFieldsAsTyped() {
    RunningApp run;
    run.type("Batch Volume:", "25");
    run.type("Gravity of Starter [SG]:", "1.040");
    SuffixLineEdit* volume = run.named("Batch Volume:");
    volume->setCursorPosition(1);
    run.type("Original Gravity [SG]:", "1.060");
    action(run, AppActions::Command::Undo)->trigger();
    run.settle();
    QCOMPARE(run.text("Original Gravity [SG]:"), "1.054");
    // The fields the step did not touch read as they did, digits and cursor.
    QCOMPARE(run.text("Batch Volume:"), "25");
    QCOMPARE(volume->cursorPosition(), 1);
    QCOMPARE(run.text("Gravity of Starter [SG]:"), "1.040");
    QCOMPARE(run.batch().batch().starterGravity, 1.04);
    action(run, AppActions::Command::Redo)->trigger();
    run.settle();
    QCOMPARE(run.text("Original Gravity [SG]:"), "1.06");
    QCOMPARE(run.text("Batch Volume:"), "25");
}

void BatchUndoTest::theWindowOwnsTheKeys() {
    RunningApp run;
    run.app().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&run.app()));
    SuffixLineEdit* volume = run.named("Batch Volume:");
    volume->setFocus();
    volume->selectAll();
    QTest::keyClicks(volume, "31");
    run.settle();
    QCOMPARE(run.batch().batch().batchVolume, 31.0);
    // In the field the keys undo the batch's step, not the field's own text.
    QTest::keyClick(volume, Qt::Key_Z, Qt::ControlModifier);
    run.settle();
    QCOMPARE(run.text("Batch Volume:"), "20.0");
    QCOMPARE(run.batch().batch().batchVolume, 20.0);
    QTest::keyClick(volume, Qt::Key_Y, Qt::ControlModifier);
    run.settle();
    QCOMPARE(run.batch().batch().batchVolume, 31.0);
    QTest::keyClick(volume, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(volume, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    run.settle();
    QCOMPARE(run.batch().batch().batchVolume, 31.0);
    QCOMPARE(run.text("Batch Volume:"), "31.0");
}

void BatchUndoTest::openingStartsAFreshHistory() {
    QTemporaryDir folder;
    const QString path = folder.filePath("batch.tavrin");
    RunningApp run;
    run.type("Batch Volume:", "30");
    QString error;
    QVERIFY2(BatchDocument::write(path, run.batch().document(), &error), qPrintable(error));
    run.type("Batch Volume:", "40");
    QVERIFY(action(run, AppActions::Command::Undo)->isEnabled());
    QVERIFY(run.app().files().openBatchAtStart(path).isEmpty());
    run.settle();
    QVERIFY(!action(run, AppActions::Command::Undo)->isEnabled());
    QVERIFY(!run.app().isWindowModified());
    // Undone back to the saved batch, the mark goes; done again, it comes.
    run.type("Batch Volume:", "35");
    QVERIFY(run.app().isWindowModified());
    action(run, AppActions::Command::Undo)->trigger();
    run.settle();
    QVERIFY(!run.app().isWindowModified());
    action(run, AppActions::Command::Redo)->trigger();
    run.settle();
    QVERIFY(run.app().isWindowModified());
}

void BatchUndoTest::openingEvaluatesOnce() {
    QTemporaryDir folder;
    const QString path = folder.filePath("batch.tavrin");
    RunningApp run;
    BatchDocument::Contents contents = run.batch().document();
    contents.batch.batchVolume = 33.0;
    contents.batch.planner.largestVessel = "4";
    contents.batch.packCount = "2";
    contents.batch.pitchRate.customRate = "1.1";
    QString error;
    QVERIFY2(BatchDocument::write(path, contents, &error), qPrintable(error));
    const int before = run.batch().evaluations();
    QVERIFY(run.app().files().openBatchAtStart(path).isEmpty());
    run.settle();
    QCOMPARE(run.batch().evaluations() - before, 1);
    QCOMPARE(run.batch().batch().batchVolume, 33.0);
    QCOMPARE(run.batch().batch().packCount, std::string("2"));
}

QTEST_MAIN(BatchUndoTest)
#include "tst_batch_undo.moc"
