// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/yeast_catalogue_file.h"

#include "support/temporary_storage.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTest>

using namespace tavrin;

namespace {

QByteArray shippedBytes() {
    QFile file(YeastCatalogueFile::shippedPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The shipped file with one change made to its first product.
QByteArray withFirstProduct(const std::function<void(QJsonObject&)>& change) {
    QJsonObject document = QJsonDocument::fromJson(shippedBytes()).object();
    QJsonArray products = document.value(QStringLiteral("products")).toArray();
    QJsonObject first = products.first().toObject();
    change(first);
    products.replace(0, first);
    document.insert(QStringLiteral("products"), products);
    return QJsonDocument(document).toJson();
}

} // namespace

class YeastCatalogueFileTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shippedCatalogueIsCompleteAndSourced();
    void shippedCatalogueCoversTheMakers();
    void faultyRowsAreRefusedByName_data();
    void faultyRowsAreRefusedByName();
    void ownProductsRoundTripBesideTheShippedOnes();
    void damagedOwnFileIsRefusedInOneLine();
    void everyShippedProductCanBecomeTheBrewersOwn();

private:
    TemporaryStorage storage_;
};

void YeastCatalogueFileTest::shippedCatalogueIsCompleteAndSourced() {
    const YeastCatalogueFile::ReadResult read = YeastCatalogueFile::readShipped();
    QVERIFY2(read.catalogue, qPrintable(read.error));
    for (const YeastProduct& product : read.catalogue->products) {
        const QString name = QString::fromStdString(productDisplayName(product));
        // Every number comes with its source, or says it is the default.
        QVERIFY2(!product.cellsSource.empty(), qPrintable(name));
        if (product.cellsFromDefault)
            QCOMPARE(product.cells, yeastFormRow(product.form).defaultCells);
        else
            QVERIFY2(product.cellsSource.find("(read 20") != std::string::npos, qPrintable(name));
        if (product.form == YeastForm::Dry) {
            QVERIFY2(product.sachetGrams && !product.sachetSource.empty(), qPrintable(name));
            QCOMPARE(product.ageing, AgeingModel::DryYeast);
        }
        if (product.rehydration)
            QVERIFY2(product.rehydration->source.find("(read 20") != std::string::npos, qPrintable(name));
        if (product.attenuation || product.temperature)
            QVERIFY2(!product.profileSource.empty(), qPrintable(name));
        QVERIFY(!product.own);
    }
}

void YeastCatalogueFileTest::shippedCatalogueCoversTheMakers() {
    const YeastCatalogue& catalogue = YeastCatalogueFile::shared();
    QVERIFY2(YeastCatalogueFile::problems().isEmpty(), qPrintable(YeastCatalogueFile::problems().join(u'\n')));
    QSet<QString> forms;
    for (const char* key : {"Wyeast|2124|liquidPack", "White Labs|WLP830|pouch", "White Labs|WLP830|vial",
                            "Imperial Yeast|A07|pouch", "Omega Yeast|OYL-004|pouch", "Lallemand|LalBrew Nottingham|dry",
                            "Fermentis|S-04|dry", "Fermentis|US-05|dry", "Mangrove Jack's|M44|dry"})
        QVERIFY2(catalogue.find(key), key);
    // The makers' published counts, as the file cites them.
    QCOMPARE(catalogue.find("Wyeast|1056|liquidPack")->cells, 100.0);
    QCOMPARE(catalogue.find("White Labs|WLP001|pouch")->cells, 86.0);
    QCOMPARE(catalogue.find("Fermentis|US-05|dry")->cells, 6.0);
    QCOMPARE(*catalogue.find("Fermentis|US-05|dry")->sachetGrams, 11.5);
    QCOMPARE(catalogue.find("Lallemand|LalBrew Nottingham|dry")->cells, 5.0);
    QVERIFY(catalogue.find("Imperial Yeast|A07|pouch")->cellsFromDefault);
    QVERIFY(catalogue.products.size() > 150);
}

void YeastCatalogueFileTest::faultyRowsAreRefusedByName_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("said");
    QTest::newRow("no source") << withFirstProduct([](QJsonObject& row) {
        row.insert(QStringLiteral("cells"), QJsonObject{{QStringLiteral("value"), 100}});
    }) << "product 1 its cell count has no source";
    QTest::newRow("unlisted source") << withFirstProduct([](QJsonObject& row) {
        row.insert(QStringLiteral("cells"), QJsonObject{{QStringLiteral("value"), 100}, {QStringLiteral("source"), QStringLiteral("a-friend")}});
    }) << "names the source \"a-friend\", which the file does not list";
    QTest::newRow("a slipped decimal point") << withFirstProduct([](QJsonObject& row) {
        row.insert(QStringLiteral("cells"), QJsonObject{{QStringLiteral("value"), 1000000}, {QStringLiteral("source"), QStringLiteral("wyeast-count")}});
    }) << "its cell count is 1000000, outside 10 to 1000";
    QTest::newRow("a default not its form's") << withFirstProduct([](QJsonObject& row) {
        row.insert(QStringLiteral("cells"), QJsonObject{{QStringLiteral("value"), 150}, {QStringLiteral("default"), true}, {QStringLiteral("note"), QStringLiteral("guess")}});
    }) << "calls 150 its form's default, which is 100";
    QTest::newRow("no name") << withFirstProduct([](QJsonObject& row) { row.remove(QStringLiteral("name")); })
                             << "product 1 \"name\" is not a text";
    QTest::newRow("unknown form") << withFirstProduct([](QJsonObject& row) { row.insert(QStringLiteral("form"), QStringLiteral("tube")); })
                                  << "has the form \"tube\"";
    QTest::newRow("unknown ageing") << withFirstProduct([](QJsonObject& row) {
        row.insert(QStringLiteral("ageing"), QJsonObject{{QStringLiteral("model"), QStringLiteral("forever")}});
    }) << "has no known ageing model";
    // The maker's ranges pass the rule the brewer's typing does.
    const auto range = [](const char* key, double lowest, double highest, const char* source) {
        return withFirstProduct([=](QJsonObject& row) {
            QJsonObject range{{QStringLiteral("lowest"), lowest}, {QStringLiteral("highest"), highest}};
            if (source)
                range.insert(QStringLiteral("source"), QLatin1String(source));
            row.insert(QLatin1String(key), range);
        });
    };
    QTest::newRow("attenuation past all sugar") << range("attenuation", 74, 120, "fermentis-s04-profile")
                                                << "its attenuation is not a range within 40 to 100";
    QTest::newRow("temperatures the wrong way round") << range("temperatureCelsius", 20, 15, "fermentis-s04-profile")
                                                      << "its temperature range is not a range within 0 to 45";
    QTest::newRow("a range without its source") << range("attenuation", 74, 82, nullptr)
                                                << "its attenuation has no source";
    QTest::newRow("not JSON") << QByteArray("{\"format\": ") << "not JSON at offset";
}

