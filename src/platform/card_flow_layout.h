// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLayout>
#include <QList>

// Equal-width cards side by side while each keeps at least `cardWidth`, and
// wrapped onto further rows when the width runs short, so a narrow window
// stacks them instead of squeezing every number or scrolling sideways.
class CardFlowLayout : public QLayout {
public:
    explicit CardFlowLayout(int cardWidth, QWidget* parent = nullptr);
    ~CardFlowLayout() override;

    // How many cards stand side by side at `width`.
    int columnsAt(int width) const;

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(items_.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Lays the cards out in `rect`, placing them only when `place` is set;
    // gives the height they take.
    int arrange(const QRect& rect, bool place) const;
    QList<QLayoutItem*> visibleItems() const;

    int cardWidth_;
    QList<QLayoutItem*> items_;
};
