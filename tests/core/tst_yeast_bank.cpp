// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch_formulas.h"
#include "core/yeast_bank.h"

#include <QTest>

using namespace tavrin;

Q_DECLARE_METATYPE(tavrin::AgeingModel)
Q_DECLARE_METATYPE(tavrin::JarField)
Q_DECLARE_METATYPE(tavrin::FieldProblem)
Q_DECLARE_METATYPE(tavrin::YeastJar)
Q_DECLARE_METATYPE(std::vector<tavrin::JarProblem>)

namespace {

// Noon on a fixed day, and midnights a whole number of days before it.
constexpr std::int64_t kNow = 1'700'000'000'000'000 + kMicrosecondsPerDay / 2;
std::int64_t daysAgo(std::int64_t days) { return kNow - kMicrosecondsPerDay / 2 - days * kMicrosecondsPerDay; }

YeastJar jar(int generation, std::int64_t days, double ml = 200, double density = 1.5, double trub = 25) {
    YeastJar made;
    made.generation = generation;
    made.date = daysAgo(days);
    made.millilitres = ml;
    made.density = density;
    made.trubPercent = trub;
    return made;
}

YeastProduct product(YeastForm form, AgeingModel ageing) {
    YeastProduct made;
    made.laboratory = "White Labs";
    made.productId = "WLP001";
    made.name = "California Ale";
    made.form = form;
    made.ageing = ageing;
    return made;
}

} // namespace

class YeastBankTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachJarAgesByItsModel_data();
    void eachJarAgesByItsModel();
    void viableCellsFollowThePublishedFigures_data();
    void viableCellsFollowThePublishedFigures();
    void aJarPastItsGenerationsSaysSo_data();
    void aJarPastItsGenerationsSaysSo();
    void badJarsAreRefusedFieldByField_data();
    void badJarsAreRefusedFieldByField();
    void outOfRangeNamesTheFieldsRange();
    void aJarInTheBatchCountsAsInTheBank();
    void harvestedJarIsTheNextGeneration();
};

void YeastBankTest::eachJarAgesByItsModel_data() {
    QTest::addColumn<int>("generation");
    QTest::addColumn<bool>("withProduct");
    QTest::addColumn<AgeingModel>("expected");
    // As bought, an opened pouch ages as its maker's pouch does; a pack
    // typed by hand as the calculator's pack. Once it has fermented a
    // batch, yeast ages as slurry under beer whatever it was bought as.
    QTest::newRow("opened pouch") << 0 << true << AgeingModel::Pouch;
    QTest::newRow("opened pack, no product") << 0 << false << AgeingModel::LiquidPack;
    QTest::newRow("first harvest of a pouch") << 1 << true << AgeingModel::Slurry;
    QTest::newRow("fifth generation, no product") << 5 << false << AgeingModel::Slurry;
}

void YeastBankTest::eachJarAgesByItsModel() {
    QFETCH(int, generation);
    QFETCH(bool, withProduct);
    QFETCH(AgeingModel, expected);
    const YeastProduct pouch = product(YeastForm::Pouch, AgeingModel::Pouch);
    QCOMPARE(jarAgeing(jar(generation, 10), withProduct ? &pouch : nullptr), expected);
}

void YeastBankTest::viableCellsFollowThePublishedFigures_data() {
    QTest::addColumn<AgeingModel>("model");
    QTest::addColumn<int>("days");
    QTest::addColumn<qint64>("viability");
    QTest::addColumn<double>("cells");
    // 200 ml x 1.5 billion per ml x 75 % yeast = 225 billion in the jar.
    // Slurry: 97 % on the day of harvest, under 50 % after 30 days
    // (White Labs, quoted by MoreBeer); the model counts 50 on day 30.
    QTest::newRow("slurry on its day") << AgeingModel::Slurry << 0 << qint64(97) << 225.0 * 0.97;
    QTest::newRow("slurry after 30 days") << AgeingModel::Slurry << 30 << qint64(50) << 225.0 * 0.50;
    // A pouch: 80 % after 30 days; a pack: the calculator's 97 x e^(-0.008 x 30).
    QTest::newRow("pouch after 30 days") << AgeingModel::Pouch << 30 << qint64(80) << 225.0 * 0.80;
    QTest::newRow("pack after 30 days") << AgeingModel::LiquidPack << 30 << qint64(76) << 225.0 * 0.76;
    // A jar dated after the day counted to (a clock set wrong) counts as on its own day.
    QTest::newRow("dated tomorrow") << AgeingModel::Slurry << -1 << qint64(97) << 225.0 * 0.97;
}

