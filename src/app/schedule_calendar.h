// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/brew_schedule.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <optional>

// The schedule as an iCalendar file (RFC 5545) for the brewer's calendar:
// one event per task at its time in the brewer's zone, which the file
// carries as a VTIMEZONE, each with a display alarm before it. Written with
// libical, so the calendar programs that read it read what they expect.
class ScheduleCalendar {
    Q_DECLARE_TR_FUNCTIONS(ScheduleCalendar)
public:
    // How long before each task its alarm goes off.
    static constexpr int kAlarmMinutes = 15;
    // How long each task's event lasts in the calendar.
    static constexpr int kEventMinutes = 30;
    static constexpr auto kSuffix = "ics";
    static constexpr auto kFilter = QT_TRANSLATE_NOOP("ScheduleCalendar", "Calendars (*.ics);;All files (*)");

    // The calendar, or nothing with the reason in `error`. `batchName`
    // names the batch in each event's description and keeps each task's
    // identifier the same from one export to the next, so a calendar that
    // imports it again updates the events rather than doubling them.
    // `stamp` is when the file is made.
    static std::optional<QByteArray> encode(const BrewSchedule& schedule, const QTimeZone& zone,
                                            const QString& batchName, const QDateTime& stamp, QString* error);
    // Encodes and replaces the file at `path` in one rename; false with one
    // line in `error` otherwise. `stamp` is the batch's now, not the
    // computer's, so the same batch and clock give the same file.
    static bool write(const QString& path, const BrewSchedule& schedule, const QTimeZone& zone,
                      const QString& batchName, const QDateTime& stamp, QString* error);
};
