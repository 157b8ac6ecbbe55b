// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "planner/planner_chart_data.h"

#include <QWidget>

// The chart of a plan, drawn by a module loaded only when the planner first
// opens, so the chart library costs the app's start nothing. Header only: the
// module and the app each see the same layout and share no code.
class PlannerChartView : public QWidget {
public:
    using Data = PlannerChartData;

    using QWidget::QWidget;
    // Draws `data` in the colours of the widget's palette, and again in the
    // new colours whenever the palette changes.
    virtual void draw(const Data& data) = 0;
};
