// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/recipe_range.h"
#include "core/yeast_sources.h"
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

const QByteArray kGoodXml = "<BATCH_SIZE>20</BATCH_SIZE><OG>1.050</OG>";

QByteArray xmlYeast(const QByteArray& fields) {
    return recipeXml("<NAME>IPA</NAME>" + kGoodXml + "<YEASTS><YEAST><NAME>Y</NAME>" + fields + "</YEAST></YEASTS>");
}

QByteArray jsonCulture(const QByteArray& fields) {
    return recipeJson(R"("batch_size":{"unit":"l","value":20},"original_gravity":{"unit":"sg","value":1.05},)"
                      R"("ingredients":{"culture_additions":[{"name":"Y",)" +
                      fields + "}]}");
}

// No line break or other control character, and no blank at either end.
bool oneLine(const QString& text) {
    for (const QChar c : text)
        if ((c.isSpace() && c != QLatin1Char(' ')) || c.category() == QChar::Other_Control)
            return false;
    return text.trimmed() == text;
}

} // namespace

class RecipeFileTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void goodFiles_data();
    void goodFiles();
    void stylesAreRead_data();
    void stylesAreRead();
    void badContents_data();
    void badContents();
    void messagesAreOneShortLine_data();
    void messagesAreOneShortLine();
    void textsAreOneShortLine_data();
    void textsAreOneShortLine();
    void yeastSources_data();
    void yeastSources();
    void gravityFromTheGrainBill_data();
    void gravityFromTheGrainBill();
    void yeastAmountsFollowTheLanguage();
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
    // A volume is counted as packs, and the note says how.
    const QString onePack = QStringLiteral("The yeast is given as 125 ml; it counts as 1 pack of 125 ml.");
    // Without a yeast the calculator counts one pack, never the last batch's.
    const QString noYeast = QStringLiteral("The recipe names no yeast; one pack is counted.");
    QTest::newRow("measured gravity beats the estimate; style and equipment ignored")
        << "pale-ale.xml" << 1 << 0 << "Liters"
        << "20.0"
        << "1.052"
        << "Ale"
        << "Recipe: Pale Ale, WLP001 California Ale (Liquid, 125 ml)" << onePack;
    QTest::newRow("litres into gallons, rounded to hundredths")
        << "pale-ale.xml" << 1 << 0 << "Gallons"
        << "5.28"
        << "1.052"
        << "Ale"
        << "Recipe: Pale Ale, WLP001 California Ale (Liquid, 125 ml)" << onePack;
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
        << "The recipe names 2 yeasts; the first, \"Irish Ale\", is used. The yeast is given as 100 ml; it counts "
           "as 1 pack of 125 ml.";
    QTest::newRow("wheat yeast ferments as an ale")
        << "several.xml" << 3 << 1 << "Liters"
        << "10.0"
        << "1.049"
        << "Ale"
        << "Recipe: Weizen, Weihenstephan (Slurry, 1.5 L)" << none;
    QTest::newRow("no yeast keeps the type") << "several.xml" << 3 << 2 << "Liters"
                                             << "5.0"
                                             << "1.04" << none << "Recipe: Gruit, no yeast" << noYeast;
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
    QTest::newRow("UTF-16 little-endian with its mark; dry yeast in kilograms without the flag")
        << "bitter-utf16le.xml" << 1 << 0 << "Liters"
        << "23.0"
        << "1.038"
        << "Ale"
        << "Recipe: Bitter – Ordinary, Safale US-05 (Dry, 22 g)" << none;
    QTest::newRow("UTF-16 big-endian with its mark")
        << "bitter-utf16be.xml" << 1 << 0 << "Liters"
        << "23.0"
        << "1.038"
        << "Ale"
        << "Recipe: Bitter – Ordinary, Safale US-05 (Dry, 22 g)" << none;
    const QString twoPacks =
        QStringLiteral("The yeast is given as 250 ml; it counts as 2 packs of 125 ml.");
    QTest::newRow("json in UTF-16 with its mark; liquid yeast in millilitres")
        << "koelsch-utf16le.json" << 1 << 0 << "Liters"
        << "19.0"
        << "1.046"
        << "Ale"
        << "Recipe: Kölsch, WLP029 German Ale/Kölsch (Liquid, 250 ml)" << twoPacks;
    QTest::newRow("json in UTF-32 without a mark, told by its zero bytes")
        << "koelsch-utf32be.json" << 1 << 0 << "Liters"
        << "19.0"
        << "1.046"
        << "Ale"
        << "Recipe: Kölsch, WLP029 German Ale/Kölsch (Liquid, 250 ml)" << twoPacks;
    QTest::newRow("json millilitres, unit in upper case")
        << "recipes.json" << 3 << 2 << "Gallons"
        << "1.0"
        << "1.04" << none << "Recipe: Test batch, no yeast" << noYeast;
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

