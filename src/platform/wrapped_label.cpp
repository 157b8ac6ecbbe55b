// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/wrapped_label.h"

#include <algorithm>

WrappedLabel::WrappedLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

WrappedLabel::Shape WrappedLabel::shape() const {
    return {text(), font(), contentsMargins(), frameWidth(), margin(), indent(), alignment(), wordWrap()};
}

int WrappedLabel::heightForWidth(int width) const {
    Shape now = shape();
    if (!(now == shape_)) {
        shape_ = std::move(now);
        answers_.fill(Answer{});
    }
    const auto known =
        std::find_if(answers_.begin(), answers_.end(), [width](const Answer& answer) { return answer.width == width; });
    if (known != answers_.end())
        return known->height;
    const int height = QLabel::heightForWidth(width);
    answers_[next_] = {width, height};
    next_ = (next_ + 1) % answers_.size();
    return height;
}
