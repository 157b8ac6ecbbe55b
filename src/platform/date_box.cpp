#include "platform/date_box.h"

#include "platform/icons.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

DateBox::DateBox(QWidget* parent)
    : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize DateBox::sizeHint() const { return QSize(fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) + 64, 36); }

QSize DateBox::minimumSizeHint() const { return sizeHint(); }

void DateBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void DateBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QColor text = palette().color(group, QPalette::Text);
    QColor border = isEnabled() ? QColor(0, 0, 0) : palette().color(QPalette::Disabled, QPalette::Text);
    if (isEnabled() && palette().color(QPalette::Window).lightnessF() < 0.5)
        border = palette().color(QPalette::Text).darker(170);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(hasFocus() ? palette().color(QPalette::Highlight) : border, hasFocus() ? 2 : 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);

    painter.setPen(text);
    painter.drawText(rect().adjusted(12, 0, -40, 0), Qt::AlignLeft | Qt::AlignVCenter, this->text());
    const QIcon calendar = Icons::icon(Icons::Glyph::Calendar, text);
    const QRect iconArea(width() - 34, (height() - 22) / 2, 22, 22);
    calendar.paint(&painter, iconArea);
}
