// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app_actions.h"
#include "settings/key_value_store.h"
#include "settings/unit_preferences_store.h"
#include "batch/batch_document.h"
#include "platform/suffix_line_edit.h"
#include "calculator/tavrin.h"
#include "support/running_app.h"
#include "support/temporary_storage.h"

#include <QAction>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimeEdit>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>

using test_support::RunningApp;

// One batch followed through the calculator, the planner, the report, the
// clipboard and the PDF: every place shows the same numbers and says the
// same thing about them.
class OneBatchTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        storage_ = std::make_unique<TemporaryStorage>();
        TavrinApp::configure(*qApp);
    }
    void init() { storage_->reset(); }

    void thePitchRateIsChosenOnce();
    void everyChainStartsFromAllTheYeastOnHand();
    void aRecipeBringsItsYeast();
    void aRecipeReplacesTheYeastOnHand();
    void aRecipeGravityIsTheRecipes();
    void implausibleValuesGiveNoVerdict_data();
    void implausibleValuesGiveNoVerdict();
    void theReportTellsTheTruth();
    void theBatchSectionCountsTheYeastOnHand();
    void theVesselHoldsWhatTheInstructionsPutInIt();
    void aMissingPlanNamesItsCause();
    void theScheduleFollowsTheBatch();
    void withoutAPlanTheTimelineSaysWhoseStepsItSchedules();
    void tooLateForDryYeastCountsSachets();
    void theHoursComeFromThePreferences();

private:
    static QString figure(const QString& text, const QString& pattern) {
        const QRegularExpressionMatch match = QRegularExpression(pattern).match(text);
        return match.hasMatch() ? match.captured(1) : QStringLiteral("<%1 not in: %2>").arg(pattern, text);
    }

    std::unique_ptr<TemporaryStorage> storage_;
};

