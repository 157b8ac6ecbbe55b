// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/transient_message.h"

#include "platform/elided_label.h"

#include <QAccessible>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QStatusBar>

TransientMessage::TransientMessage(QWidget* window)
    : QWidget(window) {
    setObjectName(QStringLiteral("transientMessage"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    label_ = new QLabel(this);
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, QColor(0xFA, 0xFA, 0xFA));
    label_->setPalette(palette);
    layout->addWidget(label_);
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
    window->installEventFilter(this);
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        QStatusBar* bar = main->statusBar();
        bar->setAccessibleName(tr("Status"));
        bar->setSizeGripEnabled(false);
        // One elided line: a long message must not hold the window wider
        // than its smallest size.
        statusLine_ = new ElidedLabel(bar);
        statusLine_->setObjectName(QStringLiteral("statusLine"));
        statusLine_->setContentsMargins(12, 2, 12, 2); // in line with the pages' margin
        bar->addWidget(statusLine_, 1);
    }
    hide();
}

void TransientMessage::showMessage(const QString& text) {
    label_->setText(text);
    setAccessibleName(text);
    place();
    show();
    raise();
    timer_.start(kDurationMs);
    if (statusLine_) {
        statusLine_->setFullText(text);
        // Said whole, however much of it the line has room for.
        statusLine_->setAccessibleName(statusLine_->fullText());
        statusLine_->setToolTip(statusLine_->fullText());
    }
    QAccessibleEvent event(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

QString TransientMessage::text() const { return label_->text(); }

ElidedLabel* TransientMessage::statusLine() const { return statusLine_.data(); }

bool TransientMessage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        place();
    if (watched == parentWidget() && event->type() == QEvent::ChildAdded && isVisible())
        raise();
    return QWidget::eventFilter(watched, event);
}

void TransientMessage::place() {
    QWidget* window = parentWidget();
    const int margin = 12;
    const int width = qMin(window->width() - 2 * margin, 560);
    label_->setMinimumWidth(0);
    const int height = layout()->heightForWidth(width) > 0 ? layout()->heightForWidth(width) : sizeHint().height();
    // Above the status bar, which keeps the same words once this has gone.
    int bottom = window->height();
    if (statusLine_ && statusLine_->parentWidget()->isVisible())
        bottom = statusLine_->parentWidget()->geometry().top();
    setGeometry((window->width() - width) / 2, bottom - height - margin, width, height);
}

void TransientMessage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x32, 0x32, 0x32));
    painter.drawRoundedRect(rect(), 6, 6);
}
