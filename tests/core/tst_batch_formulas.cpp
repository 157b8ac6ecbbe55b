// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch_formulas.h"
#include "core/number_text.h"

#include <QTest>

#include <cmath>
#include <cstdint>

using namespace tavrin;

namespace {
QString shown(double value, int decimals) { return QString::fromStdString(displayText(value, decimals)); }
} // namespace

class BatchFormulasTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cellsNeeded_data();
    void cellsNeeded();
    void degenerateBatches();
    void gravityFromPlato();
    void dme_data();
    void dme();
    void viability_data();
    void viability();
    void daysSinceProduction_data();
    void daysSinceProduction();
    void viableCells();
    void defaultVolumes();
};

void BatchFormulasTest::cellsNeeded_data() {
    QTest::addColumn<double>("volume");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("fermentation");
    QTest::addColumn<double>("gravity");
    QTest::addColumn<QString>("cells");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("cellsShown");
    QTest::addColumn<QString>("rateShown");
    QTest::newRow("21 l ale, built-in defaults") << 21.0 << "Liters" << "Ale" << 1.054 << "210.0674" << "10.0032" << "210" << "10.0";
    QTest::newRow("20 l ale") << 20.0 << "Liters" << "Ale" << 1.054 << "200.0642" << "10.0032" << "200" << "10.0";
    QTest::newRow("5.5 gal ale") << 5.5 << "Gallons" << "Ale" << 1.054 << "208.2638" << "10.0032" << "208" << "10.0";
    QTest::newRow("20 l hybrid") << 20.0 << "Liters" << "Hybrid" << 1.054 << "266.7522" << "13.3376" << "267" << "13.3";
    QTest::newRow("20 l lager") << 20.0 << "Liters" << "Lager" << 1.054 << "400.1284" << "20.0064" << "400" << "20.0";
    QTest::newRow("5 gal lager at 1.060") << 5.0 << "Gallons" << "Lager" << 1.060 << "418.6267" << "22.1180" << "419" << "22.1";
    QTest::newRow("gravity 1.0 fallback") << 20.0 << "Liters" << "Ale" << 1.0 << "0.0450" << "0.0023" << "0" << "0.0";
    QTest::newRow("gravity below 1 is negative") << 20.0 << "Liters" << "Ale" << 0.990 << "-38.9669" << "-1.9483" << "-39" << "-1.9";
    QTest::newRow("unknown unit counts as gallons") << 5.5 << "Barrels" << "Ale" << 1.054 << "208.2638" << "10.0032" << "208" << "10.0";
    QTest::newRow("unknown type counts as lager") << 20.0 << "Liters" << "Kveik" << 1.054 << "400.1284" << "20.0064" << "400" << "20.0";
    QTest::newRow("type compared exactly") << 20.0 << "Liters" << "ale" << 1.054 << "400.1284" << "20.0064" << "400" << "20.0";
}

void BatchFormulasTest::cellsNeeded() {
    QFETCH(double, volume);
    QFETCH(QString, unit);
    QFETCH(QString, fermentation);
    QFETCH(double, gravity);
    const CellsNeeded result = tavrin::cellsNeeded(volume, unit.toStdString(), fermentation.toStdString(), gravity);
    QTEST(shown(result.batchYeastCellsNeeded, 4), "cells");
    QTEST(shown(result.pitchingRate, 4), "rate");
    QTEST(shown(result.batchYeastCellsNeeded, 0), "cellsShown");
    QTEST(shown(result.pitchingRate, 1), "rateShown");
}

void BatchFormulasTest::degenerateBatches() {
    QCOMPARE(shown(platoFromGravity(1.054), 4), QStringLiteral("13.3376"));
    QCOMPARE(shown(platoFromGravity(0.990), 4), QStringLiteral("-2.5978"));
    QCOMPARE(shown(tavrin::cellsNeeded(20.0, "Liters", "Ale", 1.0).pitchingRate, 5), QStringLiteral("0.00225"));

    const CellsNeeded empty = tavrin::cellsNeeded(0.0, "Liters", "Ale", 1.054);
    QCOMPARE(empty.batchYeastCellsNeeded, 0.0);
    QVERIFY(std::isnan(empty.pitchingRate)); // 0 / 0 flows on as NaN
}

void BatchFormulasTest::gravityFromPlato() {
    // Round trips over the range of worts, and the familiar 12 degrees.
    for (const double gravity : {1.0, 1.020, 1.054, 1.100, 1.200})
        QCOMPARE(shown(tavrin::gravityFromPlato(platoFromGravity(gravity)), 6), shown(gravity, 6));
    QCOMPARE(shown(tavrin::gravityFromPlato(12.0), 3), QStringLiteral("1.048"));
    // Beyond the parabola's top there is no gravity to give.
    QVERIFY(std::isnan(tavrin::gravityFromPlato(200.0)));
}