void RecipeFileTest::stylesAreRead_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("styles");
    // The style's own NAME is not the recipe's, wherever it stands in STYLE.
    QTest::newRow("BeerXML") << "several.xml" << QStringList{"Irish Stout", "Weissbier", ""};
    QTest::newRow("BeerXML beside other named parts") << "pale-ale.xml" << QStringList{"Helles"};
    QTest::newRow("BeerJSON") << "recipes.json" << QStringList{"American IPA", "", ""};
}

void RecipeFileTest::stylesAreRead() {
    QFETCH(QString, fixture);
    const RecipeReadResult result = RecipeFile::read(QFINDTESTDATA(QStringLiteral("fixtures/") + fixture));
    QVERIFY2(result.ok(), qPrintable(result.error));
    QStringList styles, names;
    for (const Recipe& recipe : result.recipes) {
        styles << recipe.style;
        names << recipe.name;
    }
    QTEST(styles, "styles");
    QVERIFY(!names.contains("Irish Stout") && !names.contains("Helles") && !names.contains("American IPA"));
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
        << "Could not open \"x.xml\": batch size \"0\" of recipe \"IPA\" is outside 0.1 to 10000 litres";
    QTest::newRow("Plato estimate") << "x.xml"
                                    << recipeXml(ipa + "<BATCH_SIZE>20</BATCH_SIZE><EST_OG>12.5 °P</EST_OG>")
                                    << "Could not open \"x.xml\": original gravity \"12.5 °P\" of recipe "
                                       "\"IPA\" is not in specific gravity";
    QTest::newRow("gravity points")
        << "x.xml" << recipeXml(ipa + "<BATCH_SIZE>20</BATCH_SIZE><OG>1050</OG>")
        << "Could not open \"x.xml\": original gravity \"1050\" of recipe \"IPA\" is outside "
           "1.000 to 1.200 SG (0.0 to 43.9 °P)";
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

    // A name that is not declared anywhere the reader can see is still an
    // entity: refused, not dropped to leave "AB".
    const QString uses = QStringLiteral("Could not open \"x.xml\": the file uses XML entities, which recipes never use");
    QTest::newRow("undeclared entity with an external DTD")
        << "x.xml"
        << QByteArray("<!DOCTYPE RECIPES SYSTEM \"recipes.dtd\"><RECIPES><RECIPE><NAME>A&x;B</NAME>"
                      "<BATCH_SIZE>20</BATCH_SIZE><OG>1.05</OG></RECIPE></RECIPES>")
        << uses;
    QTest::newRow("undeclared entity outside the fields read")
        << "x.xml"
        << QByteArray("<!DOCTYPE RECIPES PUBLIC \"-//x//y\" \"recipes.dtd\"><RECIPES><RECIPE><NAME>A</NAME>"
                      "<NOTES>&x;</NOTES><BATCH_SIZE>20</BATCH_SIZE><OG>1.05</OG></RECIPE></RECIPES>")
        << uses;

    // Values no brewer means: refused with the field, the value as the file
    // has it and the range.
    const auto batch = [&ipa](const QByteArray& size) {
        return recipeXml(ipa + "<BATCH_SIZE>" + size + "</BATCH_SIZE><OG>1.05</OG>");
    };
    const QString litres = QStringLiteral("of recipe \"IPA\" is outside 0.1 to 10000 litres");
    QTest::newRow("batch beyond any tank") << "x.xml" << batch("1e308")
                                           << "Could not open \"x.xml\": batch size \"1e308\" " + litres;
    QTest::newRow("batch of a thimble") << "x.xml" << batch("0.004")
                                        << "Could not open \"x.xml\": batch size \"0.004\" " + litres;
    QTest::newRow("batch just over") << "x.xml" << batch("10000.01")
                                     << "Could not open \"x.xml\": batch size \"10000.01\" " + litres;
    QTest::newRow("negative batch") << "x.xml" << batch("-20")
                                    << "Could not open \"x.xml\": batch size \"-20\" " + litres;
    QTest::newRow("exponent beyond doubles") << "x.xml" << batch("1e99999")
                                             << "Could not open \"x.xml\": batch size \"1e99999\" " + litres;
    QTest::newRow("NaN spelled out") << "x.xml" << batch("NaN")
                                     << "Could not open \"x.xml\": batch size \"NaN\" of recipe \"IPA\" is not a number";
    QTest::newRow("infinity spelled out") << "x.xml" << batch("inf")
                                          << "Could not open \"x.xml\": batch size \"inf\" of recipe \"IPA\" is not a number";
    const QString sg = QStringLiteral("of recipe \"IPA\" is outside 1.000 to 1.200 SG (0.0 to 43.9 °P)");
    QTest::newRow("gravity below water")
        << "x.xml" << recipeXml(ipa + "<BATCH_SIZE>20</BATCH_SIZE><OG>0.998</OG>")
        << "Could not open \"x.xml\": original gravity \"0.998\" " + sg;
    QTest::newRow("gravity above any wort")
        << "x.xml" << recipeXml(ipa + "<BATCH_SIZE>20</BATCH_SIZE><OG>1.2001</OG>")
        << "Could not open \"x.xml\": original gravity \"1.2001\" " + sg;
    const auto yeast = [&ipa](const QByteArray& fields) {
        return recipeXml(ipa + "<BATCH_SIZE>20</BATCH_SIZE><OG>1.05</OG><YEASTS><YEAST><NAME>Y</NAME>" + fields +
                         "</YEAST></YEASTS>");
    };
    QTest::newRow("dry yeast of a truck")
        << "x.xml" << yeast("<FORM>Dry</FORM><AMOUNT>1e308</AMOUNT>")
        << "Could not open \"x.xml\": yeast amount \"1e308\" of recipe \"IPA\" is outside 0.1 to 100000 g";
    QTest::newRow("negative liquid yeast")
        << "x.xml" << yeast("<FORM>Liquid</FORM><AMOUNT>-0.125</AMOUNT>")
        << "Could not open \"x.xml\": yeast amount \"-0.125\" of recipe \"IPA\" is outside 0.1 to 1000000 ml";
    QTest::newRow("yeast amount in words")
        << "x.xml" << yeast("<FORM>Liquid</FORM><AMOUNT>one pack</AMOUNT>")
        << "Could not open \"x.xml\": yeast amount \"one pack\" of recipe \"IPA\" is not a number";
    const auto json = [](const QByteArray& batch, const QByteArray& gravity, const QByteArray& culture = {}) {
        return recipeJson(R"("batch_size":)" + batch + R"(,"original_gravity":)" + gravity +
                          (culture.isEmpty() ? QByteArray()
                                             : R"(,"ingredients":{"culture_additions":[)" + culture + "]}"));
    };
    QTest::newRow("json batch beyond any tank")
        << "x.json" << json(R"({"unit":"l","value":1e308})", R"({"unit":"sg","value":1.05})")
        << "Could not open \"x.json\": batch size \"1e+308 l\" " + litres;
    QTest::newRow("json batch of a thimble in gallons")
        << "x.json" << json(R"({"unit":"gal","value":0.001})", R"({"unit":"sg","value":1.05})")
        << "Could not open \"x.json\": batch size \"0.001 gal\" " + litres;
    QTest::newRow("json Plato just over")
        << "x.json" << json(R"({"unit":"l","value":20})", R"({"unit":"plato","value":43.6})")
        << "Could not open \"x.json\": original gravity \"43.6 plato\" " + sg;
    QTest::newRow("json dry yeast in tonnes")
        << "x.json"
        << json(R"({"unit":"l","value":20})", R"({"unit":"sg","value":1.05})",
                R"({"name":"Y","form":"dry","amount":{"unit":"kg","value":150}})")
        << "Could not open \"x.json\": yeast amount \"150 kg\" of recipe \"IPA\" is outside 0.1 to 100000 g";
    QTest::newRow("json packs beyond counting")
        << "x.json"
        << json(R"({"unit":"l","value":20})", R"({"unit":"sg","value":1.05})",
                R"({"name":"Y","form":"liquid","amount":{"unit":"pkg","value":1e20}})")
        << "Could not open \"x.json\": yeast amount \"1e+20 pkg\" of recipe \"IPA\" is outside 0.1 to 10000 packs";
    QTest::newRow("json yeast amount as text")
        << "x.json"
        << json(R"({"unit":"l","value":20})", R"({"unit":"sg","value":1.05})",
                R"({"name":"Y","form":"liquid","amount":{"unit":"pkg","value":"1"}})")
        << "Could not open \"x.json\": yeast amount {\"unit\":\"pkg\",\"value\":\"1\"} of recipe \"IPA\" is not a "
           "number with a unit";

    // Wide encodings that do not hold together.
    QTest::newRow("UTF-16 cut in a character")
        << "x.xml" << QByteArray("\xFF\xFE<\0R\0x", 7)
        << "Could not open \"x.xml\": the file is not valid UTF-16 text";
    QTest::newRow("UTF-16 lone surrogate")
        << "x.json" << QByteArray("\xFF\xFE{\0\x00\xD8}\0", 8)
        << "Could not open \"x.json\": the file is not valid UTF-16 text";

    QTest::newRow("other JSON") << "x.json" << QByteArray(R"({"recipes":[]})")
                                << "Could not open \"x.json\": not a BeerJSON recipe file";
    QTest::newRow("truncated JSON") << "x.json"
                                    << recipeJson(R"("batch_size":{"unit":"l","value":20})").left(70)
                                    << "Could not open \"x.json\": the file ends early; it may be cut short";
    QTest::newRow("broken JSON")
        << "x.json" << QByteArray(R"({"beerjson": yes})")
        << "Could not open \"x.json\": not well-formed JSON (at byte 13: illegal number)";
    QTest::newRow("later version")
        << "x.json" << QByteArray(R"({"beerjson":{"version":4,"recipes":[]}})")
        << "Could not open \"x.json\": BeerJSON version 4 is not supported, only 1 to 3";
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
           "1.000 to 1.200 SG (0.0 to 43.9 °P)";
}

