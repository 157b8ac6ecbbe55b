// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/batch_document.h"
#include "core/batch.h"
#include "settings/local_day.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>
#include <limits>

// The batch file on its own: every field written comes back as it was, and
// a file that would not open is never written.
class BatchDocumentTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyFieldComesBack();
    void aFileFromBeforeProductsOpens();
    void aJarsWarningIsReadAsTheBankGaveIt_data();
    void aJarsWarningIsReadAsTheBankGaveIt();
    void aBatchThatWouldNotOpenIsNotSaved();
    void saveNamesFieldsAsTheScreensDo_data();
    void saveNamesFieldsAsTheScreensDo();
    void unitsComeBackAsKept_data();
    void unitsComeBackAsKept();
    void textsBeginningWithMarksComeBackAsRead();
    void thePitchingTime_data();
    void thePitchingTime();
    void batchesAreToldFromRecipes_data();
    void batchesAreToldFromRecipes();
    void otherEncodingsRead_data();
    void otherEncodingsRead();
    void aWrongVersionIsSaidAsWhatItIs_data();
    void aWrongVersionIsSaidAsWhatItIs();
    void daysAreTheSameInEveryZone_data();
    void daysAreTheSameInEveryZone();
    void cleanup();
};

namespace {

std::int64_t at(int year, int month, int day, int hour) {
    return QDateTime(QDate(year, month, day), QTime(hour, 30), Qt::UTC).toMSecsSinceEpoch() * 1000;
}

// A batch with every field away from its default, so a row that reads or
// writes the wrong field shows.
BatchDocument::Contents unusual() {
    BatchDocument::Contents c;
    tavrin::Batch& b = c.batch;
    b.units = {"Gallons", "Quarts", "Ounces"};
    b.batchVolume = 5.25;
    b.originalGravity = 1.071;
    b.fermentationType = "Lager";
    b.pitchRate = {"custom", "1.25"};
    b.initialCellCount = 92.5;
    b.packCount = "3";
    b.viabilityFromDate = false;
    b.viability = 81;
    b.currentDate = at(2026, 12, 15, 12);
    // Days, as a file keeps them: the pack's at its midnight, the brew day at noon.
    b.productionDate = LocalDay::midnight(QDate(2026, 10, 2));
    b.packProduct = "White Labs|WLP830|pouch";
    b.packAgeingModel = "pouch";
    b.brewDay = LocalDay::midday(QDate(2026, 12, 19));
    b.pitchingTime = 6 * 60 + 30;
    b.starterGravity = 1.041;
    b.starterVolume = 1.75;
    b.steps[0] = {"Intermittent Shaking (J.Zainasheff)", 1.5};
    b.steps[1] = {"Stirplate (J.Zainasheff)", 3.25};
    b.steps[2] = {"Stirplate (K. Troester)", 0.5};
    b.betweenSteps = tavrin::BetweenSteps::Decant;
    b.planner = {"12.5", "4.0", "0.25", 2, "Stirplate (K. Troester)", true};
    tavrin::YeastSource dry = tavrin::defaultYeastSource(tavrin::YeastSourceKind::DryYeast);
    dry.dryGrams = "23";
    dry.viabilityFromDate = true;
    dry.date = LocalDay::midnight(QDate(2028, 6, 30));
    dry.bestBefore = true;
    tavrin::YeastSource slurry = tavrin::defaultYeastSource(tavrin::YeastSourceKind::Slurry);
    slurry.slurryMillilitres = "150";
    slurry.trubPercent = "not sure"; // typed texts stay as typed
    slurry.viabilityFromDate = true;
    slurry.date = LocalDay::midnight(QDate(2026, 11, 30));
    slurry.ageingModel = "slurry";
    // A jar from the yeast bank, with the bank's warning as it was.
    slurry.generation = 4;
    slurry.bankMostGenerations = 8;
    dry.product = "Fermentis|S-04|dry";
    dry.ageingModel = "dryYeast";
    b.extraSources = {dry, slurry};
    c.recipeName = "Märzen <b>&</b>";
    c.recipeLine = "Recipe: Märzen, W-34/70";
    c.recipeNote = "No yeast amount in the file";
    return c;
}

// `utf8` as another editor saves it: UTF-16 or UTF-32, with or without a
// byte order mark.
QByteArray utf16(const QByteArray& utf8, QStringConverter::Encoding encoding, bool mark) {
    QStringEncoder encoder(encoding, mark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encoder.encode(QString::fromUtf8(utf8));
}

} // namespace

void BatchDocumentTest::everyFieldComesBack() {
    const BatchDocument::Contents written = unusual();
    // The ids above must be the vocabulary's, or the test proves nothing.
    for (const tavrin::BatchStep& step : written.batch.steps)
        QVERIFY(tavrin::findAerationMethod(step.aerationMethod));
    QVERIFY(tavrin::findAerationMethod(written.batch.planner.aerationMethod));
    QVERIFY(tavrin::findPitchRatePreset(written.batch.pitchRate.presetId));
    const BatchDocument::ReadResult read =
        BatchDocument::fromBytes(BatchDocument::encode(written), "x.tavrin", written.batch.currentDate);
    QVERIFY2(read.contents, qPrintable(read.error));
    QVERIFY(*read.contents == written);
    // Every default differs, so no field is read back as its default.
    BatchDocument::Contents plain;
    plain.batch = tavrin::defaultBatch();
    const QJsonObject a = BatchDocument::toJson(written);
    const QJsonObject b = BatchDocument::toJson(plain);
    for (auto key = a.begin(); key != a.end(); ++key)
        if (key.key() != "format" && key.key() != "version")
            QVERIFY2(key.value() != b.value(key.key()), qPrintable(key.key()));
}

void BatchDocumentTest::aFileFromBeforeProductsOpens() {
    // A file written before sources had products: no product keys at all.
    QJsonObject older = BatchDocument::toJson(unusual());
    older.remove("packProduct");
    older.remove("packAgeingModel");
    QJsonArray sources = older.value("yeastOnHand").toArray();
    for (qsizetype i = 0; i < sources.size(); ++i) {
        QJsonObject source = sources.at(i).toObject();
        source.remove("product");
        source.remove("ageingModel");
        sources.replace(i, source);
    }
    older.insert("yeastOnHand", sources);
    const BatchDocument::ReadResult read = BatchDocument::fromBytes(QJsonDocument(older).toJson(), "old.tavrin", 0);
    QVERIFY2(read.contents, qPrintable(read.error));
    QVERIFY(read.contents->batch.packProduct.empty());
    QVERIFY(read.contents->batch.packAgeingModel.empty());
    for (const tavrin::YeastSource& source : read.contents->batch.extraSources)
        QVERIFY(source.product.empty() && source.ageingModel.empty());
    // A model the app does not know is refused by name.
    older.insert("packAgeingModel", "forever");
    const BatchDocument::ReadResult unknown = BatchDocument::fromBytes(QJsonDocument(older).toJson(), "old.tavrin", 0);
    QVERIFY(!unknown.contents);
    QVERIFY2(unknown.error.contains("\"packAgeingModel\" is \"forever\", which is not one of its choices"), qPrintable(unknown.error));
}

void BatchDocumentTest::aJarsWarningIsReadAsTheBankGaveIt_data() {
    QTest::addColumn<QJsonValue>("value"); // undefined: no key at all
    QTest::addColumn<int>("read");         // 0: refused, -1: none
    QTest::newRow("as saved") << QJsonValue(8) << 8;
    QTest::newRow("the most") << QJsonValue(100) << 100;
    QTest::newRow("no key: typed here, not from the bank") << QJsonValue(QJsonValue::Undefined) << -1;
    QTest::newRow("none") << QJsonValue(0) << 0;
    QTest::newRow("beyond the most") << QJsonValue(101) << 0;
    QTest::newRow("a part of one") << QJsonValue(2.5) << 0;
    QTest::newRow("negative") << QJsonValue(-3) << 0;
    QTest::newRow("a text") << QJsonValue("8") << 0;
    QTest::newRow("null") << QJsonValue(QJsonValue::Null) << 0;
    QTest::newRow("huge") << QJsonValue(1e300) << 0;
}

// The generations after which a jar from the bank warns come back as saved;
// anything the bank itself would not take is refused by name.
void BatchDocumentTest::aJarsWarningIsReadAsTheBankGaveIt() {
    QFETCH(QJsonValue, value);
    QFETCH(int, read);
    QJsonObject object = BatchDocument::toJson(unusual());
    QJsonArray sources = object.value("yeastOnHand").toArray();
    QJsonObject jar = sources.at(1).toObject();
    QCOMPARE(jar.value("bankMostGenerations"), QJsonValue(8));
    if (value.isUndefined())
        jar.remove("bankMostGenerations");
    else
        jar.insert("bankMostGenerations", value);
    sources.replace(1, jar);
    object.insert("yeastOnHand", sources);
    const BatchDocument::ReadResult result = BatchDocument::fromBytes(QJsonDocument(object).toJson(), "jar.tavrin", 0);
    if (read == 0) {
        QVERIFY(!result.contents);
        QVERIFY2(result.error.contains("\"bankMostGenerations\" that is no whole number from 1 to 100"),
                 qPrintable(result.error));
        return;
    }
    QVERIFY2(result.contents, qPrintable(result.error));
    const tavrin::YeastSource& source = result.contents->batch.extraSources.at(1);
    QCOMPARE(source.generation, 4);
    QCOMPARE(source.bankMostGenerations, read < 0 ? std::nullopt : std::optional<int>(read));
}

void BatchDocumentTest::aBatchThatWouldNotOpenIsNotSaved() {
    QTemporaryDir folder;
    BatchDocument::Contents contents = unusual();
    // No number a brewer could type (typed text beyond every double reads
    // as no number at all).
    contents.batch.batchVolume = std::numeric_limits<double>::infinity();
    const QString path = folder.filePath("odd.tavrin");
    QString error;
    QVERIFY(!BatchDocument::write(path, contents, &error));
    // Named as the field the brewer looks at, not as the file's key.
    QCOMPARE(error, QStringLiteral("Could not save \"odd.tavrin\": Batch Volume is not a number"));
    QVERIFY(!QFile::exists(path));

    // A viability typed beyond all is the brewer's still: saved and opened
    // as it is, and judged like any other number.
    contents.batch.batchVolume = 23.0;
    contents.batch.viability = 140;
    QVERIFY2(BatchDocument::write(path, contents, &error), qPrintable(error));
    QCOMPARE(BatchDocument::read(path, contents.batch.currentDate).contents->batch.viability, 140);
    contents.batch.viability = 100;
    QVERIFY2(BatchDocument::write(path, contents, &error), qPrintable(error));
    const BatchDocument::ReadResult read = BatchDocument::read(path, contents.batch.currentDate);
    QVERIFY2(read.contents, qPrintable(read.error));
    QCOMPARE(read.contents->batch.viability, 100);
}

// A file from before the pitching time was kept opens at the default
// evening; a time of day that is none is named.
void BatchDocumentTest::saveNamesFieldsAsTheScreensDo_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("problem");
    QTest::newRow("production date") << "productionDate" << "Production Date is 1970-01-02, outside the years 2000 to 2100";
    QTest::newRow("brew day") << "brewDay" << "Brew Day is 2150-06-01, outside the years 2000 to 2100";
    QTest::newRow("a unit no unit could be")
        << "starterVolumeUnit" << "Starter Volume Units is no unit: longer than 40 characters or more than one line";
    QTest::newRow("a step's volume") << "step2Volume" << "2nd Step Starter Volume is not a number";
}

