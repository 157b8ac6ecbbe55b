// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app_actions.h"
#include "app/headless_report.h"
#include "batch/batch_document.h"
#include "bank/yeast_bank_file.h"
#include "platform/routes.h"
#include "platform/screen_page.h"
#include "theme/theme.h"
#include "binding/translations.h"
#include "platform/yeast_product_chooser.h"
#include "settings/local_day.h"
#include "support/cut_texts.h"
#include "support/real_app_fixture.h"
#include "support/running_app.h"
#include "support/temporary_storage.h"
#include "yeast_bank/yeast_bank_screen.h"

#include <QAction>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QLabel>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using test_support::RunningApp;
using tavrin::JarField;

namespace {

QString bankPath() { return *YeastBankFile::path(); }

void writeBank(const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(bankPath()).absolutePath());
    QFile file(bankPath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray readBank() {
    QFile file(bankPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

tavrin::YeastJar aJar(int generation, QDate harvested, double ml = 180) {
    tavrin::YeastJar jar;
    jar.product = "Wyeast|1056|liquidPack";
    jar.date = LocalDay::midnight(harvested);
    jar.generation = generation;
    jar.millilitres = ml;
    jar.density = 1.5;
    jar.trubPercent = 20;
    return jar;
}

void keep(const tavrin::YeastBank& bank) {
    QString error;
    QVERIFY2(YeastBankFile::write(bank, &error), qPrintable(error));
}

// The bank as the Go menu opens it.
YeastBankScreen* openBank(const RunningApp& run) {
    QAction* go = run.app().findChild<AppActions*>()->action(AppActions::Command::YeastBank);
    go->trigger();
    RunningApp::settle();
    return qobject_cast<YeastBankScreen*>(run.top());
}

QDate today() { return LocalDay::of(RunningApp::now()); }

} // namespace

class YeastBankScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        storage_ = std::make_unique<TemporaryStorage>();
        TavrinApp::configure(*qApp);
    }
    void init() {
        storage_->reset();
        QDir(QFileInfo(bankPath()).absolutePath()).removeRecursively();
    }
    void cleanupTestCase() { tavrin::installTranslator(nullptr); }

    void aJarKeptStaysAcrossARestart();
    void aDamagedBankIsRefusedWithNothingLost();
    void theDraftSaysWhatEachFieldNeeds();
    void aJarGoesIntoTheBatch();
    void thePlannersHarvestBecomesAJar();
    void aJarPastItsGenerationsSaysSo();
    void theBatchNamesItsJarEverywhere_data();
    void theBatchNamesItsJarEverywhere();
    void aSmallWindowShowsEverythingWhole();
    void screenshots();

private:
    std::unique_ptr<TemporaryStorage> storage_;
};

void YeastBankScreenTest::aJarKeptStaysAcrossARestart() {
    QString heading;
    QString cells;
    {
        RunningApp run;
        YeastBankScreen* bank = openBank(run);
        QVERIFY(bank);
        QCOMPARE(run.app().navigator().topRoute(), Route::YeastBank);
        QVERIFY(!bank->list()->isVisibleTo(bank));
        // The keyboard lands on adding the first jar.
        QVERIFY2(QApplication::focusWidget() == bank->addButton(),
                 QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
        run.press(QStringLiteral("Add Jar"));
        // The product by keyboard, as the brewer finds it.
        QLineEdit* product = bank->productChooser()->edit();
        QCOMPARE(QApplication::focusWidget(), product);
        QTest::keyClicks(product, "1056");
        QTest::keyClick(product, Qt::Key_Down);
        QTest::keyClick(bank->productChooser()->list(), Qt::Key_Return);
        run.type(QStringLiteral("Generation"), QStringLiteral("2"));
        run.type(QStringLiteral("Volume (ml)"), QStringLiteral("180"));
        run.type(QStringLiteral("Cell density (billions per ml)"), QStringLiteral("1.5"));
        run.type(QStringLiteral("Not yeast (% of the jar)"), QStringLiteral("20"));
        run.type(QStringLiteral("Note"), QStringLiteral("From the pale ale"));
        bank->dateField()->setDate(today().addDays(-30));
        run.press(QStringLiteral("Keep Jar"));
        QVERIFY(!bank->saveButton()->isVisibleTo(bank));
        QCOMPARE(bank->list()->model()->rowCount(), 1);
        heading = bank->list()->model()->index(0, 0).data().toString();
        QCOMPARE(heading, QStringLiteral("Wyeast 1056 American Ale, generation 2, 180 ml, harvested %1")
                              .arg(TavrinState::shownDay(LocalDay::midnight(today().addDays(-30)))));
        // 180 x 1.5 x 80 % = 216 billion; slurry 30 days after its harvest is 50 % viable.
        cells = bank->chosenCellsLine()->text();
        QVERIFY2(cells.startsWith(QStringLiteral("108 billion viable cells on ")), qPrintable(cells));
        QVERIFY(cells.contains(QStringLiteral("50 % viable; ages as Slurry under beer")));
    }
    // A new run reads the same jar back from the brewer's data folder.
    RunningApp run;
    YeastBankScreen* bank = openBank(run);
    QCOMPARE(bank->list()->model()->rowCount(), 1);
    QCOMPARE(bank->list()->model()->index(0, 0).data().toString(), heading);
    QCOMPARE(bank->chosenCellsLine()->text(), cells);
    QCOMPARE(bank->state().jars().front().note, std::string("From the pale ale"));

    // Edited and removed through the same buttons.
    run.press(QStringLiteral("Edit the chosen jar"));
    QCOMPARE(run.text(QStringLiteral("Volume (ml)")), QStringLiteral("180.0"));
    run.type(QStringLiteral("Volume (ml)"), QStringLiteral("90"));
    run.press(QStringLiteral("Keep Jar"));
    QCOMPARE(YeastBankFile::read().bank->jars.front().millilitres, 90.0);
    run.press(QStringLiteral("Remove the chosen jar"));
    QVERIFY(YeastBankFile::read().bank->jars.empty());
    QVERIFY(!bank->list()->isVisibleTo(bank));
}

void YeastBankScreenTest::aDamagedBankIsRefusedWithNothingLost() {
    const QByteArray damaged = R"({"format": "orvanel-tavrin-yeast-bank", "version": 1, "jars": [{"date": "2026-12-01", "ml": )";
    writeBank(damaged);
    RunningApp run;
    YeastBankScreen* bank = openBank(run);
    const QString said = bank->loadProblemLine()->text();
    QVERIFY(bank->loadProblemLine()->isVisibleTo(bank));
    QVERIFY2(said.startsWith(QStringLiteral("The yeast bank \"yeast-bank.json\" was not read: not JSON at offset")),
             qPrintable(said));
    QVERIFY(!said.contains(QLatin1Char('\n')));
    // Opening it and looking changes nothing on disk.
    run.back();
    openBank(run);
    QCOMPARE(readBank(), damaged);

    // The first jar kept starts a new bank; the unread file goes aside whole.
    bank = qobject_cast<YeastBankScreen*>(run.top());
    run.press(QStringLiteral("Add Jar"));
    run.press(QStringLiteral("Keep Jar"));
    QCOMPARE(YeastBankFile::read().bank->jars.size(), std::size_t(1));
    const QStringList aside = QDir(QFileInfo(bankPath()).absolutePath())
                                  .entryList({QStringLiteral("yeast-bank-unread-*.json")}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QFile kept(QFileInfo(bankPath()).absoluteDir().filePath(aside.front()));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), damaged);
    QVERIFY(!bank->loadProblemLine()->isVisibleTo(bank));
    QVERIFY(run.app().findChild<TransientMessage*>()->text().contains(aside.front()));
}

void YeastBankScreenTest::theDraftSaysWhatEachFieldNeeds() {
    RunningApp run;
    YeastBankScreen* bank = openBank(run);
    run.press(QStringLiteral("Add Jar"));
    const QList<std::pair<QString, QString>> typed{{QStringLiteral("Generation"), QStringLiteral("1.5")},
                                                   {QStringLiteral("Volume (ml)"), QStringLiteral("0")},
                                                   {QStringLiteral("Cell density (billions per ml)"), QStringLiteral("15")},
                                                   {QStringLiteral("Not yeast (% of the jar)"), QStringLiteral("lots")}};
    for (const auto& [field, text] : typed)
        run.type(field, text);
    QVERIFY2(bank->field(JarField::Generation)->toolTip().startsWith(QStringLiteral("Must be a whole number.")), qPrintable(bank->field(JarField::Generation)->toolTip()));
    QVERIFY2(bank->field(JarField::Volume)->toolTip().startsWith(QStringLiteral("Must be more than 0.")), qPrintable(bank->field(JarField::Volume)->toolTip()));
    QVERIFY2(bank->field(JarField::Density)->toolTip().startsWith(QStringLiteral("Must be no more than 10.")), qPrintable(bank->field(JarField::Density)->toolTip()));
    QVERIFY2(bank->field(JarField::Trub)->toolTip().startsWith(QStringLiteral("Not a number.")), qPrintable(bank->field(JarField::Trub)->toolTip()));
    bank->dateField()->setDate(today().addDays(1));
    run.press(QStringLiteral("Keep Jar"));
    QCOMPARE(bank->findChild<QLabel*>(QStringLiteral("yeastBankDateProblem"))->text(),
             QStringLiteral("Cannot be after today."));
    QVERIFY(bank->saveButton()->isVisibleTo(bank));
    QVERIFY(!QFileInfo::exists(bankPath()));
    QVERIFY(bank->findChild<QLabel*>(QStringLiteral("yeastBankDraftCells"))->text().startsWith(QStringLiteral("Viable cells: none")));
    // Put right, it is kept.
    for (const auto& [field, text] : {std::pair{QStringLiteral("Generation"), QStringLiteral("1")},
                                      {QStringLiteral("Volume (ml)"), QStringLiteral("100")},
                                      {QStringLiteral("Cell density (billions per ml)"), QStringLiteral("1")},
                                      {QStringLiteral("Not yeast (% of the jar)"), QStringLiteral("0")}})
        run.type(field, text);
    bank->dateField()->setDate(today());
    run.press(QStringLiteral("Keep Jar"));
    QCOMPARE(YeastBankFile::read().bank->jars.size(), std::size_t(1));
}

void YeastBankScreenTest::aJarGoesIntoTheBatch() {
    keep({{aJar(3, today().addDays(-7))}, tavrin::kDefaultMostGenerations});
    RunningApp run;
    YeastBankScreen* bank = openBank(run);
    const QString cells = bank->chosenCellsLine()->text();
    run.press(QStringLiteral("Use the chosen jar in the batch"));
    // Shown where the yeast on hand is, as the planner's second source.
    QCOMPARE(run.app().navigator().topRoute(), Route::Planner);
    const std::vector<tavrin::YeastSource>& sources = run.batch().batch().extraSources;
    QCOMPARE(sources.size(), std::size_t(1));
    QCOMPARE(sources.front().kind, tavrin::YeastSourceKind::Slurry);
    QCOMPARE(sources.front().generation, 3);
    QCOMPARE(sources.front().product, std::string("Wyeast|1056|liquidPack"));
    QCOMPARE(sources.front().ageingModel, std::string("slurry"));
    // The planner counts the cells the bank showed.
    auto* planner = qobject_cast<StarterPlanner*>(run.top());
    const QString counted = planner->state().sourceCellsText(1);
    const QString billions = cells.section(QLatin1Char(' '), 0, 0);
    QVERIFY2(counted.startsWith(QStringLiteral("Viable cells: %1").arg(billions)), qPrintable(counted + " / " + cells));
    // One step to undo, like every change of the batch.
    QCOMPARE(run.batch().history().undoName(), QStringLiteral("Add Yeast from the Bank"));
    run.batch().undo();
    RunningApp::settle();
    QVERIFY(run.batch().batch().extraSources.empty());
    // A batch saved with the jar keeps its generation.
    QVERIFY(run.batch().addSource(tavrin::jarSource(aJar(3, today()), tavrin::AgeingModel::Slurry)));
    const BatchDocument::Contents saved = run.batch().document();
    const BatchDocument::ReadResult read =
        BatchDocument::fromBytes(BatchDocument::encode(saved), QStringLiteral("jar.tavrin"), RunningApp::now());
    QVERIFY2(read.contents, qPrintable(read.error));
    QCOMPARE(read.contents->batch.extraSources.front().generation, 3);
}

void YeastBankScreenTest::thePlannersHarvestBecomesAJar() {
    // A small jar: with it, the batch still needs a starter.
    keep({{aJar(4, today().addDays(-3), 20)}, tavrin::kDefaultMostGenerations});
    RunningApp run;
    run.app().navigator().push(Route::Planner);
    RunningApp::settle();
    // No harvest, no offer.
    QVERIFY(!run.named<QAbstractButton>(QStringLiteral("Keep the harvested cells in the yeast bank")));
    run.type(QStringLiteral("Extra Cells to Harvest [billions]:"), QStringLiteral("50"));
    auto* planner = qobject_cast<StarterPlanner*>(run.top());
    // A plan that falls short of the target and the harvest offers nothing.
    QVERIFY(planner->state().hasPlan() && !planner->state().enough());
    QVERIFY(!run.named<QAbstractButton>(QStringLiteral("Keep the harvested cells in the yeast bank")));
    run.type(QStringLiteral("Largest Vessel:"), QStringLiteral("4"));
    QVERIFY(planner->state().hasPlan() && planner->state().enough());
    QVERIFY2(run.label(QStringLiteral("plannerHarvestOffer")).startsWith(
                 QStringLiteral("The 50 billion extra cells can go into the yeast bank as a jar of generation 1")),
             qPrintable(run.label(QStringLiteral("plannerHarvestOffer"))));
    run.press(QStringLiteral("Keep the harvested cells in the yeast bank"));
    std::vector<tavrin::YeastJar> jars = YeastBankFile::read().bank->jars;
    QCOMPARE(jars.size(), std::size_t(2));
    const tavrin::YeastJar& harvested = jars.back();
    QCOMPARE(harvested.generation, 1);
    QCOMPARE(tavrin::jarCells(harvested), 50.0);
    QCOMPARE(LocalDay::of(harvested.date), today());
    QVERIFY(run.label(QStringLiteral("plannerHarvestKept")).startsWith(QStringLiteral("Kept in the yeast bank: ")));
    // Kept once: the same plan offers it no second time.
    QVERIFY(run.named<QAbstractButton>(QStringLiteral("Keep the harvested cells in the yeast bank")));
    QVERIFY(!run.named<QAbstractButton>(QStringLiteral("Keep the harvested cells in the yeast bank"))->isEnabled());

    // With a fourth-generation jar in the batch, the harvest is the fifth.
    run.back();
    openBank(run);
    run.press(QStringLiteral("Use the chosen jar in the batch"));
    QCOMPARE(run.app().navigator().topRoute(), Route::Planner);
    QVERIFY(run.named<QAbstractButton>(QStringLiteral("Keep the harvested cells in the yeast bank"))->isEnabled());
    QVERIFY(run.label(QStringLiteral("plannerHarvestOffer")).contains(QStringLiteral("generation 5")));
    run.press(QStringLiteral("Keep the harvested cells in the yeast bank"));
    jars = YeastBankFile::read().bank->jars;
    QCOMPARE(jars.back().generation, 5);
    QCOMPARE(jars.back().product, std::string("Wyeast|1056|liquidPack"));
}

void YeastBankScreenTest::aJarPastItsGenerationsSaysSo() {
    keep({{aJar(11, today().addDays(-2)), aJar(10, today().addDays(-2))}, tavrin::kDefaultMostGenerations});
    RunningApp run;
    YeastBankScreen* bank = openBank(run);
    QListView* list = bank->list();
    list->setCurrentIndex(list->model()->index(0, 0));
    RunningApp::settle();
    QVERIFY(bank->chosenWarningLine()->isVisibleTo(bank));
    QVERIFY(bank->chosenWarningLine()->text().startsWith(QStringLiteral("Past 10 generations")));
    QVERIFY(list->model()->index(0, 0).data().toString().contains(QStringLiteral("\nPast 10 generations")));
    list->setCurrentIndex(list->model()->index(1, 0));
    RunningApp::settle();
    QVERIFY(!bank->chosenWarningLine()->isVisibleTo(bank));
    // The brewer's own limit, kept with the bank.
    bank->mostGenerationsField()->setValue(8);
    RunningApp::settle();
    QVERIFY(bank->chosenWarningLine()->text().startsWith(QStringLiteral("Past 8 generations")));
    QCOMPARE(YeastBankFile::read().bank->mostGenerations, 8);
    // Nothing outside its range is taken.
    bank->mostGenerationsField()->setValue(0);
    QCOMPARE(bank->mostGenerationsField()->value(), 1);
    bank->state().setMostGenerations(500);
    QCOMPARE(YeastBankFile::read().bank->mostGenerations, 1);
    // A new run reads the limit back with the bank.
    run.back();
    QCOMPARE(openBank(run)->mostGenerationsField()->value(), 1);
}

void YeastBankScreenTest::theBatchNamesItsJarEverywhere_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("row"); // in the bank's list
    QTest::addColumn<QString>("card");
    QTest::addColumn<QString>("line"); // the report's, after its label
    QTest::addColumn<QString>("warning");
    const QString day = QLocale(QLocale::English, QLocale::UnitedStates).toString(today().addDays(-2), "dd/MM/yyyy");
    QTest::newRow("past its generations") << "en" << 0
                                          << "From the yeast bank: Wyeast 1056 American Ale, generation 12."
                                          << "jar of Wyeast 1056 American Ale from the yeast bank, generation 12, 180 ml at "
                                             "1.5 billion cells per ml, 20 % trub, harvested " + day
                                          << "Past 10 generations: its flavour and attenuation may have drifted; "
                                             "consider starting again from a fresh pack.";
    QTest::newRow("within them") << "en" << 1 << "From the yeast bank: Wyeast 1056 American Ale, generation 2."
                                 << "jar of Wyeast 1056 American Ale from the yeast bank, generation 2, 180 ml at "
                                    "1.5 billion cells per ml, 20 % trub, harvested " + day
                                 << "";
    QTest::newRow("typed by hand, in German") << "de" << 2 << "Aus der Hefebank: Generation 12."
                                              << "Glas aus der Hefebank, Generation 12, 180 ml mit 1,5 Mrd. Zellen je ml, "
                                                 "20 % Trub"
                                              << "Mehr als 10 Generationen";
}