void RecipeFileTest::badContents() {
    QFETCH(QString, fileName);
    QFETCH(QByteArray, contents);
    const RecipeReadResult result = RecipeFile::parse(contents, fileName);
    QTEST(result.error, "message");
    QVERIFY(result.recipes.isEmpty());
}

// Whatever a file holds in the places a message quotes, the message is one
// line of at most 300 characters that still says what is wrong.
void RecipeFileTest::messagesAreOneShortLine_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");

    const QByteArray huge(1024 * 1024, 'N');
    QTest::newRow("name with line breaks")
        << "x.xml" << recipeXml("<NAME>Pale\r\n\tAle\u2028II</NAME><OG>1.05</OG>")
        << "Could not open \"x.xml\": no batch size in recipe \"Pale Ale II\"" << "\"Pale Ale II\"";
    QTest::newRow("a megabyte of name")
        << "x.xml" << recipeXml("<NAME>" + huge + "</NAME><OG>1.05</OG>")
        << "Could not open \"x.xml\": no batch size in recipe \"NNN" << "N\u2026\"";
    QTest::newRow("a megabyte of batch size")
        << "x.xml" << recipeXml("<NAME>IPA</NAME><BATCH_SIZE>" + QByteArray(1024 * 1024, '9') + "</BATCH_SIZE>")
        << "Could not open \"x.xml\": batch size \"999" << "9\u2026\" of recipe \"IPA\" is not a number";
    QTest::newRow("a megabyte of unit")
        << "x.json"
        << recipeJson(R"("batch_size":{"unit":")" + huge + R"(","value":20})")
        << "Could not open \"x.json\": batch size unit \"nnn" << "n\u2026\" of recipe \"IPA\" is not one of l, ml, gal and qt";
    QTest::newRow("Qt's words for a bad encoding name")
        << "x.xml" << QByteArray("<?xml version=\"1.0\" encoding=\"fo\no\"?><RECIPES/>")
        << "Could not open \"x.xml\": not well-formed XML (line 2: fo o is an invalid encoding name.)"
        << "name.)";
    QTest::newRow("Qt's words quoting a megabyte")
        << "x.xml" << QByteArray("<?xml version=\"1.0\" encoding=\"" + huge + "\"?><RECIPES/>")
        << "Could not open \"x.xml\": not well-formed XML (line 1: Encoding NNN" << "N\u2026)";
    QTest::newRow("a file name with a line break and no end")
        << QString(QStringLiteral("a\nb") + QString(400, QLatin1Char('c'))) << QByteArray("plain")
        << "Could not open \"a b" << "c\u2026\": not a BeerXML or BeerJSON recipe file";
    QTest::newRow("direction marks")
        << "x.xml" << recipeXml("<NAME>IPA\u202Eevil</NAME><OG>1.05</OG>")
        << "Could not open \"x.xml\": no batch size in recipe \"IPA evil\"" << "\"IPA evil\"";
}