// What Save refuses is named as the field the brewer sees, never by the
// file's key; every key has such a name.
void BatchDocumentTest::saveNamesFieldsAsTheScreensDo() {
    QFETCH(QString, key);
    QFETCH(QString, problem);
    BatchDocument::Contents contents = unusual();
    if (key == "productionDate")
        contents.batch.productionDate = at(1970, 1, 2, 12);
    else if (key == "brewDay")
        contents.batch.brewDay = at(2150, 6, 1, 12);
    else if (key == "starterVolumeUnit")
        contents.batch.units.starterVolUnit = std::string(120, 'q');
    else
        contents.batch.steps[1].volume = std::numeric_limits<double>::quiet_NaN();
    QTemporaryDir folder;
    QString error;
    QVERIFY(!BatchDocument::write(folder.filePath("odd.tavrin"), contents, &error));
    QCOMPARE(error, QStringLiteral("Could not save \"odd.tavrin\": ") + problem);
    QVERIFY(!error.contains(key));

    const QJsonObject object = BatchDocument::toJson(unusual());
    for (auto field = object.begin(); field != object.end(); ++field)
        if (field.key() != "format" && field.key() != "version")
            QVERIFY2(BatchDocument::screenName(field.key()) != field.key(), qPrintable(field.key()));
}

