// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "planner/planner_chart_view.h"

#include <QtPlugin>

// What the chart module offers: a new chart view.
class PlannerChartFactory {
public:
    virtual ~PlannerChartFactory() = default;
    virtual PlannerChartView* create(QWidget* parent) = 0;
};

#define PlannerChartFactory_iid "org.orvanel.Tavrin.PlannerChartFactory/1.0"
Q_DECLARE_INTERFACE(PlannerChartFactory, PlannerChartFactory_iid)
