// SPDX-License-Identifier: GPL-3.0-or-later
#include "binding/translations.h"
#include "core/translation.h"
#include "core/vocabulary.h"
#include "platform/routes.h"
#include "recipe/recipe.h"
#include "support/running_app.h"
#include "support/temporary_storage.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using test_support::RunningApp;

// The whole app in a brewer's own language, as the desktop starts it: the
// calculator, the planner, the report, its copy and its PDF, and About all
// speak it, words the core composes included.
class TranslatedAppTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        storage_ = std::make_unique<TemporaryStorage>();
        TavrinApp::configure(*qApp);
    }
    void init() { storage_->reset(); }
    void cleanupTestCase() {
        tavrin::installTranslator(nullptr);
        tavrin::installCountedTranslator(nullptr);
    }

    void everyScreenSpeaksTheLanguage_data();
    void everyScreenSpeaksTheLanguage();
    void countsTakeTheLanguagesPluralForms_data();
    void countsTakeTheLanguagesPluralForms();
    void aLaterLanguageReplacesTheEarlier();
    void theRecipesYeastFormIsTranslated_data();
    void theRecipesYeastFormIsTranslated();
    void theRecipesPacksAreCounted_data();
    void theRecipesPacksAreCounted();
    void aUnitIsWrittenOneWay_data();
    void aUnitIsWrittenOneWay();
    void theRecipeLineWritesTheReportsSymbols_data();
    void theRecipeLineWritesTheReportsSymbols();

private:
    std::unique_ptr<TemporaryStorage> storage_;
};

void TranslatedAppTest::everyScreenSpeaksTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("batchVolume"); // the calculator's field, by its accessible name
    QTest::addColumn<QString>("report");      // the side menu's entry
    QTest::addColumn<QString>("planner");
    QTest::addColumn<QStringList>("reportWords"); // heading, a composed step, a unit, a table word
    QTest::addColumn<QString>("about");
    QTest::addColumn<QString>("rate"); // the calculator's pitch rate, named with its number
    // Each language's translations add to those before, so each row stands
    // on its own only because the newest translator is asked first.
    QTest::newRow("German") << "de"
                            << "Sudmenge:"
                            << "Bericht"
                            << "Starterplaner"
                            << QStringList{"Anleitung f\u00fcr den Hefestarter", "Spr\u00fchmalz abwiegen",
                                           "Gramm Spr\u00fchmalz ab.", "G\u00e4rtyp"}
                            << QString::fromUtf8("\u00dcber diese App") << "Ale: 0,75 Mio. Zellen/ml/\u00B0P";
    QTest::newRow("Czech") << "cs"
                           << "Objem v\u00e1rky:"
                           << "Zpr\u00e1va"
                           << "Pl\u00e1nova\u010d start\u00e9ru"
                           << QStringList{"N\u00e1vod na kvasnicov\u00fd start\u00e9r",
                                          "Nav\u00e1\u017een\u00ed extraktu",
                                          "g su\u0161en\u00e9ho sladov\u00e9ho extraktu.",
                                          "Typ kva\u0161en\u00ed"}
                           << "O aplikaci" << "Svrchn\u00ed (ale): 0,75 mil. bun\u011bk/ml/\u00B0P";
    QTest::newRow("Spanish") << "es"
                             << "Volumen del lote:"
                             << "Informe"
                             << "Planificador de starter"
                             << QStringList{"Instrucciones del starter de levadura",
                                            "Prepara el extracto seco", "gramos de extracto seco de malta.",
                                            "Tipo de fermentaci\u00f3n"}
                             << "Acerca de esta aplicaci\u00f3n" << "Ale: 0,75 millones de c\u00e9lulas/ml/\u00B0P";
}

void TranslatedAppTest::everyScreenSpeaksTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, batchVolume);
    QFETCH(QString, report);
    QFETCH(QString, planner);
    QFETCH(QStringList, reportWords);
    QFETCH(QString, about);
    QFETCH(QString, rate);
    Translations::install(*qApp, language);
    QCOMPARE(QLocale().name().left(2), language);

    RunningApp run;
    QVERIFY2(run.named(batchVolume), qPrintable(batchVolume));
    bool listed = false;
    for (const QComboBox* list : run.top()->findChildren<QComboBox*>())
        listed |= list->currentText() == rate;
    QVERIFY2(listed, qPrintable(rate));

    run.openFromMenu(planner);
    QCOMPARE(Routes::name(run.app().navigator().topRoute()), Routes::name(Route::Planner));
    run.back();

    // 0 "1st Step" volume would leave no starter; the default batch has one.
    run.openFromMenu(report);
    QCOMPARE(Routes::name(run.app().navigator().topRoute()), Routes::name(Route::Report));
    const QString shown = run.reportTexts().join(QLatin1Char('|'));
    const QString copied = run.copiedReport();
    const QString pdf = test_support::havePoppler() ? run.pdfReport() : copied;
    for (const QString& text : {shown, copied, pdf})
        for (const QString& word : reportWords)
            QVERIFY2(text.contains(word), qPrintable(word + QStringLiteral(" not in: ") + text));
    // The batch names the same rate.
    for (const QString& text : {shown, copied, pdf})
        QVERIFY2(text.contains(rate), qPrintable(rate + QStringLiteral(" not in: ") + text));
    // The English texts are gone, not shown beside the translation.
    QVERIFY2(!copied.contains(QStringLiteral("Yeast Starter Instructions")), qPrintable(copied));
    QVERIFY2(!copied.contains(QStringLiteral("Weigh out")), qPrintable(copied));
    run.back();

    run.app().navigator().push(Route::About);
    QVERIFY2(run.reportTexts().contains(about), qPrintable(run.reportTexts().join(QLatin1Char('|'))));
}