void BatchDocumentTest::unitsComeBackAsKept_data() {
    QTest::addColumn<QString>("batchUnit");
    QTest::addColumn<QString>("starterUnit");
    QTest::addColumn<QString>("dmeUnit");
    QTest::newRow("the lists' own") << "Liters" << "ml" << "Grams";
    QTest::newRow("outside the lists") << "furlongs" << "Pints" << "Pounds";
    QTest::newRow("40 characters") << QString(40, QLatin1Char('q')) << QString(40, QChar(0x00E9)) << QString();
}

// A unit the preferences gave, inside the lists or not, saves and opens as
// it was; it computes as the lists' last case either way.
void BatchDocumentTest::unitsComeBackAsKept() {
    QFETCH(QString, batchUnit);
    QFETCH(QString, starterUnit);
    QFETCH(QString, dmeUnit);
    BatchDocument::Contents contents = unusual();
    contents.batch.units.batchVolUnit = batchUnit.toStdString();
    contents.batch.units.starterVolUnit = starterUnit.toStdString();
    contents.batch.units.starterDmeUnit = dmeUnit.toStdString();
    QTemporaryDir folder;
    const QString path = folder.filePath("units.tavrin");
    QString error;
    QVERIFY2(BatchDocument::write(path, contents, &error), qPrintable(error));
    const BatchDocument::ReadResult back = BatchDocument::read(path, contents.batch.currentDate);
    QVERIFY2(back.contents, qPrintable(back.error));
    QVERIFY(back.contents->batch.units == contents.batch.units);
}