// A jar brought in from the bank is named as the bank names it, with its
// generation and the bank's warning, on the planner's card and in the
// report's batch: on the screen, in Copy, in the PDF and on the command line.
void YeastBankScreenTest::theBatchNamesItsJarEverywhere() {
    QFETCH(QString, language);
    QFETCH(int, row);
    QFETCH(QString, card);
    QFETCH(QString, line);
    QFETCH(QString, warning);
    tavrin::YeastJar typed = aJar(12, today().addDays(-2));
    typed.product.clear();
    keep({{aJar(12, today().addDays(-2)), aJar(2, today().addDays(-2)), typed}, tavrin::kDefaultMostGenerations});
    const test_support::InLanguage speaking(language);
    RunningApp run;
    YeastBankScreen* bank = openBank(run);
    bank->list()->setCurrentIndex(bank->list()->model()->index(row, 0));
    RunningApp::settle();
    QVERIFY(bank->useButton()->isEnabled());
    bank->useButton()->click();
    RunningApp::settle();
    QCOMPARE(run.app().navigator().topRoute(), Route::Planner);
    // The calculator's pack first, which is no jar, then the jar.
    const QList<QLabel*> jars = run.top()->findChildren<QLabel*>(QStringLiteral("plannerSourceJar"));
    const QList<QLabel*> warnings = run.top()->findChildren<QLabel*>(QStringLiteral("plannerSourceJarWarning"));
    QCOMPARE(jars.size(), 2);
    QCOMPARE(warnings.size(), 2);
    QVERIFY(!jars[0]->isVisibleTo(run.top()) && !warnings[0]->isVisibleTo(run.top()));
    QVERIFY(jars[1]->isVisibleTo(run.top()));
    QCOMPARE(jars[1]->text(), card);
    const QString cardWarning = warnings[1]->text();
    QVERIFY2(warning.isEmpty() ? cardWarning.isEmpty() : cardWarning.startsWith(warning), qPrintable(cardWarning));
    QCOMPARE(warnings[1]->isVisibleTo(run.top()), !warning.isEmpty());

    run.app().findChild<AppActions*>()->action(AppActions::Command::Report)->trigger();
    RunningApp::settle();
    QCOMPARE(run.app().navigator().topRoute(), Route::Report);
    const auto says = [&](const QString& text, const char* where) {
        QVERIFY2(text.contains(line), qPrintable(QString::fromLatin1(where) + ": " + text));
        QVERIFY2(warning.isEmpty() ? !text.contains(QStringLiteral("Past 10")) : text.contains(warning),
                 qPrintable(QString::fromLatin1(where) + ": " + text));
    };
    says(run.reportTexts().join(QLatin1Char('|')), "screen");
    says(run.copiedReport(), "Copy");
    if (test_support::havePoppler())
        says(run.pdfReport().simplified(), "PDF");
    // The command line prints the batch's file, saved with the jar.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("jar.tavrin"));
    QString error;
    QVERIFY2(BatchDocument::write(path, run.batch().document(), &error), qPrintable(error));
    std::unique_ptr<TavrinState> loaded;
    bool answered = false;
    HeadlessReport::load(
        path,
        [&](std::unique_ptr<TavrinState> batch, const QString& problem) {
            loaded = std::move(batch);
            error = problem;
            answered = true;
        },
        [] { return RunningApp::now(); });
    QTRY_VERIFY(answered);
    QVERIFY2(loaded, qPrintable(error));
    says(HeadlessReport::reportText(*loaded), "--print-report");
    // Whatever the bank says later, the batch says the warning it was given.
    keep({{}, 20});
    says(HeadlessReport::reportText(*loaded), "--print-report, after the bank changed");
    // Made another kind, it is no longer the bank's jar.
    tavrin::YeastSource changed = run.batch().batch().extraSources.at(0);
    changed.kind = tavrin::YeastSourceKind::LiquidPack;
    run.batch().setSource(1, changed);
    QVERIFY(!run.batch().batch().extraSources.at(0).bankMostGenerations);
}

