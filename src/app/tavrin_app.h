// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/tavrin_state.h"
#include "calculator/recipe_dialogs.h"
#include "platform/date_picker.h"
#include "platform/routes.h"
#include "report/report_dialogs.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class AppActions;
class ManualWindow;
class BatchFiles;
class Navigator;
class ReportScreen;
class InstanceChannel;
class Tavrin;
class QApplication;
class QIcon;
class QMimeData;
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
        // The screens ask for days with it; empty: the platform's dialog.
        DatePicker::Function datePicker;
        // Empty: the platform's dialogs.
        ReportDialogs::SavePath reportSavePath;
        ReportDialogs::PrintSetup reportPrintSetup;
        // Off in tests that must not depend on the session's desktop.
        bool followSystemTheme = true;
        // A file named on the command line, a batch or a recipe told apart
        // by its content, to be opened once the calculator is up.
        std::optional<QString> fileOnStart;
        // A file on the command line that cannot be opened is said on
        // standard error as well as in the window.
        bool errorsToStandardError = false;
        // Empty: the platform's dialogs.
        RecipeDialogs::OpenPath recipeOpenPath;
        RecipeDialogs::ChooseRecipe chooseRecipe;
        RecipeDialogs::OpenPath batchOpenPath;
        ReportDialogs::SavePath batchSavePath;
        ReportDialogs::SavePath scheduleSavePath;
        // The copy the app's later starts hand their files to (the program's
        // own window); off in tests unless they give the run a runtime
        // folder of its own.
        bool takeFromOtherCopies = false;
    };

    static constexpr auto kTitle = "Orvanel Tavrin";

    // The names (which decide the data folder and what --version says);
    // needs no application object, so the command line can be answered
    // without a display.
    static void nameApplication();
    // Application-wide settings that must be in place before any window:
    // names, locale and style.
    static void configure(QApplication& application);
    // The app's icon at every size it is drawn in, for the window and the
    // dock (_NET_WM_ICON).
    static QIcon icon();

    explicit TavrinApp(QWidget* parent = nullptr);
    explicit TavrinApp(Options options, QWidget* parent = nullptr);
    ~TavrinApp() override;

    Navigator& navigator() const { return *navigator_; }
    TavrinState& batch() const { return *batch_; }
    TransientMessage& message() const { return *message_; }
    // The file the program was started with, until it has been read, which
    // waits for the stored units.
    const std::optional<QString>& fileOnStart() const { return fileOnStart_; }
    AppActions& actions() const { return *actions_; }
    // The manual's window once Help > Manual (F1) has opened it.
    ManualWindow* manual() const;
    BatchFiles& files() const { return *files_; }
    // Where later starts hand their files over; null when this window takes
    // none or another copy already did.
    InstanceChannel* channel() const { return channel_; }
    // Every screen part is built: the calculator's panels below its first
    // screen come once the window has been painted.
    bool isReady() const;

Q_SIGNALS:
    void ready();

protected:
    // With unsaved changes the window asks first, and stays open unless
    // they are saved or given up.
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Before the window paints: the stored preferences that the calculator
    // would take a moment later are in, and drawn, so the first frame already
    // shows the brewer's batch.
    void showEvent(QShowEvent* event) override;
    // Files dropped anywhere on the window, its fields included, open as
    // File > Open opens them; other drops (text into a field) stay the
    // widget's own.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Tavrin* calculator() const;
    // Closes every screen over the calculator, then opens `route` over it.
    void goTo(Route route);
    ReportScreen* reportOnTop();
    void copyReport();
    // Asks where, then writes the batch's schedule as a calendar file.
    void exportSchedule();
    void openOnStart(const QString& path);
    void openDropped(const QMimeData& data);
    // A file (or none) handed over by a later start: refused with one line,
    // or taken and opened as a dropped file is. The window comes forward
    // either way.
    QString takeFromOtherCopy(const std::optional<QString>& path);
    void comeForward();
    void fillRecentMenu();
    void updateTitle();
    void updateActions();
    void updateUndo();
    void connectActions();
    // The menu bar's titles in the page's text colour: the palette's button
    // text is the dark text on amber buttons, unreadable on the dark page.
    void followPalette();
    // The manual at the page of the screen on top.
    void showManual();
    // What the first screen does not need, once it has been painted.
    void afterFirstPaint();

    QStackedWidget* stack_;
    TavrinState* batch_;
    Navigator* navigator_;
    TransientMessage* message_;
    ThemeWatcher* themeWatcher_ = nullptr;
    ThemeAnimator* themeAnimator_ = nullptr;
    std::optional<QString> fileOnStart_;
    bool errorsToStandardError_ = false;
    AppActions* actions_ = nullptr;
    BatchFiles* files_ = nullptr;
    InstanceChannel* channel_ = nullptr;
    QPointer<ManualWindow> manual_;
    std::function<ReportScreen*()> makeReport_;
    ReportDialogs::SavePath scheduleSavePath_;
    // Set once the brewer has saved or given up the changes, so the close
    // that follows goes through.
    bool closing_ = false;
    bool firstPainted_ = false;
};
