// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/elided_label.h"

#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

class ElidedLabelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void oneLineThatNeverWidensTheWindow_data();
    void oneLineThatNeverWidensTheWindow();
};

void ElidedLabelTest::oneLineThatNeverWidensTheWindow_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("elided");
    QTest::newRow("short") << QStringLiteral("Recipe: Pale Ale, US-05 (Dry, 11.5 g)") << false;
    QTest::newRow("line breaks") << QStringLiteral("Recipe: Pale\nAle\r\n") << false;
    QTest::newRow("a mebibyte") << QString(1024 * 1024, QLatin1Char('N')) << true;
    QTest::newRow("a mebibyte of lines") << QStringLiteral("word\n").repeated(200 * 1024) << true;
}

void ElidedLabelTest::oneLineThatNeverWidensTheWindow() {
    QFETCH(QString, text);
    QFETCH(bool, elided);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* label = new ElidedLabel;
    layout->addWidget(label);
    label->setFullText(text);
    window.resize(400, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The window asks no more room than without the label's text, and the
    // label stays one line high.
    QVERIFY(window.minimumSizeHint().width() < 100);
    QCOMPARE(label->height(), label->sizeHint().height());
    QVERIFY(label->sizeHint().height() < 2 * label->fontMetrics().height());
    QVERIFY(!label->text().contains(QLatin1Char('\n')));
    QVERIFY(label->fullText().size() <= ElidedLabel::kMaxLaidOut);
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());
    QCOMPARE(label->text().endsWith(QChar(0x2026)), elided);
    if (!elided)
        QCOMPARE(label->text(), label->fullText());
    QVERIFY(!label->fullText().contains(QLatin1Char('\n')));

    // Wider shows more; the full text stays for whoever asks.
    const qsizetype before = label->text().size();
    window.resize(800, 100);
    QTRY_VERIFY(label->width() > 700);
    QVERIFY(label->text().size() >= before);
}

QTEST_MAIN(ElidedLabelTest)
#include "tst_elided_label.moc"
