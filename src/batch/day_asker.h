// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

// Whoever asks the brewer for a day: a screen, which opens the date picker
// over itself. The batch's state hands it the range and the day to show and
// takes what comes back through its own intents, so it never touches a
// dialog or a widget.
class DayAsker {
public:
    using Answer = std::function<void(std::optional<QDate> day)>;

    // The day `name` says, from `first` to `last`, showing `initial`;
    // `answer` gets the day picked, or none when the picker is dismissed,
    // once. A screen that goes while it asks never answers.
    virtual void askForDay(const QString& name, QDate initial, QDate first, QDate last, Answer answer) = 0;

protected:
    ~DayAsker() = default;
};
