#include "platform/suffix_line_edit.h"

#include "platform/text_binding.h"
#include "platform/theme.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

SuffixLineEdit::SuffixLineEdit(QWidget* parent)
    : QLineEdit(parent) {}

void SuffixLineEdit::setSuffix(const QString& suffix) {
    if (suffix == suffix_)
        return;
    suffix_ = suffix;
    // The unit is painted, so screen readers need it said: 5.5 what?
    setAccessibleDescription(suffix_);
    const int width = suffix_.isEmpty() ? 0 : fontMetrics().horizontalAdvance(suffix_) + 12;
    setTextMargins(0, 0, width, 0);
    updateGeometry();
    update();
}

void SuffixLineEdit::setFill(const QColor& fill) {
    if (fill == fill_)
        return;
    fill_ = fill;
    update();
}

void SuffixLineEdit::setTextKeepingCursor(const QString& text) { TextBinding::showText(this, text); }

QSize SuffixLineEdit::sizeHint() const {
    QSize size = QLineEdit::sizeHint();
    return QSize(qMax(size.width(), 120), qMax(size.height(), 34));
}

QSize SuffixLineEdit::minimumSizeHint() const {
    QSize size = QLineEdit::minimumSizeHint();
    const int suffixWidth = suffix_.isEmpty() ? 0 : fontMetrics().horizontalAdvance(suffix_) + 12;
    return QSize(qMax(size.width(), 48 + suffixWidth), qMax(size.height(), 34));
}

void SuffixLineEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (suffix_.isEmpty())
        return;
    QPainter painter(this);
    // Switched off, the grey of the text is quiet enough already.
    painter.setPen(isEnabled() ? Theme::quietText(palette().color(QPalette::Active, QPalette::Text))
                               : palette().color(QPalette::Disabled, QPalette::Text));
    const QRect area = rect().adjusted(0, 0, -10, 0);
    painter.drawText(area, Qt::AlignRight | Qt::AlignVCenter, suffix_);
}