void YeastBankScreenTest::aSmallWindowShowsEverythingWhole() {
    keep({{aJar(11, today().addDays(-2)), aJar(2, today().addDays(-40))}, tavrin::kDefaultMostGenerations});
    for (const char* language : {"en", "de", "cs", "es"}) {
        Translations::install(*qApp, QString::fromLatin1(language));
        RunningApp run;
        run.app().resize(480, 420);
        YeastBankScreen* bank = openBank(run);
        run.press(bank->editButton()->accessibleName());
        QTest::qWait(50);
        QScrollArea* scroll = bank->page()->scrollArea();
        QVERIFY2(!scroll->horizontalScrollBar()->isVisible(), language);
        const QStringList cut = test_support::cutTexts(scroll->widget());
        QVERIFY2(cut.isEmpty(), qPrintable(QString::fromLatin1(language) + ": " + cut.join(" | ")));
        // Every control a screen reader reaches has a name.
        for (QWidget* control : bank->findChildren<QWidget*>())
            if (control->isVisibleTo(bank) && (control->focusPolicy() & Qt::TabFocus) &&
                !qobject_cast<QScrollBar*>(control) && !qobject_cast<QScrollArea*>(control))
                QVERIFY2(!control->accessibleName().isEmpty() || !qobject_cast<QAbstractButton*>(control) ||
                             !static_cast<QAbstractButton*>(control)->text().isEmpty(),
                         qPrintable(control->metaObject()->className()));
    }
    Translations::install(*qApp, QStringLiteral("en"));
}

