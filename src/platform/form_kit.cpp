// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/form_kit.h"

#include "platform/choice_box.h"
#include "platform/problem_line.h"
#include "platform/suffix_line_edit.h"
#include "platform/wrapped_label.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>

QLabel* FormKit::caption(const QString& text, QWidget* parent) {
    return new WrappedLabel(text, parent);
}

SuffixLineEdit* FormKit::field(QWidget* parent, QBoxLayout* layout, const QString& label,
                               const QString& accessibleName, bool readOnly) {
    QLabel* above = caption(label, parent);
    auto* field = new SuffixLineEdit(parent);
    field->setReadOnly(readOnly);
    field->setAccessibleName(accessibleName);
    if (!readOnly)
        field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    above->setBuddy(field);
    layout->addWidget(above);
    layout->addWidget(field);
    layout->addSpacing(6);
    return field;
}

QComboBox* FormKit::choice(QWidget* parent, QBoxLayout* layout, const QString& label, const QList<Choice>& entries,
                           const QString& accessibleName) {
    QLabel* above = caption(label, parent);
    // Room for a few letters at least; a longer entry is elided in the
    // middle rather than pushing the page wider than the smallest window.
    auto* combo = new ChoiceBox(5, parent);
    for (const Choice& entry : entries) {
        combo->addItem(entry.text, entry.value);
        if (!entry.description.isEmpty()) {
            const int index = combo->count() - 1;
            combo->setItemData(index, entry.description, Qt::ToolTipRole);
            combo->setItemData(index, entry.description, Qt::AccessibleDescriptionRole);
        }
    }
    combo->setAccessibleName(accessibleName);
    combo->setMinimumHeight(34);
    above->setBuddy(combo);
    layout->addWidget(above);
    layout->addWidget(combo);
    layout->addSpacing(6);
    return combo;
}

void FormKit::select(QComboBox* combo, const QVariant& value) {
    if (combo->currentIndex() < 0 || combo->currentData() != value) {
        const QSignalBlocker quiet(combo);
        combo->setCurrentIndex(combo->findData(value));
    }
    // The closed list may show its entry elided, and says nothing of what it
    // means: both go into its tooltip, the meaning to screen readers too.
    const QString description = combo->currentData(Qt::ToolTipRole).toString();
    const QString whole = combo->currentText();
    const QString entry = description.isEmpty() ? whole : whole + QLatin1Char('\n') + description;
    const QString about = combo->whatsThis();
    setToolTip(combo, about.isEmpty() ? entry : entry + QStringLiteral("\n\n") + about);
    setDescription(combo, description);
}

void FormKit::setToolTip(QWidget* control, const QString& text) {
    if (control->toolTip() != text)
        control->setToolTip(text);
}

void FormKit::setDescription(QWidget* control, const QString& text) {
    if (control->accessibleDescription() != text)
        control->setAccessibleDescription(text);
}

void FormKit::describe(QWidget* control, const QString& about) {
    if (auto* field = qobject_cast<SuffixLineEdit*>(control)) {
        field->setAbout(about);
        return;
    }
    control->setWhatsThis(about);
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->currentIndex() >= 0)
        select(combo, combo->currentData());
    else
        control->setToolTip(about);
}

QLabel* FormKit::problemLine(QWidget* parent) {
    auto* line = new ProblemLine(parent);
    line->hide();
    return line;
}

void FormKit::markProblem(SuffixLineEdit* field, QLabel* line, const QString& problem) {
    field->setProblem(problem);
    if (!line)
        return;
    line->setText(problem);
    line->setVisible(!problem.isEmpty());
}
