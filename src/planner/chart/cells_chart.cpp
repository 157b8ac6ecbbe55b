// SPDX-License-Identifier: GPL-3.0-or-later
#include "cells_chart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QLineSeries>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

CellsChart::CellsChart(QWidget* parent)
    : PlannerChartView(parent)
    , chart_(new QChart)
    , view_(new QChartView(chart_, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setMinimumHeight(260);
    // The panel beneath shows through, in either theme.
    view_->setStyleSheet(QStringLiteral("background: transparent"));
    view_->setFocusPolicy(Qt::NoFocus);
    chart_->setBackgroundVisible(false);
    chart_->setAnimationOptions(QChart::NoAnimation);
    chart_->legend()->setAlignment(Qt::AlignBottom);
}

void CellsChart::draw(const Data& data) {
    data_ = data;
    paint();
}

void CellsChart::changeEvent(QEvent* event) {
    PlannerChartView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        paint();
}

void CellsChart::paint() {
    chart_->removeAllSeries();
    for (QAbstractAxis* axis : chart_->axes()) {
        chart_->removeAxis(axis);
        delete axis;
    }

    const QPalette& colours = palette();
    const QColor text = colours.color(QPalette::WindowText);
    const bool dark = colours.color(QPalette::Window).lightness() < 128;
    // Amber as the app's accent, deepened on white where plain amber fades
    // (3:1 on white, as a line that carries meaning must keep).
    const QColor cellsColour = dark ? QColor(0xFF, 0xC1, 0x07) : QColor(0xC6, 0x69, 0x00);
    const QColor targetColour = dark ? QColor(0x81, 0xC7, 0x84) : QColor(0x2E, 0x7D, 0x32);
    QColor grid = text;
    grid.setAlphaF(0.18);

    auto* cells = new QLineSeries;
    cells->setName(data_.cellsName);
    cells->setPointsVisible(true);
    cells->setPen(QPen(cellsColour, 3));
    cells->setColor(cellsColour);
    auto* target = new QLineSeries;
    target->setName(data_.targetName);
    target->setPen(QPen(targetColour, 2, Qt::DashLine));
    double highest = std::isfinite(data_.target) ? data_.target : 0.0;
    for (qsizetype i = 0; i < data_.cells.size(); ++i) {
        cells->append(double(i), data_.cells[i]);
        if (std::isfinite(data_.cells[i]))
            highest = std::max(highest, data_.cells[i]);
    }
    const double last = std::max<double>(1.0, double(data_.cells.size() - 1));
    target->append(0.0, data_.target);
    target->append(last, data_.target);
    chart_->addSeries(cells);
    chart_->addSeries(target);

    auto* steps = new QCategoryAxis;
    steps->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (qsizetype i = 0; i < data_.labels.size(); ++i)
        steps->append(data_.labels[i], double(i));
    steps->setRange(0.0, last);
    auto* count = new QValueAxis;
    count->setRange(0.0, highest > 0 ? highest * 1.15 : 1.0);
    // Round ticks (0, 100, 200 …) read at a glance; the headroom above the
    // highest point stays.
    count->applyNiceNumbers();
    count->setLabelFormat(QStringLiteral("%.0f"));
    count->setTitleText(data_.axisTitle);
    for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(steps), static_cast<QAbstractAxis*>(count)}) {
        axis->setLabelsColor(text);
        axis->setTitleBrush(text);
        axis->setGridLineColor(grid);
        axis->setLinePenColor(grid);
        axis->setLabelsFont(font());
    }
    chart_->addAxis(steps, Qt::AlignBottom);
    chart_->addAxis(count, Qt::AlignLeft);
    for (QLineSeries* series : {cells, target}) {
        series->attachAxis(steps);
        series->attachAxis(count);
    }
    chart_->legend()->setLabelColor(text);
    chart_->legend()->setFont(font());
}