// Qt's JSON reader drops one byte order mark at the start of a string, so
// texts that began with two lost one more at every save: what opened did
// not come back as it was.
void BatchDocumentTest::textsBeginningWithMarksComeBackAsRead() {
    const QString marks(2, QChar::ByteOrderMark);
    QJsonObject object = QJsonDocument::fromJson(BatchDocument::encode(unusual())).object();
    object.insert(QStringLiteral("recipeName"), marks + QStringLiteral("Pale Ale"));
    object.insert(QStringLiteral("packCount"), marks + QStringLiteral("3"));
    object.insert(QStringLiteral("recipeNote"), marks);
    const QByteArray bytes = QJsonDocument(object).toJson();
    const std::int64_t today = unusual().batch.currentDate;
    const BatchDocument::ReadResult read = BatchDocument::fromBytes(bytes, QStringLiteral("marks.tavrin"), today);
    QVERIFY2(read.contents, qPrintable(read.error));
    QCOMPARE(read.contents->recipeName, QStringLiteral("Pale Ale"));
    QCOMPARE(read.contents->batch.packCount, std::string("3"));
    QCOMPARE(read.contents->recipeNote, QString());
    const BatchDocument::ReadResult again =
        BatchDocument::fromBytes(BatchDocument::encode(*read.contents), QStringLiteral("marks.tavrin"), today);
    QVERIFY2(again.contents, qPrintable(again.error));
    QVERIFY(*again.contents == *read.contents);
}

void BatchDocumentTest::thePitchingTime_data() {
    QTest::addColumn<QJsonValue>("stored"); // undefined: the key is absent
    QTest::addColumn<int>("minutes");       // -1: refused
    QTest::newRow("absent, an older file") << QJsonValue(QJsonValue::Undefined) << 18 * 60;
    QTest::newRow("early morning") << QJsonValue("05:45") << 5 * 60 + 45;
    QTest::newRow("midnight") << QJsonValue("00:00") << 0;
    QTest::newRow("no such hour") << QJsonValue("24:30") << -1;
    QTest::newRow("a number") << QJsonValue(1080) << -1;
}

void BatchDocumentTest::thePitchingTime() {
    QFETCH(QJsonValue, stored);
    QFETCH(int, minutes);
    QJsonObject object = BatchDocument::toJson(unusual());
    if (stored.isUndefined())
        object.remove("pitchingTime");
    else
        object.insert("pitchingTime", stored);
    const BatchDocument::ReadResult read =
        BatchDocument::fromBytes(QJsonDocument(object).toJson(), "x.tavrin", unusual().batch.currentDate);
    if (minutes < 0) {
        QCOMPARE(read.error, QStringLiteral("Could not open \"x.tavrin\": \"pitchingTime\" is not a time of day from "
                                            "00:00 to 23:59"));
        return;
    }
    QVERIFY2(read.contents, qPrintable(read.error));
    QCOMPARE(read.contents->batch.pitchingTime, minutes);
}

