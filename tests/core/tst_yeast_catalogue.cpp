// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch.h"
#include "core/batch_formulas.h"
#include "core/yeast_ageing.h"
#include "core/yeast_catalogue.h"

#include <QTest>

#include <cmath>

using namespace tavrin;

namespace {

// Builds one catalogue row. The ageing model is looked up from the form rather than passed in, so
// a row here cannot pair a form with another form's ageing. Each row is an ale, lagers included,
// since the tests that use these rows never look at the fermentation type.
YeastProduct product(std::string lab, std::string id, std::string name, YeastForm form, double cells) {
    YeastProduct made;
    made.laboratory = std::move(lab);
    made.productId = std::move(id);
    made.name = std::move(name);
    made.form = form;
    made.fermentationType = "Ale";
    made.cells = cells;
    made.ageing = yeastFormRow(form).ageing;
    // Only dry yeast gets a sachet weight, as its count is per gram: 5 means 5 billion a gram,
    // where 100 on a liquid pack means 100 billion in the whole pack.
    if (form == YeastForm::Dry)
        made.sachetGrams = 11.5;
    return made;
}

// A few rows in the shapes the shipped catalogue has, with the clashes that
// matter: one number at two makers, one strain in two forms.
YeastCatalogue catalogue() {
    // The order of the rows is part of the fixture. The pouch of the German lager stands before
    // its vial because the match must return the first form listed, and the filter test expects
    // its results in this same order.
    YeastCatalogue made;
    made.version = 1;
    // Each entry is the maker's name as the products carry it, then the spellings that lead to it.
    // A product below must use the first spelling exactly, or its maker's other names would not
    // find it.
    made.laboratories = {{"Wyeast", {"Wyeast Labs", "Wyeast Laboratories"}},
                         {"White Labs", {"WhiteLabs"}},
                         {"Fermentis", {"DCL/Fermentis", "SafAle"}},
                         {"Lallemand", {"Danstar", "LalBrew"}},
                         {"Mangrove Jack's", {"Mangrove Jacks"}},
                         {"Imperial Yeast", {"Imperial Organic Yeast"}}};
    // The same lager name appears at two makers, and one dry yeast has no number at all. The
    // matching tests need both, so a row added here with a name or number already in use can turn
    // a unique match into an ambiguous one.
    made.products = {
        product("Wyeast", "1084", "Irish Ale", YeastForm::LiquidPack, 100),
        product("Wyeast", "2124", "Bohemian Lager", YeastForm::LiquidPack, 100),
        product("Wyeast", "2206", "Bavarian Lager", YeastForm::LiquidPack, 100),
        product("White Labs", "WLP830", "German Lager", YeastForm::Pouch, 86),
        product("White Labs", "WLP830", "German Lager", YeastForm::Vial, 100),
        product("White Labs", "WLP001", "California Ale", YeastForm::Pouch, 86),
        product("Fermentis", "S-04", "SafAle English Ale", YeastForm::Dry, 5),
        product("Fermentis", "US-05", "SafAle American", YeastForm::Dry, 6),
        product("Lallemand", "", "LalBrew Nottingham", YeastForm::Dry, 5),
        product("Mangrove Jack's", "M84", "Bohemian Lager", YeastForm::Dry, 5),
        product("Imperial Yeast", "A07", "Flagship", YeastForm::Pouch, 100),
    };
    return made;
}

} // namespace

// Checks the catalogue from lookup to cell counts: matching and filtering rows, turning a row into
// a yeast source, ageing it, and validating or naming a brewer's own product. Qt Test runs a slot
// once for each row its _data slot adds, so the two halves must keep the same column names and
// types.
class YeastCatalogueTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void recipeYeastMatches_data();
    void recipeYeastMatches();
    void filterAsTheBrewerTypes_data();
    void filterAsTheBrewerTypes();
    void productBecomesTheSource();
    void ageingModelsMeetTheirPublishedFigures_data();
    void ageingModelsMeetTheirPublishedFigures();
    void liquidPackModelIsTheCalculatorsFormula();
    void packAgesByItsProductsModel();
    void aBrewersProductIsCheckedFieldByField_data();
    void aBrewersProductIsCheckedFieldByField();
    void aRemovedProductIsNamedByItsKey_data();
    void aRemovedProductIsNamedByItsKey();
};

