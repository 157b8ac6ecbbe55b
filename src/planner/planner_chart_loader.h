// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class PlannerChartView;
class QWidget;

// Finds and loads the chart module on first use, beside the program when
// installed or in the build tree when run from there.
class PlannerChartLoader {
public:
    // A new chart view, or nullptr when the module cannot be loaded (the
    // reason goes to the console once).
    static PlannerChartView* create(QWidget* parent);
};
