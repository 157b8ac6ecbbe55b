// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class QBoxLayout;
class QComboBox;
class QLabel;
class QWidget;
class SuffixLineEdit;

// The pieces every form of the app is built from, so the calculator and the
// planner label, mark and announce their fields the same way: a caption
// above its control, a field, a choice, and a problem said under a field.
class FormKit {
public:
    // One entry of a drop-down list: what it shows, the value chosen, and a
    // line saying what it means (may be empty).
    struct Choice {
        QString text;
        QVariant value;
        QString description;
    };

    // Plain text that wraps: outside text never becomes markup.
    static QLabel* caption(const QString& text, QWidget* parent);
    // A caption and its field, added to `layout`.
    static SuffixLineEdit* field(QWidget* parent, QBoxLayout* layout, const QString& label,
                                 const QString& accessibleName, bool readOnly);
    // A caption and its list, added to `layout`.
    static QComboBox* choice(QWidget* parent, QBoxLayout* layout, const QString& label, const QList<Choice>& entries,
                             const QString& accessibleName);
    // Shows the entry holding `value` without reporting it as a choice, and
    // says what it means in the list's tooltip and to screen readers.
    static void select(QComboBox* combo, const QVariant& value);
    // What a control is and the values it takes, as its tooltip and What's
    // This (Shift+F1); a list's tooltip has it after the entry it shows.
    static void describe(QWidget* control, const QString& about);
    // The line under a field that says what is wrong with it, hidden while
    // nothing is.
    static QLabel* problemLine(QWidget* parent);
    // The field outlined in the error red with the words as its tooltip and
    // description, and the words under it when it has a problem line.
    static void markProblem(SuffixLineEdit* field, QLabel* line, const QString& problem);
    // A tooltip or a description set only when it changes: Qt tells every
    // listener, screen readers included, of each one set, changed or not,
    // and a screen drawn again per keystroke sets most of them unchanged.
    static void setToolTip(QWidget* control, const QString& text);
    static void setDescription(QWidget* control, const QString& text);
};
