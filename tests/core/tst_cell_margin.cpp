// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/cell_margin.h"

#include <QTest>

#include <limits>

class CellMarginTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void margin_data();
    void margin();
};

void CellMarginTest::margin_data() {
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("needed");
    QTest::addColumn<QString>("expected");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The calculator's defaults: 205.23 grown against 200.06, or 210.07 before
    // the preferences have been applied.
    QTest::newRow("to spare") << 205.23 << 200.06 << "5 billion cells to spare";
    QTest::newRow("short") << 205.23 << 210.07 << "short by 5 billion cells";
    QTest::newRow("nothing grown") << 0.0 << 195.4 << "short by 195 billion cells";
    QTest::newRow("half a billion rounds away from zero") << 200.5 << 200.0 << "1 billion cells to spare";
    QTest::newRow("exactly") << 200.0 << 200.0 << "exactly enough";
    QTest::newRow("reaches, rounds to 0") << 200.4 << 200.0 << "exactly enough";
    // Both show 200 but the tint says short, and so does the text.
    QTest::newRow("a hair short") << 199.6 << 199.7 << "short by less than 1 billion cells";
    QTest::newRow("nothing needed") << 0.0 << -3.0 << "3 billion cells to spare";
    QTest::newRow("NaN total") << nan << 200.0 << "";
    QTest::newRow("NaN need") << 205.0 << nan << "";
    QTest::newRow("infinite total") << inf << 200.0 << "";
}

void CellMarginTest::margin() {
    QFETCH(double, total);
    QFETCH(double, needed);
    QTEST(QString::fromStdString(tavrin::cellMarginText(total, needed)), "expected");
}

QTEST_APPLESS_MAIN(CellMarginTest)
#include "tst_cell_margin.moc"
