// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/headless_report.h"
#include "app/report_sections.h"
#include "app/tavrin_app.h"
#include "batch/batch_document.h"
#include "catalogue/yeast_catalogue_file.h"
#include "core/report_keys.h"
#include "core/yeast_catalogue.h"
#include "core/vocabulary.h"
#include "report/report_document.h"
#include "support/temporary_storage.h"

#include <QApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>

// The program without a window: the report as Copy gives it on standard
// output, the schedule as a calendar that another parser reads back, and a
// problem as one line on standard error. Run with no display at all.
class HeadlessReportTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void printsWhatCopyGives();
    void exportsACalendarAnotherParserReads();
    void aProblemIsOneLine_data();
    void aProblemIsOneLine();
    void aRecipeSaysWhatWasAssumed_data();
    void aRecipeSaysWhatWasAssumed();
    void theBrewersOwnCountIsTheOneCounted_data();
    void theBrewersOwnCountIsTheOneCounted();

private:
    struct Run {
        int exitCode = -1;
        QString out;
        QString err;
    };
    Run run(const QStringList& arguments) const;
    QString batchFile() const;

    std::unique_ptr<TemporaryStorage> storage_;
    QTemporaryDir folder_;
};

namespace {

// A brew day in spring a few years ahead, so the schedule is never late; the
// clocks in Berlin go forward between its first step and its pitching.
const QDate kBrewDay(2031, 3, 30);

// How long a child program or the store may take on a loaded machine before
// it counts as hung; passing runs never wait for it.
constexpr int kPatienceMs = 120000;

std::string method(tavrin::AerationMethod m) { return std::string(tavrin::aerationMethodRow(m).id); }

} // namespace

void HeadlessReportTest::initTestCase() {
    qputenv("TZ", "Europe/Berlin");
    tzset();
    storage_ = std::make_unique<TemporaryStorage>();
    TavrinApp::configure(*qApp);
    BatchDocument::Contents contents;
    contents.batch = tavrin::defaultBatch();
    contents.batch.currentDate = QDateTime::currentMSecsSinceEpoch() * 1000;
    contents.batch.productionDate = contents.batch.currentDate;
    contents.batch.brewDay = QDateTime(kBrewDay, QTime(12, 0)).toMSecsSinceEpoch() * 1000;
    contents.batch.pitchingTime = 19 * 60 + 30;
    contents.batch.viabilityFromDate = false;
    contents.batch.steps[0] = {method(tavrin::AerationMethod::StirplateZainasheff), 1.0};
    contents.batch.steps[1] = {method(tavrin::AerationMethod::StirplateZainasheff), 2.0};
    contents.batch.betweenSteps = tavrin::BetweenSteps::Decant;
    QString error;
    QVERIFY2(BatchDocument::write(batchFile(), contents, &error), qPrintable(error));
}

QString HeadlessReportTest::batchFile() const { return folder_.filePath("spring.tavrin"); }

HeadlessReportTest::Run HeadlessReportTest::run(const QStringList& arguments) const {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No display of any kind.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TAVRIN_BINARY), arguments);
    if (!program.waitForFinished(kPatienceMs))
        return {};
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromUtf8(program.readAllStandardOutput()), QString::fromUtf8(program.readAllStandardError())};
}

