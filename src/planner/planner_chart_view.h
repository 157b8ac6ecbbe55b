#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

// The chart of a plan, drawn by a module loaded only when the planner first
// opens, so the chart library costs the app's start nothing. Header only: the
// module and the app each see the same layout and share no code.
class PlannerChartView : public QWidget {
public:
    struct Data {
        QList<double> cells;  // on hand, then after each step
        QStringList labels;   // one per entry of `cells`
        double target = 0.0;  // drawn as a line across
        QString cellsName;    // the legend's words for each line
        QString targetName;
        QString axisTitle;
    };

    using QWidget::QWidget;
    // Draws `data` in the colours of the widget's palette, and again in the
    // new colours whenever the palette changes.
    virtual void draw(const Data& data) = 0;
};
