#include "platform/accessible_combo_box.h"

#include <QComboBox>

AccessibleComboBox::AccessibleComboBox(QComboBox* comboBox)
    : QAccessibleWidget(comboBox, QAccessible::ComboBox) {}

namespace {
QAccessibleInterface* factory(const QString& className, QObject* object) {
    // Only plain drop-down lists; editable ones keep Qt's own interface. The
    // name is read when asked for, since interfaces are often made before a
    // list is given its name.
    auto* combo = qobject_cast<QComboBox*>(object);
    if (combo && className == QLatin1String("QComboBox") && !combo->isEditable())
        return new AccessibleComboBox(combo);
    return nullptr;
}
} // namespace

void AccessibleComboBox::install() {
    static const bool installed = [] {
        QAccessible::installFactory(&factory);
        return true;
    }();
    (void)installed;
}

QComboBox* AccessibleComboBox::comboBox() const { return static_cast<QComboBox*>(widget()); }

QString AccessibleComboBox::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name && !comboBox()->accessibleName().isEmpty())
        return comboBox()->accessibleName();
    if (kind == QAccessible::Value)
        return comboBox()->currentText();
    return QAccessibleWidget::text(kind);
}

QStringList AccessibleComboBox::actionNames() const {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void AccessibleComboBox::doAction(const QString& actionName) {
    if (actionName == showMenuAction() || actionName == pressAction()) {
        comboBox()->showPopup();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}
