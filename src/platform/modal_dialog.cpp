// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/modal_dialog.h"

#include "platform/safe_deletion.h"

#include <QDialog>
#include <QFileDialog>

void ModalDialog::open(QDialog* dialog, Finished finished) {
    // Deleted here rather than on close: Qt's own dialogs run nested loops of
    // their own (a file dialog's warning, a print dialog's properties, a tool
    // button's menu), and one of those may still be running when the dialog
    // is answered from outside, as the accessibility bus can.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->setWindowModality(Qt::WindowModal);
    QObject::connect(
        dialog, &QDialog::finished, dialog,
        [dialog, finished = std::move(finished)](int result) {
            SafeDeletion::later(dialog);
            if (finished)
                finished(result);
        },
        Qt::SingleShotConnection);
    dialog->open();
}

void ModalDialog::openForFile(QFileDialog* dialog, std::function<void(const QString& path)> picked) {
    open(dialog, [dialog, picked = std::move(picked)](int result) {
        const QStringList files = dialog->selectedFiles();
        if (picked)
            picked(result == QDialog::Accepted && !files.isEmpty() ? files.front() : QString());
    });
}
