// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/panel.h"

#include "accessibility/accessible_heading.h"
#include "platform/wrapped_label.h"
#include "theme/theme.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QVarLengthArray>
#include <QVBoxLayout>

Panel::Panel(QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("panel"));
    body_ = new QVBoxLayout(this);
    body_->setContentsMargins(16, 16, 16, 16);
    body_->setSpacing(6);
    // It paints the page around its card itself, so a result repainted
    // inside it repaints no page beneath.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

qreal Panel::scaledPointSize(const QFont& body, qreal designSize) { return body.pointSizeF() * designSize / 14.0; }

QLabel* Panel::addHeading(const QString& text, qreal designSize) {
    auto* label = new WrappedLabel(text, this);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(scaledPointSize(font, designSize > 0 ? designSize : 18));
    label->setFont(font);
    AccessibleHeading::mark(label);
    body_->addWidget(label);
    body_->addSpacing(6);
    return label;
}

QLabel* Panel::addText(const QString& text) {
    auto* label = new WrappedLabel(text, this);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    body_->addWidget(label);
    return label;
}

void Panel::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRegion& region = event->region();
    paintCard(&painter, std::span<const QRect>(region.begin(), region.end()));
}

void Panel::paintBeneath(QPainter* painter, const QWidget* child, std::span<const QRect> parts) const {
    QVarLengthArray<QRect, 4> inPanel;
    for (const QRect& part : parts)
        if (const QRect kept = part.translated(child->pos()) & child->geometry(); !kept.isEmpty())
            inPanel.append(kept);
    painter->save();
    painter->translate(-child->pos());
    paintCard(painter, std::span<const QRect>(inPanel.cbegin(), inPanel.cend()));
    painter->restore();
}

void Panel::paintCard(QPainter* painter, std::span<const QRect> parts) const {
    // A card a shade off the page, with a soft edge standing in for
    // elevation. Both follow the page's darkness continuously, so cards fade
    // with the theme instead of jumping halfway through.
    const QColor page = palette().color(QPalette::Window);
    const qreal darkness = 1.0 - page.lightnessF();
    const qreal lift = 0.09 * darkness;
    const QColor card = Theme::mix(page, QColor(Qt::white), lift);
    const QRectF box = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -2.5);
    // A result that changes while typing repaints only its own patch, well
    // inside the card, where the card is one flat colour: filled as such,
    // without the rounded edges' path.
    const QRect inside = box.adjusted(8, 8, -8, -8).toAlignedRect();
    QRect bounds;
    for (const QRect& part : parts)
        bounds |= part;
    if (bounds.isEmpty())
        return;
    if (inside.contains(bounds)) {
        // The fields themselves, not the gaps between them.
        for (const QRect& part : parts)
            painter->fillRect(part, card);
        return;
    }
    painter->save();
    // The page around the card too, so that nothing beneath is painted.
    painter->fillRect(bounds, palette().brush(QPalette::Window));
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0, 0, 0, int(28 + 62 * darkness)));
    painter->drawRoundedRect(box.translated(0, 1.5), 6, 6);
    painter->setBrush(card);
    painter->setPen(QPen(QColor(0, 0, 0, int(22 + 38 * darkness)), 1));
    painter->drawRoundedRect(box, 6, 6);
    painter->restore();
}