// Each row gives a maker, a number and a name as a recipe might, and the display name the match
// must have. Any of the first three may be empty.
void YeastCatalogueTest::recipeYeastMatches_data() {
    QTest::addColumn<QString>("laboratory");
    QTest::addColumn<QString>("productId");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected"); // display name, empty for no match

    // As BeerSmith, Brewfather, BeerXML exports and BeerJSON files spell them.
    QTest::newRow("Wyeast Labs") << "Wyeast Labs" << "1084" << "Irish Ale" << "Wyeast 1084 Irish Ale";
    QTest::newRow("Wyeast Laboratories") << "Wyeast Laboratories" << "2124" << "" << "Wyeast 2124 Bohemian Lager";
    // The number field is empty and the name holds maker, number and strain in one string, so the
    // match has to come from the name's text.
    QTest::newRow("id in the name only") << "Wyeast" << "" << "Wyeast 1084 Irish Ale" << "Wyeast 1084 Irish Ale";
    // The number comes without its letters, so 830 has to reach the row whose number is WLP830.
    // That strain is listed in two forms with the same display name, which is why the test also
    // checks the form.
    QTest::newRow("WLP830 as 830") << "White Labs" << "830" << "German Lager" << "White Labs WLP830 German Lager";
    QTest::newRow("WLP830 with the prefix") << "White Labs" << "WLP830" << "" << "White Labs WLP830 German Lager";
    QTest::newRow("WhiteLabs in one word") << "WhiteLabs" << "WLP001" << "" << "White Labs WLP001 California Ale";
    // With no maker to narrow the search, a number is enough as long as one maker alone uses it.
    QTest::newRow("no laboratory, a unique id") << "" << "WLP001" << "" << "White Labs WLP001 California Ale";
    QTest::newRow("DCL/Fermentis") << "DCL/Fermentis" << "S-04" << "Safale English Ale" << "Fermentis S-04 SafAle English Ale";
    QTest::newRow("S04 without its hyphen") << "Fermentis" << "S04" << "" << "Fermentis S-04 SafAle English Ale";
    // The number is taken from inside the name here too, and the rest of the name does not equal
    // the catalogue's, which has another word after the brand.
    QTest::newRow("Safale US-05 in the name") << "Fermentis" << "" << "Safale US-05" << "Fermentis US-05 SafAle American";
    // Two differences at once: the maker is given by another of its names, and the strain lacks
    // the brand word that begins the catalogue's name. The row has no number to fall back on.
    QTest::newRow("Danstar Nottingham") << "Danstar" << "" << "Nottingham" << "Lallemand LalBrew Nottingham";
    QTest::newRow("Lallemand's own name") << "Lallemand" << "" << "LalBrew Nottingham" << "Lallemand LalBrew Nottingham";
    QTest::newRow("Mangrove Jacks") << "Mangrove Jacks" << "M84" << "" << "Mangrove Jack's M84 Bohemian Lager";
    QTest::newRow("Imperial Organic Yeast") << "Imperial Organic Yeast" << "A07" << "Flagship" << "Imperial Yeast A07 Flagship";
    // A name without a number is enough once the maker is known, because that maker has only one
    // strain of this name.
    QTest::newRow("name alone at its maker") << "Wyeast" << "" << "Bavarian Lager" << "Wyeast 2206 Bavarian Lager";
    // A name two makers share, with no maker named, is no match.
    QTest::newRow("a shared name, no maker") << "" << "" << "Bohemian Lager" << "";
    // An unknown maker's number never lands on a known maker's strain.
    QTest::newRow("unknown maker") << "Brewferm" << "1084" << "Irish Ale" << "";
    // The number exists, but at another maker. A named maker limits the search, so the match must
    // not go on to the rest of the catalogue.
    QTest::newRow("a number at the wrong maker") << "White Labs" << "1084" << "" << "";
    QTest::newRow("nothing named") << "" << "" << "" << "";
    // The maker is known, but neither the number nor the name is in its list. Knowing the maker
    // must not yield some row of that maker.
    QTest::newRow("an id unknown") << "Wyeast" << "9999" << "House Strain" << "";
}

