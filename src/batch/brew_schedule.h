// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/batch.h"
#include "core/report_arguments.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <cstdint>
#include <utility>

class TavrinState;

// The starter's schedule in the brewer's words and clock: each task with its
// time in the brewer's zone, what to do when the first task has passed, and
// the day the viability is counted to. The planner's timeline, the report's
// section, the calendar file and the command line all say it in these words.
class BrewSchedule {
    Q_DECLARE_TR_FUNCTIONS(BrewSchedule)
public:
    struct Entry {
        QString title;
        QDateTime at; // in the brewer's zone
        bool past = false;
        bool pitch = false; // the last task: the yeast goes into the batch
    };

    BrewSchedule(const tavrin::Batch& batch, const tavrin::BatchFigures& figures,
                 const tavrin::ReportArguments& record, const QTimeZone& zone, char decimalPoint);
    explicit BrewSchedule(const TavrinState& state);
    // The schedule under the planner's plan: the plan's steps as the batch
    // takes them with "Use This Plan", so the plan and its schedule are one
    // starter. While no plan can be used, the batch's own steps, and
    // plannerNote() says so.
    static BrewSchedule forPlanner(const TavrinState& state);

    static QString heading();

    const QList<Entry>& entries() const { return entries_; }
    // Whether the batch has starter steps to schedule; without them the
    // schedule is the pack's warming and the pitching alone.
    bool hasStarter() const { return starter_; }
    // Empty unless the first task has passed.
    const QString& lateText() const { return late_; }
    // "Viability counted to Thu 24 Dec, when the yeast goes into the first
    // starter."
    const QString& countedToText() const { return countedTo_; }
    // The same in a few words, for a line beside the viability:
    // "Viability counted to Thu 24 Dec".
    const QString& countedToShort() const { return countedToShort_; }

    // All that those two lines say follows from: whether there is a starter,
    // the moment counted to, when the first starter starts and now. A view
    // that shows the lines while the brewer types words them again only when
    // this changes, rather than scheduling the whole starter per keystroke.
    struct CountedMoment {
        bool starter = false;
        std::int64_t countedTo = 0;
        std::int64_t firstStepStart = 0;
        std::int64_t now = 0;
        bool operator==(const CountedMoment&) const = default;
    };
    static CountedMoment countedMoment(const tavrin::Batch& batch, const tavrin::BatchFigures& figures);
    // The two lines: countedToText(), then countedToShort().
    static std::pair<QString, QString> countedToLines(const CountedMoment& moment, const QTimeZone& zone);

    // A task's line as the report and the calendar say it:
    // "Take the pack out of the fridge — Wed 24 Dec 15:00".
    static QString line(const Entry& entry);
    // "Wed 24 Dec 15:00" in the language in use.
    static QString shownTime(const QDateTime& at);

    // Which starter the planner's schedule is of, when it is not the plan
    // shown above it; empty otherwise.
    const QString& plannerNote() const { return plannerNote_; }

    // One line per task, then the late advice; the report's section.
    QString plainText() const;
    // Past tasks are set in `pastColour` (a CSS colour), grey for paper by
    // default.
    QString html(const QString& pastColour = QStringLiteral("#757575")) const;

private:
    QList<Entry> entries_;
    QString late_;
    QString countedTo_;
    QString countedToShort_;
    QString plannerNote_;
    bool starter_ = false;
};
