// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/report_dialogs.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

QString ReportDialogs::askSavePath(QWidget* over, const QString& suggestedPath) {
    return QFileDialog::getSaveFileName(over, QObject::tr("Export PDF"), suggestedPath,
                                        QObject::tr("PDF documents (*.pdf)"));
}

bool ReportDialogs::askPrinter(QWidget* over, QPrinter& printer) {
    QPrintDialog dialog(&printer, over);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    return dialog.exec() == QDialog::Accepted;
}