void OneBatchTest::thePitchRateIsChosenOnce() {
    RunningApp run;
    run.type("Batch Volume:", "29");
    run.openFromMenu("Starter Planner");
    run.choose("Pitch Rate:", "Pack maker's rate: 0.35 million cells/ml/\u00B0P");
    const QString needed = run.text("Yeast Cells needed [billions]:");
    const QString verdict = run.label("plannerVerdict");
    QVERIFY2(verdict.startsWith("Enough:"), qPrintable(verdict));
    QCOMPARE(figure(verdict, "for (\\d+) billion needed"), needed);
    run.press("Use this plan");
    QCOMPARE(run.app().navigator().depth(), 1);

    // The calculator plans for the same rate: the same need, reached.
    QCOMPARE(run.named<QComboBox>("Pitch Rate:")->currentText(),
             QStringLiteral("Pack maker's rate: 0.35 million cells/ml/\u00B0P"));
    QCOMPARE(run.text("Yeast Cells needed [billions]:"), needed);

    run.openFromMenu("Report");
    const QString need = "You need " + needed + " billion cells for your batch.";
    QVERIFY(run.reportTexts().contains("\u2022 " + need));
    QVERIFY(run.reportTexts().contains("Your starter will produce enough yeast cells!"));
    const QString copied = run.copiedReport();
    QVERIFY2(copied.contains(need) && copied.contains(verdict), qPrintable(copied));
    if (test_support::havePoppler()) {
        const QString pdf = run.pdfReport();
        QVERIFY2(pdf.contains(need) && pdf.contains(verdict), qPrintable(pdf));
        QVERIFY2(!pdf.contains("NOT enough"), qPrintable(pdf));
    }
    run.back();

    // Chosen back in the calculator, the planner follows.
    run.choose("Pitch Rate:", "Ale: 0.75 million cells/ml/\u00B0P");
    const QString calculatorNeed = run.text("Yeast Cells needed [billions]:");
    QVERIFY(calculatorNeed != needed);
    run.openFromMenu("Starter Planner");
    QCOMPARE(run.text("Yeast Cells needed [billions]:"), calculatorNeed);
    QCOMPARE(run.named<QComboBox>("Pitch Rate:")->currentData().toString(), QStringLiteral("calculator"));
    run.back();

    // Each list names every rate with its number, the calculator's by the
    // type it follows, and follows the type as it changes.
    const auto entries = [&run] {
        QStringList texts;
        const auto* list = run.named<QComboBox>("Pitch Rate:");
        for (int i = 0; list && i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    };
    run.choose("Type of Fermentation:", "Lager");
    const QStringList named{"Lager: 1.5 million cells/ml/\u00B0P", "High-gravity ale: 1.0 million cells/ml/\u00B0P",
                            "High-gravity lager: 2.0 million cells/ml/\u00B0P",
                            "Pack maker's rate: 0.35 million cells/ml/\u00B0P", "Custom: 1.0 million cells/ml/\u00B0P"};
    QCOMPARE(entries(), named);
    run.openFromMenu("Starter Planner");
    QCOMPARE(entries(), named);
    QCOMPARE(run.text("Yeast Cells needed [billions]:"), QString::number(std::lround(29 * 1.5 * 13.3376)));
    run.back();
    run.choose("Type of Fermentation:", "Ale");

    // A rate that cannot be used: no need at all, said under the field, and
    // the planner blames the rate.
    run.choose("Pitch Rate:", "Custom: 1.0 million cells/ml/\u00B0P");
    run.type("Pitch rate (million cells per ml per degree Plato)", "9");
    // A rate that cannot be used is named without a number.
    QCOMPARE(run.named<QComboBox>("Pitch Rate:")->currentText(), QStringLiteral("Custom"));
    QCOMPARE(run.text("Yeast Cells needed [billions]:"), QStringLiteral("\u2014"));
    bool said = false;
    for (QLabel* line : run.top()->findChildren<QLabel*>())
        said |= line->isVisibleTo(run.top()) && line->text() == "Must be from 0.1 to 3.0.";
    QVERIFY(said);
    run.openFromMenu("Starter Planner");
    QCOMPARE(run.label("plannerVerdict"), QStringLiteral("No plan: check the pitch rate."));
}

void OneBatchTest::everyChainStartsFromAllTheYeastOnHand() {
    {
        RunningApp run;
        run.type("Batch Volume:", "25");
        run.openFromMenu("Starter Planner");
        run.type("Packs of 1st source", "2");
        // The card from the calculator counts what the growth starts from,
        // as the yeast on hand below it does.
        QCOMPARE(run.text("Starting Viable Cells [billions]:"), QStringLiteral("194.00"));
        const QString verdict = run.label("plannerVerdict");
        QVERIFY2(verdict.startsWith("Enough:"), qPrintable(verdict));
        run.press("Use this plan");

        // One pack's count as specified, all the yeast in the growth.
        QCOMPARE(run.text("Viable Cell Count [billions]:"), QStringLiteral("97.00"));
        QCOMPARE(run.label("yeastOnHand"), QStringLiteral("Yeast on hand: 2 packs, 194 billion"));
        QCOMPARE(run.batch().figures().startingCells, 194.0);
        run.openFromMenu("Report");
        QVERIFY(run.reportTexts().contains("\u2022 Starting with 194.0 billion viable cells."));
        QVERIFY(run.reportTexts().contains("Your starter will produce enough yeast cells!"));
        QVERIFY(run.copiedReport().contains(verdict));
        if (test_support::havePoppler()) {
            const QString pdf = run.pdfReport();
            QVERIFY2(pdf.contains("Starting with 194.0 billion") && pdf.contains(verdict), qPrintable(pdf));
            QVERIFY2(!pdf.contains("NOT enough"), qPrintable(pdf));
        }
    }
    // The yeast on hand is that batch's (its file keeps it): the app starts
    // again, as New Batch does, from the calculator's one pack.
    KeyValueStore::resetForTesting();
    RunningApp again;
    again.openFromMenu("Starter Planner");
    QCOMPARE(again.text("Packs of 1st source"), QStringLiteral("1"));
    QCOMPARE(again.batch().figures().startingCells, 97.0);
    again.type("Packs of 1st source", "2");
    again.batch().addSource();
    RunningApp::settle();
    again.back();
    again.app().actions().action(AppActions::Command::NewBatch)->trigger();
    RunningApp::settle();
    for (QMessageBox* box : again.app().findChildren<QMessageBox*>())
        if (box->isVisible())
            box->button(QMessageBox::Discard)->click();
    RunningApp::settle();
    QVERIFY(again.batch().batch().extraSources.empty());
    QCOMPARE(again.batch().batch().packCount, std::string("1"));
    QCOMPARE(again.batch().figures().startingCells, 97.0);
}

void OneBatchTest::aRecipeBringsItsYeast() {
    RunningApp run(QFINDTESTDATA("../recipe/fixtures/dry-stout.xml"));
    QTRY_VERIFY(!run.app().fileOnStart());
    RunningApp::settle();
    QVERIFY2(run.label("recipeLine").contains("Safale S-04 (Dry, 22 g)"), qPrintable(run.label("recipeLine")));
    // 22 grams at 5 billion a gram, and no liquid pack.
    QCOMPARE(run.label("yeastOnHand"), QStringLiteral("Yeast on hand: 1 source, 110 billion"));
    run.openFromMenu("Starter Planner");
    QCOMPARE(run.text("Packs of 1st source"), QStringLiteral("0"));
    QCOMPARE(run.named<QComboBox>("Kind of 2nd source")->currentText(), QStringLiteral("Dry yeast"));
    QCOMPARE(run.text("Dry yeast (grams) of 2nd source"), QStringLiteral("22.0"));
    run.back();
    run.openFromMenu("Report");
    QVERIFY(run.reportTexts().contains("\u2022 Starting with 110.0 billion viable cells."));
}

// The yeast on hand is the recipe's alone: a pack as BeerSmith writes it is
// one pack, and a recipe with nothing to count leaves one pack, never the
// yeast of the recipe before.
void OneBatchTest::aRecipeReplacesTheYeastOnHand() {
    RunningApp run(QFINDTESTDATA("../recipe/fixtures/dry-stout.xml"));
    QTRY_VERIFY(!run.app().fileOnStart());
    RunningApp::settle();
    QCOMPARE(run.label("yeastOnHand"), QStringLiteral("Yeast on hand: 1 source, 110 billion"));
    auto* calculator = qobject_cast<Tavrin*>(run.top());
    QVERIFY(calculator);
    // Each batch as good as saved, so no recipe waits for the unsaved-changes question.
    run.batch().markSaved();

    calculator->openRecipeFile(QFINDTESTDATA("../recipe/fixtures/beersmith-pack.xml"));
    RunningApp::settle();
    QVERIFY(run.batch().batch().extraSources.empty());
    QCOMPARE(run.batch().batch().packCount, std::string("1"));
    QCOMPARE(run.batch().figures().startingCells, 97.0);
    QCOMPARE(run.batch().recipeNote(), QStringLiteral("The yeast is given as 125 ml; it counts as 1 pack of 125 ml."));

    // Back to the dry yeast, then a recipe whose yeast has no amount.
    run.batch().markSaved();
    calculator->openRecipeFile(QFINDTESTDATA("../recipe/fixtures/dry-stout.xml"));
    RunningApp::settle();
    QCOMPARE(run.batch().batch().extraSources.size(), std::size_t(1));
    run.batch().markSaved();
    calculator->openRecipeFile(QFINDTESTDATA("../recipe/fixtures/yeast-without-amount.xml"));
    RunningApp::settle();
    QVERIFY(run.batch().batch().extraSources.empty());
    QCOMPARE(run.batch().batch().packCount, std::string("1"));
    QCOMPARE(run.batch().figures().startingCells, 97.0);
    QVERIFY(!run.top()->findChild<QLabel*>("yeastOnHand")->isVisible());
    QCOMPARE(run.batch().recipeNote(),
             QStringLiteral("The recipe gives no amount of its yeast that can be counted; one pack is counted."));
}

// After a change of gravity unit a field's rounded text stands for the exact
// gravity it was written from. A recipe whose gravity reads the same digits
// brings its own gravity, not that one.
void OneBatchTest::aRecipeGravityIsTheRecipes() {
    RunningApp run;
    const auto unitsRead = [&](const char* gravityUnit) {
        tavrin::UnitPreferences units;
        units.gravityUnit = gravityUnit;
        QVERIFY(UnitPreferencesStore::write(*KeyValueStore::openNow(nullptr), units));
        bool answered = false;
        run.batch()._loadPreferences([&](bool) { answered = true; });
        QTRY_VERIFY(answered);
        RunningApp::settle();
    };
    unitsRead("\u00B0Plato");
    run.type("Original Gravity [\u00B0P]:", "13");
    unitsRead("SG");
    QCOMPARE(run.text("Original Gravity [SG]:"), QStringLiteral("1.0526"));
    const double fromPlato = run.batch().batch().originalGravity;
    QVERIFY2(fromPlato != 1.0526, qPrintable(QString::number(fromPlato, 'g', 17)));

    auto* calculator = qobject_cast<Tavrin*>(run.top());
    QVERIFY(calculator);
    run.batch().markSaved();
    calculator->openRecipeFile(QFINDTESTDATA("../recipe/fixtures/kolsch-1-0526.xml"));
    RunningApp::settle();
    QCOMPARE(run.text("Original Gravity [SG]:"), QStringLiteral("1.0526"));
    QCOMPARE(run.batch().batch().originalGravity, 1.0526);
}

// A number no brewer means, however it came in, says why in its field; no
// view shows a negative, not-a-number or infinite figure, and the report
// says what to fix instead of a verdict. A slip the app can read as meant is
// read so and said.
void OneBatchTest::implausibleValuesGiveNoVerdict_data() {
    // "typed" into the field, "file": a batch file holding it, or "recipe":
    // a recipe file as BeerSmith or the BeerJSON examples write it
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("field");  // the field, the batch file's key or the recipe fixture
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("reason"); // the line under the field
    QTest::addColumn<bool>("verdict");   // whether the report may still judge

    const QString gravity = QStringLiteral("Outside 1.000 to 1.200 SG, so nothing is counted from it.");
    const QString batch = QStringLiteral("Outside 0.1 to 10000.0 Liters, so nothing is counted from it.");
    const QString starter = QStringLiteral("Outside 0.0 to 100.0 Liters, so nothing is counted from it.");
    const QString cells = QStringLiteral("Outside 0 to 10000 billion cells, so nothing is counted from it.");
    QTest::newRow("gravity below water") << "typed" << "Original Gravity [SG]:" << "0.9" << gravity << false;
    QTest::newRow("gravity beyond any wort") << "typed" << "Original Gravity [SG]:" << "1.3" << gravity << false;
    QTest::newRow("gravity as points") << "typed" << "Original Gravity [SG]:" << "1048" << "Read as 1.048." << true;
    QTest::newRow("gravity beyond every double")
        << "typed" << "Original Gravity [SG]:" << "1e309" << "Too large to be a number. Calculated as 1.0." << true;
    QTest::newRow("gravity with its unit") << "typed" << "Original Gravity [SG]:" << "1.048 SG"
                                           << "Not a number. Calculated as 1.0." << true;
    QTest::newRow("negative batch") << "typed" << "Batch Volume:" << "-5" << batch << false;
    QTest::newRow("batch beyond any tank") << "typed" << "Batch Volume:" << "20000" << batch << false;
    QTest::newRow("batch beyond every double")
        << "typed" << "Batch Volume:" << "1e309" << "Too large to be a number. Calculated as 0.0." << false;
    QTest::newRow("negative cells") << "typed" << "Initial Cell Count [billions]:" << "-100" << cells << false;
    QTest::newRow("cells of a brewery") << "typed" << "Initial Cell Count [billions]:" << "1e6" << cells << false;
    QTest::newRow("starter gravity below water") << "typed" << "Gravity of Starter [SG]:" << "0.9" << gravity << false;
    QTest::newRow("negative starter") << "typed" << "Volume of starter:" << "-2" << starter << false;
    QTest::newRow("negative step") << "typed" << "1st Step Starter Volume:" << "-1" << starter << false;
    QTest::newRow("step of a tank") << "typed" << "1st Step Starter Volume:" << "500" << starter << false;
    QTest::newRow("viability beyond all") << "typed" << "Viability %:" << "150"
                                          << "Outside 0 to 100 %, so nothing is counted from it." << false;

    QTest::newRow("file: gravity below water") << "file" << "originalGravity" << "0.9" << gravity << false;
    QTest::newRow("file: negative batch") << "file" << "batchVolume" << "-3" << batch << false;
    QTest::newRow("file: negative cells") << "file" << "cellsPerPack" << "-1" << cells << false;
    QTest::newRow("file: starter gravity of syrup") << "file" << "starterGravity" << "2.5" << gravity << false;
    QTest::newRow("file: step of a lake") << "file" << "step2Volume" << "1e300" << starter << false;
    QTest::newRow("file: the largest gravity") << "file" << "originalGravity" << "1.7976931348623157e308" << gravity
                                               << false;

    // A recipe with a number no brewer means is not taken at all: the
    // message says which and why, and the batch stays as it was, so the
    // report still judges it. Recipes carry no yeast dates; a date that is
    // no day leaves the batch's own.
    const QString outsideGravity = QStringLiteral("is outside 1.000 to 1.200 SG (0.0 to 43.9 \u00B0P)");
    const QString outsideBatch = QStringLiteral("is outside 0.1 to 10000 litres");
    QTest::newRow("BeerXML: gravity as points") << "recipe" << "gravity-as-points.xml" << "1048.0000000"
                                                << outsideGravity << true;
    QTest::newRow("BeerXML: batch of a lake") << "recipe" << "batch-of-a-lake.xml" << "50000.0000000" << outsideBatch
                                              << true;
    QTest::newRow("BeerXML: negative pack") << "recipe" << "negative-pack.xml" << "-0.1250000"
                                            << "is outside 0.1 to 1000000 ml" << true;
    QTest::newRow("BeerXML: date of no day") << "recipe" << "date-of-no-day.xml" << "" << "" << true;
    QTest::newRow("BeerJSON: gravity below water") << "recipe" << "gravity-below-water.json" << "0.9 sg"
                                                   << outsideGravity << true;
    QTest::newRow("BeerJSON: negative batch") << "recipe" << "negative-batch.json" << "-20 l" << outsideBatch << true;
    QTest::newRow("BeerJSON: dry yeast beyond all") << "recipe" << "dry-yeast-beyond-all.json" << "1e+300 g"
                                                    << "is outside 0.1 to 100000 g" << true;
    QTest::newRow("BeerJSON: created on no day") << "recipe" << "created-on-no-day.json" << "" << "" << true;
}

void OneBatchTest::implausibleValuesGiveNoVerdict() {
    QFETCH(QString, way);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, reason);
    QFETCH(bool, verdict);
    // The batch key of each field a file row names, and the field it shows in.
    const QHash<QString, QString> shownIn{{"originalGravity", "Original Gravity [SG]:"},
                                          {"batchVolume", "Batch Volume:"},
                                          {"cellsPerPack", "Initial Cell Count [billions]:"},
                                          {"starterGravity", "Gravity of Starter [SG]:"},
                                          {"step2Volume", "2nd Step Starter Volume:"}};
    QTemporaryDir folder;
    std::optional<QString> file;
    if (way == "file") {
        BatchDocument::Contents contents;
        contents.batch = tavrin::defaultBatch();
        contents.batch.productionDate = contents.batch.brewDay = RunningApp::now();
        QJsonObject json = BatchDocument::toJson(contents);
        json.insert(field, value.toDouble());
        file = folder.filePath("odd.tavrin");
        QFile out(*file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QJsonDocument(json).toJson());
    }
    if (way == "recipe")
        file = QFINDTESTDATA("../recipe/fixtures/implausible/" + field);
    RunningApp run(file);
    QTRY_VERIFY(!run.app().fileOnStart());
    RunningApp::settle();
    if (way == "recipe") {
        const auto* message = run.app().findChild<TransientMessage*>();
        QVERIFY(message);
        if (reason.isEmpty()) {
            // Taken, with the batch's own dates.
            QVERIFY2(run.label("recipeLine").contains("Odd"), qPrintable(run.label("recipeLine")));
            QCOMPARE(run.dateShown("Production Date:"), QStringLiteral("15/12/2026"));
            QCOMPARE(run.dateShown("Brew Day:"), QStringLiteral("15/12/2026"));
        } else {
            // Refused, naming the number as the file has it and why.
            QVERIFY2(message->text().contains('"' + value + '"') && message->text().endsWith(reason),
                     qPrintable(message->text()));
            QVERIFY(run.label("recipeLine").isEmpty());
            const tavrin::Batch& kept = run.batch().batch();
            QCOMPARE(kept.batchVolume, 20.0);
            QCOMPARE(kept.originalGravity, 1.054);
            QCOMPARE(kept.packCount, std::string("1"));
            QVERIFY(kept.extraSources.empty());
        }
    } else {
        const QString shownField = way == "file" ? shownIn.value(field) : field;
        if (way == "typed") {
            if (field == "Viability %:")
                run.batch()._toggleDateViability(true);
            run.type(field, value);
        }
        SuffixLineEdit* edit = run.named(shownField);
        QVERIFY2(edit, qPrintable(shownField));
        bool said = false;
        for (QLabel* line : run.top()->findChildren<QLabel*>())
            said |= line->isVisibleTo(run.top()) && line->text() == reason;
        QVERIFY2(said, qPrintable(edit->problem() + " | " + reason));
    }

    // A power's sign (the ageing model's e^-0.008) is no figure.
    const QRegularExpression noFigure(QStringLiteral("NaN|Infinity|inf|(^|[^\\w^])-\\d"));
    // The inputs show what was typed or a number the app wrote, never a word for none.
    const QRegularExpression noNumber(QStringLiteral("NaN|Infinity|inf"));
    for (SuffixLineEdit* any : run.top()->findChildren<SuffixLineEdit*>())
        QVERIFY2(!(any->isReadOnly() ? noFigure : noNumber).match(any->text()).hasMatch(),
                 qPrintable(any->accessibleName() + ": " + any->text()));
    run.openFromMenu("Report");
    // The batch's own inputs are echoed as they are; the figures are not.
    QStringList figures;
    const QStringList inputs{"Batch volume", "Original gravity", "Starter gravity", "Starter volume for the DME"};
    const QString report = run.copiedReport();
    for (const QString& line : report.split('\n'))
        if (std::none_of(inputs.begin(), inputs.end(), [&](const QString& label) { return line.startsWith(label); }))
            figures << line;
    QVERIFY2(!noFigure.match(figures.join('\n')).hasMatch(), qPrintable(report));
    const bool judged = report.contains("enough yeast cells!") || report.contains("enough without a starter!");
    QCOMPARE(judged, verdict);
    QCOMPARE(report.contains("Fix the batch first: "), !verdict);
}

