// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/day_asker.h"
#include "platform/date_picker.h"

#include <QList>
#include <QWidget>

class DateBox;
class QGridLayout;
class QLabel;
class QTimeEdit;
class TavrinState;

// The schedule of the plan above it (see BrewSchedule::forPlanner): the brew day and the pitching time
// it is worked back from, then each task at its time, one under the other as
// a timeline, with what still works when the first task has passed. Drawn
// again from the batch at every change; it keeps nothing but its widgets.
// The batch asks it for the brew day, and it opens the picker over itself.
class ScheduleTimeline : public QWidget, public DayAsker {
    Q_OBJECT
public:
    // The brew day is asked with `datePicker` (empty: the platform's dialog).
    explicit ScheduleTimeline(TavrinState& batch, DatePicker::Function datePicker = {}, QWidget* parent = nullptr);

    void redraw();
    void askForDay(const QString& name, QDate initial, QDate first, QDate last, Answer answer) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Row {
        QLabel* mark = nullptr;
        QLabel* time = nullptr;
        QLabel* title = nullptr;
    };

    TavrinState& batch_;
    DatePicker::Function datePicker_;
    DateBox* brewDay_ = nullptr;
    QTimeEdit* pitchingTime_ = nullptr;
    QLabel* whose_ = nullptr;
    QLabel* countedTo_ = nullptr;
    QLabel* late_ = nullptr;
    QGridLayout* rows_ = nullptr;
    QList<Row> shown_;
};
