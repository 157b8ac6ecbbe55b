// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/number_circle.h"

#include "report/report_colours.h"

#include <QPainter>

NumberCircle::NumberCircle(int number, const QColor& fill, QWidget* parent)
    : QLabel(QString::number(number), parent)
    , fill_(fill) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setFixedSize(kDiameter, kDiameter);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
}

void NumberCircle::paintEvent(QPaintEvent*) {
    // Painted rather than styled: the disc keeps its meaning colour in both
    // themes, and the number the colour that reads on it.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill_);
    const qreal side = qMin(width(), height());
    painter.drawEllipse(QRectF((width() - side) / 2.0, (height() - side) / 2.0, side, side));
    painter.setPen(ReportColours::onCircle(fill_));
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, text());
}
