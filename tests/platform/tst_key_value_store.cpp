// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/key_value_store.h"
#include "platform/uncaught_error_handler.h"
#include "platform/unit_preferences_store.h"
#include "support/file_size_limit.h"
#include "support/temporary_storage.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Opens the store and waits for the answer; nullptr when it failed.
KeyValueStore* openAndWait(QString* error = nullptr) {
    KeyValueStore* opened = nullptr;
    bool answered = false;
    KeyValueStore::open(
        nullptr,
        [&](KeyValueStore& store) {
            opened = &store;
            answered = true;
        },
        [&](const QString& message) {
            if (error)
                *error = message;
            answered = true;
        });
    if (!QTest::qWaitFor([&] { return answered; }, 2000))
        return nullptr;
    return opened;
}

} // namespace

class KeyValueStoreTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { storage_ = std::make_unique<TemporaryStorage>(); }
    void init() {
        storage_->reset();
        FolderLocator::registerPlugin();
        StoreBackEnd::registerPlugin();
    }

    void emptyOrMissingFileIsAnEmptyStore_data();
    void emptyOrMissingFileIsAnEmptyStore();
    void writesPrefixedStringsAtOnce();
    void openAnswersAfterTheCallerReturns();
    void unitPreferencesAreOneRewrite();
    void laterOpensShareTheMemoryCopy();
    void unreadableFileFailsAndStaysUntouched_data();
    void unreadableFileFailsAndStaysUntouched();
    void valuesThatAreNotTextReadAsAbsent();
    void keepsEntriesThatAreNotOurs();
    void missingPluginsMakeOpenFail();
    void answersAreDroppedWhenTheAskerIsGone();
    void killedWriterLeavesOldOrNewFile();

private:
    std::unique_ptr<TemporaryStorage> storage_;
};

void KeyValueStoreTest::emptyOrMissingFileIsAnEmptyStore_data() {
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("missing") << false << QByteArray();
    QTest::newRow("empty") << true << QByteArray();
    QTest::newRow("blank") << true << QByteArray(" \n");
}

void KeyValueStoreTest::emptyOrMissingFileIsAnEmptyStore() {
    QFETCH(bool, exists);
    QFETCH(QByteArray, contents);
    if (exists)
        storage_->writeFile(contents);
    KeyValueStore* store = openAndWait();
    QVERIFY(store);
    QCOMPARE(store->get("batchVolUnit"), std::nullopt);
}

void KeyValueStoreTest::writesPrefixedStringsAtOnce() {
    KeyValueStore* store = openAndWait();
    QVERIFY(store);
    QVERIFY(store->set("batchVolUnit", "Gallons"));
    QCOMPARE(store->get("batchVolUnit"), std::optional<QString>("Gallons"));
    const QJsonObject onDisk = QJsonDocument::fromJson(storage_->readFile()).object();
    QCOMPARE(onDisk, QJsonObject({{"tavrin.batchVolUnit", "Gallons"}}));

    QVERIFY(store->remove("batchVolUnit"));
    QCOMPARE(store->get("batchVolUnit"), std::nullopt);
    QCOMPARE(QJsonDocument::fromJson(storage_->readFile()).object(), QJsonObject());
}

void KeyValueStoreTest::openAnswersAfterTheCallerReturns() {
    bool answered = false;
    KeyValueStore::open(nullptr, [&](KeyValueStore&) { answered = true; });
    QVERIFY(!answered);
    QTRY_VERIFY(answered);
}

void KeyValueStoreTest::unitPreferencesAreOneRewrite() {
    storage_->writeFile(R"({"other.app":"keep me","tavrin.batchVolUnit":"Gallons"})");
    KeyValueStore* store = openAndWait();
    QVERIFY(store);
    QCOMPARE(UnitPreferencesStore::read(*store), (tavrin::UnitPreferences{"Gallons", "Liters", "Grams"}));

    // A write that cannot land changes nothing on disk, but memory keeps it.
    const QByteArray before = storage_->readFile();
    const tavrin::UnitPreferences chosen{"Liters", "ml", "Ounces"};
    bool written = true;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not written to disk"));
    {
        const FileSizeLimit full(0);
        written = UnitPreferencesStore::write(*store, chosen);
    }
    QVERIFY(!written);
    QCOMPARE(storage_->readFile(), before);
    QCOMPARE(UnitPreferencesStore::read(*store), chosen);

    // The next write that lands carries all three, and leaves others' keys.
    QVERIFY(UnitPreferencesStore::write(*store, chosen));
    QCOMPARE(QJsonDocument::fromJson(storage_->readFile()).object(),
             QJsonObject({{"other.app", "keep me"},
                          {"tavrin.batchVolUnit", "Liters"},
                          {"tavrin.starterVolUnit", "ml"},
                          {"tavrin.starterDmeUnit", "Ounces"}}));
    QVERIFY(UnitPreferencesStore::clear(*store));
    QCOMPARE(QJsonDocument::fromJson(storage_->readFile()).object(), QJsonObject({{"other.app", "keep me"}}));
    QCOMPARE(UnitPreferencesStore::read(*store), tavrin::UnitPreferences{});
}

