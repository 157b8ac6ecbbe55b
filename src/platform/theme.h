#pragma once

#include <QColor>
#include <QPalette>

// The two themes differ only in brightness, page and input fill; the amber
// accent, the top bar and the buttons are shared.
class Theme {
public:
    static QColor amber() { return QColor(0xFF, 0xC1, 0x07); }
    // Black at 87 % opacity, for text and icons on amber.
    static QColor onAmber() { return QColor(0, 0, 0, 222); }
    static QColor lightPage() { return QColor(Qt::white); }
    static QColor darkPage() { return QColor(0x21, 0x21, 0x21); }
    static QColor darkInputFill() { return QColor(0x42, 0x42, 0x42); }
    // A total that reaches the cells needed: green at alpha 51.
    static QColor targetTint() { return QColor(0x4C, 0xAF, 0x50, 51); }

    // The colour a fraction `t` of the way from `a` to `b`, every channel
    // (alpha too) on its own.
    static QColor mix(const QColor& a, const QColor& b, qreal t);

    static QPalette palette(bool dark);
    // The palette part of the way from light (0) to dark (1). Every colour is
    // interpolated on its own, so a run of blends is a smooth cross-fade.
    static QPalette blend(qreal darkness);
};
