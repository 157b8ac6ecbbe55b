// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/tavrin_state.h"
#include "planner/planner_chart_data.h"
#include "report/report_document.h"

#include <QImage>

// The starter plan as a part of the printed report: the plan the planner
// shows for the same batch, its table and its chart, or the planner's reason
// when there is no plan.
class PlannerReportSection {
public:
    static ReportDocument::Section make(TavrinState& batch);
    static QString heading();
    // The same section's text, line for line as ReportDocument::plainText
    // gives it (each table row one line, its cells apart by tabs), made
    // without a text document, so it needs no display.
    static QString plainText(TavrinState& batch);

    // The chart drawn offscreen in the light colours, whatever the app's
    // theme, sharp enough for paper; null without the chart module.
    static QImage chartImage(const PlannerChartData& data);
    // The same chart for the dark page on the screen: the dark theme's
    // colours on nothing, so the card shows through.
    static QImage chartImageOnDark(const PlannerChartData& data);

    // The chart for the report screen, `width` pixels wide at `ratio` device
    // pixels each and its words in `font`, in the dark page's colours or the
    // paper's: drawn for the width it is shown at, so a narrow view does not
    // shrink its words past reading.
    static QImage chartImageForScreen(const PlannerChartData& data, int width, qreal ratio, bool dark,
                                      const QFont& font);

private:
    static QPalette paperPalette();
    static QImage drawChart(const PlannerChartData& data, const QPalette& palette, const QColor& behind,
                            const QSize& size, qreal ratio, const QFont& font);
};
