// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

// Asks the user for a calendar date. Handed to the screens that ask for
// days, so tests can answer without a dialog.
class DatePicker {
public:
    using Picked = std::function<void(std::optional<QDate> date)>;
    using Function = std::function<void(QWidget* over, const QString& title, QDate initial, QDate first,
                                        QDate last, Picked done)>;

    // A modal calendar dialog opened with open(), so no nested event loop
    // blocks accessibility clients; nothing is picked when it is dismissed.
    // `title` names the day asked for, on the dialog and its calendar.
    static void showDialog(QWidget* over, const QString& title, QDate initial, QDate first, QDate last,
                           Picked done);

    // Asks with `picker` (empty: the dialog) over `over`. An answer that
    // comes after `over` has gone is dropped: the screen that asked is not
    // there to take it.
    static void askOver(QWidget* over, const Function& picker, const QString& title, QDate initial,
                        QDate first, QDate last, Picked done);
};
