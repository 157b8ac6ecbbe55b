// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/remembered_choices.h"
#include "core/yeast_sources.h"
#include "settings/key_value_store.h"
#include "support/temporary_storage.h"

#include <QTest>

#include <memory>

namespace {

// Every remembered choice and every batch-only field away from its default.
tavrin::Batch chosen() {
    tavrin::Batch batch = tavrin::defaultBatch();
    batch.pitchRate = {"custom", "1.25"};
    batch.betweenSteps = tavrin::BetweenSteps::Decant;
    batch.planner.largestVessel = "4";
    batch.planner.volumeIncrement = "0.25";
    batch.planner.aerationMethod = "Stirplate (K. Troester)";
    batch.planner.mostSteps = 2;
    batch.planner.harvestCells = "50";
    batch.packCount = "3";
    batch.extraSources.push_back(tavrin::defaultYeastSource(tavrin::YeastSourceKind::DryYeast));
    return batch;
}

} // namespace

// The planner's choices come back at the next start; the batch's own yeast
// and harvest do not, and nothing is written before the choices were read.
class RememberedChoicesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { storage_ = std::make_unique<TemporaryStorage>(); }
    void init() { storage_->reset(); }

    void theChoicesComeBackAndTheYeastDoesNot();
    void nothingIsWrittenBeforeAReadOrWhileHeld();

private:
    std::unique_ptr<TemporaryStorage> storage_;
};

void RememberedChoicesTest::theChoicesComeBackAndTheYeastDoesNot() {
    RememberedChoices before;
    QVERIFY(before.read(tavrin::defaultBatch()));
    QCOMPARE(before.write(chosen()), QString());

    KeyValueStore::resetForTesting();
    RememberedChoices after;
    const std::optional<tavrin::Batch> read = after.read(tavrin::defaultBatch());
    QVERIFY(read);
    const tavrin::Batch expected = chosen();
    QCOMPARE(read->pitchRate, expected.pitchRate);
    QCOMPARE(read->betweenSteps, expected.betweenSteps);
    QCOMPARE(read->planner.largestVessel, expected.planner.largestVessel);
    QCOMPARE(read->planner.volumeIncrement, expected.planner.volumeIncrement);
    QCOMPARE(read->planner.aerationMethod, expected.planner.aerationMethod);
    QCOMPARE(read->planner.mostSteps, expected.planner.mostSteps);
    const tavrin::Batch fresh = tavrin::defaultBatch();
    QCOMPARE(read->planner.harvestCells, fresh.planner.harvestCells);
    QCOMPARE(read->packCount, fresh.packCount);
    QVERIFY(read->extraSources.empty());
    // Not even written: the yeast on hand is the batch's, kept in its file.
    QVERIFY(!storage_->readFile().contains("Sources"));
    QVERIFY(!storage_->readFile().contains("dryYeast"));
}

void RememberedChoicesTest::nothingIsWrittenBeforeAReadOrWhileHeld() {
    RememberedChoices choices;
    QCOMPARE(choices.write(chosen()), QString());
    {
        RememberedChoices reader;
        QCOMPARE(reader.read(tavrin::defaultBatch())->planner.largestVessel,
                 tavrin::defaultBatch().planner.largestVessel);
    }
    QVERIFY(choices.read(tavrin::defaultBatch()));
    {
        const RememberedChoices::Hold held(choices);
        QCOMPARE(choices.write(chosen()), QString());
    }
    KeyValueStore::resetForTesting();
    RememberedChoices reader;
    QCOMPARE(reader.read(tavrin::defaultBatch())->planner.largestVessel, tavrin::defaultBatch().planner.largestVessel);
}

QTEST_MAIN(RememberedChoicesTest)
#include "tst_remembered_choices.moc"
