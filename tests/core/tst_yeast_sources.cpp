// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch_formulas.h"
#include "core/number_text.h"
#include "core/pitch_rate.h"
#include "core/planner_settings.h"
#include "core/yeast_sources.h"

#include <QTest>

#include <cstring>

using namespace tavrin;

Q_DECLARE_METATYPE(tavrin::YeastSource)

namespace {

QString shown(double value, int decimals) { return QString::fromStdString(displayText(value, decimals)); }

// Noon on a fixed day, and local-midnight-like dates a whole number of days before it.
constexpr std::int64_t kNow = 1'700'000'000'000'000 + kMicrosecondsPerDay / 2;
std::int64_t daysAgo(std::int64_t days) { return kNow - kMicrosecondsPerDay / 2 - days * kMicrosecondsPerDay; }

YeastSource source(YeastSourceKind kind, std::string YeastSource::*field = nullptr, std::string text = {}) {
    YeastSource made = defaultYeastSource(kind);
    if (field)
        made.*field = std::move(text);
    return made;
}

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

} // namespace

class YeastSourcesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void calculatorPresetIsTheCalculatorsCells();
    void cellsNeededPerPreset_data();
    void cellsNeededPerPreset();
    void customRateOutsideItsRangeIsMarked_data();
    void customRateOutsideItsRangeIsMarked();
    void viableCellsOfEachKind_data();
    void viableCellsOfEachKind();
    void badFieldsAreMarkedAndGiveNoTotal_data();
    void badFieldsAreMarkedAndGiveNoTotal();
    void sourcesSumAndNameTheFaultySource();
    void packsInsteadOfStarter_data();
    void packsInsteadOfStarter();
    void volumesConvertBetweenUnits();
    void everyRowIsDistinctAndDescribed();
};

void YeastSourcesTest::calculatorPresetIsTheCalculatorsCells() {
    const PitchRateChoice choice{"calculator", "garbage is not read"};
    for (const FermentationTypeRow& type : kFermentationTypes) {
        for (const double gravity : {1.0, 1.037, 1.054, 1.0601, 1.110}) {
            for (const auto& [volume, unit] : {std::pair{21.0, "Liters"}, {5.5, "Gallons"}, {19.3, "Liters"}}) {
                const std::string fermentation(type.text);
                const CheckedValue planned = plannerCellsNeeded(choice, volume, unit, fermentation, gravity);
                QVERIFY(planned.ok());
                QVERIFY(sameBits(*planned.value,
                                 cellsNeeded(volume, unit, fermentation, gravity).batchYeastCellsNeeded));
            }
        }
        QCOMPARE(*plannerPitchRate(choice, type.text).value, type.pitchRate / 1'000'000);
    }
    // An id that is not ours (a hand-edited store) plans at the calculator's rate.
    QCOMPARE(*plannerPitchRate({"turbo", ""}, "Lager").value, 1.5);
}

void YeastSourcesTest::cellsNeededPerPreset_data() {
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QString>("custom");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("cells");
    // 20 litres at 1.054 (13.3376 degrees Plato) for an ale.
    QTest::newRow("calculator, ale") << "calculator" << "" << "0.75" << "200.0642";
    QTest::newRow("high-gravity ale") << "highGravityAle" << "" << "1.00" << "266.7522";
    QTest::newRow("high-gravity lager") << "highGravityLager" << "" << "2.00" << "533.5045";
    QTest::newRow("pack maker") << "packMaker" << "" << "0.35" << "93.3633";
    QTest::newRow("custom 1.25") << "custom" << " 1.25 " << "1.25" << "333.4403";
    QTest::newRow("custom low end") << "custom" << "0.1" << "0.10" << "26.6752";
    QTest::newRow("custom high end") << "custom" << "3" << "3.00" << "800.2567";
}