void BatchDocumentTest::batchesAreToldFromRecipes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("batch");
    QTest::newRow("a batch") << BatchDocument::encode(unusual()) << true;
    QTest::newRow("a damaged batch of a later version")
        << QByteArray(R"({"format": "orvanel-tavrin-batch", "version": 9})") << true;
    QTest::newRow("BeerJSON") << QByteArray(R"({"beerjson": {"version": 1, "recipes": []}})") << false;
    QTest::newRow("BeerXML") << QByteArray("<RECIPES><RECIPE/></RECIPES>") << false;
    QTest::newRow("nothing") << QByteArray() << false;
    QTest::newRow("a batch in UTF-16") << utf16(BatchDocument::encode(unusual()), QStringConverter::Utf16LE, true) << true;
}

void BatchDocumentTest::batchesAreToldFromRecipes() {
    QFETCH(QByteArray, bytes);
    QTEST(BatchDocument::claims(bytes), "batch");
}

void BatchDocumentTest::otherEncodingsRead_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    const QByteArray batch = BatchDocument::encode(unusual());
    // Was "not JSON at offset 1", though recipes read UTF-16.
    QTest::newRow("UTF-16LE with its mark") << utf16(batch, QStringConverter::Utf16LE, true) << QString();
    QTest::newRow("UTF-16BE without a mark") << utf16(batch, QStringConverter::Utf16BE, false) << QString();
    QTest::newRow("UTF-32LE with its mark") << utf16(batch, QStringConverter::Utf32LE, true) << QString();
    QTest::newRow("UTF-8 with a mark") << QByteArray("\xEF\xBB\xBF") + batch << QString();
    QTest::newRow("UTF-16 cut in a character") << utf16(batch, QStringConverter::Utf16LE, true).chopped(1)
                                               << "Could not open \"x.tavrin\": not a batch file (not valid UTF-16 text)";
    QTest::newRow("UTF-16 with a lone surrogate")
        << QByteArray("\xFF\xFE{\0\x00\xD8}\0", 8) << "Could not open \"x.tavrin\": not a batch file (not valid UTF-16 text)";
}

void BatchDocumentTest::otherEncodingsRead() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    const BatchDocument::ReadResult read = BatchDocument::fromBytes(bytes, "x.tavrin", unusual().batch.currentDate);
    QCOMPARE(read.error, error);
    if (error.isEmpty()) {
        QVERIFY(read.contents);
        QVERIFY(*read.contents == unusual());
    }
}

void BatchDocumentTest::aWrongVersionIsSaidAsWhatItIs_data() {
    QTest::addColumn<QJsonValue>("version");
    QTest::addColumn<QString>("error");
    // Was "version (none)" for a version that is there, only in quotes.
    QTest::newRow("a text") << QJsonValue("1") << "\"version\" is not a number";
    QTest::newRow("true") << QJsonValue(true) << "\"version\" is not a number";
    QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << "\"version\" is missing";
    QTest::newRow("a later one") << QJsonValue(2) << "the batch is in version 2 of the format; this program reads version 1";
    QTest::newRow("a fraction") << QJsonValue(1.5) << "the batch is in version 1.5 of the format; this program reads version 1";
}

void BatchDocumentTest::aWrongVersionIsSaidAsWhatItIs() {
    QFETCH(QJsonValue, version);
    QFETCH(QString, error);
    QJsonObject object = BatchDocument::toJson(unusual());
    if (version.isUndefined())
        object.remove("version");
    else
        object.insert("version", version);
    const BatchDocument::ReadResult read = BatchDocument::fromBytes(QJsonDocument(object).toJson(), "x.tavrin", 0);
    QVERIFY(!read.contents);
    QCOMPARE(read.error, "Could not open \"x.tavrin\": " + error);
}