void RecipeFileTest::messagesAreOneShortLine() {
    QFETCH(QString, fileName);
    QFETCH(QByteArray, contents);
    QFETCH(QString, start);
    QFETCH(QString, end);
    const RecipeReadResult result = RecipeFile::parse(contents, fileName);
    QVERIFY(result.recipes.isEmpty());
    QVERIFY2(result.error.startsWith(start), qPrintable(result.error.left(400)));
    QVERIFY2(result.error.endsWith(end), qPrintable(result.error.left(400)));
    QVERIFY(result.error.size() <= RecipeText::kMaxMessage);
    QVERIFY(oneLine(result.error));
}

// Texts from a file reach the calculator on one line and cut at 200
// characters, however long the file made them: a megabyte-long name opens.
void RecipeFileTest::textsAreOneShortLine_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("yeast");

    const QString cut = QString(199, QLatin1Char('N')) + QChar(0x2026);
    QTest::newRow("a megabyte of name") << recipeXml("<NAME>" + QByteArray(1024 * 1024, 'N') + "</NAME>" + kGoodXml)
                                        << cut << QString();
    QTest::newRow("a megabyte of yeast")
        << recipeXml("<NAME>IPA</NAME>" + kGoodXml + "<YEASTS><YEAST><NAME>" + QByteArray(1024 * 1024, 'N') +
                     "</NAME><FORM>" + QByteArray(1024 * 1024, 'f') + "</FORM></YEAST></YEASTS>")
        << "IPA" << cut + " (F" + QString(198, QLatin1Char('f')) + QChar(0x2026) + ")";
    QTest::newRow("json megabyte of name")
        << QByteArray(R"({"beerjson":{"version":1,"recipes":[{"name":")" + QByteArray(1024 * 1024, 'N') +
                      R"(","batch_size":{"unit":"l","value":20},"original_gravity":{"unit":"sg","value":1.05}}]}})")
        << cut << QString();
    QTest::newRow("line breaks, tabs and controls flattened")
        << recipeXml("<NAME>\n  Pale\r\n\tAle  II  \n</NAME>" + kGoodXml +
                     "<YEASTS><YEAST><NAME>US-05\u2029dry</NAME></YEAST></YEASTS>")
        << "Pale Ale II" << "US-05 dry";
    QTest::newRow("json controls and direction marks flattened")
        << QByteArray(R"({"beerjson":{"version":1,"recipes":[{"name":"Pale\u0007Ale\u202e\u0085II",)"
                      R"("batch_size":{"unit":"l","value":20},"original_gravity":{"unit":"sg","value":1.05},)"
                      R"("ingredients":{"culture_additions":[{"name":"US-05\r\n","form":"\u001bdry"}]}}]}})")
        << "Pale Ale II" << "US-05 (Dry)";
    QTest::newRow("a cut never splits a character")
        << recipeXml("<NAME>" + QString(QString(198, QLatin1Char('N')) + QString::fromUcs4(U"\U0001F37A\U0001F37A"))
                                    .toUtf8() +
                     "</NAME>" + kGoodXml)
        << QString(198, QLatin1Char('N')) + QChar(0x2026) << QString();
    // Found by fuzzing: a yeast without a name began the yeast's text with a blank.
    QTest::newRow("a yeast without a name")
        << recipeXml("<NAME>IPA</NAME>" + kGoodXml +
                     "<YEASTS><YEAST><FORM>Dry</FORM><AMOUNT>0.022</AMOUNT></YEAST></YEASTS>")
        << "IPA" << "unnamed yeast (Dry, 22 g)";
    QTest::newRow("a yeast of nothing at all")
        << recipeXml("<NAME>IPA</NAME>" + kGoodXml + "<YEASTS><YEAST/></YEASTS>") << "IPA" << "unnamed yeast";
    QTest::newRow("json behind a UTF-8 mark")
        << "\xEF\xBB\xBF" + recipeJson(R"("batch_size":{"unit":"l","value":20},"original_gravity":{"unit":"sg","value":1.05})")
        << "IPA" << QString();
    QTest::newRow("the file's own character entities are text")
        << recipeXml("<NAME>Fish &amp; Chips &#x2013; &lt;1&gt;</NAME>" + kGoodXml) << "Fish & Chips \u2013 <1>"
        << QString();
}

