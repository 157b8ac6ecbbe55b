// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLabel>

// The full-width rounded banner that tells whether the starter yields enough
// cells: green for enough, red for a shortfall.
class VerdictBanner : public QLabel {
    Q_OBJECT
public:
    VerdictBanner(const QString& text, bool success, QWidget* parent = nullptr);

    // Both follow the page colour, so the banner keeps up with a theme change
    // while it fades.
    QColor background() const;
    QColor foreground() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool success_;
};
