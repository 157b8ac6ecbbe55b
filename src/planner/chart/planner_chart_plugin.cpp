// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner_chart_plugin.h"

#include "cells_chart.h"

PlannerChartView* PlannerChartPlugin::create(QWidget* parent) { return new CellsChart(parent); }
