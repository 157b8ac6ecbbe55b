// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QWidget>

class Navigator;
class QLabel;
class ScreenPage;

// What the app does, whose work it rests on, and its version. Static text in
// one panel that scrolls when the window is small.
class AboutScreen : public QWidget {
    Q_OBJECT
public:
    explicit AboutScreen(Navigator& navigator, QWidget* parent = nullptr);

    ScreenPage* page() const { return page_; }
    // The text blocks of the panel, top to bottom.
    QList<QLabel*> lines() const { return lines_; }

private:
    ScreenPage* page_;
    QList<QLabel*> lines_;
};
