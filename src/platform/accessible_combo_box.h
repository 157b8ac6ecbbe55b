#pragma once

#include <QAccessibleWidget>

class QComboBox;

// On Linux Qt names a drop-down list by its current entry and leaves the
// label to a relation many clients ignore, so a screen reader (or a test over
// the accessibility bus) cannot find "Type of Fermentation:". This interface
// names the list by its accessible name and keeps the entry as its value.
class AccessibleComboBox : public QAccessibleWidget {
public:
    explicit AccessibleComboBox(QComboBox* comboBox);

    // Idempotent; every screen page calls it.
    static void install();

    QString text(QAccessible::Text kind) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    QComboBox* comboBox() const;
};
