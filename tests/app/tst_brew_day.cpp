// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/yeast_sources.h"
#include "settings/local_day.h"
#include "support/running_app.h"
#include "support/temporary_storage.h"

#include <QTest>

#include <algorithm>

#include <ctime>

using test_support::RunningApp;

// The brew day through the real app: the viability everywhere it is shown
// counts from the production date to it, and a production date after it is
// refused with the batch unchanged.
class BrewDayTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        // A zone whose clocks change, so a day short of 24 hours is met.
        qputenv("TZ", "Europe/Berlin");
        tzset();
        QVERIFY(QDateTime(QDate(2027, 1, 1), QTime(12, 0)).offsetFromUtc() !=
                QDateTime(QDate(2027, 7, 1), QTime(12, 0)).offsetFromUtc());
        storage_ = std::make_unique<TemporaryStorage>();
        TavrinApp::configure(*qApp);
    }
    void init() { storage_->reset(); }

    void movesTheViabilityEverywhere_data();
    void movesTheViabilityEverywhere();
    void datedYeastOnHandCountsToIt();
    void thePlannerCountsToTheDayItsScheduleShows();
    void aDateOutOfOrderIsRefused_data();
    void aDateOutOfOrderIsRefused();

private:
    std::unique_ptr<TemporaryStorage> storage_;
};

void BrewDayTest::movesTheViabilityEverywhere_data() {
    QTest::addColumn<QDate>("production");
    QTest::addColumn<QDate>("brewDay"); // invalid: left at today, 15/12/2026
    QTest::addColumn<QString>("viability");
    QTest::addColumn<QString>("viableCells");
    // The calculator's starter (one still step, 48 hours) starts two days
    // before the pitching on the brew day, and the pack's age counts to
    // then; a start already past counts to now.
    QTest::newRow("made today, brewed in a week") << QDate(2026, 12, 15) << QDate(2026, 12, 22) << "93" << "93.00";
    QTest::newRow("made two weeks ago, brewed today") << QDate(2026, 12, 1) << QDate() << "86" << "86.00";
    QTest::newRow("30 days to the brew day") << QDate(2026, 12, 1) << QDate(2026, 12, 31) << "77" << "77.00";
    QTest::newRow("across the new year") << QDate(2026, 11, 15) << QDate(2027, 1, 14) << "60" << "60.00";
    // Spring forward in most of Europe: a night an hour short is still a day.
    QTest::newRow("across a clock change") << QDate(2026, 12, 15) << QDate(2027, 3, 30) << "42" << "42.00";
}

void BrewDayTest::movesTheViabilityEverywhere() {
    QFETCH(QDate, production);
    QFETCH(QDate, brewDay);
    QFETCH(QString, viability);
    QFETCH(QString, viableCells);
    RunningApp run;
    QCOMPARE(run.dateShown("Brew Day:"), QStringLiteral("15/12/2026"));
    if (brewDay.isValid())
        run.pickDate("Brew Day:", brewDay);
    run.pickDate("Production Date:", production);
    const QString brewDayText = (brewDay.isValid() ? brewDay : QDate(2026, 12, 15)).toString("dd/MM/yyyy");
    QCOMPARE(run.dateShown("Brew Day:"), brewDayText);
    QCOMPARE(run.dateShown("Production Date:"), production.toString("dd/MM/yyyy"));
    QCOMPARE(run.text("Viability %:"), viability);
    QCOMPARE(run.text("Viable Cell Count [billions]:"), viableCells);

    run.openFromMenu("Report");
    QVERIFY2(run.reportTexts().contains("Brew day"), qPrintable(run.reportTexts().join('|')));
    QVERIFY(run.reportTexts().contains(brewDayText));
    // The pack as it is counted: its day and the viability counted from it.
    const QString pack = "1 pack of 100.0 billion cells, made " + production.toString("dd/MM/yyyy") + ", " +
                         viability + " % viable: ";
    const QStringList shown = run.reportTexts();
    QVERIFY2(std::any_of(shown.begin(), shown.end(), [&](const QString& text) { return text.startsWith(pack); }),
             qPrintable(shown.join('|')));
    const QString copied = run.copiedReport();
    QVERIFY2(copied.contains("Brew day: " + brewDayText + "\n"), qPrintable(copied));
    QVERIFY2(copied.contains("Liquid pack: " + pack), qPrintable(copied));
    if (test_support::havePoppler()) {
        const QString pdf = run.pdfReport();
        QVERIFY2(pdf.contains("Brew day") && pdf.contains(brewDayText), qPrintable(pdf));
    }
}

