// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QDialog;
class QFileDialog;

// The one way the app shows a dialog: window-modal over its parent, opened
// with open() so no event loop of ours runs inside another, answered once
// through a result function and then deleted from the main event loop. The
// dialog belongs to its parent, so a screen closed while its dialog is open
// takes the dialog with it and the answer never comes.
class ModalDialog {
public:
    using Finished = std::function<void(int result)>;

    // `dialog` is new, on the heap, with a parent; `finished` gets
    // QDialog::Accepted or Rejected (or a done() code) once.
    static void open(QDialog* dialog, Finished finished);
    // A file dialog the same way; `picked` gets the chosen file, or an empty
    // text when none was chosen.
    static void openForFile(QFileDialog* dialog, std::function<void(const QString& path)> picked);
};
