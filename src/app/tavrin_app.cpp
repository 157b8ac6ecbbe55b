// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tavrin_app.h"

#include "about/about_screen.h"
#include "app/planner_report_section.h"
#include "calculator/tavrin.h"
#include "core/report_request.h"
#include "planner/starter_planner.h"
#include "platform/navigator.h"
#include "platform/routes.h"
#include "platform/tavrin_style.h"
#include "platform/theme_animator.h"
#include "platform/theme_watcher.h"
#include "platform/transient_message.h"
#include "preferences/preferences_screen.h"
#include "report/report_screen.h"

#include <QApplication>
#include <QKeySequence>
#include <QLocale>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>

void TavrinApp::nameApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("orvanel-tavrin"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVRIN_VERSION));
}

void TavrinApp::configure(QApplication& application) {
    nameApplication();
    application.setApplicationDisplayName(QLatin1String(kTitle));
    application.setDesktopFileName(QStringLiteral("org.orvanel.Tavrin"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication::setStyle(new TavrinStyle);
}

TavrinApp::TavrinApp(QWidget* parent)
    : TavrinApp(Options{}, parent) {}

TavrinApp::TavrinApp(Options options, QWidget* parent)
    : QMainWindow(parent)
    , recipeOnStart_(options.recipeOnStart) {
    setWindowTitle(QLatin1String(kTitle));
    setLocale(QLocale(QLocale::English, QLocale::UnitedStates));

    if (options.followSystemTheme) {
        // The watcher must look before our palette covers the platform's.
        themeWatcher_ = new ThemeWatcher(QDBusConnection::sessionBus(), this);
        themeAnimator_ = new ThemeAnimator(this);
        themeAnimator_->follow(*themeWatcher_);
    }

    stack_ = new QStackedWidget(this);
    setCentralWidget(stack_);
    navigator_ = new Navigator(stack_, this);
    message_ = new TransientMessage(this);

    Navigator& navigator = *navigator_;
    TransientMessage& message = *message_;
    navigator.addRoute(Routes::calculator(), [&navigator, &message, options](const std::any&) -> QWidget* {
        return new Tavrin(navigator, std::make_unique<TavrinState>(options.clock, options.datePicker),
                          {&message, options.recipeOpenPath, options.chooseRecipe});
    });
    navigator.addRoute(Routes::preferences(), [&navigator, &message](const std::any&) -> QWidget* {
        return new PreferencesScreen(navigator, message);
    });
    ReportScreen::Output reportOutput;
    reportOutput.message = &message;
    if (options.reportSavePath)
        reportOutput.savePath = options.reportSavePath;
    if (options.reportPrintSetup)
        reportOutput.printSetup = options.reportPrintSetup;
    navigator.addRoute(Routes::report(), [&navigator, reportOutput](const std::any& arguments) -> QWidget* {
        const auto& request = std::any_cast<const tavrin::ReportRequest&>(arguments);
        ReportScreen::Output output = reportOutput;
        // Planned when the sheet is made, with the planner choices stored then.
        output.extraSections = [planner = request.planner] {
            return QList<ReportDocument::Section>{PlannerReportSection::make(planner)};
        };
        return new ReportScreen(request.record, navigator, output);
    });
    navigator.addRoute(Routes::about(),
                       [&navigator](const std::any&) -> QWidget* { return new AboutScreen(navigator); });
    navigator.addRoute(Routes::planner(), [&navigator, &message](const std::any& arguments) -> QWidget* {
        auto state = std::make_unique<StarterPlannerState>(std::any_cast<tavrin::PlannerArguments>(arguments));
        state->rememberChoices();
        QObject::connect(state.get(), &StarterPlannerState::saveFailed, &message, &TransientMessage::showMessage);
        return new StarterPlanner(navigator, std::move(state));
    });

    // Escape and Alt+Left leave any screen opened over the calculator; on the
    // calculator itself Escape stays free for its side menu.
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Back)}) {
        auto* back = new QShortcut(keys, this);
        back->setEnabled(false);
        connect(back, &QShortcut::activated, navigator_, &Navigator::pop);
        connect(navigator_, &Navigator::topChanged, back, [this, back] { back->setEnabled(navigator_->depth() > 1); });
    }

    navigator.push(Routes::calculator());
    if (recipeOnStart_) {
        auto* calculator = qobject_cast<Tavrin*>(navigator.top());
        calculator->openRecipeFileWhenReady(*recipeOnStart_, [this] { recipeOnStart_.reset(); });
    }

    // Wide enough for the three growth columns side by side, but never more
    // than the screen offers.
    QSize size(1000, 900);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize() * 0.95);
    resize(size);
    setMinimumSize(480, 420);
}

TavrinApp::~TavrinApp() = default;
