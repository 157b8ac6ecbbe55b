// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/choice_box.h"
#include "platform/tavrin_style.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

// The list must ask the very room QComboBox asks with the policy it stands
// in for, without building the popup that policy builds.
class ChoiceBoxTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QApplication::setStyle(new TavrinStyle); }
    void asksTheRoomOfThePolicy_data();
    void asksTheRoomOfThePolicy();
};

void ChoiceBoxTest::asksTheRoomOfThePolicy_data() {
    QTest::addColumn<int>("letters");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<qreal>("pointSize");
    QTest::addColumn<QString>("placeholder");
    QTest::newRow("rates") << 5 << QStringList{"Ale: 0.75 million cells/ml/°P", "Lager: 1.5 million cells/ml/°P"} << 0.0
                           << QString();
    QTest::newRow("none") << 5 << QStringList{} << 0.0 << QString();
    QTest::newRow("large font") << 5 << QStringList{"Ale", "Lager"} << 22.0 << QString();
    QTest::newRow("more letters") << 12 << QStringList{"Shaken"} << 0.0 << QString();
    QTest::newRow("no letters") << 0 << QStringList{"Stir plate"} << 0.0 << QString();
    QTest::newRow("a long placeholder") << 5 << QStringList{} << 0.0 << QStringLiteral("Choose how the starter is aerated");
}

void ChoiceBoxTest::asksTheRoomOfThePolicy() {
    QFETCH(int, letters);
    QFETCH(QStringList, entries);
    QFETCH(qreal, pointSize);
    QFETCH(QString, placeholder);
    ChoiceBox box(letters);
    QComboBox plain;
    plain.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    plain.setMinimumContentsLength(letters);
    for (QComboBox* combo : {static_cast<QComboBox*>(&box), &plain}) {
        combo->addItems(entries);
        combo->setPlaceholderText(placeholder);
    }
    QVERIFY(!box.findChild<QAbstractItemView*>());
    QVERIFY(plain.findChild<QAbstractItemView*>());
    for (QComboBox* combo : {static_cast<QComboBox*>(&box), &plain}) {
        if (pointSize > 0) {
            QFont font = combo->font();
            font.setPointSizeF(pointSize);
            combo->setFont(font);
        }
    }
    QCOMPARE(box.sizeHint(), plain.sizeHint());
    QCOMPARE(box.minimumSizeHint(), plain.minimumSizeHint());
    if (entries.isEmpty())
        return;
    // Opened, it lists its entries as any list does.
    box.show();
    box.showPopup();
    QTRY_VERIFY(box.view()->isVisible());
    QCOMPARE(box.view()->model()->rowCount(), entries.size());
    box.hidePopup();
}

QTEST_MAIN(ChoiceBoxTest)
#include "tst_choice_box.moc"
