#pragma once

#include "calculator/tavrin_state.h"

#include <QMainWindow>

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
        // Off in tests that must not depend on the session's desktop.
        bool followSystemTheme = true;
    };

    static constexpr auto kTitle = "Orvanel Tavrin";

    // Application-wide settings that must be in place before any window:
    // names (which decide the data folder), locale and style.
    static void configure(QApplication& application);

    explicit TavrinApp(QWidget* parent = nullptr);
    explicit TavrinApp(Options options, QWidget* parent = nullptr);
    ~TavrinApp() override;

    Navigator& navigator() const { return *navigator_; }
    TransientMessage& message() const { return *message_; }

private:
    QStackedWidget* stack_;
    Navigator* navigator_;
    TransientMessage* message_;
    ThemeWatcher* themeWatcher_ = nullptr;
    ThemeAnimator* themeAnimator_ = nullptr;
};
