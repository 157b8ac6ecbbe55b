#include "recipe/beer_xml_reader.h"
#include "recipe/recipe_file.h"
#include "recipe/recipe_inputs.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

QByteArray recipeXml(const QByteArray& fields) {
    return "<?xml version=\"1.0\"?><RECIPES><RECIPE>" + fields + "</RECIPE></RECIPES>";
}

QByteArray recipeJson(const QByteArray& fields) {
    return R"({"beerjson":{"version":1,"recipes":[{"name":"IPA",)" + fields + "}]}}";
}

} // namespace

class RecipeFileTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void goodFiles_data();
    void goodFiles();
    void badContents_data();
    void badContents();
    void onlyRegularFiles();
};

// Each exporter writes the same recipe its own way; every row is what the
// calculator takes from one of them.
void RecipeFileTest::goodFiles_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("batchVolume");
    QTest::addColumn<QString>("gravity");
    QTest::addColumn<QString>("type"); // empty: the recipe names no yeast
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("note");

    const QString none;
    QTest::newRow("measured gravity beats the estimate; style and equipment ignored")
        << "pale-ale.xml" << 1 << 0 << "Liters"
        << "20.0"
        << "1.052"
        << "Ale"
        << "Recipe: Pale Ale, WLP001 California Ale (Liquid, 125 ml)" << none;
    QTest::newRow("litres into gallons, rounded to hundredths")
        << "pale-ale.xml" << 1 << 0 << "Gallons"
        << "5.28"
        << "1.052"
        << "Ale"
        << "Recipe: Pale Ale, WLP001 California Ale (Liquid, 125 ml)" << none;
    QTest::newRow("lower case names and values, estimate with SG, weight in grams")
        << "lower-case-lager.xml" << 1 << 0 << "Liters"
        << "23.5"
        << "1.056"
        << "Lager"
        << "Recipe: Märzen, Saflager W-34/70 (Dry, 11.5 g)" << none;
    QTest::newRow("empty measured gravity falls back; first of two yeasts")
        << "several.xml" << 3 << 0 << "Gallons"
        << "5.0"
        << "1.06"
        << "Ale"
        << "Recipe: Stout, Irish Ale (Liquid, 100 ml)"
        << "The recipe names 2 yeasts; the first, \"Irish Ale\", is used.";
    QTest::newRow("wheat yeast ferments as an ale")
        << "several.xml" << 3 << 1 << "Liters"
        << "10.0"
        << "1.049"
        << "Ale"
        << "Recipe: Weizen, Weihenstephan (Slurry, 1.5 l)" << none;
    QTest::newRow("no yeast keeps the type") << "several.xml" << 3 << 2 << "Liters"
                                             << "5.0"
                                             << "1.04" << none << "Recipe: Gruit, no yeast" << none;
    QTest::newRow("json litres, sg") << "recipes.json" << 3 << 0 << "Liters"
                                     << "20.0"
                                     << "1.05"
                                     << "Ale"
                                     << "Recipe: Session IPA, US-05 (Dry, 11.5 g)" << none;
    QTest::newRow("json gallons, Plato converted")
        << "recipes.json" << 3 << 1 << "Gallons"
        << "5.0"
        << "1.048"
        << "Lager"
        << "Recipe: Pils, WLP830 German Lager (Liquid, 2 pkg)"
        << "The recipe names 2 yeasts; the first, \"WLP830 German Lager\", is used.";
    QTest::newRow("json gallons into litres")
        << "recipes.json" << 3 << 1 << "Liters"
        << "18.93"
        << "1.048"
        << "Lager"
        << "Recipe: Pils, WLP830 German Lager (Liquid, 2 pkg)"
        << "The recipe names 2 yeasts; the first, \"WLP830 German Lager\", is used.";
    QTest::newRow("json millilitres, unit in upper case")
        << "recipes.json" << 3 << 2 << "Gallons"
        << "1.0"
        << "1.04" << none << "Recipe: Test batch, no yeast" << none;
}

