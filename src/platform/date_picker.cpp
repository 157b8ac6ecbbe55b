// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/date_picker.h"

#include "binding/locale_dates.h"
#include "platform/modal_dialog.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLocale>
#include <QPointer>
#include <QVBoxLayout>

void DatePicker::showDialog(QWidget* over, const QString& title, QDate initial, QDate first, QDate last,
                            Picked done) {
    auto* dialog = new QDialog(over);
    dialog->setWindowTitle(title);
    auto* layout = new QVBoxLayout(dialog);
    auto* calendar = new QCalendarWidget(dialog);
    calendar->setObjectName(QStringLiteral("productionDateCalendar"));
    // Month and day names and the first day of the week as the language has them.
    calendar->setLocale(QLocale());
    calendar->setDateRange(first, last);
    calendar->setSelectedDate(initial);
    calendar->setGridVisible(false);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setAccessibleName(title);
    // The grid says only the day under the cursor; the whole date chosen so
    // far is said with the calendar, as the app shows dates.
    const auto describe = [calendar] {
        calendar->setAccessibleDescription(calendar->selectedDate().toString(LocaleDates::displayFormat()));
    };
    describe();
    QObject::connect(calendar, &QCalendarWidget::selectionChanged, calendar, describe);
    layout->addWidget(calendar);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    QObject::connect(calendar, &QCalendarWidget::activated, dialog, &QDialog::accept);

    // Answered once, for OK, Cancel, Escape and the window's close button.
    ModalDialog::open(dialog, [calendar, done = std::move(done)](int result) {
        if (done)
            done(result == QDialog::Accepted ? std::optional<QDate>(calendar->selectedDate()) : std::nullopt);
    });
    calendar->setFocus();
}

void DatePicker::askOver(QWidget* over, const Function& picker, const QString& title, QDate initial,
                         QDate first, QDate last, Picked done) {
    const Function& ask = picker ? picker : Function(&DatePicker::showDialog);
    ask(over, title, initial, first, last,
        [over = QPointer<QWidget>(over), done = std::move(done)](std::optional<QDate> day) {
            if (over && done)
                done(day);
        });
}
