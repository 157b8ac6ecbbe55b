// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch_formulas.h"
#include "settings/key_value_store.h"
#include "settings/planner_settings_store.h"
#include "settings/unit_preferences_store.h"
#include "support/temporary_storage.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <memory>

using tavrin::PlannerSettings;

namespace {

QString stored(std::string_view key) {
    return QString::fromUtf8(KeyValueStore::kKeyPrefix) + QString::fromUtf8(key.data(), qsizetype(key.size()));
}

// Every field away from its default, so a field that is not saved shows.
PlannerSettings everythingChanged() {
    PlannerSettings settings = tavrin::defaultPlannerSettings("ml");
    settings.pitchRate = {"custom", "1.25"};
    settings.largestVessel = "3000.0";
    settings.volumeIncrement = "250.0";
    settings.aerationMethods = {"Stirplate (K. Troester)", "None C.White", "Intermittent Shaking (J.Zainasheff)"};
    settings.mostSteps = 2;
    settings.betweenSteps = tavrin::BetweenSteps::Decant;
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
    void storedValuesOutsideTheirRangeReadAsAbsent_data();
    void storedValuesOutsideTheirRangeReadAsAbsent();
    void volumesInAnUnknownUnitAreNotConverted();
    void theYeastOnHandOfEarlierVersionsGoesAtTheNextWrite();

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
    QCOMPARE(litres.volumeIncrement, std::string("0.1"));
}

void PlannerSettingsStoreTest::roundTripsEveryField() {
    const PlannerSettings settings = everythingChanged();
    QVERIFY(PlannerSettingsStore::write(store(), settings));
    KeyValueStore::resetForTesting(); // read back from the file, not from memory
    const PlannerSettings read = PlannerSettingsStore::read(store(), "ml");
    QVERIFY(read == settings);
}

void PlannerSettingsStoreTest::writesOnceBesideTheUnitsAndClearsOnlyItsOwn() {
    QVERIFY(UnitPreferencesStore::write(store(), {"Gallons", "ml", "Ounces"}));
    QVERIFY(PlannerSettingsStore::write(store(), everythingChanged()));
    // Every key as earlier versions stored it, each value a JSON string.
    const QJsonObject file = QJsonDocument::fromJson(storage_->readFile()).object();
    QCOMPARE(file.keys(), (QStringList{"tavrin.batchVolUnit", "tavrin.plannerAerationMethods",
                                       "tavrin.plannerBetweenSteps", "tavrin.plannerCustomPitchRate", "tavrin.plannerLargestVessel",
                                       "tavrin.plannerMostSteps", "tavrin.plannerPitchRate",
                                       "tavrin.plannerVolumeIncrement", "tavrin.plannerVolumeUnit",
                                       "tavrin.starterDmeUnit",
                                       "tavrin.starterVolUnit"}));
    for (const QString& key : file.keys())
        QVERIFY2(file.value(key).isString(), qPrintable(key));
    QCOMPARE(file.value(stored("plannerPitchRate")).toString(), QStringLiteral("custom"));
    QCOMPARE(file.value(stored("plannerMostSteps")).toString(), QStringLiteral("2"));
    QCOMPARE(file.value(stored("plannerBetweenSteps")).toString(), QStringLiteral("decant"));
    QCOMPARE(file.value(stored("plannerVolumeUnit")).toString(), QStringLiteral("ml"));
    QCOMPARE(file.value(stored("plannerAerationMethods")).toString(),
             QStringLiteral(R"j(["Stirplate (K. Troester)","None C.White","Intermittent Shaking (J.Zainasheff)"])j"));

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

void PlannerSettingsStoreTest::storedValuesOutsideTheirRangeReadAsAbsent_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("ours");
    // Each row stores one value over the litre defaults; what is ours shows
    // in the settings read, what is not leaves them at their defaults.
    QTest::newRow("preset offered") << "plannerPitchRate" << "custom" << true;
    QTest::newRow("custom rate, lowest") << "plannerCustomPitchRate" << "0.1" << true;
    QTest::newRow("custom rate, highest") << "plannerCustomPitchRate" << "3.0" << true;
    QTest::newRow("custom rate, below") << "plannerCustomPitchRate" << "0.05" << false;
    QTest::newRow("custom rate, above") << "plannerCustomPitchRate" << "3.01" << false;
    QTest::newRow("custom rate, negative") << "plannerCustomPitchRate" << "-1" << false;
    QTest::newRow("custom rate, infinite") << "plannerCustomPitchRate" << "1e400" << false;
    QTest::newRow("custom rate, words") << "plannerCustomPitchRate" << "fast" << false;
    QTest::newRow("unit offered") << "plannerVolumeUnit" << "ml" << true;
    QTest::newRow("unit not offered") << "plannerVolumeUnit" << "Pints" << false;
    QTest::newRow("unit, other case") << "plannerVolumeUnit" << "liters" << false;
    QTest::newRow("vessel") << "plannerLargestVessel" << "3.5" << true;
    QTest::newRow("vessel, negative") << "plannerLargestVessel" << "-3" << false;
    QTest::newRow("vessel, zero") << "plannerLargestVessel" << "0" << false;
    QTest::newRow("vessel, infinite") << "plannerLargestVessel" << "1e400" << false;
    QTest::newRow("vessel, not a number") << "plannerLargestVessel" << "NaN" << false;
    QTest::newRow("increment") << "plannerVolumeIncrement" << "0.25" << true;
    QTest::newRow("increment, negative") << "plannerVolumeIncrement" << "-0.1" << false;
    QTest::newRow("increment, zero") << "plannerVolumeIncrement" << "0.0" << false;
    QTest::newRow("one step") << "plannerMostSteps" << "1" << true;
    QTest::newRow("steps, negative") << "plannerMostSteps" << "-1" << false;
    QTest::newRow("steps, beyond the planner") << "plannerMostSteps" << "4" << false;
    QTest::newRow("steps, fraction") << "plannerMostSteps" << "2.5" << false;
    QTest::newRow("decanting") << "plannerBetweenSteps" << "decant" << true;
    QTest::newRow("between steps, unknown") << "plannerBetweenSteps" << "pour" << false;
    QTest::newRow("methods offered")
        << "plannerAerationMethods" << R"j(["Stirplate (J.Zainasheff)","None C.White","None C.White"])j" << true;
    QTest::newRow("methods not text") << "plannerAerationMethods" << "[1,2,3]" << false;
    // The yeast on hand as earlier versions kept it: the batch's, never read.
    QTest::newRow("source, two packs") << "plannerYeastSources" << R"([{"kind":"liquidPack","count":"2"}])" << false;
    QTest::newRow("source, full viability")
        << "plannerYeastSources" << R"([{"kind":"liquidPack","viability":"100"}])" << false;
    QTest::newRow("source, negative packs")
        << "plannerYeastSources" << R"([{"kind":"liquidPack","count":"-2"}])" << false;
    QTest::newRow("source, part of a pack")
        << "plannerYeastSources" << R"([{"kind":"liquidPack","count":"1.5"}])" << false;
    QTest::newRow("source, viability over 100")
        << "plannerYeastSources" << R"([{"kind":"liquidPack","viability":"140"}])" << false;
    QTest::newRow("source, cells not a number")
        << "plannerYeastSources" << R"([{"kind":"liquidPack","cellsPerPack":"lots"}])" << false;
}

void PlannerSettingsStoreTest::storedValuesOutsideTheirRangeReadAsAbsent() {
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, ours);
    const PlannerSettings defaults = tavrin::defaultPlannerSettings("Liters");
    // The volumes count only as a set, so the other two are stored as the
    // defaults are.
    QJsonObject file{{stored("plannerVolumeUnit"), "Liters"},
                     {stored("plannerLargestVessel"), "2.0"},
                     {stored("plannerVolumeIncrement"), "0.1"}};
    file.insert(stored(key.toStdString()), value);
    storage_->writeFile(QJsonDocument(file).toJson());
    const PlannerSettings read = PlannerSettingsStore::read(store(), "Liters");
    QCOMPARE(read != defaults, ours);
}

