// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/choice_box.h"

#include <QStyle>
#include <QStyleOptionComboBox>
#include <QtMath>

#include <algorithm>

ChoiceBox::ChoiceBox(int letters, QWidget* parent)
    : QComboBox(parent) {
    setMinimumContentsLength(letters);
}

QSize ChoiceBox::sizeHint() const {
    // As QComboBox works it out for that policy, which counts room for an
    // icon whether the entries have one or not.
    const QFontMetrics& metrics = fontMetrics();
    const QSize icon = iconSize();
    // Unset, as there: no letters leave the width at -1.
    QSize size;
    if (minimumContentsLength() > 0)
        size.setWidth(std::max(size.width(),
                               minimumContentsLength() * metrics.horizontalAdvance(QLatin1Char('X')) + icon.width() + 4));
    if (!placeholderText().isEmpty())
        size.setWidth(std::max(size.width(), metrics.boundingRect(placeholderText()).width()));
    size.setHeight(std::max(std::max(qCeil(QFontMetricsF(metrics).height()), 14) + 2, icon.height() + 2));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, size, this);
}

QSize ChoiceBox::minimumSizeHint() const { return sizeHint(); }
