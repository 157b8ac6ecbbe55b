// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/date_picker.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QTest>

class DatePickerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theCalendarSaysTheDateChosenSoFar();
};

void DatePickerTest::theCalendarSaysTheDateChosenSoFar() {
    QWidget window;
    window.show();
    std::optional<QDate> picked;
    bool answered = false;
    DatePicker::showDialog(&window, QStringLiteral("Brew Day"), QDate(2026, 3, 5), QDate(2020, 1, 1),
                           QDate(2026, 12, 15), [&](std::optional<QDate> date) {
                               answered = true;
                               picked = date;
                           });
    auto* calendar = window.findChild<QCalendarWidget*>("productionDateCalendar");
    QVERIFY(calendar);
    QCOMPARE(calendar->accessibleDescription(), QStringLiteral("05/03/2026"));
    // Named as the day it asks for, whichever that is.
    QCOMPARE(calendar->accessibleName(), QStringLiteral("Brew Day"));
    QCOMPARE(window.findChild<QDialog*>()->windowTitle(), QStringLiteral("Brew Day"));
    calendar->setSelectedDate(QDate(2026, 11, 28));
    QCOMPARE(calendar->accessibleDescription(), QStringLiteral("28/11/2026"));
    auto* dialog = window.findChild<QDialog*>();
    dialog->accept();
    QTRY_VERIFY(answered);
    QCOMPARE(picked, std::optional<QDate>(QDate(2026, 11, 28)));
}

QTEST_MAIN(DatePickerTest)
#include "tst_date_picker.moc"
