// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

class QLabel;

// A short confirmation at the bottom of the window. It belongs to the window,
// so it outlives the screen that asked for it.
class TransientMessage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDurationMs = 4000;

    explicit TransientMessage(QWidget* window);

    // Shows `text` (as plain text) for four seconds, replacing any message
    // still on screen.
    void showMessage(const QString& text);
    QString text() const;
    bool isShowing() const { return isVisible(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void place();

    QLabel* label_;
    QTimer timer_;
};