void YeastBankTest::viableCellsFollowThePublishedFigures() {
    QFETCH(AgeingModel, model);
    QFETCH(int, days);
    QFETCH(qint64, viability);
    QFETCH(double, cells);
    const YeastJar counted = jar(1, days);
    QCOMPARE(jarCells(counted), 225.0);
    QCOMPARE(jarViability(counted, model, kNow), viability);
    QCOMPARE(jarViableCells(counted, model, kNow), cells);
}

void YeastBankTest::aJarPastItsGenerationsSaysSo_data() {
    QTest::addColumn<int>("generation");
    QTest::addColumn<int>("most");
    QTest::addColumn<bool>("past");
    QTest::newRow("fresh") << 0 << kDefaultMostGenerations << false;
    QTest::newRow("at the default") << 10 << kDefaultMostGenerations << false;
    QTest::newRow("one past the default") << 11 << kDefaultMostGenerations << true;
    QTest::newRow("past a brewer's own 3") << 4 << 3 << true;
    QTest::newRow("past the least, one") << 2 << 1 << true;
}

void YeastBankTest::aJarPastItsGenerationsSaysSo() {
    QFETCH(int, generation);
    QFETCH(int, most);
    QFETCH(bool, past);
    QCOMPARE(kDefaultMostGenerations, 10);
    QCOMPARE(pastGenerations(jar(generation, 3), most), past);
    // The words agree with the test, whoever says them: the bank, the
    // planner or the report.
    const std::string warning = generationWarning(generation, most);
    QCOMPARE(!warning.empty(), past);
    if (past)
        QVERIFY(warning.starts_with("Past " + std::to_string(most) + (most == 1 ? " generation:" : " generations:")));
}

void YeastBankTest::badJarsAreRefusedFieldByField_data() {
    QTest::addColumn<YeastJar>("candidate");
    QTest::addColumn<std::vector<JarProblem>>("expected");
    const auto with = [](auto change) {
        YeastJar made = jar(2, 5);
        change(made);
        return made;
    };
    using P = FieldProblem;
    QTest::newRow("a good jar") << jar(2, 5) << std::vector<JarProblem>{};
    QTest::newRow("a generation below 0") << with([](YeastJar& j) { j.generation = -1; })
                                       << std::vector<JarProblem>{{JarField::Generation, P::Negative}};
    QTest::newRow("past the most generations") << with([](YeastJar& j) { j.generation = 101; })
                                               << std::vector<JarProblem>{{JarField::Generation, P::OutOfRange}};
    QTest::newRow("empty jar") << with([](YeastJar& j) { j.millilitres = 0; })
                               << std::vector<JarProblem>{{JarField::Volume, P::NotAboveZero}};
    QTest::newRow("slipped decimal point") << with([](YeastJar& j) { j.density = 15; })
                                           << std::vector<JarProblem>{{JarField::Density, P::OutOfRange}};
    QTest::newRow("all trub") << with([](YeastJar& j) { j.trubPercent = 100; })
                              << std::vector<JarProblem>{{JarField::Trub, P::OutOfRange}};
    QTest::newRow("not a number") << with([](YeastJar& j) { j.density = std::nan(""); })
                                  << std::vector<JarProblem>{{JarField::Density, P::NotANumber}};
    // 20 litres at 1 billion per ml: more than any source may hold.
    QTest::newRow("more cells than a source") << with([](YeastJar& j) {
        j.millilitres = 20'000;
        j.density = 1;
        j.trubPercent = 0;
    }) << std::vector<JarProblem>{{JarField::Volume, P::OutOfRange}};
    QTest::newRow("harvested tomorrow") << with([](YeastJar& j) { j.date = daysAgo(-1); })
                                        << std::vector<JarProblem>{{JarField::Date, P::InFuture}};
}