void YeastCatalogueFileTest::faultyRowsAreRefusedByName() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, said);
    const YeastCatalogueFile::ReadResult read = YeastCatalogueFile::parseShipped(bytes);
    QVERIFY(!read.catalogue);
    QVERIFY2(read.error.contains(said), qPrintable(read.error));
    QVERIFY(read.error.startsWith(QStringLiteral("The yeast catalogue \"yeast-catalogue.json\" was not read: ")));
    QVERIFY(!read.error.contains(u'\n'));
}

void YeastCatalogueFileTest::ownProductsRoundTripBesideTheShippedOnes() {
    YeastProduct own;
    own.laboratory = "Wyeast";
    own.productId = "1056";
    own.name = "American Ale";
    own.form = YeastForm::LiquidPack;
    own.fermentationType = "Ale";
    own.cells = 120;
    own.cellsSource = "Counted under my microscope, 2026-12-01";
    own.ageing = AgeingModel::LiquidPack;
    YeastProduct strain = own;
    strain.laboratory = "Escarpment Labs";
    strain.productId = "";
    strain.name = "Vermont Ale";
    strain.form = YeastForm::Pouch;
    strain.ageing = AgeingModel::Pouch;
    strain.cellsSource = "The lab's page";
    QString error;
    QVERIFY2(YeastCatalogueFile::writeOwn({own, strain}, &error), qPrintable(error));

    YeastCatalogueFile::reload();
    const YeastCatalogue& catalogue = YeastCatalogueFile::shared();
    // The brewer's count replaces the shipped one; the new strain stands beside them.
    QCOMPARE(catalogue.find("Wyeast|1056|liquidPack")->cells, 120.0);
    QVERIFY(catalogue.find("Wyeast|1056|liquidPack")->own);
    QVERIFY(catalogue.find("Escarpment Labs|Vermont Ale|pouch"));
    QVERIFY(catalogue.find("Wyeast|2124|liquidPack"));
    QVERIFY(!catalogue.find("Wyeast|2124|liquidPack")->own);
    QFile::remove(*YeastCatalogueFile::ownPath());
    YeastCatalogueFile::reload();
}