void YeastCatalogueTest::recipeYeastMatches() {
    QFETCH(QString, laboratory);
    QFETCH(QString, productId);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    // The catalogue is kept in a local for the whole test because the match comes back as a
    // pointer, which is read further down.
    const YeastCatalogue known = catalogue();
    const YeastProduct* found =
        matchProduct(known, laboratory.toStdString(), productId.toStdString(), name.toStdString());
    // No match is a null pointer, turned here into a null QString. Qt compares a null string equal
    // to an empty one, so rows that expect no match can simply write "".
    QCOMPARE(found ? QString::fromStdString(productDisplayName(*found)) : QString(), expected);
    // One strain in two forms is the form listed first, the pouch.
    if (found && found->productId == "WLP830")
        QCOMPARE(found->form, YeastForm::Pouch);
}

// The expected lists are in catalogue order, and the comparison is of whole lists, so a result too
// many or in another place fails as well.
void YeastCatalogueTest::filterAsTheBrewerTypes_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("2124") << "2124" << QStringList{"Wyeast 2124 Bohemian Lager"};
    // The query is in lower case while the names are capitalised, so letter case must not matter.
    // Both makers of the shared name are listed, unlike in matching, where the name alone is too
    // little.
    QTest::newRow("Bohemian") << "bohemian" << QStringList{"Wyeast 2124 Bohemian Lager", "Mangrove Jack's M84 Bohemian Lager"};
    // The same text stands twice because the pouch and the vial are separate rows and the display
    // name does not include the form.
    QTest::newRow("WLP830") << "WLP830" << QStringList{"White Labs WLP830 German Lager", "White Labs WLP830 German Lager"};
    QTest::newRow("S-04") << "S-04" << QStringList{"Fermentis S-04 SafAle English Ale"};
    // Both words must be found, though not side by side: one is in the maker's name and the other
    // in the strain's. The same maker's ale drops out for lack of the second word, another maker's
    // lager for lack of the first.
    QTest::newRow("two words") << "wyeast lager" << QStringList{"Wyeast 2124 Bohemian Lager", "Wyeast 2206 Bavarian Lager"};
    QTest::newRow("nothing") << "kveik" << QStringList{};
}

void YeastCatalogueTest::filterAsTheBrewerTypes() {
    QFETCH(QString, query);
    QFETCH(QStringList, expected);
    const YeastCatalogue known = catalogue();
    QStringList found;
    for (const YeastProduct* product : filterProducts(known, query.toStdString()))
        found << QString::fromStdString(productDisplayName(*product));
    QCOMPARE(found, expected);
    // A query of nothing but blanks filters nothing out, so the full list of 11 products comes
    // back.
    QCOMPARE(filterProducts(known, "  ").size(), known.products.size());
}