void YeastBankTest::badJarsAreRefusedFieldByField() {
    QFETCH(YeastJar, candidate);
    QFETCH(std::vector<JarProblem>, expected);
    QCOMPARE(jarProblems(candidate, kNow), expected);
    // A generation of 1.5 is caught as a number before it is a jar's.
    QCOMPARE(jarNumberProblem(JarField::Generation, 1.5), std::optional(FieldProblem::NotWhole));
    QCOMPARE(jarNumberProblem(JarField::MostGenerations, 0), std::optional(FieldProblem::OutOfRange));
}

void YeastBankTest::outOfRangeNamesTheFieldsRange() {
    QCOMPARE(jarProblemText(JarField::Density, FieldProblem::OutOfRange), std::string("Must be no more than 10."));
    QCOMPARE(jarProblemText(JarField::Trub, FieldProblem::OutOfRange), std::string("Must be below 100."));
    QCOMPARE(jarProblemText(JarField::Volume, FieldProblem::NotAboveZero), std::string("Must be more than 0."));
    QCOMPARE(jarProblemText(JarField::Date, FieldProblem::InFuture), std::string("Cannot be after today."));
}

void YeastBankTest::aJarInTheBatchCountsAsInTheBank() {
    // One truth: the source a jar becomes counts the cells the bank shows.
    for (const AgeingModel model : {AgeingModel::Slurry, AgeingModel::Pouch, AgeingModel::LiquidPack})
        for (const int days : {0, 7, 30, 120}) {
            YeastJar kept = jar(3, days, 180, 1.2, 20);
            kept.product = "White Labs|WLP001|pouch";
            const YeastSource source = jarSource(kept, model);
            QCOMPARE(source.kind, YeastSourceKind::Slurry);
            QVERIFY(source.viabilityFromDate);
            QCOMPARE(source.product, kept.product);
            QCOMPARE(source.ageingModel, std::string(ageingModelRow(model).id));
            QCOMPARE(source.generation, 3);
            // Marked as the bank's, with the bank's warning then.
            QCOMPARE(source.bankMostGenerations, std::optional<int>(kDefaultMostGenerations));
            QCOMPARE(jarSource(kept, model, 4).bankMostGenerations, std::optional<int>(4));
            const CheckedValue counted = viableCells(source, kNow);
            QVERIFY(counted.ok());
            QCOMPARE(*counted.value, jarViableCells(kept, model, kNow));
        }
}

void YeastBankTest::harvestedJarIsTheNextGeneration() {
    YeastSource pack = defaultYeastSource(YeastSourceKind::LiquidPack);
    pack.product = "Wyeast|1056|liquidPack";
    YeastJar old = jar(3, 4);
    old.product = "White Labs|WLP001|pouch";
    YeastSource fromBank = jarSource(old, AgeingModel::Slurry);
    const std::int64_t today = daysAgo(0);

    // A mix is as old as its oldest part; the first product named is the jar's.
    YeastJar harvested = harvestedJar(150, {pack, fromBank}, today);
    QCOMPARE(harvested.generation, 4);
    QCOMPARE(harvested.product, pack.product);
    QCOMPARE(harvested.date, today);
    QCOMPARE(jarCells(harvested), 150.0);
    QCOMPARE(harvested.trubPercent, 0.0);
    QVERIFY(jarProblems(harvested, kNow).empty());

    // Yeast that holds no cells (no pack bought) is not what was harvested.
    pack.packCount = "0";
    harvested = harvestedJar(150, {pack}, today);
    QCOMPARE(harvested.generation, 1);
    QCOMPARE(harvested.product, std::string());
    harvested = harvestedJar(150, {pack, fromBank}, today);
    QCOMPARE(harvested.product, old.product);
}

QTEST_GUILESS_MAIN(YeastBankTest)
#include "tst_yeast_bank.moc"