void HeadlessReportTest::printsWhatCopyGives() {
    const Run printed = run({"--print-report", batchFile()});
    QCOMPARE(printed.exitCode, 0);
    QCOMPARE(printed.err, QString());

    // The same file opened here, and copied as the report screen copies it.
    std::unique_ptr<TavrinState> batch;
    QString error = QStringLiteral("not loaded");
    HeadlessReport::load(batchFile(), [&](std::unique_ptr<TavrinState> loaded, const QString& problem) {
        batch = std::move(loaded);
        error = problem;
    });
    QTRY_VERIFY2_WITH_TIMEOUT(batch || error != QStringLiteral("not loaded"), "the preferences were read", kPatienceMs);
    QVERIFY2(batch, qPrintable(error));
    const ReportDocument sheet(batch->reportArguments(), QDate::currentDate(), ReportSections::make(*batch));
    QCOMPARE(printed.out, sheet.clipboardText());
    QCOMPARE(HeadlessReport::reportText(*batch), sheet.clipboardText());

    // Worked back from Sunday 19:30 over two stir-plate steps, each decanted
    // after a day: the first starts on Wednesday, at 18:30 by the clock
    // before it goes forward.
    QVERIFY2(printed.out.contains("\nSchedule\n"), qPrintable(printed.out));
    QVERIFY2(printed.out.contains("Take the pack out of the fridge \u2014 Wed 26 Mar 15:30\n"), qPrintable(printed.out));
    QVERIFY2(printed.out.contains("Start the first starter: 1.00 L at 1.037 with 100.9 g of DME \u2014 Wed 26 Mar 18:30\n"),
             qPrintable(printed.out));
    QVERIFY2(printed.out.contains("Chill the first starter \u2014 Thu 27 Mar 18:30\n"), qPrintable(printed.out));
    QVERIFY2(printed.out.contains("Decant and start the second starter: 2.00 L at 1.037 with 201.8 g of DME \u2014 Fri 28 Mar 18:30\n"),
             qPrintable(printed.out));
    QVERIFY2(printed.out.endsWith("Decant and pitch \u2014 Sun 30 Mar 19:30\n"), qPrintable(printed.out));
    // Decanted, so nothing is said of the whole starter's wort.
    QVERIFY(!printed.out.contains("Pitching the whole"));
}

void HeadlessReportTest::exportsACalendarAnotherParserReads() {
    const QString calendar = folder_.filePath("spring.ics");
    const Run exported = run({"--export-schedule", calendar, batchFile()});
    QCOMPARE(exported.exitCode, 0);
    QCOMPARE(exported.err, QString());
    QCOMPARE(exported.out, QString());
    const QString python = QStringLiteral(TAVRIN_ICALENDAR_PYTHON);
    QVERIFY2(!python.isEmpty(), "python3-icalendar is not installed (tools/install-dependencies)");
    QProcess check;
    check.start(python, {QStringLiteral(TAVRIN_CHECK_CALENDAR), calendar, "6", kBrewDay.toString(Qt::ISODate), "19:30"});
    QVERIFY(check.waitForFinished(kPatienceMs));
    QVERIFY2(check.exitCode() == 0, check.readAllStandardOutput() + check.readAllStandardError());
    // Written again: the same events, by their identifiers.
    QFile first(calendar);
    QVERIFY(first.open(QIODevice::ReadOnly));
    const QByteArray before = first.readAll();
    first.close();
    QCOMPARE(run({"--export-schedule", calendar, batchFile()}).exitCode, 0);
    QFile second(calendar);
    QVERIFY(second.open(QIODevice::ReadOnly));
    const QByteArray after = second.readAll();
    const auto uids = [](const QByteArray& text) {
        QList<QByteArray> found;
        for (const QByteArray& line : text.split('\n'))
            if (line.startsWith("UID:"))
                found << line.trimmed();
        return found;
    };
    QCOMPARE(uids(after), uids(before));
    QCOMPARE(uids(after).size(), 6);
}

void HeadlessReportTest::aProblemIsOneLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::newRow("no such file") << QStringList{"--print-report", "/nonexistent/brew.tavrin"}
                                  << "Could not open \"brew.tavrin\": No such file or directory";
    QTest::newRow("a calendar that cannot be written")
        << QStringList{"--export-schedule", "/proc/version/brew.ics", "BATCH"}
        << "Could not export the schedule to \u201cbrew.ics\u201d:";
}

void HeadlessReportTest::aProblemIsOneLine() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    arguments.replaceInStrings("BATCH", batchFile());
    const Run failed = run(arguments);
    QCOMPARE(failed.exitCode, 1);
    QCOMPARE(failed.out, QString());
    QVERIFY2(failed.err.startsWith(error), qPrintable(failed.err));
    QCOMPARE(failed.err.count('\n'), 1);
    QVERIFY(failed.err.endsWith('\n'));
}

