// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

class ElidedLabel;
class QLabel;

// A short confirmation at the bottom of the window. It belongs to the window,
// so it outlives the screen that asked for it. In a main window the last
// message also stays in the status bar, where a screen reader can still read
// it after the message itself has gone.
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
    // The status bar's line with the last message; null outside a main window.
    ElidedLabel* statusLine() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void place();

    QLabel* label_;
    QPointer<ElidedLabel> statusLine_;
    QTimer timer_;
};