void KeyValueStoreTest::laterOpensShareTheMemoryCopy() {
    KeyValueStore* first = openAndWait();
    QVERIFY(first && first->set("starterVolUnit", "ml"));
    // Another program changing the file is not seen: the file is read once.
    storage_->readFile();
    QFile file(storage_->filePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(R"({"tavrin.starterVolUnit":"Quarts"})");
    file.close();
    KeyValueStore* second = openAndWait();
    QCOMPARE(second, first);
    QCOMPARE(second->get("starterVolUnit"), std::optional<QString>("ml"));
}

void KeyValueStoreTest::unreadableFileFailsAndStaysUntouched_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("not JSON") << QByteArray("{ \"tavrin.batchVolUnit\": ");
    QTest::newRow("not an object") << QByteArray("[\"Liters\"]");
    QTest::newRow("not UTF-8 text") << QByteArray("\xff\xfe\x00{");
}

void KeyValueStoreTest::unreadableFileFailsAndStaysUntouched() {
    QFETCH(QByteArray, contents);
    storage_->writeFile(contents);
    QString error;
    QVERIFY(!openAndWait(&error));
    QVERIFY2(error.contains(storage_->filePath()), qPrintable(error));
    QCOMPARE(storage_->readFile(), contents);

    // Without a handler of its own the caller's error reaches the console handler.
    QStringList uncaught;
    UncaughtErrorHandler::setSinkForTesting([&](const QString& message) { uncaught << message; });
    KeyValueStore::open(nullptr, [](KeyValueStore&) { QFAIL("opened an unreadable store"); });
    QTRY_COMPARE(uncaught.size(), 1);
    UncaughtErrorHandler::setSinkForTesting({});

    // Once the file is mended, the next open reads it.
    storage_->writeFile(R"({"tavrin.batchVolUnit":"Gallons"})");
    KeyValueStore* store = openAndWait();
    QVERIFY(store);
    QCOMPARE(store->get("batchVolUnit"), std::optional<QString>("Gallons"));
}

void KeyValueStoreTest::valuesThatAreNotTextReadAsAbsent() {
    storage_->writeFile(R"({"tavrin.batchVolUnit":5.5,"tavrin.starterVolUnit":["ml"],"tavrin.starterDmeUnit":"Ounces"})");
    KeyValueStore* store = openAndWait();
    QVERIFY(store);
    QCOMPARE(store->get("batchVolUnit"), std::nullopt);
    QCOMPARE(store->get("starterVolUnit"), std::nullopt);
    QCOMPARE(store->get("starterDmeUnit"), std::optional<QString>("Ounces"));
}

void KeyValueStoreTest::keepsEntriesThatAreNotOurs() {
    storage_->writeFile(R"({"other.app":"keep me","batchVolUnit":"unprefixed"})");
    KeyValueStore* store = openAndWait();
    QVERIFY(store);
    QCOMPARE(store->get("batchVolUnit"), std::nullopt); // only prefixed keys are ours
    QVERIFY(store->set("batchVolUnit", "Liters"));
    const QJsonObject onDisk = QJsonDocument::fromJson(storage_->readFile()).object();
    QCOMPARE(onDisk.value("other.app").toString(), QStringLiteral("keep me"));
    QCOMPARE(onDisk.value("tavrin.batchVolUnit").toString(), QStringLiteral("Liters"));
}

void KeyValueStoreTest::missingPluginsMakeOpenFail() {
    QString error;
    FolderLocator::unregisterForTesting();
    QVERIFY(!openAndWait(&error));
    QVERIFY(error.contains("folder locator"));
    FolderLocator::registerPlugin();
    StoreBackEnd::unregisterForTesting();
    QVERIFY(!openAndWait(&error));
    QVERIFY(error.contains("back end"));
}

void KeyValueStoreTest::answersAreDroppedWhenTheAskerIsGone() {
    auto asker = std::make_unique<QObject>();
    bool answered = false;
    KeyValueStore::open(asker.get(), [&](KeyValueStore&) { answered = true; });
    asker.reset();
    QTest::qWait(50);
    QVERIFY(!answered);
}

void KeyValueStoreTest::killedWriterLeavesOldOrNewFile() {
    // A writer killed at arbitrary moments: after each kill the file must
    // parse and hold one complete generation of values.
    KeyValueStore* store = openAndWait();
    QVERIFY(store && store->set("batchVolUnit", "generation 0"));
    const QString padding(200'000, QLatin1Char('x')); // long writes widen the window
    for (int round = 0; round < 25; ++round) {
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            for (int generation = 1;; ++generation) {
                QJsonObject contents{{"tavrin.batchVolUnit", QStringLiteral("generation %1").arg(generation)},
                                     {"tavrin.padding", padding},
                                     {"tavrin.check", QStringLiteral("generation %1").arg(generation)}};
                QString error;
                StoreBackEnd::write(contents, &error);
            }
        }
        QThread::usleep(QRandomGenerator::global()->bounded(1000, 30000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(storage_->readFile(), &parseError);
        QCOMPARE(parseError.error, QJsonParseError::NoError);
        const QJsonObject contents = document.object();
        const QString unit = contents.value("tavrin.batchVolUnit").toString();
        QVERIFY2(unit.startsWith("generation "), qPrintable(unit));
        if (contents.contains("tavrin.check"))
            QCOMPARE(contents.value("tavrin.check").toString(), unit);
    }
}

QTEST_GUILESS_MAIN(KeyValueStoreTest)
#include "tst_key_value_store.moc"
