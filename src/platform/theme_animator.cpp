// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/theme_animator.h"

#include "platform/theme.h"
#include "platform/theme_watcher.h"

#include <QApplication>
#include <QEasingCurve>
#include <QtMath>

ThemeAnimator::ThemeAnimator(QObject* parent)
    : QObject(parent) {
    animation_.setEasingCurve(QEasingCurve::Linear);
    connect(&animation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { setDarkness(value.toReal()); });
}

void ThemeAnimator::apply(bool dark) {
    const qreal target = dark ? 1.0 : 0.0;
    animation_.stop();
    if (qFuzzyCompare(darkness_ + 1.0, target + 1.0)) {
        if (!applied_)
            setDarkness(target);
        return;
    }
    // Constant speed: a full change takes the whole 200 ms.
    const int duration = qMax(1, qRound(kDurationMs * qAbs(target - darkness_)));
    {
        // Changing the values of a stopped animation re-evaluates it at its
        // old time and reports that value; it must not reach the palette.
        const QSignalBlocker quiet(&animation_);
        animation_.setDuration(duration);
        animation_.setStartValue(darkness_);
        animation_.setEndValue(target);
        animation_.setCurrentTime(0);
    }
    animation_.start();
}

void ThemeAnimator::setImmediately(bool dark) {
    animation_.stop();
    setDarkness(dark ? 1.0 : 0.0);
}

bool ThemeAnimator::isAnimating() const { return animation_.state() == QAbstractAnimation::Running; }

void ThemeAnimator::follow(ThemeWatcher& watcher) {
    setImmediately(watcher.isDark());
    connect(&watcher, &ThemeWatcher::darkChanged, this, [this, &watcher](bool dark) {
        if (watcher.isReady())
            apply(dark);
        else
            setImmediately(dark);
    });
}

void ThemeAnimator::setDarkness(qreal darkness) {
    darkness_ = darkness;
    applied_ = true;
    QApplication::setPalette(Theme::blend(darkness));
    Q_EMIT darknessChanged(darkness);
}
