// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/safe_deletion.h"
#include "support/event_loops.h"

#include <QPointer>
#include <QTest>

using test_support::runInMainLoop;
using test_support::runInNestedLoop;

class SafeDeletionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fromTheMainLoopAsDeleteLater();
    void waitsForNestedLoopsToReturn();
    void aParentMayDeleteItMeanwhile();
};

void SafeDeletionTest::fromTheMainLoopAsDeleteLater() {
    QPointer<QObject> object = new QObject;
    bool aliveAfterAsking = false;
    QVERIFY(runInMainLoop(
        [&] {
            QVERIFY(SafeDeletion::inMainLoop());
            SafeDeletion::later(object);
            aliveAfterAsking = !object.isNull(); // never at once: the caller may still use it
        },
        [&] { return object.isNull(); }));
    QVERIFY(aliveAfterAsking);
}

void SafeDeletionTest::waitsForNestedLoopsToReturn() {
    QPointer<QObject> object = new QObject;
    bool aliveInside = false;
    bool aliveAfterNested = false;
    QVERIFY(runInMainLoop(
        [&] {
            // A frame of the main loop, say a dialog's accept(), runs a
            // nested loop and still uses the object after it returns.
            runInNestedLoop([&] {
                QVERIFY(!SafeDeletion::inMainLoop());
                SafeDeletion::later(object);
                // What deleteLater() would have done by now.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                QTest::qWait(120);
                aliveInside = !object.isNull();
            });
            aliveAfterNested = !object.isNull();
        },
        [&] { return object.isNull(); }));
    QVERIFY(aliveInside);
    QVERIFY(aliveAfterNested);
}

void SafeDeletionTest::aParentMayDeleteItMeanwhile() {
    auto* parent = new QObject;
    QPointer<QObject> child = new QObject(parent);
    QVERIFY(runInMainLoop(
        [&] {
            runInNestedLoop([&] {
                SafeDeletion::later(child);
                delete parent; // its pending retry goes with it
            });
        },
        [] { return true; }, 300));
    QVERIFY(child.isNull());
    QTest::qWait(120); // no retry touches the deleted child
}

QTEST_MAIN(SafeDeletionTest)
#include "tst_safe_deletion.moc"
