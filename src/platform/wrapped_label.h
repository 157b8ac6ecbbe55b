// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QString>

#include <array>

// Plain text that wraps at the width it is given. A page of captions is
// asked its height for the same few widths over and over while the layouts
// above it settle, and QLabel shapes and breaks the text afresh each time;
// this keeps the last few answers for as long as nothing that shapes the
// text has changed.
class WrappedLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrappedLabel(const QString& text = {}, QWidget* parent = nullptr);

    int heightForWidth(int width) const override;

private:
    // What the height depends on besides the width.
    struct Shape {
        QString text;
        QFont font;
        QMargins margins;
        int frame = 0;
        int margin = 0;
        int indent = 0;
        Qt::Alignment alignment;
        bool wordWrap = false;
        bool operator==(const Shape&) const = default;
    };
    struct Answer {
        int width = -1;
        int height = 0;
    };

    Shape shape() const;

    mutable Shape shape_;
    mutable std::array<Answer, 4> answers_;
    mutable std::size_t next_ = 0;
};
