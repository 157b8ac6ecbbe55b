// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLineEdit>

// A line edit with a unit drawn at its trailing end, inside the outline, as
// part of the field rather than a separate label that could drift away.
class SuffixLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit SuffixLineEdit(QWidget* parent = nullptr);

    // One line, kept short; drawn elided past the width of the longest
    // unit this app writes.
    QString suffix() const { return suffix_; }
    void setSuffix(const QString& suffix);
    // The suffix as drawn: elided to the room the typed text leaves, and
    // empty when that is too little for any of it.
    QString shownSuffix() const;
    // Where the suffix is drawn; empty when it is not.
    QRect suffixRect() const;

    // Replaces the text without moving the cursor of a user typing here, and
    // without touching the undo history when nothing changes.
    void setTextKeepingCursor(const QString& text);

    // A fill in place of the usual one (the style paints it); an invalid
    // colour restores the usual fill.
    QColor fill() const { return fill_; }
    void setFill(const QColor& fill);

    // What is wrong with the typed text ("not a number, calculated as 1.0"),
    // or nothing. The style outlines such a field in the error red; the words
    // are its tooltip and are said after the unit to screen readers.
    QString problem() const { return problem_; }
    void setProblem(const QString& problem);

    // What the field is and the values it takes, for its tooltip and What's
    // This; and a note on the value shown ("5 billion cells to spare"). The
    // tooltip holds the problem, the note and then this, each when there.
    QString about() const { return about_; }
    void setAbout(const QString& about);
    void setNote(const QString& note);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Undo and redo belong to the window, which undoes the whole batch: a
    // field's typing is a step of it, so the field keeps no undo of its own.
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void followCard();
    void describe();
    void composeToolTip();
    int suffixWidth() const;
    // The width the suffix is drawn in: its own, at most what the typed
    // text leaves of the field; 0 when it is not drawn.
    int suffixRoom() const;
    // The text's margin follows the suffix's room, at every change of the
    // text, the suffix, the font and the width.
    void makeRoomForSuffix();

    QString suffix_;
    QString problem_;
    QString about_;
    QString note_;
    QColor fill_;
    int room_ = 0; // the suffix's, as the margin was last set for it
};
