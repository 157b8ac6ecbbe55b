// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "planner/planner_chart_factory.h"

#include <QObject>

// The chart module's entry: makes the planner's chart views.
class PlannerChartPlugin : public QObject, public PlannerChartFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PlannerChartFactory_iid)
    Q_INTERFACES(PlannerChartFactory)
public:
    PlannerChartView* create(QWidget* parent) override;
};