void TranslatedAppTest::countsTakeTheLanguagesPluralForms_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("packs"); // 1, 2, 5 and 21 fresh packs
    QTest::addColumn<QString>("twoSteps");  // the report's summary line
    // US English first: the later rows leave their translators installed.
    QTest::newRow("English") << "en_US"
                             << QStringList{"1 fresh pack", "2 fresh packs", "5 fresh packs", "21 fresh packs"}
                             << "You will have 150 billion cells after 2 steps.";
    QTest::newRow("German") << "de"
                            << QStringList{"1 frische Packung", "2 frische Packungen", "5 frische Packungen",
                                           "21 frische Packungen"}
                            << "Nach 2 Stufen hast du 150 Mrd. Zellen.";
    // Czech has three forms: one, two to four, and five and more.
    QTest::newRow("Czech") << "cs"
                           << QStringList{"1 \u010derstv\u00e9 balen\u00ed", "2 \u010derstv\u00e1 balen\u00ed",
                                          "5 \u010derstv\u00fdch balen\u00ed", "21 \u010derstv\u00fdch balen\u00ed"}
                           << "Po 2 kroc\u00edch budete m\u00edt 150 mld. bun\u011bk.";
    QTest::newRow("Spanish") << "es"
                             << QStringList{"1 paquete fresco", "2 paquetes frescos", "5 paquetes frescos",
                                            "21 paquetes frescos"}
                             << "Tendr\u00e1s 150 mil millones de c\u00e9lulas tras 2 pasos.";
}

void TranslatedAppTest::countsTakeTheLanguagesPluralForms() {
    QFETCH(QString, language);
    QFETCH(QStringList, packs);
    QFETCH(QString, twoSteps);
    Translations::install(*qApp, language);
    QStringList shown;
    for (const int count : {1, 2, 5, 21})
        shown << Translations::counted("StarterPlannerState", "%n fresh packs", "%n fresh pack", count);
    QCOMPARE(shown, packs);
    // The core's counted texts go the same way.
    QCOMPARE(QString::fromStdString(tavrin::withArguments(
                 tavrin::translatedCounted("Report", "You will have %1 billion cells after %n steps.",
                                           "You will have %1 billion cells after %n step.", 2),
                 {"150"})),
             twoSteps);
}

// A language installed after another is the only one that answers: English
// after German says no German word, so no test after one in German runs in
// it unasked.
void TranslatedAppTest::aLaterLanguageReplacesTheEarlier() {
    const auto said = [] { return QCoreApplication::translate("BrewSchedule", "Schedule"); };
    Translations::install(*qApp, QStringLiteral("de"));
    QCOMPARE(said(), QStringLiteral("Zeitplan"));
    Translations::install(*qApp, QStringLiteral("en"));
    QCOMPARE(said(), QStringLiteral("Schedule"));
    Translations::install(*qApp, QStringLiteral("de"));
    Translations::install(*qApp, QStringLiteral("cs"));
    QCOMPARE(said(), QStringLiteral("Harmonogram"));
}

void TranslatedAppTest::theRecipesYeastFormIsTranslated_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("form"); // as the file spells it
    QTest::addColumn<QString>("shown");
    QTest::newRow("Spanish liquid") << "es" << "Liquid" << "WLP001 California Ale (L\u00edquida, 125 ml)";
    QTest::newRow("German dry") << "de" << "Dry" << "WLP001 California Ale (Trockenhefe, 125 g)";
    QTest::newRow("Czech slant, lower case") << "cs" << "slant" << "WLP001 California Ale (\u0160ikm\u00fd agar, 125 ml)";
    QTest::newRow("Spanish culture") << "es" << "CULTURE" << "WLP001 California Ale (Cultivo, 125 ml)";
    // No format names it: shown as the file spells it.
    QTest::newRow("German unknown") << "de" << "Fl\u00fcssigkeit" << "WLP001 California Ale (Fl\u00fcssigkeit, 125 ml)";
}