void BatchDocumentTest::daysAreTheSameInEveryZone_data() {
    QTest::addColumn<QByteArray>("zone"); // the reader's
    QTest::addColumn<QString>("productionText");
    QTest::addColumn<QString>("brewDayText");
    QTest::addColumn<QDate>("production");
    QTest::addColumn<QDate>("brewDay");
    QTest::addColumn<qint64>("viability"); // counted from one day to the other

    const QDate october15(2026, 10, 15);
    const QDate december19(2026, 12, 19);
    for (const char* zone : {"Pacific/Kiritimati", "America/Los_Angeles", "Europe/Berlin", "UTC"})
        QTest::addRow("days, read in %s", zone) << QByteArray(zone) << "2026-10-15" << "2026-12-19" << october15
                                                << december19 << qint64(57);
    // Berlin's clocks go back on 25 October and forward on 29 March: a day
    // across either is one day still.
    QTest::newRow("across the autumn change") << QByteArray("Europe/Berlin") << "2026-10-25" << "2026-10-26"
                                              << QDate(2026, 10, 25) << QDate(2026, 10, 26) << qint64(96);
    QTest::newRow("across the spring change") << QByteArray("Europe/Berlin") << "2026-03-29" << "2026-03-30"
                                              << QDate(2026, 3, 29) << QDate(2026, 3, 30) << qint64(96);

    // Files written before, as instants: a picked midnight and a picked noon
    // of the writer's zone, in UTC.
    QTest::newRow("written in Berlin, read in Los Angeles")
        << QByteArray("America/Los_Angeles") << "2026-10-14T22:00:00.000Z" << "2026-12-19T11:00:00.000Z"
        << october15 << december19 << qint64(57);
    QTest::newRow("written in Tokyo, read in Los Angeles")
        << QByteArray("America/Los_Angeles") << "2026-10-14T15:00:00.000Z" << "2026-12-19T03:00:00.000Z"
        << october15 << december19 << qint64(57);
    QTest::newRow("written in Los Angeles, read on Kiritimati")
        << QByteArray("Pacific/Kiritimati") << "2026-10-15T07:00:00.000Z" << "2026-12-19T20:00:00.000Z"
        << october15 << december19 << qint64(57);
    QTest::newRow("written in Auckland (12 hours ahead), read in Los Angeles")
        << QByteArray("America/Los_Angeles") << "2026-07-14T12:00:00.000Z" << "2026-07-15T00:00:00.000Z"
        << QDate(2026, 7, 15) << QDate(2026, 7, 15) << qint64(97);
    QTest::newRow("written in Honolulu, read in Berlin")
        << QByteArray("Europe/Berlin") << "2026-10-15T10:00:00.000Z" << "2026-12-19T22:00:00.000Z"
        << october15 << december19 << qint64(57);
    QTest::newRow("written in Berlin across the change, read there")
        << QByteArray("Europe/Berlin") << "2026-10-24T22:00:00.000Z" << "2026-10-26T11:00:00.000Z"
        << QDate(2026, 10, 25) << QDate(2026, 10, 26) << qint64(96);
    // A fresh batch kept the clock's reading; no zone can be told from it,
    // so it falls on the reader's day as it always did.
    QTest::newRow("a clock reading") << QByteArray("America/Los_Angeles") << "2026-10-15T18:42:07.311Z"
                                     << "2026-10-15T18:42:07.311Z" << october15 << october15 << qint64(97);
}

void BatchDocumentTest::daysAreTheSameInEveryZone() {
    QFETCH(QByteArray, zone);
    QFETCH(QString, productionText);
    QFETCH(QString, brewDayText);
    QFETCH(QDate, production);
    QFETCH(QDate, brewDay);
    qputenv("TZ", zone);
    tzset();

    // The plain pack, whose viability falls by the calculator's own rule,
    // pitched without a starter, so counted to the brew day itself.
    BatchDocument::Contents plain;
    plain.batch = tavrin::defaultBatch();
    plain.batch.steps.front().volume = 0.0;
    QJsonObject file = BatchDocument::toJson(plain);
    file.insert("productionDate", productionText);
    file.insert("brewDay", brewDayText);
    file.insert("viabilityFromDate", true);
    const BatchDocument::ReadResult read =
        BatchDocument::fromBytes(QJsonDocument(file).toJson(), "x.tavrin", unusual().batch.currentDate);
    QVERIFY2(read.contents, qPrintable(read.error));
    const tavrin::Batch& batch = read.contents->batch;
    QCOMPARE(LocalDay::of(batch.productionDate), production);
    QCOMPARE(LocalDay::of(batch.brewDay), brewDay);
    QTEST(qint64(tavrin::evaluateBatch(batch).viability), "viability");

    // Saved again, it keeps the days, whatever the zone.
    const QJsonObject saved = BatchDocument::toJson(*read.contents);
    QCOMPARE(saved.value("productionDate").toString(), production.toString(Qt::ISODate));
    QCOMPARE(saved.value("brewDay").toString(), brewDay.toString(Qt::ISODate));
}

void BatchDocumentTest::cleanup() {
    qunsetenv("TZ");
    tzset();
}

QTEST_GUILESS_MAIN(BatchDocumentTest)
#include "tst_batch_document.moc"
