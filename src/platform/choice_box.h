// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

// A drop-down list that asks the room of a few letters and its arrow,
// whatever its entries, so a long entry is elided rather than pushing the
// page wider than the smallest window: the size QComboBox gives with its
// AdjustToMinimumContentsLengthWithIcon policy. Setting that policy makes
// QComboBox build its popup (a list view with its scroll bars) at once, which
// a list on the first screen should not wait for; this one builds it when
// first opened.
class ChoiceBox : public QComboBox {
    Q_OBJECT
public:
    // Room for `letters` letters at least.
    explicit ChoiceBox(int letters, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