void RecipeFileTest::textsAreOneShortLine() {
    QFETCH(QByteArray, contents);
    const RecipeReadResult result = RecipeFile::parse(contents, QStringLiteral("x.xml"));
    QVERIFY2(result.ok(), qPrintable(result.error));
    const Recipe& recipe = result.recipes.front();
    QTEST(recipe.name, "name");
    QTEST(recipe.yeast ? recipe.yeast->displayText() : QString(), "yeast");
    QVERIFY(recipe.name.size() <= RecipeText::kMaxShown);
    const RecipeInputs inputs = RecipeInputs::from(recipe, QStringLiteral("Liters"));
    QVERIFY(oneLine(inputs.line));
    QVERIFY(inputs.line.size() <= 3 * RecipeText::kMaxShown);
}

// Each yeast becomes the planner's source in the measure it is: dry yeast in
// grams, liquid yeast in whole packs, slurry in millilitres, or nothing when
// the amount cannot be one of them. The line shows it in the same measure.
void RecipeFileTest::yeastSources_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("kind"); // empty: no source
    QTest::addColumn<QString>("amount"); // the source's amount field as typed
    QTest::addColumn<QString>("note");

    const QString none;
    QTest::newRow("dry in kilograms without the weight flag, as programs write it")
        << xmlYeast("<FORM>Dry</FORM><AMOUNT>0.022</AMOUNT>") << "Y (Dry, 22 g)"
        << "dryYeast"
        << "22.0" << none;
    QTest::newRow("dry with the flag false is still weighed")
        << xmlYeast("<FORM>dry</FORM><AMOUNT>0.0115</AMOUNT><AMOUNT_IS_WEIGHT>FALSE</AMOUNT_IS_WEIGHT>")
        << "Y (Dry, 11.5 g)"
        << "dryYeast"
        << "11.5" << none;
    QTest::newRow("liquid pack volume is one pack") << xmlYeast("<FORM>Liquid</FORM><AMOUNT>0.125</AMOUNT>")
                                                    << "Y (Liquid, 125 ml)"
                                                    << "liquidPack"
                                                    << "1" << "The yeast is given as 125 ml; it counts as 1 pack of 125 ml.";
    // BeerSmith writes one Wyeast smack pack so: one pack, not two.
    QTest::newRow("a pack as BeerSmith writes it") << xmlYeast("<FORM>Liquid</FORM><AMOUNT>0.1250480</AMOUNT>")
                                                   << "Y (Liquid, 125 ml)"
                                                   << "liquidPack"
                                                   << "1" << "The yeast is given as 125 ml; it counts as 1 pack of 125 ml.";
    QTest::newRow("a vial is one pack") << xmlYeast("<FORM>Liquid</FORM><AMOUNT>0.035</AMOUNT>")
                                        << "Y (Liquid, 35 ml)"
                                        << "liquidPack"
                                        << "1" << "The yeast is given as 35 ml; it counts as 1 pack of 125 ml.";
    QTest::newRow("liquid volume counted to the nearest whole pack")
        << xmlYeast("<FORM>Liquid</FORM><AMOUNT>0.3</AMOUNT>") << "Y (Liquid, 300 ml)"
        << "liquidPack"
        << "2" << "The yeast is given as 300 ml; it counts as 2 packs of 125 ml.";
    QTest::newRow("half a pack more is a pack more")
        << xmlYeast("<FORM>Liquid</FORM><AMOUNT>0.1875</AMOUNT>") << "Y (Liquid, 187.5 ml)"
        << "liquidPack"
        << "2" << "The yeast is given as 187.5 ml; it counts as 2 packs of 125 ml.";
    QTest::newRow("two packs' volume is two packs")
        << xmlYeast("<FORM>Liquid</FORM><AMOUNT>0.25</AMOUNT>") << "Y (Liquid, 250 ml)"
        << "liquidPack"
        << "2" << "The yeast is given as 250 ml; it counts as 2 packs of 125 ml.";
    QTest::newRow("liquid by weight has no pack count")
        << xmlYeast("<FORM>Liquid</FORM><AMOUNT>0.1</AMOUNT><AMOUNT_IS_WEIGHT>TRUE</AMOUNT_IS_WEIGHT>")
        << "Y (Liquid, 100 g)" << none << none << none;
    QTest::newRow("slurry in millilitres") << xmlYeast("<FORM>Slurry</FORM><AMOUNT>0.2</AMOUNT>")
                                           << "Y (Slurry, 200 ml)"
                                           << "slurry"
                                           << "200.0" << none;
    QTest::newRow("slurry in litres") << xmlYeast("<FORM>Slurry</FORM><AMOUNT>1.5</AMOUNT>")
                                      << "Y (Slurry, 1.5 L)"
                                      << "slurry"
                                      << "1500.0" << none;
    QTest::newRow("a slant has no kind") << xmlYeast("<FORM>Slant</FORM><AMOUNT>0.001</AMOUNT>")
                                         << "Y (Slant, 1 ml)" << none << none << none;
    QTest::newRow("no amount") << xmlYeast("<FORM>Liquid</FORM>") << "Y (Liquid)" << none << none << none;
    QTest::newRow("0 is no amount") << xmlYeast("<FORM>Liquid</FORM><AMOUNT>0.0</AMOUNT>") << "Y (Liquid)"
                                    << none << none << none;

    QTest::newRow("json dry in grams") << jsonCulture(R"("form":"dry","amount":{"unit":"g","value":11.5})")
                                       << "Y (Dry, 11.5 g)"
                                       << "dryYeast"
                                       << "11.5" << none;
    QTest::newRow("json dry in ounces") << jsonCulture(R"("form":"dry","amount":{"unit":"oz","value":1})")
                                        << "Y (Dry, 28.35 g)"
                                        << "dryYeast"
                                        << "28.35" << none;
    QTest::newRow("json dry in sachets")
        << jsonCulture(R"("form":"dry","amount":{"unit":"pkg","value":2})") << "Y (Dry, 2 pkg)"
        << "dryYeast"
        << "23.0" << "The dry yeast is given as 2 pkg; it counts as 23 g, 11.5 g a sachet.";
    QTest::newRow("json liquid packs") << jsonCulture(R"("form":"liquid","amount":{"unit":"pkg","value":2})")
                                       << "Y (Liquid, 2 pkg)"
                                       << "liquidPack"
                                       << "2" << none;
    QTest::newRow("json half a pack more is a pack more")
        << jsonCulture(R"("form":"liquid","amount":{"unit":"each","value":1.5})") << "Y (Liquid, 1.5 pkg)"
        << "liquidPack"
        << "2" << none;
    QTest::newRow("json slurry in litres") << jsonCulture(R"("form":"slurry","amount":{"unit":"l","value":0.25})")
                                           << "Y (Slurry, 250 ml)"
                                           << "slurry"
                                           << "250.0" << none;
    QTest::newRow("json slurry in packs has no volume")
        << jsonCulture(R"("form":"slurry","amount":{"unit":"pkg","value":1})") << "Y (Slurry, 1 pkg)" << none
        << none << none;
    QTest::newRow("json unit the format does not define")
        << jsonCulture(R"("form":"liquid","amount":{"unit":"cells","value":1e11})") << "Y (Liquid)" << none
        << none << "The yeast's amount is in \"cells\", a unit the calculator does not know, and is left out.";
}

