// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

// The dialogs through which the report leaves the app. Injected into the
// report screen so tests can answer without a dialog. Both open window-modal
// with open() and answer once, later; a dialog closed with its screen never
// answers.
class ReportDialogs {
public:
    // The path picked to save to, or an empty text when dismissed.
    using PathPicked = std::function<void(const QString& path)>;
    using SavePath = std::function<void(QWidget* over, const QString& suggestedPath, PathPicked done)>;
    // Whether to print on `printer`, which the dialog has set up.
    using PrintChosen = std::function<void(bool print)>;
    using PrintSetup = std::function<void(QWidget* over, std::shared_ptr<QPrinter> printer, PrintChosen done)>;

    // The platform's save dialog for a PDF; it asks before replacing a file.
    static void askSavePath(QWidget* over, const QString& suggestedPath, PathPicked done);
    // The platform's print dialog.
    static void askPrinter(QWidget* over, std::shared_ptr<QPrinter> printer, PrintChosen done);
};