// A recipe read without a window says what was assumed of it, as the window
// does above the batch: on standard error, one line, beside the report.
void HeadlessReportTest::aRecipeSaysWhatWasAssumed_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("recipe");
    QTest::addColumn<QString>("said");
    // One Wyeast smack pack as BeerSmith writes it, in litres.
    QTest::newRow("a pack in litres")
        << "pack.xml"
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<RECIPES>\n<RECIPE><NAME>Pack APA</NAME>\n"
                      "<VERSION>1</VERSION>\n<TYPE>All Grain</TYPE>\n<BATCH_SIZE>20.8197648</BATCH_SIZE>\n"
                      "<EFFICIENCY>72.0000000</EFFICIENCY>\n<YEASTS><YEAST><NAME>American Ale</NAME><VERSION>1</VERSION>"
                      "<TYPE>Ale</TYPE><FORM>Liquid</FORM><AMOUNT>0.1250480</AMOUNT>"
                      "<AMOUNT_IS_WEIGHT>FALSE</AMOUNT_IS_WEIGHT><LABORATORY>Wyeast Labs</LABORATORY>"
                      "<PRODUCT_ID>1056</PRODUCT_ID><DISPLAY_AMOUNT>1 pkg</DISPLAY_AMOUNT></YEAST></YEASTS>\n"
                      "<OG>1.0520000</OG>\n<EST_OG>1.052 SG</EST_OG>\n</RECIPE>\n</RECIPES>\n")
        << "it counts as 1 pack of 125 ml.";
    // A BeerJSON 2.01 recipe as its project's examples write one: a grain
    // bill and an efficiency, no original gravity.
    QTest::newRow("a gravity from the grain bill")
        << "bill.json"
        << QByteArray(R"({"beerjson":{"version":2.01,"recipes":[{"name":"Porter by the Bill","type":"extract",)"
                      R"("batch_size":{"unit":"gal","value":5},"efficiency":{"brewhouse":{"unit":"%","value":75}},)"
                      R"("ingredients":{"fermentable_additions":[{"name":"Light Dry Extract","type":"dry extract",)"
                      R"("yield":{"potential":{"unit":"sg","value":1.044}},"amount":{"unit":"lb","value":6}},)"
                      R"({"name":"Corn Sugar","type":"sugar","yield":{"potential":{"unit":"sg","value":1.046}},)"
                      R"("amount":{"unit":"lb","value":1}},{"name":"Crystal 60","type":"grain",)"
                      R"("yield":{"fine_grind":{"unit":"%","value":75}},"amount":{"unit":"lb","value":1}}],)"
                      R"("culture_additions":[{"name":"London ESB","type":"ale","form":"liquid",)"
                      R"("amount":{"unit":"pkg","value":1}}]}}]}})")
        << "OG 1.067, estimated from the grain bill at 75 % efficiency.";
    QTest::newRow("no gravity at all")
        << "empty.json"
        << QByteArray(R"({"beerjson":{"version":2.06,"recipes":[{"name":"Porter Empty","type":"extract",)"
                      R"("batch_size":{"unit":"l","value":20},"ingredients":{"fermentable_additions":[]}}]}})")
        << "no original gravity";
}

void HeadlessReportTest::aRecipeSaysWhatWasAssumed() {
    QFETCH(QString, name);
    QFETCH(QByteArray, recipe);
    QFETCH(QString, said);
    QFile file(folder_.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(recipe), recipe.size());
    file.close();
    const Run printed = run({"--print-report", file.fileName()});
    QCOMPARE(printed.exitCode, 0);
    QVERIFY2(printed.out.startsWith("Yeast Starter Instructions"), qPrintable(printed.out));
    QVERIFY2(printed.err.contains(said), qPrintable(printed.err));
    QCOMPARE(printed.err.count('\n'), 1);
}