void YeastSourcesTest::cellsNeededPerPreset() {
    QFETCH(QString, preset);
    QFETCH(QString, custom);
    const PitchRateChoice choice{preset.toStdString(), custom.toStdString()};
    const CheckedValue rate = plannerPitchRate(choice, "Ale");
    const CheckedValue cells = plannerCellsNeeded(choice, 20.0, "Liters", "Ale", 1.054);
    QVERIFY(rate.errors.empty() && cells.errors.empty());
    QTEST(shown(*rate.value, 2), "rate");
    QTEST(shown(*cells.value, 4), "cells");
}

void YeastSourcesTest::customRateOutsideItsRangeIsMarked_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("problem");
    QTest::newRow("empty") << "  " << int(FieldProblem::Empty);
    QTest::newRow("words") << "fast" << int(FieldProblem::NotANumber);
    QTest::newRow("infinite") << "1e400" << int(FieldProblem::NotANumber);
    QTest::newRow("negative") << "-1" << int(FieldProblem::Negative);
    QTest::newRow("below 0.1") << "0.09" << int(FieldProblem::OutOfRange);
    QTest::newRow("above 3.0") << "3.01" << int(FieldProblem::OutOfRange);
}

void YeastSourcesTest::customRateOutsideItsRangeIsMarked() {
    QFETCH(QString, typed);
    QFETCH(int, problem);
    const CheckedValue cells = plannerCellsNeeded({"custom", typed.toStdString()}, 20.0, "Liters", "Ale", 1.054);
    QVERIFY(!cells.value);
    const FieldError expected{PlannerField::CustomPitchRate, FieldProblem(problem), std::nullopt};
    QVERIFY(cells.errors == std::vector<FieldError>{expected});
}

void YeastSourcesTest::viableCellsOfEachKind_data() {
    QTest::addColumn<YeastSource>("yeast");
    QTest::addColumn<QString>("cells");

    QTest::newRow("fresh pack by default") << source(YeastSourceKind::LiquidPack) << "97.0000";
    YeastSource packs = source(YeastSourceKind::LiquidPack, &YeastSource::packCount, "3");
    packs.viabilityFromDate = true;
    packs.date = daysAgo(30);
    QTest::newRow("three packs 30 days old (76 %)") << packs << "228.0000";
    packs.date = daysAgo(0);
    QTest::newRow("packs made today") << packs << "291.0000";
    packs.viabilityFromDate = false;
    packs.viability = "50.5";
    QTest::newRow("typed viability wins over the date") << packs << "151.5000";
    QTest::newRow("small packs") << source(YeastSourceKind::LiquidPack, &YeastSource::cellsPerPack, "40")
                                 << "38.8000";
    QTest::newRow("dry sachet by default (11.5 g at 5)") << source(YeastSourceKind::DryYeast) << "57.5000";
    QTest::newRow("dry yeast counted at 10 per gram")
        << source(YeastSourceKind::DryYeast, &YeastSource::dryCellsPerGram, "10") << "115.0000";
    // 200 ml x 1 billion x 75 % yeast x 97 % alive.
    QTest::newRow("slurry by default") << source(YeastSourceKind::Slurry) << "145.5000";
    YeastSource jar = source(YeastSourceKind::Slurry, &YeastSource::trubPercent, "0");
    jar.viabilityFromDate = true;
    jar.date = daysAgo(14);
    QTest::newRow("washed slurry 14 days old (86 %)") << jar << "172.0000";
    QTest::newRow("no packs") << source(YeastSourceKind::LiquidPack, &YeastSource::packCount, "0") << "0.0000";
}

void YeastSourcesTest::viableCellsOfEachKind() {
    QFETCH(YeastSource, yeast);
    const CheckedValue cells = viableCells(yeast, kNow);
    QVERIFY(cells.errors.empty());
    QTEST(shown(*cells.value, 4), "cells");
}

