// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QLineEdit;
class QString;
class TextController;

// Joins a line edit to the text it edits, once. What the user types goes to
// the controller; what the state writes into the controller (a computed
// viability, a unit's default volume) goes to the edit without coming back,
// so each change is heard once on each side. The binding belongs to the
// edit; either side may go first.
class TextBinding : public QObject {
    Q_OBJECT
public:
    TextBinding(QLineEdit* edit, TextController* controller);

    // Replaces the edit's text, leaving the cursor of a user typing there
    // where it was; the same text touches neither the cursor nor the undo
    // history.
    static void showText(QLineEdit* edit, const QString& text);

private:
    QLineEdit* edit_;
    bool showing_ = false;
};