void BrewDayTest::datedYeastOnHandCountsToIt() {
    RunningApp run;
    run.batch().addSource();
    tavrin::YeastSource pack = tavrin::defaultYeastSource(tavrin::YeastSourceKind::LiquidPack);
    pack.viabilityFromDate = true;
    pack.date = LocalDay::midnight(QDate(2026, 12, 1));
    run.batch().setSource(1, pack);
    run.settle();
    QCOMPARE(run.label("yeastOnHand"), QStringLiteral("Yeast on hand: 2 sources, 183 billion")); // 97 + 86

    run.pickDate("Brew Day:", QDate(2026, 12, 31));
    // Counted to the starter's start two days before: the calculator's pack
    // was made today, 14 days; the second 28 days.
    QCOMPARE(run.text("Viability %:"), QStringLiteral("86"));
    QCOMPARE(run.label("yeastOnHand"), QStringLiteral("Yeast on hand: 2 sources, 163 billion")); // 86 + 77
    run.openFromMenu("Starter Planner");
    QStringList cells;
    for (QLabel* label : run.top()->findChildren<QLabel*>())
        if (label->text().startsWith("Viable cells:"))
            cells << label->text();
    QCOMPARE(cells, (QStringList{"Viable cells: 86.0 billion", "Viable cells: 77.0 billion"}));
}

// With no starter in the calculator its pack counts to the brew day; the
// planner proposes one, and counts the pack to the day its schedule starts it.
void BrewDayTest::thePlannerCountsToTheDayItsScheduleShows() {
    RunningApp run;
    run.type("Batch Volume:", "15");
    run.type("1st Step Starter Volume:", "0");
    run.pickDate("Brew Day:", QDate(2026, 12, 31));
    run.pickDate("Production Date:", QDate(2026, 12, 1));
    QCOMPARE(run.text("Viability %:"), QStringLiteral("76")); // 30 days
    run.openFromMenu("Starter Planner");
    // A still step of 48 hours before the pitching at 18:00: 28 days.
    QCOMPARE(run.label("scheduleCountedTo"),
             QStringLiteral("Viability counted to Tue 29 Dec, when the yeast goes into the first starter."));
    QCOMPARE(run.text("Starting Viable Cells [billions]:"), QStringLiteral("77.00"));
    QStringList cells;
    for (QLabel* label : run.top()->findChildren<QLabel*>())
        if (label->text().startsWith("Viable cells:"))
            cells << label->text();
    QCOMPARE(cells, QStringList{"Viable cells: 77.0 billion"});
}

void BrewDayTest::aDateOutOfOrderIsRefused_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QDate>("picked");
    QTest::addColumn<QString>("message");
    // Production date 10/12/2026 and brew day 20/12/2026 before each pick.
    QTest::newRow("production after the brew day")
        << "Production Date:" << QDate(2026, 12, 21) << "The production date cannot be after the brew day, 20/12/2026.";
    // The calculator's pack dated on the planner is the same production date.
    QTest::newRow("the planner's pack after the brew day")
        << "planner" << QDate(2026, 12, 24) << "The production date cannot be after the brew day, 20/12/2026.";
    QTest::newRow("brew day before the production date")
        << "Brew Day:" << QDate(2026, 12, 9) << "The production date cannot be after the brew day, 09/12/2026.";
}

void BrewDayTest::aDateOutOfOrderIsRefused() {
    QFETCH(QString, box);
    QFETCH(QDate, picked);
    QFETCH(QString, message);
    RunningApp run;
    run.pickDate("Brew Day:", QDate(2026, 12, 20));
    run.pickDate("Production Date:", QDate(2026, 12, 10));
    // 8 days to the starter's start, two days before the brew day.
    QCOMPARE(run.text("Viability %:"), QStringLiteral("90"));
    const tavrin::Batch before = run.batch().batch();

    if (box == "planner") {
        tavrin::YeastSource pack = tavrin::calculatorPack(run.batch().batch());
        pack.viabilityFromDate = true; // as the planner shows the calculator's pack
        pack.date = LocalDay::midnight(picked);
        run.batch().setSource(0, pack);
        run.settle();
    } else {
        run.pickDate(box, picked);
    }
    QCOMPARE(run.app().message().text(), message);
    QVERIFY(run.batch().batch() == before);
    QCOMPARE(run.dateShown("Production Date:"), QStringLiteral("10/12/2026"));
    QCOMPARE(run.dateShown("Brew Day:"), QStringLiteral("20/12/2026"));
    QCOMPARE(run.text("Viability %:"), QStringLiteral("90"));

    // The same day on both sides is a pack brewed the day it was made.
    run.pickDate("Production Date:", QDate(2026, 12, 20));
    QCOMPARE(run.text("Viability %:"), QStringLiteral("97"));
}

QTEST_MAIN(BrewDayTest)
#include "tst_brew_day.moc"
