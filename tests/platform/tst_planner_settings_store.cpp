// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch_formulas.h"
#include "platform/key_value_store.h"
#include "platform/planner_settings_store.h"
#include "platform/unit_preferences_store.h"
#include "support/temporary_storage.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <memory>

using tavrin::PlannerSettings;
using tavrin::YeastSource;
using tavrin::YeastSourceKind;

namespace {

QString stored(std::string_view key) {
    return QString::fromUtf8(KeyValueStore::kKeyPrefix) + QString::fromUtf8(key.data(), qsizetype(key.size()));
}

std::int64_t midnight(int year, int month, int day) {
    return QDate(year, month, day).startOfDay().toMSecsSinceEpoch() * 1000;
}

// Every field away from its default, so a field that is not saved shows.
PlannerSettings everythingChanged() {
    PlannerSettings settings = tavrin::defaultPlannerSettings("ml");
    settings.pitchRate = {"custom", "1.25"};
    YeastSource pack = tavrin::defaultYeastSource(YeastSourceKind::LiquidPack);
    pack.packCount = "2";
    pack.cellsPerPack = "120";
    pack.viabilityFromDate = true;
    pack.date = midnight(2024, 2, 29);
    YeastSource dry = tavrin::defaultYeastSource(YeastSourceKind::DryYeast);
    dry.dryGrams = "23";
    dry.dryCellsPerGram = "8";
    YeastSource slurry = tavrin::defaultYeastSource(YeastSourceKind::Slurry);
    slurry.slurryMillilitres = "350";
    slurry.slurryDensity = "1.6";
    slurry.trubPercent = "40";
    slurry.viability = "88.5";
    slurry.date = midnight(2023, 12, 31);
    settings.sources = {pack, dry, slurry};
    settings.largestVessel = "3000.0";
    settings.volumeIncrement = "250.0";
    settings.aerationMethods = {"Stirplate (K. Troester)", "None C.White", "Intermittent Shaking (J.Zainasheff)"};
    settings.mostSteps = 2;
    return settings;
}

} // namespace

class PlannerSettingsStoreTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { storage_ = std::make_unique<TemporaryStorage>(); }
    void init() { storage_->reset(); }

    void nothingStoredReadsAsTheUnitsDefaults();
    void roundTripsEveryField();
    void writesOnceBesideTheUnitsAndClearsOnlyItsOwn();
    void volumesStoredInAnotherUnitAreConverted();
    void garbageReadsAsDefaults_data();
    void garbageReadsAsDefaults();

private:
    KeyValueStore& store() {
        QString error;
        KeyValueStore* opened = KeyValueStore::openNow(&error);
        if (!opened)
            qFatal("store did not open: %s", qPrintable(error));
        return *opened;
    }

    std::unique_ptr<TemporaryStorage> storage_;
};

void PlannerSettingsStoreTest::nothingStoredReadsAsTheUnitsDefaults() {
    for (const tavrin::VolumeUnitRow& unit : tavrin::kVolumeUnits)
        QVERIFY(PlannerSettingsStore::read(store(), unit.text) == tavrin::defaultPlannerSettings(unit.text));
    const PlannerSettings litres = PlannerSettingsStore::read(store(), "Liters");
    QCOMPARE(litres.largestVessel, std::string("2.0"));
    QCOMPARE(litres.sources.size(), std::size_t(1));
}

void PlannerSettingsStoreTest::roundTripsEveryField() {
    const PlannerSettings settings = everythingChanged();
    QVERIFY(PlannerSettingsStore::write(store(), settings));
    KeyValueStore::resetForTesting(); // read back from the file, not from memory
    const PlannerSettings read = PlannerSettingsStore::read(store(), "ml");
    QVERIFY(read.sources == settings.sources);
    QVERIFY(read == settings);
}

void PlannerSettingsStoreTest::writesOnceBesideTheUnitsAndClearsOnlyItsOwn() {
    QVERIFY(UnitPreferencesStore::write(store(), {"Gallons", "ml", "Ounces"}));
    QVERIFY(PlannerSettingsStore::write(store(), everythingChanged()));
    const QJsonObject file = QJsonDocument::fromJson(storage_->readFile()).object();
    for (const tavrin::PlannerSettingKeyRow& row : tavrin::kPlannerSettingKeys)
        QVERIFY2(file.value(stored(row.key)).isString(), row.key.data());
    QCOMPARE(file.value(stored("plannerPitchRate")).toString(), QStringLiteral("custom"));

    QVERIFY(PlannerSettingsStore::clear(store()));
    KeyValueStore::resetForTesting();
    QCOMPARE(UnitPreferencesStore::read(store()).batchVolUnit, std::string("Gallons"));
    QVERIFY(PlannerSettingsStore::read(store(), "ml") == tavrin::defaultPlannerSettings("ml"));
}

void PlannerSettingsStoreTest::volumesStoredInAnotherUnitAreConverted() {
    QVERIFY(PlannerSettingsStore::write(store(), everythingChanged())); // 3000 ml vessel in 250 ml steps
    const PlannerSettings litres = PlannerSettingsStore::read(store(), "Liters");
    QCOMPARE(litres.volumeUnit, std::string("Liters"));
    QCOMPARE(litres.largestVessel, std::string("3.0"));
    QCOMPARE(litres.volumeIncrement, std::string("0.25"));
    QCOMPARE(litres.sources.back().slurryMillilitres, std::string("350")); // jars stay in ml
}

void PlannerSettingsStoreTest::garbageReadsAsDefaults_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("unknown preset") << "plannerPitchRate" << "warp";
    QTest::newRow("sources not JSON") << "plannerYeastSources" << "[{\"kind\":";
    QTest::newRow("sources not an array") << "plannerYeastSources" << "{\"kind\":\"slurry\"}";
    QTest::newRow("unknown source kind") << "plannerYeastSources" << "[{\"kind\":\"kveik\"}]";
    QTest::newRow("source not an object") << "plannerYeastSources" << "[1,2]";
    QTest::newRow("too many sources") << "plannerYeastSources" << "[" + QStringLiteral("{\"kind\":\"dryYeast\"},").repeated(16) + "{\"kind\":\"dryYeast\"}]";
    QTest::newRow("methods not an array") << "plannerAerationMethods" << "Stirplate";
    QTest::newRow("unknown method") << "plannerAerationMethods" << "[\"None C.White\",\"Fan\",\"None C.White\"]";
    QTest::newRow("too few methods") << "plannerAerationMethods" << "[\"None C.White\"]";
    QTest::newRow("no steps") << "plannerMostSteps" << "0";
    QTest::newRow("too many steps") << "plannerMostSteps" << "99";
    QTest::newRow("steps not a number") << "plannerMostSteps" << "two";
    QTest::newRow("volumes without their unit") << "plannerLargestVessel" << "7.5";
}

void PlannerSettingsStoreTest::garbageReadsAsDefaults() {
    QFETCH(QString, key);
    QFETCH(QString, value);
    QJsonObject file;
    file.insert(stored(key.toStdString()), value);
    file.insert(stored("plannerCustomPitchRate"), QJsonValue(2.5)); // not a text: absent
    storage_->writeFile(QJsonDocument(file).toJson());
    QVERIFY(PlannerSettingsStore::read(store(), "Liters") == tavrin::defaultPlannerSettings("Liters"));
    // Read over the caller's own settings, what is not ours keeps those.
    QVERIFY(PlannerSettingsStore::read(store(), everythingChanged()) == everythingChanged());
}

QTEST_GUILESS_MAIN(PlannerSettingsStoreTest)
#include "tst_planner_settings_store.moc"