void OneBatchTest::theReportTellsTheTruth() {
    RunningApp run;
    // 7.5 litres need 75 billion; the pack holds 97 without any starter.
    run.type("Batch Volume:", "7.5");
    run.type("1st Step Starter Volume:", "0");
    run.openFromMenu("Starter Planner");
    QVERIFY2(run.label("plannerVerdict").startsWith("No starter needed"), qPrintable(run.label("plannerVerdict")));
    run.back();
    run.openFromMenu("Report");
    const QStringList shown = run.reportTexts();
    QVERIFY2(shown.contains("Your yeast on hand is enough without a starter!"), qPrintable(shown.join('|')));
    const QString copied = run.copiedReport();
    for (const QString& text : {run.copiedReport(), test_support::havePoppler() ? run.pdfReport() : copied}) {
        QVERIFY2(text.contains("Your yeast on hand is enough without a starter!"), qPrintable(text));
        QVERIFY2(!text.contains("NOT") && !text.contains("Weigh out"), qPrintable(text));
    }
    run.back();

    // An empty step between two: numbered in order, the first starter added.
    run.type("1st Step Starter Volume:", "1.0");
    run.type("3rd Step Starter Volume:", "1.0");
    run.openFromMenu("Report");
    const QString report = run.copiedReport();
    QVERIFY2(report.contains("after 2 steps."), qPrintable(report));
    QVERIFY2(report.contains("Add the entire first starter"), qPrintable(report));
    // The instructions, that is; the schedule below names the starters the
    // brewer makes, in order.
    const QString instructions = report.left(report.indexOf("\nSchedule\n"));
    QVERIFY2(!instructions.contains("second starter") && !instructions.contains("Third Starter"), qPrintable(report));
    // Each step weighs its own DME, for its own litre.
    QCOMPARE(report.count("100.9 Grams"), 2);
}

