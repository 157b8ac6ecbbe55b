// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/suffix_line_edit.h"

#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

class SuffixLineEditTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aUnitWithRoomIsDrawnWhole_data();
    void aUnitWithRoomIsDrawnWhole();
};

void SuffixLineEditTest::aUnitWithRoomIsDrawnWhole_data() {
    QTest::addColumn<QString>("unit");
    QTest::newRow("a word") << QStringLiteral("Liters");
    QTest::newRow("a word of another language") << QStringLiteral("litros");
    // A symbol narrower than a letter and an ellipsis, as Czech writes the
    // litre and every language the gram.
    QTest::newRow("one letter") << QStringLiteral("l");
    QTest::newRow("the gram") << QStringLiteral("g");
    QTest::newRow("two letters") << QStringLiteral("ml");
}

// A field with room for both its text and its unit draws the unit whole,
// however short the unit is.
void SuffixLineEditTest::aUnitWithRoomIsDrawnWhole() {
    QFETCH(QString, unit);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* field = new SuffixLineEdit;
    layout->addWidget(field);
    field->setSuffix(unit);
    field->setText(QStringLiteral("20.0"));
    window.resize(400, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(field->shownSuffix(), unit);
    QVERIFY(!field->suffixRect().isEmpty());
    QVERIFY(field->rect().contains(field->suffixRect()));
}

QTEST_MAIN(SuffixLineEditTest)
#include "tst_suffix_line_edit.moc"