void YeastSourcesTest::badFieldsAreMarkedAndGiveNoTotal_data() {
    QTest::addColumn<YeastSource>("yeast");
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("problem");
    using F = PlannerField;
    using P = FieldProblem;
    const auto row = [](const char* name, YeastSource yeast, F field, P problem) {
        QTest::newRow(name) << yeast << int(field) << int(problem);
    };
    row("empty count", source(YeastSourceKind::LiquidPack, &YeastSource::packCount, ""), F::PackCount, P::Empty);
    row("half a pack", source(YeastSourceKind::LiquidPack, &YeastSource::packCount, "1.5"), F::PackCount,
        P::NotWhole);
    row("negative cells per pack", source(YeastSourceKind::LiquidPack, &YeastSource::cellsPerPack, "-100"),
        F::CellsPerPack, P::Negative);
    row("viability above 100", source(YeastSourceKind::LiquidPack, &YeastSource::viability, "101"), F::Viability,
        P::OutOfRange);
    row("viability as words", source(YeastSourceKind::Slurry, &YeastSource::viability, "good"), F::Viability,
        P::NotANumber);
    row("grams not a number", source(YeastSourceKind::DryYeast, &YeastSource::dryGrams, "11,5"), F::DryGrams,
        P::NotANumber);
    row("cells per gram empty", source(YeastSourceKind::DryYeast, &YeastSource::dryCellsPerGram, ""),
        F::CellsPerGram, P::Empty);
    row("negative slurry", source(YeastSourceKind::Slurry, &YeastSource::slurryMillilitres, "-1"), F::SlurryVolume,
        P::Negative);
    row("density infinite", source(YeastSourceKind::Slurry, &YeastSource::slurryDensity, "1e999"), F::CellDensity,
        P::NotANumber);
    row("all trub", source(YeastSourceKind::Slurry, &YeastSource::trubPercent, "100"), F::TrubShare, P::OutOfRange);

    YeastSource undated = source(YeastSourceKind::LiquidPack);
    undated.viabilityFromDate = true;
    row("pack from a date never picked", undated, F::ProductionDate, P::Empty);
    YeastSource future = source(YeastSourceKind::Slurry);
    future.viabilityFromDate = true;
    future.date = kNow + kMicrosecondsPerDay;
    row("harvested tomorrow", future, F::HarvestDate, P::InFuture);
}

void YeastSourcesTest::badFieldsAreMarkedAndGiveNoTotal() {
    QFETCH(YeastSource, yeast);
    QFETCH(int, field);
    QFETCH(int, problem);
    const CheckedValue cells = viableCells(yeast, kNow);
    QVERIFY(!cells.value);
    QVERIFY(cells.errors == (std::vector<FieldError>{{PlannerField(field), FieldProblem(problem), std::nullopt}}));
    QVERIFY(!fieldErrorText(cells.errors.front()).empty());
}

void YeastSourcesTest::sourcesSumAndNameTheFaultySource() {
    std::vector<YeastSource> sources{source(YeastSourceKind::LiquidPack), source(YeastSourceKind::DryYeast),
                                     source(YeastSourceKind::Slurry)};
    QCOMPARE(shown(*viableCells(sources, kNow).value, 4), QStringLiteral("300.0000")); // 97 + 57.5 + 145.5
    QCOMPARE(*viableCells(std::vector<YeastSource>{}, kNow).value, 0.0);

    // Two faults in the third source and one in the first: all named, no total.
    sources[0].packCount = "x";
    sources[2].slurryDensity = "-2";
    sources[2].viability = "";
    const CheckedValue broken = viableCells(sources, kNow);
    QVERIFY(!broken.value);
    const std::vector<FieldError> expected{
        {PlannerField::PackCount, FieldProblem::NotANumber, 0},
        {PlannerField::CellDensity, FieldProblem::Negative, 2},
        {PlannerField::Viability, FieldProblem::Empty, 2},
    };
    QVERIFY(broken.errors == expected);
    QCOMPARE(QString::fromStdString(fieldErrorText({PlannerField::TrubShare, FieldProblem::OutOfRange, 1})),
             QStringLiteral("Must be below 100."));
}