void YeastCatalogueTest::productBecomesTheSource() {
    const YeastCatalogue known = catalogue();
    // A dry product turns a pack into one sachet of dry yeast at its count.
    YeastSource pack = defaultYeastSource(YeastSourceKind::LiquidPack);
    // Set to something other than one pack so that the check further down can tell a field left
    // alone from one reset to its default.
    pack.packCount = "2";
    // The key is maker, number and form joined by bars. The result of the lookup is dereferenced
    // at once, so this row must stay in the fixture under exactly these three parts.
    const YeastSource dry = withProduct(pack, *known.find("Fermentis|US-05|dry"));
    QCOMPARE(dry.kind, YeastSourceKind::DryYeast);
    QCOMPARE(dry.dryGrams, std::string("11.5"));
    QCOMPARE(dry.dryCellsPerGram, std::string("6.0"));
    QCOMPARE(dry.product, std::string("Fermentis|US-05|dry"));
    QCOMPARE(dry.ageingModel, std::string("dryYeast"));
    QCOMPARE(dry.packCount, std::string("2")); // the other kinds' fields stay
    // 11.5 g at 6 billion a gram, counted living.
    QCOMPARE(*viableCells(dry, 0).value, 69.0);

    // It starts from slurry to show that the product decides the kind. A pouch is counted by the
    // pack, so it becomes a liquid pack source, and only the ageing model still tells it from an
    // ordinary pack.
    const YeastSource pouch = withProduct(defaultYeastSource(YeastSourceKind::Slurry), *known.find("White Labs|WLP830|pouch"));
    QCOMPARE(pouch.kind, YeastSourceKind::LiquidPack);
    QCOMPARE(pouch.cellsPerPack, std::string("86.0"));
    QCOMPARE(pouch.ageingModel, std::string("pouch"));
}

// Expected viabilities are whole percentages, rounded down. For a pack after 30 days, 97 x
// e^(-0.008 x 30) = 76.3, which gives 76.
void YeastCatalogueTest::ageingModelsMeetTheirPublishedFigures_data() {
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("viability");
    // The calculator's own table.
    QTest::newRow("pack, day 0") << "liquidPack" << 0 << 97;
    QTest::newRow("pack, 30 days") << "liquidPack" << 30 << 76;
    QTest::newRow("pack, 90 days") << "liquidPack" << 90 << 47;
    // This is the first day a pack counts as dead: 97 x e^(-0.008 x 572) is just under 1 and
    // rounds down to 0, while day 571 still gives 1.
    QTest::newRow("pack, 572 days") << "liquidPack" << 572 << 0;
    // White Labs: 75 to 85 % after 30 days in the package.
    QTest::newRow("pouch, day 0") << "pouch" << 0 << 97;
    QTest::newRow("pouch, 30 days") << "pouch" << 30 << 80;
    QTest::newRow("pouch, 90 days, slower than a pack") << "pouch" << 90 << 54;
    // The guaranteed count until the best-before, then 5 % a year.
    QTest::newRow("dry, day 0") << "dryYeast" << 0 << 100;
    QTest::newRow("dry, 2 years") << "dryYeast" << 730 << 100;
    // One year past the two guaranteed ones: only the 365 days after day 730 count, and 100 x
    // e^(-0.0001405 x 365) comes to just over 95.
    QTest::newRow("dry, 3 years") << "dryYeast" << 1095 << 95;
    // White Labs: harvested slurry below 50 % after 30 days.
    QTest::newRow("slurry, day 0") << "slurry" << 0 << 97;
    QTest::newRow("slurry, 30 days") << "slurry" << 30 << 50;
    QTest::newRow("slurry, 60 days") << "slurry" << 60 << 25;
    // An unknown model ages as a pack.
    QTest::newRow("unknown, 30 days") << "jar" << 30 << 76;
}

void YeastCatalogueTest::ageingModelsMeetTheirPublishedFigures() {
    QFETCH(QString, model);
    QFETCH(int, days);
    QFETCH(int, viability);
    // The lookup gives a usable row even for an id it does not know, which is why its result is
    // read without a check.
    const AgeingModel chosen = ageingModel(model.toStdString()).model;
    QCOMPARE(viabilityAfterDays(chosen, days), std::int64_t(viability));
    // Whole days between instants, as the calculator counts them.
    const std::int64_t made = 1'700'000'000'000'000;
    // Half a day is added on top of the whole days and must not change the answer: 30.5 days count
    // as 30.
    QCOMPARE(viabilityOnDay(chosen, made, made + days * kMicrosecondsPerDay + kMicrosecondsPerDay / 2),
             std::int64_t(viability));
    // A production date after the day counted to counts as the day itself.
    QCOMPARE(viabilityOnDay(chosen, made + kMicrosecondsPerDay, made), viabilityAfterDays(chosen, 0));
}

