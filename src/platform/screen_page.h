// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class Panel;
class QScrollArea;
class QVBoxLayout;
class TopBar;

// A screen's frame: its top bar over one vertically scrolling column of
// panels with a margin on every side.
class ScreenPage : public QWidget {
    Q_OBJECT
public:
    ScreenPage(TopBar* topBar, QWidget* parent = nullptr);

    TopBar* topBar() const { return topBar_; }
    QScrollArea* scrollArea() const { return scroll_; }
    QVBoxLayout* column() const { return column_; }
    Panel* addPanel();

private:
    TopBar* topBar_;
    QScrollArea* scroll_;
    QVBoxLayout* column_;
};
