// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/kept_names.h"

#include <QSignalSpy>
#include <QTest>

using test_support::KeptNames;

// What every kept list (the brewer's yeasts, their jars) does alike: the
// draft stays on the entry it was opened on, a refused file loses nothing,
// and a field speaks only once the brewer has been there.
class KeptListStateTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theDraftFollowsItsEntryWhenAnotherGoes_data();
    void theDraftFollowsItsEntryWhenAnotherGoes();
    void aRefusedWriteKeepsTheDraftAndTheList();
    void aFieldSpeaksOnceTypedInOrTried();
    void anUnreadFileStopsChangesOnlyWhereItShould();
};

void KeptListStateTest::theDraftFollowsItsEntryWhenAnotherGoes_data() {
    QTest::addColumn<int>("edited");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("editedAfter"); // -1: the draft has closed
    QTest::addColumn<QStringList>("saved");
    QTest::newRow("one above it") << 2 << 0 << 1 << QStringList{"Bravo", "Changed"};
    QTest::newRow("one below it") << 0 << 2 << 0 << QStringList{"Changed", "Bravo"};
    QTest::newRow("itself") << 1 << 1 << -1 << QStringList{"Alpha", "Charlie"};
}

void KeptListStateTest::theDraftFollowsItsEntryWhenAnotherGoes() {
    QFETCH(int, edited);
    QFETCH(int, removed);
    QFETCH(int, editedAfter);
    QFETCH(QStringList, saved);
    KeptNames list({"Alpha", "Bravo", "Charlie"});
    list.startEditing(std::size_t(edited));
    list.typedText(0).setText(QStringLiteral("Changed"));
    QVERIFY(list.remove(std::size_t(removed)));
    QCOMPARE(list.editing(), editedAfter >= 0);
    if (editedAfter >= 0) {
        QCOMPARE(list.editedIndex(), std::optional<std::size_t>(std::size_t(editedAfter)));
        QVERIFY(list.saveDraft());
    }
    QCOMPARE(list.names(), saved);
}

void KeptListStateTest::aRefusedWriteKeepsTheDraftAndTheList() {
    KeptNames list({"Alpha"});
    QSignalSpy said(&list, &KeptListState::messageShown);
    list.startNew();
    list.typedText(0).setText(QStringLiteral("Bravo"));
    list.refuseWrites = true;
    QVERIFY(!list.saveDraft());
    QVERIFY(list.editing());
    QCOMPARE(list.typedText(0).text(), QStringLiteral("Bravo"));
    QCOMPARE(list.saveProblem(), QStringLiteral("The disk is full."));
    QVERIFY(!list.remove(0));
    QCOMPARE(list.names(), QStringList{"Alpha"});
    QCOMPARE(said.count(), 0);
    // Typing again clears the refusal; the next write keeps it, once said.
    list.refuseWrites = false;
    list.typedText(0).setText(QStringLiteral("Bravo Ale"));
    QVERIFY(list.saveProblem().isEmpty());
    QVERIFY(list.saveDraft());
    QVERIFY(!list.editing());
    QCOMPARE(list.names(), (QStringList{"Alpha", "Bravo Ale"}));
    QCOMPARE(said.count(), 1);
    QCOMPARE(said.front().front().toString(), QStringLiteral("Kept."));
}

void KeptListStateTest::aFieldSpeaksOnceTypedInOrTried() {
    KeptNames list({"Alpha"});
    list.startNew();
    // Opened empty: nothing said before the brewer was there.
    QVERIFY(list.typedProblem(0).isEmpty());
    QVERIFY(!list.saveDraft());
    QCOMPARE(list.typedProblem(0), QStringLiteral("Required."));
    QCOMPARE(list.saveProblem(), QStringLiteral("Not kept."));
    // A draft opened anew forgets the try, and what the state fills in is
    // not the brewer's typing.
    list.startEditing(0);
    QVERIFY(list.saveProblem().isEmpty());
    list.startNew();
    QVERIFY(list.typedProblem(0).isEmpty());
    list.typedText(0).setText(QStringLiteral("x"));
    list.typedText(0).setText(QString());
    QCOMPARE(list.typedProblem(0), QStringLiteral("Required."));
    list.cancelDraft();
    QVERIFY(list.typedProblem(0).isEmpty());
}

void KeptListStateTest::anUnreadFileStopsChangesOnlyWhereItShould() {
    KeptNames stopped({"Alpha"});
    stopped.unread(QStringLiteral("The file was not read."));
    stopped.startNew();
    QVERIFY(!stopped.editing());
    stopped.startEditing(0);
    QVERIFY(!stopped.editing());
    QVERIFY(!stopped.remove(0));
    QCOMPARE(stopped.names(), QStringList{"Alpha"});

    KeptNames givesWay({"Alpha"}, KeptListState::UnreadFile::GivesWay);
    givesWay.unread(QStringLiteral("The file was not read."));
    QVERIFY(givesWay.canChange());
    givesWay.startNew();
    givesWay.typedText(0).setText(QStringLiteral("Bravo"));
    QVERIFY(givesWay.saveDraft());
    QCOMPARE(givesWay.names(), (QStringList{"Alpha", "Bravo"}));
}

QTEST_GUILESS_MAIN(KeptListStateTest)
#include "tst_kept_list_state.moc"
