// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "planner/planner_chart_view.h"

class QChart;
class QChartView;

// The cells after each step as a line, the target as a line across it, in
// the colours of the page it sits on.
class CellsChart : public PlannerChartView {
public:
    explicit CellsChart(QWidget* parent = nullptr);

    void draw(const Data& data) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void paint();

    QChart* chart_;
    QChartView* view_;
    Data data_;
};
