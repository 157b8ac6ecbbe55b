// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tavrin_app.h"

#include "about/about_screen.h"
#include "app/planner_report_section.h"
#include "calculator/tavrin.h"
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
#include <QPointer>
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
    // The language of the run (Translations::install), US English until then.
    setLocale(QLocale());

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
    // The one batch every screen shows; made after the stack, so that it is
    // still there while the screens bound to it go.
    batch_ = new TavrinState(options.clock, options.datePicker, this);
    batch_->rememberChoices();
    connect(batch_, &TavrinState::saveFailed, message_, &TransientMessage::showMessage);
    connect(batch_, &TavrinState::dateRefused, message_, &TransientMessage::showMessage);

    Navigator& navigator = *navigator_;
    TransientMessage& message = *message_;
    TavrinState& batch = *batch_;
    const auto open = [&navigator](const QString& route) { return [&navigator, route](Tavrin&) { navigator.push(route); }; };
    // The side menu after the calculator's own entry: where the app leads.
    // Ctrl+P is printing's and Ctrl+L a location bar's almost everywhere;
    // Ctrl+Shift+L is claimed by no platform's standard keys and keeps its
    // letter on every Latin keyboard layout, unlike the digit row.
    const QList<Tavrin::MenuEntry> menu{
        {Icons::Glyph::Calculator, tr("Starter Planner"), open(Routes::planner()),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L)},
        {Icons::Glyph::Document, tr("Report"), open(Routes::report()), QKeySequence(Qt::CTRL | Qt::Key_R)},
        {Icons::Glyph::Folder, tr("Open Recipe\u2026"), [](Tavrin& calculator) { calculator.openRecipe(); },
         QKeySequence(QKeySequence::Open)},
        {Icons::Glyph::Information, tr("About"), open(Routes::about()), {}},
    };
    navigator.addRoute(Routes::calculator(), [&navigator, &message, &batch, options, menu]() -> QWidget* {
        return new Tavrin(navigator, batch, {&message, options.recipeOpenPath, options.chooseRecipe}, menu);
    });
    navigator.addRoute(Routes::preferences(), [&navigator, &message]() -> QWidget* {
        return new PreferencesScreen(navigator, message);
    });
    ReportScreen::Output reportOutput;
    reportOutput.message = &message;
    if (options.reportSavePath)
        reportOutput.savePath = options.reportSavePath;
    if (options.reportPrintSetup)
        reportOutput.printSetup = options.reportPrintSetup;
    navigator.addRoute(Routes::report(), [&navigator, &batch, reportOutput]() -> QWidget* {
        ReportScreen::Output output = reportOutput;
        // The plan of the same batch the report was written from.
        output.extraSections = [batch = QPointer<TavrinState>(&batch)] {
            return batch ? QList<ReportDocument::Section>{PlannerReportSection::make(*batch)}
                         : QList<ReportDocument::Section>{};
        };
        return new ReportScreen(batch.reportArguments(), navigator, output);
    });
    navigator.addRoute(Routes::about(),
                       [&navigator]() -> QWidget* { return new AboutScreen(navigator); });
    navigator.addRoute(Routes::planner(), [&navigator, &batch]() -> QWidget* {
        return new StarterPlanner(navigator, std::make_unique<StarterPlannerState>(batch));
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

TavrinApp::~TavrinApp() {
    // The screens are views of the batch and go before it.
    delete stack_;
}
