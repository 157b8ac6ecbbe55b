// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/kept_list_screen.h"
#include "platform/navigator.h"
#include "platform/panel.h"
#include "platform/suffix_line_edit.h"
#include "platform/transient_message.h"
#include "support/kept_names.h"

#include <QAccessible>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTest>
#include <QVBoxLayout>

using test_support::KeptNames;

namespace {

// The kept names as a screen lists them: the name, and its note as the
// row's tooltip and description.
class NamesScreen : public KeptListScreen {
public:
    NamesScreen(Navigator& navigator, TransientMessage& message, KeptNames& names)
        : KeptListScreen(navigator)
        , names_(names) {
        Panel* panel = addList(&names, {QStringLiteral("Names"), QStringLiteral("Names"), QString(),
                                        QStringLiteral("No names yet."), QStringLiteral("Kept names")},
                               {QStringLiteral("names"), QStringLiteral("namesProblem")}, Rows::OneLine);
        addListButtons(panel, QStringLiteral("Add"), QStringLiteral("Edit"), QStringLiteral("Remove"),
                       QStringLiteral("Edit the name"), QStringLiteral("Remove the name"));
        Panel* draft = addDraft(QStringLiteral("nameDraft"), QStringLiteral("New Name"));
        addTypedField(0, draft, draft->body(), QStringLiteral("Name:"), QStringLiteral("Name"), false, 300);
        addDraftButtons(QStringLiteral("Keep"), QStringLiteral("Cancel"));
        finish(message);
    }
    SuffixLineEdit* nameField() const { return typedField(0); }

private:
    Row row(std::size_t index) const override {
        return {names_.names().at(qsizetype(index)), names_.note(index), names_.note(index)};
    }
    QWidget* firstDraftField() const override { return typedField(0); }
    void showDraft() override {}
    QString loadProblemText(const QString& problem) const override { return problem; }

    KeptNames& names_;
};

} // namespace

// What a kept list's screen does alike for every list: a row changed in
// place keeps the brewer's place and what a screen reader holds of it.
class KeptListScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QAccessible::setActive(true); }
    void aChangedRowStaysInPlace();
};

void KeptListScreenTest::aChangedRowStaysInPlace() {
    KeptNames names({"Alpha", "Bravo", "Charlie"});
    QStackedWidget window;
    TransientMessage message(&window);
    Navigator navigator(&window);
    NamesScreen* screen = nullptr;
    navigator.addRoute(Route::OwnYeasts, [&] { return screen = new NamesScreen(navigator, message, names); });
    navigator.push(Route::OwnYeasts);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QListView* list = screen->list();
    list->setCurrentIndex(list->model()->index(1, 0));
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(list);
    QVERIFY(shown);
    QCOMPARE(shown->child(1)->text(QAccessible::Name), QStringLiteral("Bravo"));

    QTest::mouseClick(screen->editButton(), Qt::LeftButton);
    QCOMPARE(screen->nameField()->text(), QStringLiteral("Bravo"));
    QTest::keyClicks(screen->nameField(), " Ale");
    QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
    QCOMPARE(names.names(), (QStringList{"Alpha", "Bravo Ale", "Charlie"}));
    QCOMPARE(list->currentIndex().row(), 1);
    QCOMPARE(shown->child(1)->text(QAccessible::Name), QStringLiteral("Bravo Ale"));

    // A note alone changed reaches the row's tooltip and its description.
    names.setNote(1, QStringLiteral("Harvested twice"));
    QCOMPARE(list->model()->index(1, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("Harvested twice"));
    QCOMPARE(shown->child(1)->text(QAccessible::Description), QStringLiteral("Harvested twice"));
    QCOMPARE(list->currentIndex().row(), 1);

    // Rows that come or go draw the list anew, keeping the place as near as
    // it stands.
    QTest::mouseClick(screen->removeButton(), Qt::LeftButton);
    QCOMPARE(names.names(), (QStringList{"Alpha", "Charlie"}));
    QCOMPARE(list->model()->rowCount(), 2);
    QCOMPARE(list->currentIndex().row(), 1);
    QCOMPARE(list->model()->index(1, 0).data().toString(), QStringLiteral("Charlie"));
}

QTEST_MAIN(KeptListScreenTest)
#include "tst_kept_list_screen.moc"