void RecipeFileTest::goodFiles() {
    QFETCH(QString, fixture);
    QFETCH(int, index);
    QFETCH(QString, unit);
    const QString path = QFINDTESTDATA(QStringLiteral("fixtures/") + fixture);
    QVERIFY(!path.isEmpty());

    const RecipeReadResult result = RecipeFile::read(path);
    QVERIFY2(result.ok(), qPrintable(result.error));
    QTEST(int(result.recipes.size()), "count");
    const Recipe& recipe = result.recipes.at(index);
    const RecipeInputs inputs = RecipeInputs::from(recipe, unit);
    QTEST(inputs.batchVolumeText, "batchVolume");
    QTEST(inputs.originalGravityText, "gravity");
    QTEST(inputs.fermentationType.value_or(QString()), "type");
    QTEST(inputs.line, "line");
    QTEST(recipe.note, "note");
}

void RecipeFileTest::badContents_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("message");

    const QByteArray ipa = "<NAME>IPA</NAME>";
    QTest::newRow("empty") << "x.xml" << QByteArray(" \n") << "Could not open \"x.xml\": the file is empty";
    QTest::newRow("plain text") << "notes.txt" << QByteArray("Mash at 67 C")
                                << "Could not open \"notes.txt\": not a BeerXML or BeerJSON recipe file";
    QTest::newRow("other XML") << "page.xml" << QByteArray("<html><body/></html>")
                               << "Could not open \"page.xml\": not a BeerXML recipe file";
    QTest::newRow("truncated XML") << "x.xml" << recipeXml(ipa + "<BATCH_SIZE>20</BATCH_SIZE>").left(60)
                                   << "Could not open \"x.xml\": the file ends early; it may be cut short";
    QTest::newRow("broken XML")
        << "x.xml" << QByteArray("<RECIPES><RECIPE></RECIPES>")
        << "Could not open \"x.xml\": not well-formed XML (line 1: Opening and ending tag "
           "mismatch.)";
    QTest::newRow("no recipes") << "x.xml" << QByteArray("<RECIPES/>")
                                << "Could not open \"x.xml\": no recipe in the file";
    QTest::newRow("no name") << "x.xml" << recipeXml("<BATCH_SIZE>20</BATCH_SIZE><OG>1.05</OG>")
                             << "Could not open \"x.xml\": recipe 1 has no name";
    QTest::newRow("no batch size") << "x.xml" << recipeXml(ipa + "<OG>1.050</OG>")
                                   << "Could not open \"x.xml\": no batch size in recipe \"IPA\"";
    QTest::newRow("no gravity at all") << "x.xml" << recipeXml(ipa + "<BATCH_SIZE>20</BATCH_SIZE><OG> </OG>")
                                       << "Could not open \"x.xml\": no original gravity in recipe \"IPA\"";
    QTest::newRow("words for a number")
        << "x.xml" << recipeXml(ipa + "<BATCH_SIZE>twenty</BATCH_SIZE><OG>1.05</OG>")
        << "Could not open \"x.xml\": batch size \"twenty\" of recipe \"IPA\" is not a number";
    QTest::newRow("decimal comma")
        << "x.xml" << recipeXml(ipa + "<BATCH_SIZE>20,5</BATCH_SIZE><OG>1.05</OG>")
        << "Could not open \"x.xml\": batch size \"20,5\" of recipe \"IPA\" is not a number";
    QTest::newRow("gallons in BeerXML")
        << "x.xml" << recipeXml(ipa + "<BATCH_SIZE>5 gal</BATCH_SIZE><OG>1.05</OG>")
        << "Could not open \"x.xml\": batch size \"5 gal\" of recipe \"IPA\" is not in litres";
    QTest::newRow("empty batch")
        << "x.xml" << recipeXml(ipa + "<BATCH_SIZE>0</BATCH_SIZE><OG>1.05</OG>")
        << "Could not open \"x.xml\": batch size \"0\" of recipe \"IPA\" is outside 0.1 to 100000 litres";
    QTest::newRow("Plato estimate") << "x.xml"
                                    << recipeXml(ipa + "<BATCH_SIZE>20</BATCH_SIZE><EST_OG>12.5 °P</EST_OG>")
                                    << "Could not open \"x.xml\": original gravity \"12.5 °P\" of recipe "
                                       "\"IPA\" is not in specific gravity";
    QTest::newRow("gravity points")
        << "x.xml" << recipeXml(ipa + "<BATCH_SIZE>20</BATCH_SIZE><OG>1050</OG>")
        << "Could not open \"x.xml\": original gravity \"1050\" of recipe \"IPA\" is outside "
           "1.000 to 1.200 SG (0.0 to 43.4 °P)";
    QTest::newRow("a bad measured gravity is not replaced by the estimate")
        << "x.xml" << recipeXml(ipa + "<BATCH_SIZE>20</BATCH_SIZE><OG>n/a</OG><EST_OG>1.050</EST_OG>")
        << "Could not open \"x.xml\": original gravity \"n/a\" of recipe \"IPA\" is not a number";
    QTest::newRow("one bad recipe spoils the file")
        << "x.xml"
        << QByteArray("<RECIPES><RECIPE><NAME>A</NAME><BATCH_SIZE>20</BATCH_SIZE><OG>1.05</OG></RECIPE>"
                      "<RECIPE><NAME>B</NAME><OG>1.05</OG></RECIPE></RECIPES>")
        << "Could not open \"x.xml\": no batch size in recipe \"B\"";

    // Hostile documents: refused before anything is expanded or recursed.
    QByteArray laughs = "<?xml version=\"1.0\"?><!DOCTYPE RECIPES [<!ENTITY l0 \"ha\">";
    for (int level = 1; level < 10; ++level)
        laughs += QStringLiteral("<!ENTITY l%1 \"&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;&l%2;\">")
                      .arg(level)
                      .arg(level - 1)
                      .toUtf8();
    laughs += "]><RECIPES><RECIPE><NAME>&l9;</NAME></RECIPE></RECIPES>";
    const QString entities =
        QStringLiteral("Could not open \"x.xml\": the file declares XML entities, which recipes "
                       "never use");
    QTest::newRow("billion laughs") << "x.xml" << laughs << entities;
    QTest::newRow("external entity")
        << "x.xml"
        << QByteArray(
               "<!DOCTYPE RECIPES [<!ENTITY secret SYSTEM \"file:///etc/passwd\">]><RECIPES><RECIPE><NAME>"
               "&secret;</NAME></RECIPE></RECIPES>")
        << entities;
    QTest::newRow("parameter entity")
        << "x.xml"
        << QByteArray("<!DOCTYPE RECIPES [<!ENTITY % p SYSTEM \"http://example.org/x.dtd\"> %p;]><RECIPES/>")
        << entities;
    QTest::newRow("undeclared entity")
        << "x.xml" << recipeXml("<NAME>&x;</NAME>")
        << "Could not open \"x.xml\": not well-formed XML (line 1: Entity 'x' not "
           "declared.)";
    QTest::newRow("deep nesting") << "x.xml"
                                  << "<RECIPES><RECIPE>" + QByteArray("<A>").repeated(100000) +
                                         QByteArray("</A>").repeated(100000) + "</RECIPE></RECIPES>"
                                  << "Could not open \"x.xml\": elements are nested deeper than 64 levels";

    QTest::newRow("other JSON") << "x.json" << QByteArray(R"({"recipes":[]})")
                                << "Could not open \"x.json\": not a BeerJSON recipe file";
    QTest::newRow("truncated JSON") << "x.json"
                                    << recipeJson(R"("batch_size":{"unit":"l","value":20})").left(70)
                                    << "Could not open \"x.json\": the file ends early; it may be cut short";
    QTest::newRow("broken JSON")
        << "x.json" << QByteArray(R"({"beerjson": yes})")
        << "Could not open \"x.json\": not well-formed JSON (at byte 13: illegal number)";
    QTest::newRow("later version")
        << "x.json" << QByteArray(R"({"beerjson":{"version":2,"recipes":[]}})")
        << "Could not open \"x.json\": BeerJSON version 2 is not supported, only 1";
    QTest::newRow("JSON without gravity")
        << "x.json" << recipeJson(R"("batch_size":{"unit":"l","value":20})")
        << "Could not open \"x.json\": no original gravity in recipe \"IPA\"";
    QTest::newRow("number as text")
        << "x.json"
        << recipeJson(
               R"("batch_size":{"unit":"l","value":"20"},"original_gravity":{"unit":"sg","value":1.05})")
        << "Could not open \"x.json\": batch size {\"unit\":\"l\",\"value\":\"20\"} of recipe \"IPA\" is not "
           "a number "
           "with a unit";
    QTest::newRow("barrels")
        << "x.json"
        << recipeJson(
               R"("batch_size":{"unit":"bbl","value":1},"original_gravity":{"unit":"sg","value":1.05})")
        << "Could not open \"x.json\": batch size unit \"bbl\" of recipe \"IPA\" is not one of l, ml, gal "
           "and qt";
    QTest::newRow("Brix")
        << "x.json"
        << recipeJson(R"("batch_size":{"unit":"l","value":20},"original_gravity":{"unit":"brix","value":12})")
        << "Could not open \"x.json\": original gravity of recipe \"IPA\" is in Brix, which needs the "
           "refractometer's "
           "correction; export it in specific gravity or Plato";
    QTest::newRow("Plato beyond any wort")
        << "x.json"
        << recipeJson(
               R"("batch_size":{"unit":"l","value":20},"original_gravity":{"unit":"plato","value":500})")
        << "Could not open \"x.json\": original gravity \"500 plato\" of recipe \"IPA\" is outside "
           "1.000 to 1.200 SG (0.0 to 43.4 °P)";
}