void PlannerSettingsStoreTest::volumesInAnUnknownUnitAreNotConverted() {
    // A unit that is none of ours with a vessel of -3 once came back as a
    // vessel of -2.8390589999999998 litres.
    storage_->writeFile(QJsonDocument(QJsonObject{{stored("plannerVolumeUnit"), "Pints"},
                                                  {stored("plannerLargestVessel"), "-3"},
                                                  {stored("plannerVolumeIncrement"), "0.5"}})
                            .toJson());
    const PlannerSettings read = PlannerSettingsStore::read(store(), "Liters");
    QCOMPARE(read.largestVessel, std::string("2.0"));
    QCOMPARE(read.volumeIncrement, std::string("0.1"));
}

// Earlier versions kept the yeast on hand here too. It is the batch's and
// never read back; the next write of the choices takes it out of the file,
// and so does clearing them.
void PlannerSettingsStoreTest::theYeastOnHandOfEarlierVersionsGoesAtTheNextWrite() {
    const QString former = stored("plannerYeastSources");
    const QString yeast = QStringLiteral(R"([{"kind":"slurry","ml":"350","date":"2024-02-29"}])");
    storage_->writeFile(QJsonDocument(QJsonObject{{former, yeast}, {stored("batchVolUnit"), "Gallons"}}).toJson());
    QVERIFY(PlannerSettingsStore::read(store(), "Liters") == tavrin::defaultPlannerSettings("Liters"));
    QVERIFY(PlannerSettingsStore::write(store(), everythingChanged()));
    QJsonObject file = QJsonDocument::fromJson(storage_->readFile()).object();
    QVERIFY(!file.contains(former));
    QCOMPARE(file.value(stored("batchVolUnit")).toString(), QStringLiteral("Gallons"));
    QCOMPARE(file.value(stored("plannerMostSteps")).toString(), QStringLiteral("2"));

    KeyValueStore::resetForTesting();
    file.insert(former, yeast);
    storage_->writeFile(QJsonDocument(file).toJson());
    QVERIFY(PlannerSettingsStore::clear(store()));
    file = QJsonDocument::fromJson(storage_->readFile()).object();
    QCOMPARE(file.keys(), QStringList{stored("batchVolUnit")});
}

QTEST_GUILESS_MAIN(PlannerSettingsStoreTest)
#include "tst_planner_settings_store.moc"
