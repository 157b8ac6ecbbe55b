// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/growth_model.h"
#include "core/number_text.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace tavrin;

namespace {
QString shown(double value, int decimals) { return QString::fromStdString(displayText(value, decimals)); }

const GrowthInputs kLitres{97.0, "Liters", 1.037};

// The four fields at four decimals, "rate new total factor".
QString fields(const GrowthResult& r) {
    return QStringList{shown(r.inoculationRate, 4), shown(r.newCells, 4), shown(r.totalCells, 4),
                       shown(r.growthFactor, 4)}
        .join(QLatin1Char(' '));
}
std::vector<GrowthResult> chain(std::initializer_list<GrowthStepInput> steps) {
    const std::vector<GrowthStepInput> inputs(steps);
    return calculateGrowthSteps(kLitres, inputs);
}

// As the calculator shows them: 0, 0, 0 and 2 decimals.
QString screenFields(const GrowthResult& r) {
    return QStringList{shown(r.inoculationRate, 0), shown(r.newCells, 0), shown(r.totalCells, 0),
                       shown(r.growthFactor, 2)}
        .join(QLatin1Char(' '));
}
} // namespace

class GrowthModelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstStep_data();
    void firstStep();
    void threeChainedSteps();
    void unusedSteps();
    void degenerateInputs();
    void aSmallStepAfterALargeOne();
};

void GrowthModelTest::firstStep_data() {
    QTest::addColumn<QString>("method");
    QTest::addColumn<double>("volume");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("exact");
    QTest::addColumn<QString>("onScreen");
    QTest::newRow("no aeration") << "None C.White" << 2.0 << "Liters" << "48.5000 108.2282 205.2282 1.1158"
                                 << "49 108 205 1.12";
    QTest::newRow("shaking") << "Intermittent Shaking (J.Zainasheff)" << 2.0 << "Liters"
                             << "48.5000 159.5352 256.5352 1.6447" << "49 160 257 1.64";
    QTest::newRow("stir plate power model") << "Stirplate (J.Zainasheff)" << 2.0 << "Liters"
                                            << "48.5000 210.8422 307.8422 2.1736" << "49 211 308 2.17";
    QTest::newRow("extract model, low ratio band") << "Stirplate (K. Troester)" << 2.0 << "Liters"
                                                   << "48.5000 282.7295 379.7295 2.9147" << "49 283 380 2.91";
    QTest::newRow("extract model, middle band") << "Stirplate (K. Troester)" << 0.5 << "Liters"
                                                << "194.0000 52.6457 149.6457 0.5427" << "194 53 150 0.54";
    QTest::newRow("extract model, no growth above 3.5") << "Stirplate (K. Troester)" << 0.2 << "Liters"
                                                        << "485.0000 0.0000 97.0000 0.0000" << "485 0 97 0.00";
    // Far above any starter's rate the power fit would end below the cells
    // put in; the step grows nothing instead.
    QTest::newRow("power model overpitched") << "None C.White" << 0.3 << "Liters"
                                             << "323.3333 0.0000 97.0000 0.0000" << "323 0 97 0.00";
    QTest::newRow("stir plate power model overpitched") << "Stirplate (J.Zainasheff)" << 0.05 << "Liters"
                                                        << "1940.0000 0.0000 97.0000 0.0000" << "1940 0 97 0.00";
    QTest::newRow("2000 ml equals 2 l") << "None C.White" << 2000.0 << "ml" << "48.5000 108.2282 205.2282 1.1158"
                                        << "49 108 205 1.12";
    QTest::newRow("half a gallon") << "None C.White" << 0.5 << "Gallons" << "51.2494 103.1102 200.1102 1.0630"
                                   << "51 103 200 1.06";
    QTest::newRow("two quarts") << "None C.White" << 2.0 << "Quarts" << "51.2494 103.1102 200.1102 1.0630"
                                << "51 103 200 1.06";
    QTest::newRow("unknown unit computes as quarts") << "None C.White" << 2.0 << "Pints"
                                                     << "51.2494 103.1102 200.1102 1.0630" << "51 103 200 1.06";
    QTest::newRow("unknown method computes as no aeration") << "Blender" << 2.0 << "Liters"
                                                            << "48.5000 108.2282 205.2282 1.1158" << "49 108 205 1.12";
}

void GrowthModelTest::firstStep() {
    QFETCH(QString, method);
    QFETCH(double, volume);
    QFETCH(QString, unit);
    const GrowthInputs inputs{97.0, unit.toStdString(), 1.037};
    const GrowthResult result = calculateGrowth(inputs, method.toStdString(), volume, 0.0);
    QTEST(fields(result), "exact");
    QTEST(screenFields(result), "onScreen");
}

