// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

class QLabel;
class QPainter;
class QRegion;
class QVBoxLayout;

// A raised card that groups related fields on a page.
class Panel : public QFrame {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent = nullptr);

    QVBoxLayout* body() const { return body_; }

    // A bold heading. `designSize` is a type size on a 14-point body scale
    // (20 for a screen heading, 18 for a section), scaled to the desktop's
    // body font so headings keep their proportions and follow the user's
    // text size; 0 gives the panel title size.
    QLabel* addHeading(const QString& text, qreal designSize = 0);
    static qreal scaledPointSize(const QFont& body, qreal designSize);
    // A plain-text label; outside text never turns into markup.
    QLabel* addText(const QString& text);

    // Paints the card as it lies beneath `child`, one of its own widgets,
    // with `painter` on the child: a field that paints over the card its
    // rounded corners let through paints the card itself, so a field that
    // changes at each keystroke does not repaint the card beneath it too.
    void paintBeneath(QPainter* painter, const QWidget* child) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintCard(QPainter* painter, const QRegion& region) const;

    QVBoxLayout* body_;
};