// The recipe line under the calculator names the yeast's form in the
// brewer's language, not in the file's English.
void TranslatedAppTest::theRecipesYeastFormIsTranslated() {
    QFETCH(QString, language);
    QFETCH(QString, form);
    QFETCH(QString, shown);
    Translations::install(*qApp, language);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("pale-ale.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // BeerXML 1.0 as brewing programs write it, the yeast's form as given.
    file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<RECIPES><RECIPE><NAME>Pale Ale</NAME>"
                              "<VERSION>1</VERSION><BATCH_SIZE>20.0</BATCH_SIZE><OG>1.052</OG><YEASTS><YEAST>"
                              "<NAME>WLP001 California Ale</NAME><VERSION>1</VERSION><TYPE>Ale</TYPE><FORM>%1</FORM>"
                              "<AMOUNT>0.125</AMOUNT><AMOUNT_IS_WEIGHT>FALSE</AMOUNT_IS_WEIGHT></YEAST></YEASTS>"
                              "</RECIPE></RECIPES>\n")
                   .arg(form)
                   .toUtf8());
    file.close();
    RunningApp run(path);
    QTRY_VERIFY(!run.app().fileOnStart());
    QCoreApplication::processEvents();
    QStringList lines;
    for (const QLabel* label : run.top()->findChildren<QLabel*>())
        if (label->isVisibleTo(run.top()) && label->text().contains(QStringLiteral("WLP001")))
            lines << label->text();
    QVERIFY2(lines.size() == 1 && lines.front().contains(shown), qPrintable(lines.join('|')));
}

void TranslatedAppTest::theRecipesPacksAreCounted_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("packs");
    QTest::addColumn<QString>("shown");
    // US English first: the later rows leave their translators installed.
    QTest::newRow("English one") << "en_US" << 1.0 << "Y (Liquid, 1 pkg)";
    QTest::newRow("English two") << "en_US" << 2.0 << "Y (Liquid, 2 pkg)";
    QTest::newRow("English a part") << "en_US" << 1.5 << "Y (Liquid, 1.5 pkg)";
    QTest::newRow("German one") << "de" << 1.0 << "Y (Fl\u00fcssighefe, 1 Packung)";
    QTest::newRow("German two") << "de" << 2.0 << "Y (Fl\u00fcssighefe, 2 Packungen)";
    QTest::newRow("German a part") << "de" << 1.5 << "Y (Fl\u00fcssighefe, 1,5 Packungen)";
    QTest::newRow("Czech five") << "cs" << 5.0 << "Y (Tekut\u00e9, 5 balen\u00ed)";
    QTest::newRow("Spanish one") << "es" << 1.0 << "Y (L\u00edquida, 1 paquete)";
    QTest::newRow("Spanish three") << "es" << 3.0 << "Y (L\u00edquida, 3 paquetes)";
    // The noise of a conversion does not make a whole count a part.
    QTest::newRow("Spanish two, nearly") << "es" << 2.0000001 << "Y (L\u00edquida, 2 paquetes)";
}

// The recipe line names the packs of a recipe's yeast in the brewer's
// language, in the form its count takes there.
void TranslatedAppTest::theRecipesPacksAreCounted() {
    QFETCH(QString, language);
    QFETCH(double, packs);
    Translations::install(*qApp, language);
    Recipe::Yeast yeast;
    yeast.name = QStringLiteral("Y");
    yeast.form = QStringLiteral("Liquid");
    yeast.amount = packs;
    yeast.measure = Recipe::Yeast::Measure::Packs;
    QTEST(yeast.displayText(), "shown");
}

void TranslatedAppTest::aUnitIsWrittenOneWay_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("liters"); // the unit as a field's suffix and the preferences name it
    QTest::addColumn<QString>("symbol"); // after a number in running text
    QTest::newRow("English") << "en_US" << "Liters" << "L";
    QTest::newRow("German") << "de" << "Liter" << "L";
    // Czech writes the litre's symbol small, as it writes ml.
    QTest::newRow("Czech") << "cs" << "l" << "l";
    QTest::newRow("Spanish") << "es" << "litros" << "L";
}

