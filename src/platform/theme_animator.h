// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QVariantAnimation>

class ThemeWatcher;

// Moves the application palette between the light and the dark theme. A
// change cross-fades linearly over 200 ms by setting a blended application
// palette on every frame; widgets that paint from the palette follow.
//
// Start-up, in this order: QApplication::setStyle(new TavrinStyle), create a
// ThemeWatcher (before any palette of ours is set, so it can still see the
// platform's), create a ThemeAnimator and call follow(watcher).
class ThemeAnimator : public QObject {
    Q_OBJECT
public:
    static constexpr int kDurationMs = 200;

    explicit ThemeAnimator(QObject* parent = nullptr);

    // Animates from wherever the palette is now. Turning back midway takes
    // only the part of the 200 ms needed to get back.
    void apply(bool dark);
    // Sets the theme at once and stops any running animation.
    void setImmediately(bool dark);
    qreal darkness() const { return darkness_; }
    bool isAnimating() const;

    // Sets the watcher's current answer at once, then animates every change.
    // The watcher's first answer, which usually arrives before the window is
    // drawn, is applied at once as well.
    void follow(ThemeWatcher& watcher);

Q_SIGNALS:
    // After the application palette for `darkness` has been set.
    void darknessChanged(qreal darkness);

private:
    void setDarkness(qreal darkness);

    QVariantAnimation animation_;
    qreal darkness_ = 0.0;
    bool applied_ = false;
};