void RecipeFileTest::yeastSources() {
    QFETCH(QByteArray, contents);
    QFETCH(QString, kind);
    QFETCH(QString, amount);
    const RecipeReadResult result = RecipeFile::parse(contents, QStringLiteral("x"));
    QVERIFY2(result.ok(), qPrintable(result.error));
    const Recipe& recipe = result.recipes.front();
    QVERIFY(recipe.yeast);
    QTEST(recipe.yeast->displayText(), "shown");
    // A yeast that gives no source leaves one pack on hand, and says so.
    QFETCH(QString, note);
    const QString onePack =
        QStringLiteral("The recipe gives no amount of its yeast that can be counted; one pack is counted.");
    QCOMPARE(recipe.note, kind.isEmpty() ? QStringList({note, onePack}).join(QLatin1Char(' ')).trimmed() : note);
    const std::optional<tavrin::YeastSource> source = recipe.yeastSource();
    QCOMPARE(source.has_value(), !kind.isEmpty());
    if (!source)
        return;
    const std::string_view id = tavrin::yeastSourceKindRow(source->kind).id;
    QCOMPARE(QString::fromUtf8(id.data(), qsizetype(id.size())), kind);
    // Only the amount comes from the file; the rest stays as a new source has it.
    tavrin::YeastSource expected = tavrin::defaultYeastSource(source->kind);
    const std::string typed = amount.toStdString();
    switch (source->kind) {
    case tavrin::YeastSourceKind::LiquidPack: expected.packCount = typed; break;
    case tavrin::YeastSourceKind::DryYeast: expected.dryGrams = typed; break;
    case tavrin::YeastSourceKind::Slurry: expected.slurryMillilitres = typed; break;
    }
    QCOMPARE(*source == expected, true);
    // The planner reads what it was given.
    QVERIFY(tavrin::viableCells(*source, 0).ok());
}

