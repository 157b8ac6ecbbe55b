// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/problem_line.h"

#include "theme/theme.h"

#include <QEvent>

ProblemLine::ProblemLine(QWidget* parent)
    : WrappedLabel(QString(), parent) {
    followTheme();
}

void ProblemLine::changeEvent(QEvent* event) {
    WrappedLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        followTheme();
}

void ProblemLine::followTheme() {
    QPalette red = palette();
    const QColor wanted = Theme::error(red);
    // Setting the colour changes the palette once more; the second time the
    // colour is already right and nothing is set.
    if (red.color(QPalette::WindowText) == wanted)
        return;
    red.setColor(QPalette::WindowText, wanted);
    setPalette(red);
}
