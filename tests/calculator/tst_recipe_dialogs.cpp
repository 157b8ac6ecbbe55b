// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/recipe_dialogs.h"
#include "support/event_loops.h"
#include "support/sandbox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using test_support::runInMainLoop;

// The real dialogs, answered the ways a person or an accessibility client can.
class RecipeDialogsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cancelledUnderItsOwnWarning();
    void listAnswersOnce_data();
    void listAnswersOnce();
};

void RecipeDialogsTest::cancelledUnderItsOwnWarning() {
    // A name that does not exist makes the file dialog's accept() run Qt's
    // "File not found" box in a loop of its own; its Cancel, pressed through
    // the accessibility bus meanwhile, must not delete the dialog under it.
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTemporaryDir folder;
    QStringList answers;
    QPointer<QFileDialog> dialog;
    bool warned = false;
    const bool gone = runInMainLoop(
        [&] {
            RecipeDialogs::askPath(&window, [&](const QString& path) { answers << path; });
            dialog = window.findChild<QFileDialog*>();
            QVERIFY(dialog);
            dialog->setOption(QFileDialog::DontUseNativeDialog);
            dialog->selectFile(folder.filePath(QStringLiteral("missing.xml")));
            auto* watch = new QTimer(&window);
            connect(watch, &QTimer::timeout, &window, [&, watch] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box || box == static_cast<QWidget*>(dialog.data()))
                    return;
                watch->stop();
                warned = true;
                dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
                // Dismissed a moment later, after the loop has turned.
                QTimer::singleShot(150, box, &QMessageBox::accept);
            });
            watch->start(20);
            // As Return in its name field; returns once the box is dismissed.
            QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
            QVERIFY(dialog);
        },
        [&] { return dialog.isNull(); });
    QVERIFY(warned);
    QVERIFY(gone);
    QCOMPARE(answers, QStringList{QString()});
    QVERIFY(window.isVisible());
}

void RecipeDialogsTest::listAnswersOnce_data() {
    QTest::addColumn<bool>("open");
    QTest::addColumn<std::optional<int>>("expected");
    QTest::newRow("opened") << true << std::optional<int>(1);
    QTest::newRow("cancelled") << false << std::optional<int>();
}

void RecipeDialogsTest::listAnswersOnce() {
    QFETCH(bool, open);
    QFETCH(std::optional<int>, expected);
    QWidget window;
    window.show();
    QList<std::optional<int>> answers;
    RecipeDialogs::askRecipe(&window, {QStringLiteral("<b>Pale</b>"), QStringLiteral("Stout")},
                             [&](std::optional<int> index) { answers << index; });
    QPointer<QDialog> dialog = window.findChild<QDialog*>();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    dialog->findChild<QListWidget*>()->setCurrentRow(1);
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    buttons->button(open ? QDialogButtonBox::Open : QDialogButtonBox::Cancel)->click();
    QTRY_VERIFY(dialog.isNull());
    QCOMPARE(answers, QList<std::optional<int>>{expected});
}

QTEST_MAIN(RecipeDialogsTest)
#include "tst_recipe_dialogs.moc"
