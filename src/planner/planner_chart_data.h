// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What a chart of a plan shows: plain values, so the planner's state can
// compose them without a widget and the screen and the printed sheet draw
// the same chart.
struct PlannerChartData {
    QList<double> cells; // on hand, then after each step
    QStringList labels;  // one per entry of `cells`
    double target = 0.0; // drawn as a line across
    QString cellsName;   // the legend's words for each line
    QString targetName;
    QString axisTitle;
};
