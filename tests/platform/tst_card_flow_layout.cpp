// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/card_flow_layout.h"

#include <QTest>
#include <QWidget>

class CardFlowLayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cardsWrapWhenTheWidthRunsShort_data();
    void cardsWrapWhenTheWidthRunsShort();
};

void CardFlowLayoutTest::cardsWrapWhenTheWidthRunsShort_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("thirdShown");
    QTest::addColumn<QList<QRect>>("expected");
    // Cards of at least 200 px, 10 px apart, each 50 px tall.
    QTest::newRow("all three side by side") << 620 << true
                                            << QList<QRect>{{0, 0, 200, 50}, {210, 0, 200, 50}, {420, 0, 200, 50}};
    QTest::newRow("wider: they share the width") << 920 << true
                                                 << QList<QRect>{{0, 0, 300, 50}, {310, 0, 300, 50}, {620, 0, 300, 50}};
    QTest::newRow("two, then one below") << 500 << true
                                         << QList<QRect>{{0, 0, 245, 50}, {255, 0, 245, 50}, {0, 60, 245, 50}};
    QTest::newRow("narrow: stacked at full width")
        << 300 << true << QList<QRect>{{0, 0, 300, 50}, {0, 60, 300, 50}, {0, 120, 300, 50}};
    QTest::newRow("a hidden card leaves no gap") << 420 << false << QList<QRect>{{0, 0, 205, 50}, {215, 0, 205, 50}};
}

void CardFlowLayoutTest::cardsWrapWhenTheWidthRunsShort() {
    QFETCH(int, width);
    QFETCH(bool, thirdShown);
    QFETCH(QList<QRect>, expected);
    QWidget host;
    auto* layout = new CardFlowLayout(200, &host);
    layout->setSpacing(10);
    QList<QWidget*> cards;
    for (int i = 0; i < 3; ++i) {
        auto* card = new QWidget(&host);
        card->setFixedHeight(50);
        layout->addWidget(card);
        cards << card;
    }
    cards[2]->setVisible(thirdShown);
    const int height = layout->heightForWidth(width);
    QCOMPARE(height, expected.back().bottom() + 1);
    layout->setGeometry(QRect(0, 0, width, height));
    for (qsizetype i = 0; i < expected.size(); ++i)
        QCOMPARE(cards[i]->geometry(), expected[i]);
}

QTEST_MAIN(CardFlowLayoutTest)
#include "tst_card_flow_layout.moc"
