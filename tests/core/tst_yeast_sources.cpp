// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch.h"
#include "core/batch_formulas.h"
#include "core/number_text.h"
#include "core/pitch_rate.h"
#include "core/planner_settings.h"
#include "core/yeast_sources.h"

#include <QTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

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
    void amountToPitchOfOneSource_data();
    void amountToPitchOfOneSource();
    void drySachetsReachTheTarget();
    void drySourceAgesByItsPrintedDate_data();
    void drySourceAgesByItsPrintedDate();
    void slurryThicknessesWriteTheirFigures();
    void dryYeastAloneIsPitchedUnlessAStarterIsAsked();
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
    const PlannerSettings ml = convertPlannerVolumes(litres, "ml");
    QCOMPARE(ml.volumeUnit, std::string("ml"));
    QCOMPARE(ml.largestVessel, std::string("2000.0"));
    QCOMPARE(ml.volumeIncrement, std::string("100.0"));
    QCOMPARE(ml.aerationMethods, litres.aerationMethods);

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

void YeastSourcesTest::amountToPitchOfOneSource_data() {
    QTest::addColumn<YeastSource>("yeast");
    QTest::addColumn<double>("target");
    QTest::addColumn<QString>("perUnit");
    QTest::addColumn<double>("units");

    // By hand: 1 billion per ml x (1 - 0.25) not trub x 0.97 alive = 0.7275
    // billion per ml; 283 / 0.7275 = 389.003, so 390 ml.
    QTest::newRow("default slurry, 283 billion") << source(YeastSourceKind::Slurry) << 283.0 << "0.7275" << 390.0;
    // Thick slurry 30 days under beer by the slurry model (50 %):
    // 4.5 x 0.9 x 0.5 = 2.025 per ml; 340 / 2.025 = 167.9, so 168 ml.
    YeastSource jar = withSlurryThickness(source(YeastSourceKind::Slurry), SlurryThickness::Thick);
    jar.viabilityFromDate = true;
    jar.date = daysAgo(30);
    jar.ageingModel = "slurry";
    QTest::newRow("thick slurry a month old, 340 billion") << jar << 340.0 << "2.0250" << 168.0;
    // How much is on hand does not change what one ml holds.
    jar.slurryMillilitres = "5";
    QTest::newRow("the same with 5 ml on hand") << jar << 340.0 << "2.0250" << 168.0;
    // 97 billion a fresh pack: 340 / 97 = 3.5, so 4 packs.
    QTest::newRow("fresh packs, 340 billion") << source(YeastSourceKind::LiquidPack) << 340.0 << "97.0000" << 4.0;
    QTest::newRow("dry yeast in grams, 340 billion") << source(YeastSourceKind::DryYeast) << 340.0 << "5.0000" << 68.0;
    QTest::newRow("nothing needed") << source(YeastSourceKind::Slurry) << 0.0 << "0.7275" << 0.0;
}

void YeastSourcesTest::amountToPitchOfOneSource() {
    QFETCH(YeastSource, yeast);
    QFETCH(double, target);
    QFETCH(double, units);
    const CheckedValue perUnit = viableCellsPerUnit(yeast, kNow);
    QVERIFY(perUnit.ok());
    QTEST(shown(*perUnit.value, 4), "perUnit");
    QCOMPARE(unitsToPitch(target, *perUnit.value), std::optional(units));
}

void YeastSourcesTest::drySachetsReachTheTarget() {
    // 340 billion at 5 per gram in sachets of 11.5 g: 57.5 a sachet, 5.9
    // sachets, so 6, which hold 69 g and 345 billion.
    const std::optional<DryPitch> pitch = dryPitch(340.0, 5.0, 11.5);
    QVERIFY(pitch);
    QCOMPARE(pitch->sachets, 6.0);
    QCOMPARE(pitch->grams, 69.0);
    QCOMPARE(pitch->cells, 345.0);
    // Exactly one sachet's worth is one sachet, not two.
    QCOMPARE(dryPitch(57.5, 5.0, 11.5)->sachets, 1.0);
    // Nothing to count with is no answer, never a division by nothing.
    QVERIFY(!dryPitch(340.0, 0.0, 11.5));
    QVERIFY(!dryPitch(340.0, 5.0, 0.0));
    QVERIFY(!dryPitch(std::nan(""), 5.0, 11.5));
    QVERIFY(!dryPitch(340.0, std::numeric_limits<double>::infinity(), 11.5));
    QVERIFY(!unitsToPitch(340.0, 0.0));
    QVERIFY(!unitsToPitch(std::numeric_limits<double>::infinity(), 1.0));
}

void YeastSourcesTest::drySourceAgesByItsPrintedDate_data() {
    QTest::addColumn<bool>("bestBefore");
    QTest::addColumn<int>("days"); // the printed date, days before now (negative: after)
    QTest::addColumn<QString>("cells");

    // 11.5 g at 5 billion a gram hold 57.5 billion living cells while the
    // guaranteed count holds (2 years); a year later 5 % fewer:
    // floor(100 x e^(-0.0001405 x 365)) = 95 %, 54.625 billion.
    QTest::newRow("made today") << false << 0 << "57.500";
    QTest::newRow("made 2 years ago") << false << 730 << "57.500";
    QTest::newRow("made 3 years ago") << false << 1095 << "54.625";
    QTest::newRow("best before in a year") << true << -365 << "57.500";
    QTest::newRow("best before today") << true << 0 << "57.500";
    QTest::newRow("best before a year ago") << true << 365 << "54.625";
}

