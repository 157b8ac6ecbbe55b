// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLabel>

// A filled disc with a step number centred in bold, the marker in
// front of each report instruction.
class NumberCircle : public QLabel {
    Q_OBJECT
public:
    static constexpr int kDiameter = 28;

    NumberCircle(int number, const QColor& fill, QWidget* parent = nullptr);


protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
};