// The report's batch gives the yeast on hand as the growth counts it, each
// source on its own line, the rate with its number, each step's model and
// what becomes of the starter: on the screen, in Copy and in the PDF alike.
void OneBatchTest::theBatchSectionCountsTheYeastOnHand() {
    RunningApp run;
    run.choose("Type of Fermentation:", "Lager");
    run.openFromMenu("Starter Planner");
    run.type("Packs of 1st source", "2");
    run.back();
    run.batch().addSource();
    run.batch().setSource(1, tavrin::defaultYeastSource(tavrin::YeastSourceKind::DryYeast));
    run.batch().addSource();
    tavrin::YeastSource slurry = tavrin::defaultYeastSource(tavrin::YeastSourceKind::Slurry);
    slurry.viability = "80";
    run.batch().setSource(2, slurry);
    run.batch().setBetweenSteps(tavrin::BetweenSteps::Decant);
    run.batch()._onAerationMethod1Changed(QStringLiteral("Stirplate (K. Troester)"));
    run.type("2nd Step Starter Volume:", "4");
    RunningApp::settle();
    // 2 x 97, 11.5 g x 5 and 200 ml x 1 less a quarter at 80 %.
    QCOMPARE(run.batch().figures().startingCells, 194.0 + 57.5 + 120.0);

    QCOMPARE(run.dateShown("Production Date:"), QStringLiteral("15/12/2026"));
    run.openFromMenu("Report");
    const QStringList lines{
        "Pitch rate: Lager: 1.5 million cells/ml/\u00B0P",
        "Liquid pack: 2 packs of 100.0 billion cells, made 15/12/2026, 97 % viable: 194.0 billion viable cells",
        "Dry yeast: 11.5 g at 5.0 billion cells per gram: 57.5 billion viable cells",
        "Slurry: 200 ml at 1.0 billion cells per ml, 25 % trub, 80 % viable: 120.0 billion viable cells",
        "1st step: 2.00 Liters, Stirplate (K. Troester): Kai Troester's extract model",
        "2nd step: 4.00 Liters, None C.White: Chris White's power model, aeration factor 1.0",
        "Between steps and at pitching: Decant"};
    const QString copied = run.copiedReport();
    QVERIFY2(copied.contains("Starting with 371.5 billion viable cells."), qPrintable(copied));
    for (const QString& line : lines)
        QVERIFY2(copied.contains("\n" + line + "\n"), qPrintable(line + "\n---\n" + copied));
    QVERIFY2(!copied.contains("Initial cell count") && !copied.contains("Viability:"), qPrintable(copied));
    // The screen shows each label beside its value.
    const QStringList shown = run.reportTexts();
    for (const QString& line : lines) {
        const qsizetype colon = line.indexOf(": ");
        const qsizetype at = shown.indexOf(line.left(colon));
        QVERIFY2(at >= 0 && shown.value(at + 1) == line.mid(colon + 2), qPrintable(line + "\n" + shown.join('|')));
    }
    if (test_support::havePoppler()) {
        const QString pdf = run.pdfReport().simplified();
        for (const QString& line : lines)
            QVERIFY2(pdf.contains(line.mid(line.indexOf(": ") + 2)), qPrintable(line + "\n" + pdf));
    }
}

