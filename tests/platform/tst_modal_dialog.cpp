// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/modal_dialog.h"
#include "support/event_loops.h"

#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QWidget>

using test_support::runInMainLoop;
using test_support::runInNestedLoop;

class ModalDialogTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void answersOnceThenGoes_data();
    void answersOnceThenGoes();
    void closedWithItsParentNeverAnswers();
    void answeredInsideItsOwnNestedLoop();
};

void ModalDialogTest::answersOnceThenGoes_data() {
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("rejected") << false;
}

void ModalDialogTest::answersOnceThenGoes() {
    QFETCH(bool, accept);
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QList<int> answers;
    QPointer<QDialog> dialog = new QDialog(&window);
    ModalDialog::open(dialog, [&](int result) { answers << result; });
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QVERIFY(QTest::qWaitForWindowExposed(dialog));

    QVERIFY(runInMainLoop(
        [&] {
            if (accept)
                dialog->accept();
            else
                dialog->reject();
            // A second answer, say Escape on top of OK, is not heard.
            dialog->done(QDialog::Accepted);
        },
        [&] { return dialog.isNull(); }));
    QCOMPARE(answers, QList<int>{accept ? QDialog::Accepted : QDialog::Rejected});
    QVERIFY(window.isVisible());
}

void ModalDialogTest::closedWithItsParentNeverAnswers() {
    auto window = std::make_unique<QWidget>();
    window->show();
    int answers = 0;
    QPointer<QDialog> dialog = new QDialog(window.get());
    ModalDialog::open(dialog, [&](int) { ++answers; });
    window.reset();
    QVERIFY(dialog.isNull());
    QTest::qWait(20);
    QCOMPARE(answers, 0);
}

void ModalDialogTest::answeredInsideItsOwnNestedLoop() {
    // A dialog whose accept() runs a loop, as a file dialog's warning does,
    // is answered from outside meanwhile, as the accessibility bus can; its
    // accept() still uses it when the loop returns.
    QWidget window;
    window.show();
    QPointer<QDialog> dialog = new QDialog(&window);
    int answers = 0;
    ModalDialog::open(dialog, [&](int result) {
        ++answers;
        QCOMPARE(result, QDialog::Rejected);
    });
    bool aliveInside = false;
    bool aliveAfter = false;
    QVERIFY(runInMainLoop(
        [&] {
            runInNestedLoop([&] {
                dialog->reject();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                aliveInside = !dialog.isNull();
            });
            aliveAfter = !dialog.isNull() && dialog->windowModality() == Qt::WindowModal;
        },
        [&] { return dialog.isNull(); }));
    QVERIFY(aliveInside);
    QVERIFY(aliveAfter);
    QCOMPARE(answers, 1);
}

QTEST_MAIN(ModalDialogTest)
#include "tst_modal_dialog.moc"
