// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class Panel;
class QScrollArea;
class QVBoxLayout;
class TopBar;

// A screen's frame: its top bar over one vertically scrolling column of
// panels with a margin on every side. On a wide window the column keeps a
// readable width and stands centred, rather than stretching every field
// across the screen.
class ScreenPage : public QWidget {
    Q_OBJECT
public:
    // The widest the column of panels grows, margins aside.
    static constexpr int kReadableWidth = 860;
    static constexpr int kMargin = 16;

    ScreenPage(TopBar* topBar, QWidget* parent = nullptr);

    TopBar* topBar() const { return topBar_; }
    QScrollArea* scrollArea() const { return scroll_; }
    QVBoxLayout* column() const { return column_; }
    Panel* addPanel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void centreColumn();

    TopBar* topBar_;
    QScrollArea* scroll_;
    QVBoxLayout* column_;
};