void YeastCatalogueTest::liquidPackModelIsTheCalculatorsFormula() {
    // The range runs well past day 572, where viability reaches 0, so the two overloads are
    // compared on the flat end of the curve as well as on its slope.
    for (std::int64_t days = 0; days < 800; ++days)
        QCOMPARE(viabilityAfterDays(AgeingModel::LiquidPack, days), viabilityAfterDays(days));
}

void YeastCatalogueTest::packAgesByItsProductsModel() {
    Batch batch = defaultBatch();
    batch.brewDay = 1'700'000'000'000'000;
    batch.productionDate = batch.brewDay - 30 * kMicrosecondsPerDay;
    // Brewed today: the starter's start has passed, so its age counts to now.
    batch.currentDate = batch.brewDay;
    // Without a product the calculator's 76 % at 30 days.
    QCOMPARE(evaluateBatch(batch).viability, std::int64_t(76));
    batch.packProduct = "White Labs|WLP830|pouch";
    batch.packAgeingModel = "pouch";
    const BatchFigures figures = evaluateBatch(batch);
    QCOMPARE(figures.viability, std::int64_t(80));
    // At 80 % this is a pack of 100 billion cells. Naming the product here changes how the pack
    // ages but not its size: the catalogue's 86 billion would give 68.8.
    QCOMPARE(figures.viableCellCount, 80.0);
    QCOMPARE(calculatorPack(batch).product, batch.packProduct);
}

namespace {
// A product that passes its checks as it stands, so that a problem found later can only come from
// the figures a row puts in. The form is left for the test to set.
tavrin::YeastProduct ownPack() {
    tavrin::YeastProduct product;
    product.laboratory = "Escarpment Labs";
    product.productId = "ESC-99";
    product.name = "Microscope Ale";
    product.fermentationType = "Ale";
    product.cells = 180.0;
    product.cellsSource = "counted 2 January 2027";
    product.own = true;
    return product;
}
} // namespace

// What keeps a brewer's product from their list, said at its field in the
// language's numbers; the counts' bounds are each form's own.
void YeastCatalogueTest::aBrewersProductIsCheckedFieldByField_data() {
    using tavrin::ProductField;
    using tavrin::YeastForm;
    // Form and field travel as plain integers, which lets -1 stand for no problem in the field
    // column. The test casts the form back before using it.
    QTest::addColumn<int>("form");
    QTest::addColumn<double>("cells");
    QTest::addColumn<double>("sachet"); // 0: none
    QTest::addColumn<char>("decimalPoint");
    QTest::addColumn<int>("field");      // -1: no problem
    QTest::addColumn<QString>("problem");
    const auto row = [](const char* name, YeastForm form, double cells, double sachet, char point, int field,
                        const char* problem) {
        QTest::newRow(name) << int(form) << cells << sachet << point << field << QString::fromUtf8(problem);
    };
    row("a pack as counted", YeastForm::LiquidPack, 180.0, 0.0, '.', -1, "");
    // This row and the vial after it sit exactly on the two bounds, 10 and 1000, and both are
    // accepted.
    row("a pouch at the least", YeastForm::Pouch, 10.0, 0.0, '.', -1, "");
    row("a vial at the most", YeastForm::Vial, 1000.0, 0.0, '.', -1, "");
    row("a pack below", YeastForm::LiquidPack, 9.9, 0.0, '.', int(ProductField::Cells), "Must be from 10 to 1000.");
    row("a count that is no number", YeastForm::LiquidPack, std::nan(""), 0.0, '.', int(ProductField::Cells),
        "Not a number.");
    // Infinity is reported as no number rather than as too large, so the brewer is not shown a
    // range for it.
    row("an endless count", YeastForm::LiquidPack, HUGE_VAL, 0.0, '.', int(ProductField::Cells), "Not a number.");
    row("dry yeast per gram", YeastForm::Dry, 20.0, 11.5, '.', -1, "");
    // Plausible as the count of a pack, but a dry count is per gram, where the range is 1 to 30.
    row("dry yeast per pack", YeastForm::Dry, 200.0, 11.5, '.', int(ProductField::Cells), "Must be from 1 to 30.");
    row("a sachet too small", YeastForm::Dry, 20.0, 2.0, '.', int(ProductField::SachetGrams), "Must be from 5 to 500.");
    // Each figure is within its own range, 25 in 1 to 30 and 500 in 5 to 500. Their product, 12500
    // billion, is what goes over the limit, and it is reported at the sachet's weight.
    row("a brick beyond any source", YeastForm::Dry, 25.0, 500.0, '.', int(ProductField::SachetGrams),
        "Holds more than 10000 billion cells at this count.");
    // The decimal sign must show in the bounds of the message: the same 0.1 is written 0,1 here.
    // Slurry is counted per millilitre, hence a range so much lower than a pack's.
    row("slurry with a decimal comma", YeastForm::Slurry, 0.05, 0.0, ',', int(ProductField::Cells),
        "Must be from 0,1 to 10.");
}