void YeastSourcesTest::packsInsteadOfStarter_data() {
    QTest::addColumn<double>("target");
    QTest::addColumn<double>("onHand");
    QTest::addColumn<double>("packs");
    QTest::addColumn<double>("grams");
    QTest::newRow("already enough") << 200.0 << 250.0 << 0.0 << 0.0;
    QTest::newRow("exactly enough") << 200.0 << 200.0 << 0.0 << 0.0;
    QTest::newRow("exactly two fresh packs") << 194.0 << 0.0 << 2.0 << 39.0;
    QTest::newRow("just over two packs") << 194.5 << 0.0 << 3.0 << 39.0;
    QTest::newRow("the rest after a pack") << 400.1284 << 97.0 << 4.0 << 61.0;
    QTest::newRow("a negative target needs nothing") << -38.97 << 0.0 << 0.0 << 0.0;
    QTest::newRow("a huge target still answers") << 1e300 << 0.0 << std::ceil(1e300 / 97) << 2e299;
}

void YeastSourcesTest::packsInsteadOfStarter() {
    QFETCH(double, target);
    QFETCH(double, onHand);
    QCOMPARE(freshPackCells(), 97.0);
    const auto answer = tavrin::packsInsteadOfStarter(target, onHand);
    QVERIFY(answer);
    QTEST(answer->freshPacks, "packs");
    QTEST(answer->dryGrams, "grams");
    QVERIFY(!tavrin::packsInsteadOfStarter(std::nan(""), 0.0));
    QVERIFY(!tavrin::packsInsteadOfStarter(200.0, -1.0));
}

void YeastSourcesTest::volumesConvertBetweenUnits() {
    PlannerSettings litres = defaultPlannerSettings("Liters");
    litres.sources.push_back(defaultYeastSource(YeastSourceKind::Slurry));
    const PlannerSettings ml = convertPlannerVolumes(litres, "ml");
    QCOMPARE(ml.volumeUnit, std::string("ml"));
    QCOMPARE(ml.largestVessel, std::string("2000.0"));
    QCOMPARE(ml.volumeIncrement, std::string("100.0"));
    QVERIFY(ml.sources == litres.sources); // slurry is measured in ml whatever the units

    // To gallons and back, the vessel holds as many increments as before.
    const PlannerSettings gallons = convertPlannerVolumes(litres, "Gallons");
    QCOMPARE(shown(parseDecimal(gallons.largestVessel, 0), 4), QStringLiteral("0.5283"));
    QCOMPARE(convertPlannerVolumes(gallons, "Liters").largestVessel, std::string("2.0"));
    QCOMPARE(convertPlannerVolumes(gallons, "Liters").volumeIncrement, std::string("0.1"));

    // A volume that does not read is kept as typed; the same unit changes nothing.
    PlannerSettings typo = litres;
    typo.largestVessel = "2 l";
    QCOMPARE(convertPlannerVolumes(typo, "Quarts").largestVessel, std::string("2 l"));
    QVERIFY(convertPlannerVolumes(litres, "Liters") == litres);
}

void YeastSourcesTest::everyRowIsDistinctAndDescribed() {
    for (std::size_t i = 0; i < kPitchRatePresets.size(); ++i) {
        QVERIFY(!kPitchRatePresets[i].tooltip.empty());
        for (std::size_t j = i + 1; j < kPitchRatePresets.size(); ++j)
            QVERIFY(kPitchRatePresets[i].id != kPitchRatePresets[j].id);
    }
    for (const PlannerFieldRow& row : kPlannerFields)
        QVERIFY(!row.label.empty() && !row.tooltip.empty());
}

QTEST_APPLESS_MAIN(YeastSourcesTest)
#include "tst_yeast_sources.moc"