void OneBatchTest::theVesselHoldsWhatTheInstructionsPutInIt() {
    RunningApp run;
    run.type("Batch Volume:", "40");
    run.openFromMenu("Starter Planner");
    QCOMPARE(run.text("Largest Vessel:"), QStringLiteral("2.0"));
    QCOMPARE(run.named<QComboBox>("Between Steps:")->currentText(), QStringLiteral("Add the whole starter"));
    // The whole starter goes on: all the wort together fits the vessel.
    QVERIFY2(run.text("Total wort:").toDouble() <= 2.0, qPrintable(run.text("Total wort:")));
    const int steps = int(run.batch().figures().plan().plan.steps.size());
    run.press("Use this plan");
    run.openFromMenu("Report");
    const QString whole = run.copiedReport();
    if (steps > 1)
        QVERIFY2(whole.contains("Add the entire first starter"), qPrintable(whole));
    run.back();

    // Decanted, each step's own wort fits, and the report says to decant.
    run.openFromMenu("Starter Planner");
    run.choose("Between Steps:", "Decant");
    QVERIFY(run.text("Total wort:").toDouble() > 2.0);
    for (const tavrin::PlannedStep& step : run.batch().figures().plan().plan.steps)
        QVERIFY(step.volume <= 2.0);
    run.press("Use this plan");
    run.openFromMenu("Report");
    const QString decanted = run.copiedReport();
    QVERIFY2(decanted.contains("pour off the spent wort") && !decanted.contains("Add the entire"),
             qPrintable(decanted));
}