void GrowthModelTest::threeChainedSteps() {
    const auto steps = chain({{"None C.White", 2.0}, {"Stirplate (J.Zainasheff)", 4.0}, {"Stirplate (K. Troester)", 10.0}});
    QCOMPARE(steps.size(), std::size_t(3));
    QCOMPARE(fields(steps[0]), QStringLiteral("48.5000 108.2282 205.2282 1.1158"));
    QCOMPARE(fields(steps[1]), QStringLiteral("51.3070 429.5210 634.7491 2.0929"));
    QCOMPARE(fields(steps[2]), QStringLiteral("63.4749 1413.6477 2048.3968 2.2271"));
    // A longer chain carries everything grown before it, however many steps.
    const auto four = chain({{"None C.White", 2.0}, {"Stirplate (J.Zainasheff)", 4.0}, {"Stirplate (K. Troester)", 10.0},
                             {"None C.White", 20.0}});
    QCOMPARE(four[3], calculateGrowth(kLitres, "None C.White", 20.0,
                                      four[0].newCells + four[1].newCells + four[2].newCells));
    QVERIFY(chain({}).empty());
}

void GrowthModelTest::unusedSteps() {
    // Steps without volume add nothing; a later step starts from the viable
    // cells plus what the steps that did grow added.
    const auto skipped = chain({{"None C.White", 2.0}, {"None C.White", 0.0}, {"None C.White", 2.0}});
    QCOMPARE(skipped[1], GrowthResult{});
    const GrowthResult direct = calculateGrowth(kLitres, "None C.White", 2.0, skipped[0].newCells);
    QCOMPARE(skipped[2], direct);

    QCOMPARE(calculateGrowth(kLitres, "None C.White", -1.0, 0.0), GrowthResult{});
    const auto defaults = chain({{"None C.White", 2.0}, {"None C.White", 0.0}, {"None C.White", 0.0}});
    QCOMPARE(defaults[1], GrowthResult{});
    QCOMPARE(defaults[2], GrowthResult{});
}

void GrowthModelTest::degenerateInputs() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // An unreadable volume is not "no volume": it poisons every later step that grows.
    const auto poisoned = chain({{"None C.White", nan}, {"None C.White", 2.0}, {"None C.White", 0.0}});
    QVERIFY(std::isnan(poisoned[0].inoculationRate) && std::isnan(poisoned[0].totalCells));
    QVERIFY(std::isnan(poisoned[1].newCells) && std::isnan(poisoned[1].growthFactor));
    QCOMPARE(poisoned[2], GrowthResult{});

    // No starting cells: the power model has nothing to multiply.
    const GrowthInputs none{0.0, "Liters", 1.037};
    const GrowthResult power = calculateGrowth(none, "None C.White", 2.0, 0.0);
    QCOMPARE(power.inoculationRate, 0.0);
    QVERIFY(std::isnan(power.newCells) && std::isnan(power.totalCells) && std::isnan(power.growthFactor));
    // ...while the extract model grows from the extract alone.
    const GrowthResult extract = calculateGrowth(none, "Stirplate (K. Troester)", 2.0, 0.0);
    QCOMPARE(shown(extract.newCells, 4), QStringLiteral("282.7295"));
    QCOMPARE(extract.totalCells, extract.newCells);
    QVERIFY(std::isinf(extract.growthFactor));

    // Plain water: no extract, an infinite ratio, no growth.
    const GrowthResult water = calculateGrowth(GrowthInputs{97.0, "Liters", 1.0}, "Stirplate (K. Troester)", 2.0, 0.0);
    QCOMPARE(water.newCells, 0.0);
    QCOMPARE(water.growthFactor, 0.0);
    QCOMPARE(water.totalCells, 97.0);

    // Just under the top of the middle band the fit would lose a little
    // (-0.0083 billion per gram of extract); yeast does not shrink in wort,
    // so the step grows nothing, as above a ratio of 3.5.
    const double extractOf2Litres = 0.037 * 1000 * (2.0 * 0.264172) / 44 / 0.0022;
    const GrowthResult edge =
        calculateGrowth(GrowthInputs{3.49 * extractOf2Litres, "Liters", 1.037}, "Stirplate (K. Troester)", 2.0, 0.0);
    QCOMPARE(edge.newCells, 0.0);
    QCOMPARE(edge.growthFactor, 0.0);
    QCOMPARE(edge.totalCells, 3.49 * extractOf2Litres);
}

void GrowthModelTest::aSmallStepAfterALargeOne() {
    // Half a litre after 3 litres: the last step's rate is far above any
    // starter's, and it hands on what it was given.
    const auto steps = chain({{"None C.White", 1.75}, {"None C.White", 3.0}, {"None C.White", 0.5}});
    QCOMPARE(fields(steps[0]), QStringLiteral("55.4286 96.0530 193.0530 0.9902"));
    QCOMPARE(fields(steps[1]), QStringLiteral("64.3510 165.7807 358.8337 0.8587"));
    QCOMPARE(fields(steps[2]), QStringLiteral("717.6674 0.0000 358.8337 0.0000"));
    QCOMPARE(screenFields(steps[2]), QStringLiteral("718 0 359 0.00"));
    QCOMPARE(steps[2].totalCells, steps[1].totalCells);
}

QTEST_APPLESS_MAIN(GrowthModelTest)
#include "tst_growth_model.moc"
