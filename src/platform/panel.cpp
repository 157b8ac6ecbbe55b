#include "platform/panel.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

Panel::Panel(QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("panel"));
    body_ = new QVBoxLayout(this);
    body_->setContentsMargins(16, 16, 16, 16);
    body_->setSpacing(6);
}

QLabel* Panel::addHeading(const QString& text, qreal pointSize) {
    auto* label = new QLabel(text, this);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(pointSize > 0 ? pointSize : font.pointSizeF() * 1.3);
    label->setFont(font);
    body_->addWidget(label);
    body_->addSpacing(6);
    return label;
}

QLabel* Panel::addText(const QString& text) {
    auto* label = new QLabel(text, this);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    body_->addWidget(label);
    return label;
}

void Panel::paintEvent(QPaintEvent*) {
    // A card a shade off the page, with a soft edge standing in for elevation.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor page = palette().color(QPalette::Window);
    const bool dark = page.lightnessF() < 0.5;
    const QColor card = dark ? page.lighter(135) : page;
    const QRectF box = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -2.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, dark ? 90 : 28));
    painter.drawRoundedRect(box.translated(0, 1.5), 6, 6);
    painter.setBrush(card);
    painter.setPen(QPen(QColor(0, 0, 0, dark ? 60 : 22), 1));
    painter.drawRoundedRect(box, 6, 6);
}