// A recipe without an original gravity: estimated from its fermentables
// when it lists them, else the rest is taken and the brewer asked for it.
// Each estimate against the sum worked by hand, with sucrose's 46.214 points
// per pound per gallon, 385.67 per kilogram per litre.
void RecipeFileTest::gravityFromTheGrainBill_data() {
    QTest::addColumn<QByteArray>("contents"); // empty: the fixture
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("origin");
    QTest::addColumn<QString>("gravity"); // as written into the field
    QTest::addColumn<QString>("note");
    const int given = int(Recipe::GravityOrigin::Given);
    const int estimated = int(Recipe::GravityOrigin::Estimated);
    const int missing = int(Recipe::GravityOrigin::Missing);
    const QString asked =
        QStringLiteral("The recipe gives no original gravity and no grain bill to estimate it from; type it in.");
    // (4.5 kg x 80 % + 0.5 kg x 37 / 46.214) x 70 % x 385.67 / 22.5 l = 47.999 points.
    QTest::newRow("BeerJSON 2.06, fine grind and potential at 70 %")
        << QByteArray() << "beerjson-2-06.json" << 0 << estimated << "1.048"
        << "OG 1.048, estimated from the grain bill at 70 % efficiency.";
    QTest::newRow("BeerJSON 2.06 with its gravity") << QByteArray() << "beerjson-2-06.json" << 1 << given << "1.056"
                                                    << QString();
    // (6 lb x 0.4536 x 95 % + 8 oz x 0.02835 x 46 / 46.214) x 385.67 / 18.93 l
    // = 57.28 points; extract and sugar take no efficiency.
    QTest::newRow("BeerJSON 2.01, extract and sugar")
        << QByteArray() << "beerjson-2-01.json" << 0 << estimated << "1.057"
        << "OG 1.057, estimated from the fermentables.";
    QTest::newRow("BeerJSON 2.01, nothing to estimate from")
        << QByteArray() << "beerjson-2-01.json" << 1 << missing << QString()
        << asked + " The recipe gives no amount of its yeast that can be counted; one pack is counted.";
    // 4.5 kg x 80 % x 70 % x 385.67 / 22.5 l = 43.20 points, and 0.3 kg of
    // sugar x 385.67 / 22.5 l = 5.14: 48.34.
    QTest::newRow("BeerXML without OG, grain and sugar") << QByteArray() << "no-gravity.xml" << 0 << estimated
                                                         << "1.048"
                                                         << "OG 1.048, estimated from the grain bill at 70 % efficiency. "
                                                            "The yeast is given as 125 ml; it counts as 1 pack of 125 ml.";
    QTest::newRow("BeerXML with nothing to estimate from")
        << QByteArray() << "no-gravity.xml" << 1 << missing << QString()
        << asked + " The recipe gives no amount of its yeast that can be counted; one pack is counted.";
    QTest::newRow("BeerXML empty OG") << recipeXml("<NAME>IPA</NAME><BATCH_SIZE>20</BATCH_SIZE><OG> </OG>")
                                      << QString() << 0 << missing << QString()
                                      << asked + " The recipe names no yeast; one pack is counted.";
    QTest::newRow("BeerJSON grain without an efficiency")
        << recipeJson(R"("batch_size":{"unit":"l","value":20},"ingredients":{"fermentable_additions":[)"
                      R"({"name":"Pale","type":"grain","yield":{"fine_grind":{"unit":"%","value":80}},)"
                      R"("amount":{"unit":"kg","value":5}}]})")
        << QString() << 0 << missing << QString() << asked + " The recipe names no yeast; one pack is counted.";
    QTest::newRow("BeerJSON extract by volume cannot be weighed")
        << recipeJson(R"("batch_size":{"unit":"l","value":20},"efficiency":{"brewhouse":{"unit":"%","value":70}},)"
                      R"("ingredients":{"fermentable_additions":[{"name":"LME","type":"extract",)"
                      R"("yield":{"fine_grind":{"unit":"%","value":80}},"amount":{"unit":"l","value":2}}]})")
        << QString() << 0 << missing << QString() << asked + " The recipe names no yeast; one pack is counted.";
    // A bill that comes to more than any wort is no estimate to trust.
    QTest::newRow("BeerJSON bill beyond the range")
        << recipeJson(R"("batch_size":{"unit":"l","value":1},"ingredients":{"fermentable_additions":[)"
                      R"({"name":"Sugar","type":"sugar","yield":{"fine_grind":{"unit":"%","value":100}},)"
                      R"("amount":{"unit":"kg","value":5}}]})")
        << QString() << 0 << missing << QString() << asked + " The recipe names no yeast; one pack is counted.";
}

