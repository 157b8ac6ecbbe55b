// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class QWidget;

// What a control shows, said as its (read-only) text. Qt 6.4 sends no value
// text over AT-SPI, only numbers, so a date edit was heard as "value 0.0"
// and the date box as a bare button; and a read-only result drawn as a field
// was announced as an editable field. This interface carries:
//  - a result marked with markResult(): static text, the number and its unit;
//  - the date box: a button whose text is the date it shows;
//  - a date edit: text holding its date.
// Everything else keeps Qt's own interface.
class AccessibleShownText : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    AccessibleShownText(QWidget* widget, QAccessible::Role role);

    // Idempotent; every screen page calls it.
    static void install();
    // A read-only field that shows a result: static text to assistive
    // technology, and out of the Tab order (a click still focuses it, so its
    // text can be selected and copied).
    static void markResult(QWidget* field);
    static bool isResult(const QWidget* field);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QString shown() const;
};
