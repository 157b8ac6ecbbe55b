// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/local_day.h"

#include <QDateTime>
#include <QTest>

// The one conversion between days and instants that the screens, the batch
// and the store share.
class LocalDayTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void anInstantFallsOnItsLocalDay_data() {
        QTest::addColumn<qint64>("microseconds");
        QTest::addColumn<QDate>("day");
        const auto at = [](QDate date, QTime time) {
            return qint64(QDateTime(date, time, Qt::LocalTime).toMSecsSinceEpoch()) * 1000;
        };
        QTest::newRow("midnight") << at(QDate(2026, 12, 15), QTime(0, 0)) << QDate(2026, 12, 15);
        QTest::newRow("a microsecond before") << at(QDate(2026, 12, 15), QTime(0, 0)) - 1 << QDate(2026, 12, 14);
        QTest::newRow("late evening") << at(QDate(2026, 12, 15), QTime(23, 59, 59, 999)) + 999 << QDate(2026, 12, 15);
        QTest::newRow("before the epoch") << at(QDate(1969, 7, 20), QTime(20, 17)) << QDate(1969, 7, 20);
        QTest::newRow("a leap day") << at(QDate(2024, 2, 29), QTime(12, 0)) << QDate(2024, 2, 29);
    }
    void anInstantFallsOnItsLocalDay() {
        QFETCH(qint64, microseconds);
        QFETCH(QDate, day);
        QCOMPARE(LocalDay::of(microseconds), day);
        // The day's start is an instant of that day, and its own start.
        const std::int64_t start = LocalDay::startOf(microseconds);
        QVERIFY(start <= microseconds);
        QCOMPARE(LocalDay::of(start), day);
        QCOMPARE(LocalDay::midnight(day), start);
        QCOMPARE(LocalDay::of(start - 1), day.addDays(-1));
    }
};

QTEST_GUILESS_MAIN(LocalDayTest)
#include "tst_local_day.moc"