void RecipeFileTest::gravityFromTheGrainBill() {
    QFETCH(QByteArray, contents);
    QFETCH(QString, fixture);
    QFETCH(int, index);
    const RecipeReadResult result =
        contents.isEmpty() ? RecipeFile::read(QFINDTESTDATA(QStringLiteral("fixtures/") + fixture))
                           : RecipeFile::parse(contents, QStringLiteral("x"));
    QVERIFY2(result.ok(), qPrintable(result.error));
    const Recipe& recipe = result.recipes.at(index);
    QTEST(int(recipe.gravityOrigin), "origin");
    QTEST(RecipeInputs::from(recipe, QStringLiteral("Liters")).originalGravityText, "gravity");
    QTEST(recipe.note, "note");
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

// The amount reads as the brewer's language writes numbers, as every figure
// on the screens does.
void RecipeFileTest::yeastAmountsFollowTheLanguage() {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const RecipeReadResult result = RecipeFile::parse(
        jsonCulture(R"("form":"liquid","amount":{"unit":"each","value":1.5})"), QStringLiteral("x"));
    const QString shown = result.ok() ? result.recipes.front().yeast->displayText() : result.error;
    QLocale::setDefault(before);
    QCOMPARE(shown, QStringLiteral("Y (Liquid, 1,5 pkg)"));
}

QTEST_GUILESS_MAIN(RecipeFileTest)
#include "tst_recipe_file.moc"