// A language that names a unit by its symbol names it by the same symbol the
// report writes after its numbers, never by a second spelling of it.
void TranslatedAppTest::aUnitIsWrittenOneWay() {
    QFETCH(QString, language);
    Translations::install(*qApp, language);
    const auto said = [](std::string_view text) { return Translations::coreText(tavrin::kVocabularyContext, text); };
    QTEST(said(tavrin::volumeUnitRow(tavrin::VolumeUnit::Liters).text), "liters");
    QTEST(said(tavrin::volumeSymbol(tavrin::volumeUnitRow(tavrin::VolumeUnit::Liters).text)), "symbol");
    for (const tavrin::VolumeUnitRow& unit : tavrin::kVolumeUnits) {
        const QString word = said(unit.text);
        const QString symbol = said(tavrin::volumeSymbol(unit.text));
        if (word.compare(symbol, Qt::CaseInsensitive) == 0)
            QCOMPARE(word, symbol);
    }
    {
        // A recipe's yeast in litres on the recipe line, too.
        QFETCH(QString, symbol);
        Recipe::Yeast slurry;
        slurry.name = QStringLiteral("Y");
        slurry.form = QStringLiteral("Slurry");
        slurry.amount = 1500.0;
        slurry.measure = Recipe::Yeast::Measure::Millilitres;
        QVERIFY2(slurry.displayText().endsWith(QStringLiteral(" %1)").arg(symbol)),
                 qPrintable(slurry.displayText()));
    }
    for (const tavrin::WeightUnitRow& unit : tavrin::kWeightUnits) {
        const QString word = said(unit.text);
        const QString symbol = said(tavrin::weightSymbol(unit.text));
        if (word.compare(symbol, Qt::CaseInsensitive) == 0)
            QCOMPARE(word, symbol);
    }
}

void TranslatedAppTest::theRecipeLineWritesTheReportsSymbols_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("millilitres");
    QTest::addColumn<QString>("litres");
    QTest::addColumn<QString>("grams");
    QTest::addColumn<QString>("kilograms");
    // Written without a form, so each row says the unit and nothing else.
    QTest::newRow("English") << "en_US" << "Y (200 ml)" << "Y (1.5 L)" << "Y (11.5 g)" << "Y (1.2 kg)";
    QTest::newRow("German") << "de" << "Y (200 ml)" << "Y (1,5 L)" << "Y (11,5 g)" << "Y (1,2 kg)";
    QTest::newRow("Czech") << "cs" << "Y (200 ml)" << "Y (1,5 l)" << "Y (11,5 g)" << "Y (1,2 kg)";
    QTest::newRow("Spanish") << "es" << "Y (200 ml)" << "Y (1,5 L)" << "Y (11,5 g)" << "Y (1,2 kg)";
}

// The recipe line writes every unit of a recipe's yeast by the symbol the
// report and the fields write after a number in the same language; a symbol
// typed into the line itself would say 1.5 l in one place and 1.5 L in the
// next.
void TranslatedAppTest::theRecipeLineWritesTheReportsSymbols() {
    QFETCH(QString, language);
    Translations::install(*qApp, language);
    const auto said = [](std::string_view text) { return Translations::coreText(tavrin::kVocabularyContext, text); };
    const auto line = [](double amount, Recipe::Yeast::Measure measure) {
        Recipe::Yeast yeast;
        yeast.name = QStringLiteral("Y");
        yeast.amount = amount;
        yeast.measure = measure;
        return yeast.displayText();
    };
    const auto endsWithSymbol = [](const QString& shown, const QString& symbol) {
        return shown.endsWith(QLatin1Char(' ') + symbol + QLatin1Char(')'));
    };
    using Measure = Recipe::Yeast::Measure;
    const QString millilitres = line(200.0, Measure::Millilitres);
    const QString litres = line(1500.0, Measure::Millilitres);
    const QString grams = line(11.5, Measure::Grams);
    const QString kilograms = line(1200.0, Measure::Grams);
    const QString ml = said(tavrin::volumeSymbol(tavrin::volumeUnitRow(tavrin::VolumeUnit::Millilitres).text));
    const QString l = said(tavrin::volumeSymbol(tavrin::volumeUnitRow(tavrin::VolumeUnit::Liters).text));
    const QString g = said(tavrin::weightSymbol(tavrin::weightUnitRow(tavrin::WeightUnit::Grams).text));
    QVERIFY2(endsWithSymbol(millilitres, ml), qPrintable(millilitres + QLatin1String(" / ") + ml));
    QVERIFY2(endsWithSymbol(litres, l), qPrintable(litres + QLatin1String(" / ") + l));
    QVERIFY2(endsWithSymbol(grams, g), qPrintable(grams + QLatin1String(" / ") + g));
    QVERIFY2(endsWithSymbol(kilograms, said(tavrin::kKilogramSymbol)), qPrintable(kilograms));
    QTEST(millilitres, "millilitres");
    QTEST(litres, "litres");
    QTEST(grams, "grams");
    QTEST(kilograms, "kilograms");
}

QTEST_MAIN(TranslatedAppTest)
#include "tst_translated_app.moc"
