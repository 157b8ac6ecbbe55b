// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/accessible_shown_text.h"

#include "platform/date_box.h"
#include "platform/suffix_line_edit.h"

#include <QDateEdit>

namespace {
const char* const kResult = "tavrinResult";

QAccessibleInterface* factory(const QString& className, QObject* object) {
    // Asked for each class from the most derived up; answering only for the
    // exact class leaves subclasses and Qt's other widgets alone.
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String("SuffixLineEdit") && AccessibleShownText::isResult(widget))
        return new AccessibleShownText(widget, QAccessible::StaticText);
    if (className == QLatin1String("DateBox"))
        return new AccessibleShownText(widget, QAccessible::Button);
    if (className == QLatin1String("QDateEdit"))
        return new AccessibleShownText(widget, QAccessible::EditableText);
    return nullptr;
}
// Setting a name or a text already made and kept Qt's own interface for the
// widget; dropping it lets the next request come to the factory.
void forgetInterface(QObject* object) {
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(object))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}
} // namespace

AccessibleShownText::AccessibleShownText(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role) {}

void AccessibleShownText::install() {
    static const bool installed = [] {
        QAccessible::installFactory(&factory);
        return true;
    }();
    (void)installed;
}

void AccessibleShownText::markResult(QWidget* field) {
    field->setProperty(kResult, true);
    field->setFocusPolicy(Qt::ClickFocus);
    forgetInterface(field);
}

bool AccessibleShownText::isResult(const QWidget* field) { return field->property(kResult).toBool(); }

QString AccessibleShownText::shown() const {
    if (auto* field = qobject_cast<SuffixLineEdit*>(widget())) {
        const QString unit = field->suffix();
        return unit.isEmpty() || field->text().isEmpty() ? field->text() : field->text() + QLatin1Char(' ') + unit;
    }
    if (auto* box = qobject_cast<DateBox*>(widget()))
        return box->text();
    if (auto* date = qobject_cast<QDateEdit*>(widget()))
        return date->text();
    return {};
}

void* AccessibleShownText::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleShownText::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value)
        return shown();
    return QAccessibleWidget::text(kind);
}

QAccessible::State AccessibleShownText::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (role() == QAccessible::StaticText) {
        state.readOnly = true;
        state.editable = false;
        state.focusable = false;
    }
    return state;
}

// The date box stays a button that voice control can press.
QStringList AccessibleShownText::actionNames() const {
    if (qobject_cast<DateBox*>(widget()))
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    return QAccessibleWidget::actionNames();
}

void AccessibleShownText::doAction(const QString& actionName) {
    if (auto* box = qobject_cast<DateBox*>(widget()); box && actionName == pressAction()) {
        if (box->isEnabled())
            box->click();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

void AccessibleShownText::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

int AccessibleShownText::selectionCount() const { return 0; }
void AccessibleShownText::addSelection(int, int) {}
void AccessibleShownText::removeSelection(int) {}
void AccessibleShownText::setSelection(int, int, int) {}
int AccessibleShownText::cursorPosition() const { return 0; }
void AccessibleShownText::setCursorPosition(int) {}
void AccessibleShownText::scrollToSubstring(int, int) {}

QString AccessibleShownText::text(int startOffset, int endOffset) const {
    const QString all = shown();
    const int start = qBound(0, startOffset, int(all.size()));
    const int end = endOffset < 0 ? int(all.size()) : qBound(start, endOffset, int(all.size()));
    return all.mid(start, end - start);
}

int AccessibleShownText::characterCount() const { return int(shown().size()); }

// Where each character is drawn is the style's business; the whole control
// stands for every character, which is enough for a reader to point at it.
QRect AccessibleShownText::characterRect(int offset) const {
    if (offset < 0 || offset >= characterCount())
        return {};
    return rect();
}

int AccessibleShownText::offsetAtPoint(const QPoint& point) const {
    return rect().contains(point) && characterCount() > 0 ? 0 : -1;
}

QString AccessibleShownText::attributes(int offset, int* startOffset, int* endOffset) const {
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