void YeastCatalogueTest::aBrewersProductIsCheckedFieldByField() {
    QFETCH(int, form);
    QFETCH(double, cells);
    QFETCH(double, sachet);
    QFETCH(char, decimalPoint);
    QFETCH(int, field);
    QFETCH(QString, problem);
    tavrin::YeastProduct product = ownPack();
    product.form = tavrin::YeastForm(form);
    product.cells = cells;
    // A row's 0 means that no weight is given, so the product keeps the state it was built with.
    // Writing the 0 would test a weight of nothing instead.
    if (sachet > 0.0)
        product.sachetGrams = sachet;
    const std::vector<tavrin::ProductProblem> problems = tavrin::productProblems(product, {}, decimalPoint);
    // Rows without a problem end here, because the checks below read the first problem.
    if (field < 0) {
        QVERIFY(problems.empty());
        return;
    }
    // One bad figure must give one problem, not a second for its consequences. QCOMPARE also
    // leaves the slot when it fails, so the element read next exists.
    QCOMPARE(problems.size(), std::size_t(1));
    QCOMPARE(int(problems[0].field), field);
    QCOMPARE(QString::fromStdString(problems[0].text), problem);
}

void YeastCatalogueTest::aRemovedProductIsNamedByItsKey_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("shown");
    QTest::newRow("maker and number") << "Escarpment Labs|ESC-99|liquidPack" << "Escarpment Labs ESC-99 (removed)";
    // With the maker empty, the middle part alone is the name and no blank is left in front of it.
    QTest::newRow("the brewer's own, no maker, by name") << "|House Ale|liquidPack" << "House Ale (removed)";
    // With a single bar, the part after it takes the place of the form and is not shown, so the
    // number is lost from the name.
    QTest::newRow("a key with no form") << "Wyeast|2124" << "Wyeast (removed)";
    QTest::newRow("nothing to name it by") << "||dry" << "A removed product";
    QTest::newRow("empty") << "" << "A removed product";
    // From a file: no line breaks, and no longer than a line.
    QTest::newRow("line breaks") << "Lab\nTwo\r|X\t1|slurry" << "Lab Two  X 1 (removed)";
    // The letter after the 79 takes two bytes in UTF-8, the 80th and the 81st, so a cut at 80
    // bytes would leave half of it. It is dropped whole, and the note that the product is removed
    // is added after the cut.
    QTest::newRow("overlong, cut between characters")
        << QString(79, QLatin1Char('a')) + QString::fromUtf8("\u00e9\u00e9|1|dry")
        << QString(79, QLatin1Char('a')) + QStringLiteral(" (removed)");
}

void YeastCatalogueTest::aRemovedProductIsNamedByItsKey() {
    QFETCH(QString, key);
    QTEST(QString::fromStdString(removedProductName(key.toStdString())), "shown");
}

// The tests run without an application object, so nothing here may depend on an event loop.
QTEST_APPLESS_MAIN(YeastCatalogueTest)
#include "tst_yeast_catalogue.moc"