void BatchFormulasTest::dme_data() {
    QTest::addColumn<double>("volume");
    QTest::addColumn<QString>("volumeUnit");
    QTest::addColumn<double>("gravity");
    QTest::addColumn<QString>("weightUnit");
    QTest::addColumn<QString>("exact");
    QTest::addColumn<QString>("shownText");
    QTest::newRow("2 l grams") << 2.0 << "Liters" << 1.037 << "Grams" << "201.8182" << "201.82";
    QTest::newRow("2 l ounces") << 2.0 << "Liters" << 1.037 << "Ounces" << "7.1040" << "7.10";
    QTest::newRow("2000 ml grams") << 2000.0 << "ml" << 1.037 << "Grams" << "201.8182" << "201.82";
    QTest::newRow("2000 ml ounces") << 2000.0 << "ml" << 1.037 << "Ounces" << "7.1040" << "7.10";
    QTest::newRow("0.5 gal grams") << 0.5 << "Gallons" << 1.037 << "Grams" << "191.1157" << "191.12";
    QTest::newRow("0.5 gal ounces") << 0.5 << "Gallons" << 1.037 << "Ounces" << "6.7273" << "6.73";
    QTest::newRow("2 qt grams") << 2.0 << "Quarts" << 1.037 << "Grams" << "191.1157" << "191.12";
    QTest::newRow("2 qt ounces") << 2.0 << "Quarts" << 1.037 << "Ounces" << "6.7273" << "6.73";
    QTest::newRow("unknown volume unit counts as quarts") << 2.0 << "Pints" << 1.037 << "Grams" << "191.1157" << "191.12";
    QTest::newRow("unknown weight unit counts as ounces") << 2.0 << "Liters" << 1.037 << "Kilos" << "7.1040" << "7.10";
    QTest::newRow("gravity 1.0 needs none") << 2.0 << "Liters" << 1.0 << "Grams" << "0.0000" << "0.00";
    QTest::newRow("no volume needs none") << 0.0 << "Liters" << 1.037 << "Grams" << "0.0000" << "0.00";
    QTest::newRow("gravity below 1 is negative") << 2.0 << "Liters" << 0.99 << "Grams" << "-54.5455" << "-54.55";
}

void BatchFormulasTest::dme() {
    QFETCH(double, volume);
    QFETCH(QString, volumeUnit);
    QFETCH(double, gravity);
    QFETCH(QString, weightUnit);
    const double weight = dmeRequired(volume, volumeUnit.toStdString(), gravity, weightUnit.toStdString());
    QTEST(shown(weight, 4), "exact");
    QTEST(shown(weight, 2), "shownText");
}

void BatchFormulasTest::viability_data() {
    QTest::addColumn<qint64>("days");
    QTest::addColumn<qint64>("expected");
    const QList<QPair<qint64, qint64>> table = {{0, 97},  {1, 96},   {2, 95},   {3, 94},   {4, 93},  {5, 93},
                                                {7, 91},  {14, 86},  {30, 76},  {60, 60},  {90, 47}, {120, 37},
                                                {180, 22}, {365, 5}, {571, 1},  {572, 0},  {5000, 0},
                                                {INT64_MAX, 0}, {-1, 97}, {-10, 105},
                                                // Far before production the formula leaves every integer behind.
                                                {-100'000, INT64_MAX}, {INT64_MIN, INT64_MAX}};
    for (const auto& [days, viability] : table)
        QTest::newRow(qPrintable(QStringLiteral("%1 days").arg(days))) << days << viability;
}

void BatchFormulasTest::viability() {
    QFETCH(qint64, days);
    QTEST(qint64(viabilityAfterDays(days)), "expected");
}

void BatchFormulasTest::daysSinceProduction_data() {
    QTest::addColumn<qint64>("now");
    QTest::addColumn<qint64>("production");
    QTest::addColumn<qint64>("days");
    const qint64 day = kMicrosecondsPerDay;
    const qint64 now = 1'765'000'000'000'000;
    QTest::newRow("same instant") << now << now << qint64(0);
    QTest::newRow("a microsecond short of a day") << now << now - day + 1 << qint64(0);
    QTest::newRow("exactly one day") << now << now - day << qint64(1);
    QTest::newRow("thirty days and some hours") << now << now - 30 * day - 5 * 3'600'000'000LL << qint64(30);
    QTest::newRow("future production counts as today") << now << now + 10 * day << qint64(0);
    QTest::newRow("extreme dates saturate, never wrap")
        << std::numeric_limits<qint64>::max() << std::numeric_limits<qint64>::min()
        << qint64(std::numeric_limits<qint64>::max() / day);
}

void BatchFormulasTest::daysSinceProduction() {
    QFETCH(qint64, now);
    QFETCH(qint64, production);
    QTEST(qint64(tavrin::daysSinceProduction(now, production)), "days");
}

void BatchFormulasTest::viableCells() {
    QCOMPARE(viableCellCount(100.0, 97), 97.0);
    QCOMPARE(viableCellCount(100.0, 76), 76.0);
    QCOMPARE(viableCellCount(100.0, 0), 0.0);
    QCOMPARE(viableCellCount(100.0, 150), 150.0);
}

void BatchFormulasTest::defaultVolumes() {
    QCOMPARE(defaultBatchVolume("Liters"), 20.0);
    QCOMPARE(defaultBatchVolume("Gallons"), 5.5);
    QCOMPARE(defaultBatchVolume("ml"), 5.5);
    QCOMPARE(defaultStarterVolume("Liters"), std::optional<double>(2.0));
    QCOMPARE(defaultStarterVolume("ml"), std::optional<double>(2000.0));
    QCOMPARE(defaultStarterVolume("Gallons"), std::optional<double>(0.5));
    QCOMPARE(defaultStarterVolume("Quarts"), std::optional<double>(2.0));
    QCOMPARE(defaultStarterVolume("Pints"), std::nullopt);
}

QTEST_APPLESS_MAIN(BatchFormulasTest)
#include "tst_batch_formulas.moc"
