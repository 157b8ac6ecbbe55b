// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QPrinter;
class QWidget;

// The dialogs through which the report leaves the app. Injected into the
// report screen so tests can answer without a dialog.
class ReportDialogs {
public:
    // The path picked to save to, or an empty text when dismissed.
    using SavePath = std::function<QString(QWidget* over, const QString& suggestedPath)>;
    // Sets up `printer` and says whether to print.
    using PrintSetup = std::function<bool(QWidget* over, QPrinter& printer)>;

    // The platform's save dialog for a PDF; it asks before replacing a file.
    static QString askSavePath(QWidget* over, const QString& suggestedPath);
    // The platform's print dialog.
    static bool askPrinter(QWidget* over, QPrinter& printer);
};
