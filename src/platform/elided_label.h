// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QString>

// One line of outside text, elided at its end when the width is short. It
// never wraps and asks for no width of its own, so however long the text,
// laying it out costs the same and the window keeps its size. The text is
// cut to kMaxLaidOut characters before anything measures it.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    // More than any screen shows on one line.
    static constexpr qsizetype kMaxLaidOut = 1000;

    explicit ElidedLabel(QWidget* parent = nullptr);

    // Plain text; line breaks in it show as blanks.
    void setFullText(const QString& text);
    QString fullText() const { return full_; }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void elide();

    QString full_;
};
