// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/theme.h"

#include <QColor>

// The colours that carry the report's meaning, shared by the screen and the
// printed sheet: green for enough cells, red for a shortfall, amber for the
// steps on the way.
class ReportColours {
public:
    static QColor success() { return QColor(0x4C, 0xAF, 0x50); }
    static QColor shortfall() { return QColor(0xF4, 0x43, 0x36); }
    static QColor circle(bool finalStep, bool isSuccess) {
        return !finalStep ? Theme::amber() : isSuccess ? success() : shortfall();
    }

    // The verdict banner: a light fill with dark text. The sheet always uses
    // the light fill; the screen tones it down on the dark page.
    static QColor bannerLight(bool isSuccess) {
        return isSuccess ? QColor(0xE8, 0xF5, 0xE9) : QColor(0xFF, 0xEB, 0xEE);
    }
    static QColor bannerOnDark(bool isSuccess) {
        return isSuccess ? QColor(0xC8, 0xE6, 0xC9) : QColor(0xFF, 0xCD, 0xD2);
    }
    static QColor bannerText(bool isSuccess) {
        return isSuccess ? QColor(0x1B, 0x5E, 0x20) : QColor(0xB7, 0x1C, 0x1C);
    }
};