// A product chosen writes its maker's figure into the source's field; the
// brewer may type another over it. The field is what counts: the record, the
// sachets and every sentence say the figure counted, and the maker's beside
// it only as the maker's.
void HeadlessReportTest::theBrewersOwnCountIsTheOneCounted_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("product");
    QTest::addColumn<double>("productFigure");
    QTest::addColumn<QString>("own");
    QTest::addColumn<double>("counted");
    QTest::addColumn<int>("sachets"); // dry yeast alone, for the 704 billion needed
    QTest::addColumn<QString>("sentence"); // empty: no word of the product's count
    const QString nottingham = "Lallemand|LalBrew Nottingham|dry";
    const QString us05 = "Fermentis|US-05|dry";
    const QString s04 = "Fermentis|S-04|dry"; // its maker's count is not published
    const QString wyeast = "Wyeast|1007|liquidPack";
    const QString jar = "Home Cellar|House Ale|slurry"; // the brewer's own product
    // 11.5 g in each: Nottingham's 11 g sachets at 5 hold 55 billion, at 10
    // 110; Fermentis' 11.5 g at 7.5 hold 86.25, at 5 57.5, at 8 92.
    QTest::newRow("dry, the maker's figure") << "dryYeast" << nottingham << 5.0 << "5" << 5.0 << 13
                                             << "It is counted at its maker's 5 billion living cells per gram.";
    QTest::newRow("dry, the brewer's own above it")
        << "dryYeast" << nottingham << 5.0 << "10" << 10.0 << 7
        << "It is counted at your own 10 billion living cells per gram, not its maker's 5.";
    QTest::newRow("dry, the brewer's own with a decimal")
        << "dryYeast" << us05 << 6.0 << "7.5" << 7.5 << 9
        << "It is counted at your own 7.5 billion living cells per gram, not its maker's 6.";
    QTest::newRow("dry, no count published")
        << "dryYeast" << s04 << 5.0 << "5" << 5.0 << 13
        << "Its maker publishes no count: it is counted at the least dry yeast makers guarantee, 5 billion living cells "
           "per gram.";
    QTest::newRow("dry, the brewer's own where none is published")
        << "dryYeast" << s04 << 5.0 << "8" << 8.0 << 8
        << "It is counted at your own 8 billion living cells per gram; its maker publishes no count.";
    QTest::newRow("pack, the maker's figure") << "liquidPack" << wyeast << 100.0 << "100" << 100.0 << 0 << "";
    QTest::newRow("pack, the brewer's own") << "liquidPack" << wyeast << 100.0 << "120" << 120.0 << 0
                                            << "It is counted at your own 120 billion cells per pack, not its maker's 100.";
    QTest::newRow("slurry, the product's figure") << "slurry" << jar << 1.0 << "1" << 1.0 << 0 << "";
    // The medium thickness chosen writes 3 and 50 % over the product's 1.
    QTest::newRow("slurry, a thickness chosen") << "slurry" << jar << 1.0 << "3" << 3.0 << 0
                                                << "It is counted at your own 3 billion cells per ml, not its product's 1.";
}

