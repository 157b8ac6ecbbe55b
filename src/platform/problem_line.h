// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/wrapped_label.h"

// The line under a field that says what is wrong with it, in the error red
// of the theme it is shown in: no one red reads at 4.5:1 on both the light
// and the dark panel, so it follows the palette as the theme changes.
class ProblemLine : public WrappedLabel {
    Q_OBJECT
public:
    explicit ProblemLine(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void followTheme();
};