void RecipeFileTest::badContents() {
    QFETCH(QString, fileName);
    QFETCH(QByteArray, contents);
    const RecipeReadResult result = RecipeFile::parse(contents, fileName);
    QTEST(result.error, "message");
    QVERIFY(result.recipes.isEmpty());
}

void RecipeFileTest::onlyRegularFiles() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString fixture = QFINDTESTDATA("fixtures/pale-ale.xml");

    // A link to a recipe opens the recipe.
    const QString link = folder.filePath(QStringLiteral("link.xml"));
    QVERIFY(QFile::link(fixture, link));
    QCOMPARE(RecipeFile::read(link).recipes.size(), 1);

    QCOMPARE(RecipeFile::read(folder.filePath(QStringLiteral("gone.xml"))).error,
             QStringLiteral("Could not open \"gone.xml\": No such file or directory"));
    QCOMPARE(
        RecipeFile::read(folder.path()).error,
        QStringLiteral("Could not open \"%1\": it is a folder").arg(QFileInfo(folder.path()).fileName()));

    // A pipe with no writer would block a plain open for ever.
    const QString pipe = folder.filePath(QStringLiteral("pipe.xml"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QCOMPARE(RecipeFile::read(pipe).error, QStringLiteral("Could not open \"pipe.xml\": it is not a file"));

    // Refused by its size, before a byte is read.
    QFile huge(folder.filePath(QStringLiteral("huge.xml")));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    QVERIFY(huge.resize(RecipeFile::kMaxBytes + 1));
    huge.close();
    QCOMPARE(
        RecipeFile::read(huge.fileName()).error,
        QStringLiteral("Could not open \"huge.xml\": the file is larger than 8 MiB, too large for a recipe"));
}

QTEST_GUILESS_MAIN(RecipeFileTest)
#include "tst_recipe_file.moc"
