// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>
#include <QRect>

#include <span>

class QLabel;
class QPainter;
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

    // Paints the card as it lies beneath `parts` of `child`, one of its own
    // widgets, with `painter` on the child (`parts` in the child's
    // coordinates): a field that paints over the card its rounded corners
    // let through paints the card itself, so a field that changes at each
    // keystroke does not repaint the card beneath it too.
    void paintBeneath(QPainter* painter, const QWidget* child, std::span<const QRect> parts) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // `parts` in the panel's coordinates.
    void paintCard(QPainter* painter, std::span<const QRect> parts) const;

    QVBoxLayout* body_;
};
