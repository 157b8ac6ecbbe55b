// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator/recipe_dialogs.h"
#include "batch/tavrin_state.h"
#include "report/report_dialogs.h"

#include <QMainWindow>
#include <QString>

#include <optional>

class Navigator;
class QApplication;
class QStackedWidget;
class ThemeAnimator;
class ThemeWatcher;
class TransientMessage;

// The root: names the application, follows the system's light or dark
// setting, and owns the route table and the stack of screens.
class TavrinApp : public QMainWindow {
    Q_OBJECT
public:
    struct Options {
        TavrinState::Clock clock;
        DatePicker::Function datePicker;
        // Empty: the platform's dialogs.
        ReportDialogs::SavePath reportSavePath;
        ReportDialogs::PrintSetup reportPrintSetup;
        // Off in tests that must not depend on the session's desktop.
        bool followSystemTheme = true;
        // A recipe file named on the command line, to be opened once the
        // calculator is up.
        std::optional<QString> recipeOnStart;
        // Empty: the platform's dialogs.
        RecipeDialogs::OpenPath recipeOpenPath;
        RecipeDialogs::ChooseRecipe chooseRecipe;
    };

    static constexpr auto kTitle = "Orvanel Tavrin";

    // The names (which decide the data folder and what --version says);
    // needs no application object, so the command line can be answered
    // without a display.
    static void nameApplication();
    // Application-wide settings that must be in place before any window:
    // names, locale and style.
    static void configure(QApplication& application);

    explicit TavrinApp(QWidget* parent = nullptr);
    explicit TavrinApp(Options options, QWidget* parent = nullptr);
    ~TavrinApp() override;

    Navigator& navigator() const { return *navigator_; }
    TavrinState& batch() const { return *batch_; }
    TransientMessage& message() const { return *message_; }
    // The recipe file the program was started with, until the calculator has
    // read it, which waits for the stored units.
    const std::optional<QString>& recipeOnStart() const { return recipeOnStart_; }

private:
    QStackedWidget* stack_;
    TavrinState* batch_;
    Navigator* navigator_;
    TransientMessage* message_;
    ThemeWatcher* themeWatcher_ = nullptr;
    ThemeAnimator* themeAnimator_ = nullptr;
    std::optional<QString> recipeOnStart_;
};
