// SPDX-License-Identifier: GPL-3.0-or-later
#include "binding/change_batcher.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

class ChangeBatcherTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void manyChangesInOneTurnFireOnceAfterIt();
    void aChangeMadeWhileDrawingFiresNextTurn();
    void nothingFiresOnceTheOwnerIsGone();
    void aFlushFiresNowAndNotAgainAfterTheTurn();
};

void ChangeBatcherTest::manyChangesInOneTurnFireOnceAfterIt() {
    QObject owner;
    auto* batcher = new ChangeBatcher(&owner);
    QSignalSpy fired(batcher, &ChangeBatcher::changed);
    for (int i = 0; i < 5; ++i)
        batcher->markChanged();
    QCOMPARE(fired.count(), 0); // not inside the turn that changed
    QVERIFY(fired.wait(1000));
    QCoreApplication::processEvents();
    QCOMPARE(fired.count(), 1);
    QVERIFY(!batcher->pending());
}

void ChangeBatcherTest::aChangeMadeWhileDrawingFiresNextTurn() {
    QObject owner;
    auto* batcher = new ChangeBatcher(&owner);
    int draws = 0;
    connect(batcher, &ChangeBatcher::changed, &owner, [&] {
        if (++draws == 1)
            batcher->markChanged();
    });
    batcher->markChanged();
    QTRY_COMPARE(draws, 2);
    QCoreApplication::processEvents();
    QCOMPARE(draws, 2);
}

void ChangeBatcherTest::nothingFiresOnceTheOwnerIsGone() {
    auto owner = std::make_unique<QObject>();
    auto* batcher = new ChangeBatcher(owner.get());
    int draws = 0;
    connect(batcher, &ChangeBatcher::changed, this, [&] { ++draws; });
    batcher->markChanged();
    owner.reset();
    QTest::qWait(20);
    QCOMPARE(draws, 0);
}

// A window about to paint hears of the change at once; the turn's own
// signal then finds nothing left, and a later change still fires once.
void ChangeBatcherTest::aFlushFiresNowAndNotAgainAfterTheTurn() {
    QObject owner;
    auto* batcher = new ChangeBatcher(&owner);
    QSignalSpy fired(batcher, &ChangeBatcher::changed);
    batcher->flush();
    QCOMPARE(fired.count(), 0); // nothing asked, nothing told
    batcher->markChanged();
    batcher->flush();
    QCOMPARE(fired.count(), 1);
    QVERIFY(!batcher->pending());
    QTest::qWait(20);
    QCOMPARE(fired.count(), 1);
    batcher->markChanged();
    QTRY_COMPARE(fired.count(), 2);
    QTest::qWait(20);
    QCOMPARE(fired.count(), 2);
}

QTEST_GUILESS_MAIN(ChangeBatcherTest)
#include "tst_change_batcher.moc"