void OneBatchTest::aMissingPlanNamesItsCause() {
    RunningApp run;
    run.openFromMenu("Starter Planner");
    run.type("Packs of 1st source", "0");
    run.press("Add Yeast");
    run.choose("Kind of 2nd source", "Dry yeast");
    run.type("Dry yeast (grams) of 2nd source", "0");
    // The card from the calculator counts none to start from, as the yeast
    // on hand does; the reason says why.
    QCOMPARE(run.text("Starting Viable Cells [billions]:"), QStringLiteral("0.00"));
    QCOMPARE(run.label("plannerVerdict"), QStringLiteral("No plan: the yeast on hand holds no viable cells: the "
                                                         "calculator's pack holds none; the 2nd source holds none."));
}

// The planner's timeline, the calculator's line about the viability and the
// report's schedule are views of the one batch, and follow each change of it.
void OneBatchTest::theScheduleFollowsTheBatch() {
    RunningApp run;
    run.pickDate("Brew Day:", QDate(2026, 12, 19));
    // One still step of 2 litres, 48 hours, poured in whole at 18:00.
    QCOMPARE(run.label("viabilityCountedTo"), QStringLiteral("Viability counted to Thu 17 Dec"));
    run.openFromMenu("Starter Planner");
    const auto timeline = [&run] {
        QStringList texts;
        QWidget* shown = run.top()->findChild<QWidget*>("scheduleTimeline");
        for (QLabel* label : shown->findChildren<QLabel*>())
            if (label->isVisibleTo(shown) && !label->accessibleName().isEmpty())
                texts << label->accessibleName();
        return texts;
    };
    QCOMPARE(timeline(), (QStringList{"Take the pack out of the fridge \u2014 Thu 17 Dec 15:00",
                                      "Start the first starter: 2.00 L at 1.037 with 201.8 g of DME \u2014 Thu 17 Dec 18:00",
                                      "Pitch the whole starter \u2014 Sat 19 Dec 18:00"}));
    QCOMPARE(run.label("scheduleCountedTo"),
             QStringLiteral("Viability counted to Thu 17 Dec, when the yeast goes into the first starter."));

    // An earlier pitching: the whole schedule moves with it.
    auto* time = run.top()->findChild<QTimeEdit*>("pitchingTime");
    time->setTime(QTime(6, 30));
    run.settle();
    QCOMPARE(run.batch().batch().pitchingTime, 6 * 60 + 30);
    QCOMPARE(timeline().last(), QStringLiteral("Pitch the whole starter \u2014 Sat 19 Dec 06:30"));

    // A second step on the calculator, decanted: two more tasks and the
    // chill in the report, which schedules the batch's own steps.
    run.back();
    run.type("2nd Step Starter Volume:", "1.4");
    run.batch().setBetweenSteps(tavrin::BetweenSteps::Decant);
    run.settle();
    run.openFromMenu("Report");
    const QString report = run.copiedReport();
    const QString schedule = report.mid(report.indexOf("\nSchedule\n"));
    QVERIFY2(schedule.contains("Too late for 2 steps: "), qPrintable(schedule));
    const QStringList own{"Take the pack out of the fridge \u2014 Sun 13 Dec 03:30",
                          "Start the first starter: 2.00 L at 1.037 with 201.8 g of DME \u2014 Sun 13 Dec 06:30",
                          "Chill the first starter \u2014 Tue 15 Dec 06:30",
                          "Decant and start the second starter: 1.40 L at 1.037 with 141.3 g of DME \u2014 Wed 16 Dec 06:30",
                          "Chill the second starter \u2014 Fri 18 Dec 06:30",
                          "Decant and pitch \u2014 Sat 19 Dec 06:30"};
    QVERIFY2(schedule.endsWith(own.join('\n') + '\n'), qPrintable(schedule));

    // The planner's timeline is of the plan it proposes instead, and the
    // calculator's steps take exactly that schedule once the plan is used.
    run.back();
    run.openFromMenu("Starter Planner");
    const QStringList planned = timeline();
    QVERIFY2(planned != own, qPrintable(planned.join('\n')));
    const std::vector<tavrin::PlannedStep>& steps = run.batch().figures().plan().plan.steps;
    QVERIFY(!steps.empty());
    const QString first = QString::number(steps.front().volume, 'f', 2);
    QVERIFY2(planned.value(1).startsWith("Start the first starter: " + first + " L at 1.037"),
             qPrintable(planned.join('\n')));
    QVERIFY(run.label("scheduleWhose").isEmpty());
    run.press("Use this plan");
    run.openFromMenu("Starter Planner");
    QCOMPARE(timeline(), planned);
    run.back();
    run.openFromMenu("Report");
    const QString used = run.copiedReport();
    QVERIFY2(used.endsWith(planned.join('\n') + '\n'), qPrintable(used));
}

