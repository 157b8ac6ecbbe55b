// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class PlannerChartView;
class QWidget;

// Loads the chart module on first use from its install folder, which is
// found from the running program's folder (in the build tree as installed).
class PlannerChartLoader {
public:
    // A new chart view, or nullptr when the module cannot be loaded (the
    // reason goes to the console once).
    static PlannerChartView* create(QWidget* parent);
};