void YeastCatalogueFileTest::damagedOwnFileIsRefusedInOneLine() {
    const QString path = *YeastCatalogueFile::ownPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray damaged = R"({"format": "orvanel-tavrin-own-yeasts", "version": 1, "products": [{"laboratory": 3}]})";
    file.write(damaged);
    file.close();
    const YeastCatalogueFile::ReadResult read = YeastCatalogueFile::readOwn();
    QVERIFY(!read.catalogue);
    QVERIFY(!read.error.contains(u'\n'));
    QVERIFY2(read.error.contains(QStringLiteral("product 1 \"laboratory\" is not a text")), qPrintable(read.error));
    // The shipped products stay and the damaged file is left as it was.
    YeastCatalogueFile::reload();
    QVERIFY(YeastCatalogueFile::shared().find("Wyeast|2124|liquidPack"));
    QCOMPARE(YeastCatalogueFile::problems().size(), 1);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), damaged);
    file.close();
    QFile::remove(path);
    YeastCatalogueFile::reload();
}

// A brewer's own count of a shipped product starts from its row: whatever
// the row holds besides the count (the maker's profile, a dry yeast's
// rehydration, each with its source) is written and read back unchanged.
void YeastCatalogueFileTest::everyShippedProductCanBecomeTheBrewersOwn() {
    const YeastCatalogueFile::ReadResult shipped = YeastCatalogueFile::readShipped();
    QVERIFY2(shipped.catalogue, qPrintable(shipped.error));
    int withProfile = 0;
    int withRehydration = 0;
    for (tavrin::YeastProduct product : shipped.catalogue->products) {
        product.own = true;
        product.cellsFromDefault = false;
        if (product.sachetGrams && product.sachetSource.empty())
            product.sachetSource = product.cellsSource;
        const YeastCatalogueFile::ReadResult back = YeastCatalogueFile::parseOwn(YeastCatalogueFile::encodeOwn({product}));
        const QString name = QString::fromStdString(tavrin::productDisplayName(product));
        QVERIFY2(back.catalogue, qPrintable(name + ": " + back.error));
        QCOMPARE(back.catalogue->products.size(), std::size_t(1));
        QVERIFY2(back.catalogue->products.front() == product, qPrintable(name));
        withProfile += product.attenuation.has_value();
        withRehydration += product.rehydration.has_value();
    }
    // The file does carry what the check is about.
    QVERIFY(withProfile > 0 && withRehydration > 0);
}

QTEST_GUILESS_MAIN(YeastCatalogueFileTest)
#include "tst_yeast_catalogue_file.moc"