// Not a check: the bank as pictures, when TAVRIN_SCREENSHOT_DIR names a folder.
void YeastBankScreenTest::screenshots() {
    const QString folder = qEnvironmentVariable("TAVRIN_SCREENSHOT_DIR");
    if (folder.isEmpty())
        QSKIP("TAVRIN_SCREENSHOT_DIR not set");
    const QString language = qEnvironmentVariable("TAVRIN_SCREENSHOT_LANGUAGE", QStringLiteral("en"));
    Translations::install(*qApp, language);
    tavrin::YeastJar custom = aJar(0, today().addDays(-12), 60);
    custom.product.clear();
    custom.note = "Half a pack left";
    keep({{aJar(11, today().addDays(-2)), aJar(2, today().addDays(-40)), custom}, tavrin::kDefaultMostGenerations});
    RunningApp run;
    for (const bool dark : {false, true}) {
        QApplication::setPalette(Theme::palette(dark));
        for (const QSize& size : {QSize(480, 420), QSize(1600, 1000)})
            for (const bool editing : {false, true}) {
                run.app().resize(size);
                while (run.app().navigator().depth() > 1)
                    run.app().navigator().pop();
                YeastBankScreen* bank = openBank(run);
                if (editing)
                    bank->editButton()->click();
                QTest::qWait(80);
                const QString name = QStringLiteral("yeast-bank%1-%2-%3x%4-%5.png")
                                         .arg(editing ? QStringLiteral("-edit") : QString(), language)
                                         .arg(size.width())
                                         .arg(size.height())
                                         .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"));
                QVERIFY(run.app().grab().save(QDir(folder).filePath(name)));
            }
    }
    // And the planner's offer to keep a harvest, scrolled to.
    QApplication::setPalette(Theme::palette(false));
    for (const QSize& size : {QSize(480, 420), QSize(1600, 1000)}) {
        run.app().resize(size);
        while (run.app().navigator().depth() > 1)
            run.app().navigator().pop();
        run.app().navigator().push(Route::Planner);
        RunningApp::settle();
        auto* planner = qobject_cast<StarterPlanner*>(run.top());
        planner->state().controller(StarterPlannerState::Field::HarvestCells).setText(QStringLiteral("50"));
        planner->state().controller(StarterPlannerState::Field::LargestVessel).setText(QStringLiteral("4"));
        QTest::qWait(80);
        auto* keepButton = planner->findChild<QPushButton*>();
        for (QPushButton* button : planner->findChildren<QPushButton*>())
            if (button->accessibleName() == QStringLiteral("Keep the harvested cells in the yeast bank"))
                keepButton = button;
        planner->page()->scrollArea()->ensureWidgetVisible(keepButton, 0, 200);
        QTest::qWait(40);
        QVERIFY(run.app().grab().save(
            QDir(folder).filePath(QStringLiteral("planner-harvest-%1-%2x%3.png").arg(language).arg(size.width()).arg(size.height()))));
    }
}

QTEST_MAIN(YeastBankScreenTest)
#include "tst_yeast_bank_screen.moc"