// While the planner has no starter to hand over, its timeline is of the
// calculator's steps and says so, rather than seeming to be the plan's.
void OneBatchTest::withoutAPlanTheTimelineSaysWhoseStepsItSchedules() {
    RunningApp run;
    run.openFromMenu("Starter Planner");
    QCOMPARE(run.label("scheduleWhose"), QString());
    run.type("Packs of 1st source", "0");
    QCOMPARE(run.label("scheduleWhose"),
             QStringLiteral("The planner has no starter to hand over, so this schedules the calculator's steps."));
}

// Dry yeast alone is bought in sachets: the advice for a starter that is too
// late counts them as the planner's own line does, never fresh packs.
void OneBatchTest::tooLateForDryYeastCountsSachets() {
    RunningApp run;
    run.openFromMenu("Starter Planner");
    run.type("Packs of 1st source", "0");
    run.press("Add Yeast");
    run.choose("Kind of 2nd source", "Dry yeast");
    run.type("Dry yeast (grams) of 2nd source", "11.5");
    // The calculator's 2-litre step should have started on Sun 13 Dec.
    for (const bool starter : {false, true}) {
        if (starter)
            run.named<QAbstractButton>("Plan a starter from dry yeast")->click();
        run.settle();
        const QString late = run.label("scheduleLate");
        QVERIFY2(late.contains("pitch 4 sachets of dry yeast (46.0 g)") && !late.contains("pack"), qPrintable(late));
        if (!starter)
            QVERIFY2(run.label("plannerDrySachets").startsWith("Without a starter, pitch 4 sachets of dry yeast (46.0 g,"),
                     qPrintable(run.label("plannerDrySachets")));
    }
}

// A step's hours are the brewer's to set; a value out of range is refused.
void OneBatchTest::theHoursComeFromThePreferences() {
    RunningApp run;
    run.app().actions().action(AppActions::Command::Preferences)->trigger();
    run.settle();
    const QString stirPlate = "Hours of a step, Stirplate (J.Zainasheff):";
    QCOMPARE(run.text(stirPlate), QStringLiteral("24.0"));
    run.type(stirPlate, "0.5");
    run.press("Save");
    QCOMPARE(run.app().message().text(),
             QStringLiteral("Preferences not saved: the schedule's hours are not all within their ranges."));
    run.type(stirPlate, "12");
    run.press("Save");
    run.settle();
    QCOMPARE(run.batch().batchClock().times.stepHours[2], 12.0);
    // The calculator's first step on a stir plate now starts 12 hours ahead.
    run.batch()._onAerationMethod1Changed(QStringLiteral("Stirplate (J.Zainasheff)"));
    run.settle();
    const tavrin::StarterSchedule& schedule = run.batch().figures().schedule;
    QCOMPARE(schedule.pitchAt - schedule.firstStepStart, 12 * tavrin::kMicrosecondsPerHour);
}

QTEST_MAIN(OneBatchTest)
#include "tst_one_batch.moc"