void YeastSourcesTest::drySourceAgesByItsPrintedDate() {
    QFETCH(bool, bestBefore);
    QFETCH(int, days);
    YeastSource dry = source(YeastSourceKind::DryYeast);
    // Without its date dry yeast counts whole, whatever viability is typed.
    dry.viability = "10";
    QCOMPARE(shown(*viableCells(dry, kNow).value, 3), QStringLiteral("57.500"));
    dry.viabilityFromDate = true;
    dry.bestBefore = bestBefore;
    dry.date = daysAgo(days);
    QCOMPARE(sourceAgeingModel(dry), AgeingModel::DryYeast);
    const CheckedValue cells = viableCells(dry, kNow);
    QVERIFY(cells.errors.empty());
    QTEST(shown(*cells.value, 3), "cells");
    // A day of making after the brew day is a slip; a best-before day is not.
    if (days < 0) {
        dry.bestBefore = false;
        const CheckedValue future = viableCells(dry, kNow);
        QVERIFY(!future.ok());
        QCOMPARE(future.errors.front().field, PlannerField::SachetDate);
        QCOMPARE(future.errors.front().problem, FieldProblem::InFuture);
    }
}

void YeastSourcesTest::slurryThicknessesWriteTheirFigures() {
    // The default jar is thin slurry's figures, so nothing typed changes its name.
    QCOMPARE(slurryThicknessOf(source(YeastSourceKind::Slurry)), &slurryThicknessRow(SlurryThickness::Thin));
    for (const SlurryThicknessRow& row : kSlurryThicknesses) {
        const YeastSource jar = withSlurryThickness(source(YeastSourceKind::Slurry), row.thickness);
        QCOMPARE(slurryThicknessOf(jar), &row);
        QCOMPARE(findSlurryThickness(row.id), &row);
        QCOMPARE(jar.slurryMillilitres, source(YeastSourceKind::Slurry).slurryMillilitres);
        QVERIFY(!sourceFieldProblem(PlannerField::CellDensity, jar.slurryDensity));
        QVERIFY(!sourceFieldProblem(PlannerField::TrubShare, jar.trubPercent));
    }
    QCOMPARE(withSlurryThickness(source(YeastSourceKind::Slurry), SlurryThickness::Thick).slurryDensity, std::string("4.5"));
    // Typed figures of no preset are the brewer's own.
    QVERIFY(!slurryThicknessOf(source(YeastSourceKind::Slurry, &YeastSource::slurryDensity, "2")));
    QVERIFY(!findSlurryThickness("runny"));
    // Thicker holds more yeast in every ml.
    QVERIFY(kSlurryThicknesses[0].density * (100 - kSlurryThicknesses[0].trubPercent) <
            kSlurryThicknesses[1].density * (100 - kSlurryThicknesses[1].trubPercent));
    QVERIFY(kSlurryThicknesses[1].density * (100 - kSlurryThicknesses[1].trubPercent) <
            kSlurryThicknesses[2].density * (100 - kSlurryThicknesses[2].trubPercent));
}

void YeastSourcesTest::dryYeastAloneIsPitchedUnlessAStarterIsAsked() {
    // A 1.095 stout of 20 litres with two sachets of 11.5 g and no pack.
    Batch batch = defaultBatch();
    batch.batchVolume = 20.0;
    batch.originalGravity = 1.095;
    batch.currentDate = batch.brewDay = batch.productionDate = kNow;
    batch.packCount = "0";
    YeastSource dry = source(YeastSourceKind::DryYeast, &YeastSource::dryGrams, "23");
    batch.extraSources = {dry};
    BatchFigures figures = evaluateBatch(batch);
    QVERIFY(figures.dryYeastAlone);
    QCOMPARE(figures.plan().outcome, PlanOutcome::PitchDryYeast);
    QVERIFY(figures.plan().plan.steps.empty());
    QCOMPARE(shown(figures.plan().targetCells, 0), QStringLiteral("340"));
    QCOMPARE(figures.sourceUnitsToPitch.at(1), std::optional(68.0)); // grams at 5 billion each

    // Asked for, the starter is planned as for any yeast.
    batch.planner.starterFromDryYeast = true;
    figures = evaluateBatch(batch);
    QVERIFY(figures.plan().outcome == PlanOutcome::Reached || figures.plan().outcome == PlanOutcome::Short);
    QVERIFY(!figures.plan().plan.steps.empty());

    // Enough dry yeast needs no starter either way.
    batch.extraSources.front().dryGrams = "80";
    QCOMPARE(evaluateBatch(batch).plan().outcome, PlanOutcome::NoStarterNeeded);
    batch.planner.starterFromDryYeast = false;
    QCOMPARE(evaluateBatch(batch).plan().outcome, PlanOutcome::NoStarterNeeded);

    // A pack beside it, or slurry, is planned as before.
    batch.extraSources.front().dryGrams = "23";
    batch.packCount = "1";
    QVERIFY(!evaluateBatch(batch).dryYeastAlone);
    QVERIFY(evaluateBatch(batch).plan().outcome != PlanOutcome::PitchDryYeast);
    batch.packCount = "0";
    batch.extraSources.push_back(source(YeastSourceKind::Slurry, &YeastSource::slurryMillilitres, "20"));
    QVERIFY(!evaluateBatch(batch).dryYeastAlone);
    QVERIFY(evaluateBatch(batch).plan().outcome != PlanOutcome::PitchDryYeast);
}

QTEST_APPLESS_MAIN(YeastSourcesTest)
#include "tst_yeast_sources.moc"