void HeadlessReportTest::theBrewersOwnCountIsTheOneCounted() {
    QFETCH(QString, kind);
    QFETCH(QString, product);
    QFETCH(double, productFigure);
    QFETCH(QString, own);
    QFETCH(double, counted);
    QFETCH(int, sachets);
    QFETCH(QString, sentence);

    tavrin::YeastProduct house;
    house.laboratory = "Home Cellar";
    house.name = "House Ale";
    house.form = tavrin::YeastForm::Slurry;
    house.fermentationType = "Ale";
    house.cells = 1.0;
    house.cellsSource = "My own count under the microscope, 2 January 2027";
    house.ageing = tavrin::AgeingModel::Slurry;
    QString error;
    QVERIFY2(YeastCatalogueFile::writeOwn({house}, &error), qPrintable(error));
    YeastCatalogueFile::reload();
    const tavrin::YeastProduct* chosen = YeastCatalogueFile::shared().find(product.toStdString());
    QVERIFY2(chosen, qPrintable(product));
    QCOMPARE(chosen->cells, productFigure);

    // As the app saves a batch whose only yeast is the planner's one source:
    // the calculator's pack at 0, and every field of the source kept.
    const QString perUnit = kind == "dryYeast" ? "cellsPerGram" : kind == "slurry" ? "density" : "cellsPerPack";
    QJsonObject source{{"kind", kind},       {"count", "1"},      {"cellsPerPack", "100"}, {"grams", "11.5"},
                       {"cellsPerGram", "5"}, {"ml", "200"},       {"density", "1"},        {"trub", "25"},
                       {"viability", "97"},   {"fromDate", false}, {"product", product}};
    source.insert(perUnit, own);
    const QByteArray file =
        QByteArray(R"({"format":"orvanel-tavrin-batch","version":1,"batchVolumeUnit":"L","starterVolumeUnit":"L",)"
                   R"("dmeWeightUnit":"g","batchVolume":20,"originalGravity":1.05,"fermentationType":"Ale",)"
                   R"("pitchRate":"calculator","customPitchRate":"","cellsPerPack":100,"packCount":"0",)"
                   R"("viabilityFromDate":false,"viability":97,"productionDate":"2031-03-01","brewDay":"2031-03-30",)"
                   R"("pitchingTime":"19:30","starterGravity":1.037,"starterVolume":1,)"
                   R"("step1Aeration":"None C.White","step1Volume":0,"step2Aeration":"None C.White","step2Volume":0,)"
                   R"("step3Aeration":"None C.White","step3Volume":0,"betweenSteps":"decant","harvestCells":"",)"
                   R"("largestVessel":"2","volumeIncrement":"0.5","mostSteps":3,"plannerAeration":"","yeastOnHand":[)") +
        QJsonDocument(source).toJson(QJsonDocument::Compact) +
        QByteArray(R"(],"recipeName":"","recipeLine":"","recipeNote":""})");
    const QString path = folder_.filePath("own-count.tavrin");
    QFile written(path);
    QVERIFY(written.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(written.write(file), file.size());
    written.close();

    // The record the report is handed counts the field as it stands.
    std::unique_ptr<TavrinState> batch;
    error = QStringLiteral("not loaded");
    HeadlessReport::load(path, [&](std::unique_ptr<TavrinState> loaded, const QString& problem) {
        batch = std::move(loaded);
        error = problem;
    });
    QTRY_VERIFY2_WITH_TIMEOUT(batch || error != QStringLiteral("not loaded"), "the preferences were read", kPatienceMs);
    QVERIFY2(batch, qPrintable(error));
    using namespace tavrin::report_keys;
    const tavrin::ReportArguments record = batch->reportArguments();
    QCOMPARE(std::round(record.number(kBatchYeastCellsNeeded)), 704.0);
    QCOMPARE(record.number(sourceKey(SourceKey::PerUnit, 1)), counted);
    const double amount = kind == "dryYeast" ? 11.5 : kind == "slurry" ? 200 * (1 - 0.25) : 1.0;
    const double viable = amount * counted * (kind == "dryYeast" ? 1.0 : 0.97);
    QVERIFY2(std::abs(record.number(sourceKey(SourceKey::ViableCells, 1)) - viable) < 1e-9,
             qPrintable(QString::number(record.number(sourceKey(SourceKey::ViableCells, 1)))));

    // Printed, it says the figure counted, with the sachets that follow from it.
    const Run printed = run({"--print-report", path});
    QCOMPARE(printed.exitCode, 0);
    QCOMPARE(printed.err, QString());
    QCOMPARE(printed.out, HeadlessReport::reportText(*batch));
    if (sentence.isEmpty()) {
        QVERIFY2(!printed.out.contains("counted at", Qt::CaseInsensitive), qPrintable(printed.out));
    } else {
        QVERIFY2(printed.out.contains("\n" + sentence), qPrintable(printed.out));
        QCOMPARE(printed.out.count("counted at", Qt::CaseInsensitive), 1);
    }
    if (sachets > 0) {
        QVERIFY2(QString::fromStdString(record.text(kDryYeastAdvice))
                     .startsWith(QStringLiteral("Without a starter, pitch %1 sachets of").arg(sachets)),
                 record.text(kDryYeastAdvice).c_str());
        QVERIFY2(printed.out.contains(QStringLiteral("Without a starter, pitch %1 sachets of").arg(sachets)),
                 qPrintable(printed.out));
    }
    QVERIFY(YeastCatalogueFile::writeOwn({}, &error));
    YeastCatalogueFile::reload();
}

QTEST_MAIN(HeadlessReportTest)
#include "tst_headless_report.moc"
