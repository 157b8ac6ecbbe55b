// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/card_flow_layout.h"

#include <QWidget>

#include <algorithm>

CardFlowLayout::CardFlowLayout(int cardWidth, QWidget* parent)
    : QLayout(parent)
    , cardWidth_(cardWidth) {
    setContentsMargins(0, 0, 0, 0);
}

CardFlowLayout::~CardFlowLayout() {
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void CardFlowLayout::addItem(QLayoutItem* item) {
    items_.append(item);
    invalidate();
}

QLayoutItem* CardFlowLayout::itemAt(int index) const {
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem* CardFlowLayout::takeAt(int index) {
    if (index < 0 || index >= items_.size())
        return nullptr;
    QLayoutItem* item = items_.takeAt(index);
    invalidate();
    return item;
}

QList<QLayoutItem*> CardFlowLayout::visibleItems() const {
    QList<QLayoutItem*> shown;
    for (QLayoutItem* item : items_)
        if (!item->isEmpty())
            shown.append(item);
    return shown;
}

int CardFlowLayout::columnsAt(int width) const {
    const int cards = int(visibleItems().size());
    const int gap = spacing() < 0 ? 0 : spacing();
    const int fit = (width + gap) / std::max(cardWidth_ + gap, 1);
    return std::clamp(fit, 1, std::max(cards, 1));
}

int CardFlowLayout::arrange(const QRect& rect, bool place) const {
    const QList<QLayoutItem*> cards = visibleItems();
    if (cards.isEmpty())
        return 0;
    const QMargins margins = contentsMargins();
    const QRect area = rect.marginsRemoved(margins);
    const int gap = std::max(spacing(), 0);
    const int columns = columnsAt(area.width());
    const int width = std::max((area.width() - gap * (columns - 1)) / columns, 0);
    int y = area.top();
    for (qsizetype first = 0; first < cards.size(); first += columns) {
        const qsizetype last = std::min(first + columns, cards.size());
        int rowHeight = 0;
        for (qsizetype i = first; i < last; ++i) {
            QLayoutItem* card = cards[i];
            const int height = card->hasHeightForWidth() ? card->heightForWidth(width) : card->sizeHint().height();
            rowHeight = std::max(rowHeight, std::max(height, card->minimumSize().height()));
        }
        if (place) {
            for (qsizetype i = first; i < last; ++i)
                cards[i]->setGeometry(QRect(area.left() + int(i - first) * (width + gap), y, width, rowHeight));
        }
        y += rowHeight + gap;
    }
    return y - gap - area.top() + margins.top() + margins.bottom();
}

int CardFlowLayout::heightForWidth(int width) const { return arrange(QRect(0, 0, width, 0), false); }

QSize CardFlowLayout::sizeHint() const {
    const int cards = std::max(int(visibleItems().size()), 1);
    const QMargins margins = contentsMargins();
    const int width = cards * cardWidth_ + (cards - 1) * std::max(spacing(), 0) + margins.left() + margins.right();
    return {width, heightForWidth(width)};
}

QSize CardFlowLayout::minimumSize() const {
    // As narrow as one card; the height is whatever heightForWidth gives at
    // the width the cards actually get.
    const QMargins margins = contentsMargins();
    int narrowest = 0;
    for (QLayoutItem* card : visibleItems())
        narrowest = std::max(narrowest, card->minimumSize().width());
    return {narrowest + margins.left() + margins.right(), 0};
}

void CardFlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}
