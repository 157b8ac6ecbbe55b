// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tavrin_app.h"

#include "about/about_screen.h"
#include "app/app_actions.h"
#include "app/app_icon_engine.h"
#include "app/batch_files.h"
#include "app/instance_channel.h"
#include "app/planner_report_section.h"
#include "app/report_sections.h"
#include "app/schedule_calendar.h"
#include "app/window_place.h"
#include "calculator/tavrin.h"
#include "catalogue/yeast_catalogue_file.h"
#include "help/manual.h"
#include "help/manual_window.h"
#include "planner/starter_planner.h"
#include "platform/modal_dialog.h"
#include "platform/navigator.h"
#include "platform/routes.h"
#include "platform/tavrin_style.h"
#include "theme/theme_animator.h"
#include "theme/theme_watcher.h"
#include "platform/transient_message.h"
#include "own_yeasts/own_yeasts_screen.h"
#include "preferences/preferences_screen.h"
#include "yeast_bank/yeast_bank_screen.h"
#include "recipe/recipe_file.h"
#include "recipe/recipe_text.h"
#include "batch/brew_schedule.h"
#include "report/report_screen.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QShowEvent>
#include <QFileDialog>
#include <QIcon>
#include <QMimeData>
#include <QStandardPaths>
#include <QUrl>
#include <QWhatsThis>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QKeySequence>
#include <QLayout>
#include <QLocale>
#include <QPointer>
#include <QScreen>
#include <QStackedWidget>
#include <QThreadPool>
#include <QTimer>

#include <cstdio>
#include <memory>

void TavrinApp::nameApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("orvanel-tavrin"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVRIN_VERSION));
}

void TavrinApp::configure(QApplication& application) {
    nameApplication();
    application.setApplicationDisplayName(QLatin1String(kTitle));
    // The launcher's name, which Wayland docks match the window to; X11
    // ones match the window's class, the application name, which is the
    // launcher's StartupWMClass.
    application.setDesktopFileName(QStringLiteral("org.orvanel.Tavrin"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication::setStyle(new TavrinStyle);
    // Qt's raster painting hands every antialiased fill of more than about
    // a hundred spans (a card, a scroll bar) to its thread pool in pieces,
    // up to a thread per core, and waits for them. For a window of forms the
    // hand-over costs more than the pieces save: the first paint handed
    // over some 130 pieces and started up to fifteen threads for them. One
    // thread draws the pieces in turn, the same pixels; the app runs
    // nothing else in that pool.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

QIcon TavrinApp::icon() {
    // Drawn from the SVG at each size at build time (data/), so no size is
    // scaled from another; each is read when first drawn.
    QMap<int, QString> files;
    const QDir sizes(QStringLiteral(":/icons/hicolor"));
    for (const QString& size : sizes.entryList(QDir::Dirs))
        if (const int side = size.section(QLatin1Char('x'), 0, 0).toInt(); side > 0)
            files.insert(side, sizes.filePath(size + QStringLiteral("/apps/org.orvanel.Tavrin.png")));
    return QIcon(new AppIconEngine(std::move(files)));
}

TavrinApp::TavrinApp(QWidget* parent)
    : TavrinApp(Options{}, parent) {}

TavrinApp::TavrinApp(Options options, QWidget* parent)
    : QMainWindow(parent)
    , fileOnStart_(options.fileOnStart)
    , errorsToStandardError_(options.errorsToStandardError)
    , scheduleSavePath_(options.scheduleSavePath) {
    setWindowTitle(QLatin1String(kTitle));
    setAcceptDrops(true);
    // Seen before any field, which would take a file's path as text.
    qApp->installEventFilter(this);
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
    batch_ = new TavrinState(options.clock, this);
    batch_->rememberChoices();
    connect(batch_, &TavrinState::saveFailed, message_, &TransientMessage::showMessage);
    connect(batch_, &TavrinState::dateRefused, message_, &TransientMessage::showMessage);
    files_ = new BatchFiles(*batch_, *message_, *this, {options.batchOpenPath, options.batchSavePath});
    actions_ = new AppActions(this);
    actions_->fillMenuBar(*menuBar());
    followPalette();

    Navigator& navigator = *navigator_;
    TransientMessage& message = *message_;
    TavrinState& batch = *batch_;
    // The side menu after the calculator's own entry: where the app leads,
    // each entry one of the window's actions with its words and keys.
    QList<Tavrin::MenuEntry> menu;
    for (const AppActions::Command command : {AppActions::Command::Planner, AppActions::Command::Report,
                                              AppActions::Command::OpenRecipe, AppActions::Command::About}) {
        menu.append({*AppActions::row(command).glyph, actions_->action(command)});
    }
    BatchFiles& files = *files_;
    navigator.addRoute(Route::Calculator, [&navigator, &message, &batch, &files, options, menu]() -> QWidget* {
        const auto apply = [files = QPointer<BatchFiles>(&files)](const Recipe& recipe) {
            if (files)
                files->applyRecipe(recipe);
        };
        return new Tavrin(navigator, batch, {&message, options.recipeOpenPath, options.chooseRecipe, apply}, menu,
                          options.datePicker, nullptr, Tavrin::Building::FirstScreenFirst);
    });
    navigator.addRoute(Route::Preferences, [&navigator, &message]() -> QWidget* {
        return new PreferencesScreen(navigator, message);
    });
    ReportScreen::Output reportOutput;
    reportOutput.message = &message;
    if (options.reportSavePath)
        reportOutput.savePath = options.reportSavePath;
    if (options.reportPrintSetup)
        reportOutput.printSetup = options.reportPrintSetup;
    // The window's Copy Report, Print and Export PDF own those keys.
    reportOutput.ownKeys = false;
    makeReport_ = [&navigator, &batch, reportOutput]() {
        ReportScreen::Output output = reportOutput;
        // The plan and the schedule of the same batch the report was
        // written from.
        output.extraSections = [batch = QPointer<TavrinState>(&batch)] {
            return batch ? ReportSections::make(*batch) : QList<ReportDocument::Section>{};
        };
        // Dated by the batch's clock, which a clock outside the batch's days
        // does not move.
        output.today = [batch = QPointer<TavrinState>(&batch)] { return batch ? batch->today() : QDate::currentDate(); };
        auto* report = new ReportScreen(batch.reportArguments(), navigator, output);
        // A view of the batch like every screen: changed or replaced (New
        // Batch, Open, a recipe, the preferences), the report follows.
        QObject::connect(&batch, &TavrinState::changed, report,
                         [report, &batch] { report->showBatch(batch.reportArguments()); });
        return report;
    };
    navigator.addRoute(Route::Report, [this]() -> QWidget* { return makeReport_(); });
    navigator.addRoute(Route::About,
                       [&navigator]() -> QWidget* { return new AboutScreen(navigator); });
    navigator.addRoute(Route::Planner, [&navigator, &batch, datePicker = options.datePicker]() -> QWidget* {
        return new StarterPlanner(navigator, std::make_unique<StarterPlannerState>(batch), datePicker);
    });
    navigator.addRoute(Route::OwnYeasts, [&navigator, &message]() -> QWidget* {
        return new OwnYeastsScreen(navigator, message);
    });
    navigator.addRoute(Route::YeastBank, [this, &batch, &message]() -> QWidget* {
        // A jar put into the batch is shown where the yeast on hand is.
        return new YeastBankScreen(*navigator_, batch, message, [self = QPointer<TavrinApp>(this)] {
            if (self)
                self->goTo(Route::Planner);
        });
    });

    connectActions();
    connect(navigator_, &Navigator::topChanged, this, [this] {
        updateActions();
        updateTitle();
    });
    connect(batch_, &TavrinState::changed, this, &TavrinApp::updateTitle);
    connect(files_, &BatchFiles::documentChanged, this, &TavrinApp::updateTitle);
    // The batch as the first preference read leaves it is the unchanged
    // one; then the file named on the command line comes in.
    // What the batch could not take from the clock or the preferences is
    // said once they have answered, beside what the catalogue said.
    connect(batch_, &TavrinState::preferencesAnswered, this, [this] {
        QStringList refused;
        if (const QString clock = batch_->clockProblem(); !clock.isEmpty())
            refused << clock;
        refused << batch_->preferenceProblems();
        if (!refused.isEmpty())
            message_->showMessage((YeastCatalogueFile::problems() + refused).join(QLatin1Char(' ')));
    });
    connect(batch_, &TavrinState::preferencesAnswered, this, [this] {
        batch_->markSaved();
        if (fileOnStart_)
            openOnStart(*fileOnStart_);
        fileOnStart_.reset();
        updateTitle();
    }, Qt::SingleShotConnection);

    // Wide enough for the three growth columns side by side, but never more
    // than the screen offers.
    QSize size(1000, 900);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize() * 0.95);
    resize(size);
    setMinimumSize(480, 420);
    WindowPlace::restore(*this);
    // The window's size before the first screen comes, so that screen is
    // laid out once, at the size it is shown in, not first at a guess.
    layout()->activate();

    navigator.push(Route::Calculator);
    calculator()->leaveKeysToWindow();
    // What the first screen does not show is built once it has been
    // painted, unless this window shows more of it.
    connect(calculator(), &Tavrin::completed, this, &TavrinApp::ready);
    const bool sized = !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    calculator()->buildRestUnlessBelow(sized ? this->size() : QSize());

    if (options.takeFromOtherCopies) {
        channel_ = new InstanceChannel(
            [this](const std::optional<QString>& path) { return takeFromOtherCopy(path); }, this);
        connect(channel_, &InstanceChannel::refused, message_, &TransientMessage::showMessage);
        // Another copy took the line first: this window works on its own.
        if (!channel_->listen()) {
            delete channel_;
            channel_ = nullptr;
        }
    }
}

TavrinApp::~TavrinApp() {
    // The screens are views of the batch and go before it.
    delete stack_;
}

Tavrin* TavrinApp::calculator() const {
    return stack_->count() > 0 ? qobject_cast<Tavrin*>(stack_->widget(0)) : nullptr;
}

void TavrinApp::goTo(Route route) {
    while (navigator_->depth() > 1)
        navigator_->pop();
    if (route != Route::Calculator)
        navigator_->push(route);
}

ReportScreen* TavrinApp::reportOnTop() {
    if (navigator_->topRoute() != Route::Report)
        goTo(Route::Report);
    return qobject_cast<ReportScreen*>(navigator_->top());
}

void TavrinApp::copyReport() {
    if (auto* shown = qobject_cast<ReportScreen*>(navigator_->top())) {
        shown->copyFromKeyboard();
        return;
    }
    // The same report the screen would show, copied without leaving the
    // screen the brewer is on.
    const std::unique_ptr<ReportScreen> report(makeReport_());
    report->copyReport();
}

void TavrinApp::exportSchedule() {
    if (!scheduleSavePath_)
        scheduleSavePath_ = [](QWidget* over, const QString& suggested, ReportDialogs::PathPicked done) {
            auto* dialog = new QFileDialog(over, tr("Export Schedule"), suggested, tr(ScheduleCalendar::kFilter));
            dialog->setAcceptMode(QFileDialog::AcceptSave);
            dialog->setFileMode(QFileDialog::AnyFile);
            dialog->setDefaultSuffix(QLatin1String(ScheduleCalendar::kSuffix));
            dialog->selectFile(suggested);
            ModalDialog::openForFile(dialog, std::move(done));
        };
    const QString folder = files_->path().isEmpty()
                               ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                               : QFileInfo(files_->path()).absolutePath();
    QString name = files_->name();
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    const QString suggested = QDir(folder).filePath(name + QLatin1Char('.') + QLatin1String(ScheduleCalendar::kSuffix));
    scheduleSavePath_(this, suggested, [self = QPointer<TavrinApp>(this)](const QString& picked) {
        if (!self || picked.isEmpty())
            return;
        QString path = picked;
        if (QFileInfo(path).suffix().isEmpty())
            path += QLatin1Char('.') + QLatin1String(ScheduleCalendar::kSuffix);
        QString error;
        if (ScheduleCalendar::write(path, BrewSchedule(*self->batch_), self->batch_->timeZone(), self->files_->name(),
                                    self->batch_->now(), &error))
            self->message_->showMessage(
                tr("Exported the schedule to \u201c%1\u201d.").arg(RecipeText::oneLine(QFileInfo(path).fileName(), 80)));
        else
            self->message_->showMessage(error);
    });
}

void TavrinApp::connectActions() {
    using Command = AppActions::Command;
    const auto on = [this](Command command, auto&& slot) {
        connect(actions_->action(command), &QAction::triggered, this, std::forward<decltype(slot)>(slot));
    };
    files_->setRecipeOpener([self = QPointer<TavrinApp>(this)](const QString& path) {
        if (!self)
            return;
        self->goTo(Route::Calculator);
        self->calculator()->openRecipeFile(path);
    });
    on(Command::NewBatch, [this] { files_->newBatch(); });
    on(Command::Open, [this] { files_->open(); });
    on(Command::Save, [this] { files_->save(); });
    on(Command::SaveAs, [this] { files_->saveAs(); });
    on(Command::OpenRecipe, [this] {
        goTo(Route::Calculator);
        calculator()->openRecipe();
    });
    on(Command::Print, [this] {
        if (ReportScreen* report = reportOnTop())
            report->printReport();
    });
    on(Command::ExportPdf, [this] {
        if (ReportScreen* report = reportOnTop())
            report->exportPdf();
    });
    on(Command::Undo, [this] { batch_->undo(); });
    on(Command::Redo, [this] { batch_->redo(); });
    connect(&batch_->history(), &BatchHistory::changed, this, &TavrinApp::updateUndo);
    on(Command::CopyReport, [this] { copyReport(); });
    on(Command::ExportSchedule, [this] { exportSchedule(); });
    on(Command::Close, [this] { close(); });
    on(Command::Quit, [this] { close(); });
    on(Command::Preferences, [this] {
        goTo(Route::Calculator);
        calculator()->openPreferences();
    });
    for (const Command command : {Command::Calculator, Command::Planner, Command::Report, Command::OwnYeasts, Command::YeastBank, Command::About})
        on(command, [this, route = *AppActions::row(command).route] { goTo(route); });
    on(Command::Back, [this] { navigator_->pop(); });
    on(Command::KeyboardShortcuts, [this] { actions_->showShortcuts(this); });
    on(Command::Manual, [this] { showManual(); });
    on(Command::WhatsThis, [] { QWhatsThis::enterWhatsThisMode(); });
    connect(actions_->recentMenu(), &QMenu::aboutToShow, this, &TavrinApp::fillRecentMenu);
    // Filled once now as well, so the submenu is not empty, and so disabled,
    // before its first showing.
    fillRecentMenu();
}

void TavrinApp::fillRecentMenu() {
    QMenu* menu = actions_->recentMenu();
    menu->clear();
    for (const QString& path : files_->recent()) {
        // The name as plain text, one line and bounded, as the stored list
        // is outside text: an ampersand in it is no mnemonic.
        QString shown = RecipeText::oneLine(QFileInfo(path).fileName(), 80);
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* entry = menu->addAction(shown);
        entry->setToolTip(RecipeText::oneLine(path, 300));
        entry->setStatusTip(RecipeText::oneLine(path, 300));
        connect(entry, &QAction::triggered, this, [this, path] { files_->openRecent(path); });
    }
    if (menu->isEmpty()) {
        QAction* none = menu->addAction(tr("No Recent Batches"));
        none->setEnabled(false);
        return;
    }
    menu->addSeparator();
    QAction* clear = menu->addAction(tr("Clear List"));
    clear->setObjectName(QStringLiteral("clearRecent"));
    connect(clear, &QAction::triggered, this, [this] { files_->clearRecent(); });
}

void TavrinApp::showEvent(QShowEvent* event) {
    // The store is one small file, already read for the language when the
    // app starts as the brewer starts it: waiting for the event loop's turn
    // would only paint a frame of built-in volumes first.
    batch_->answerPreferencesNow();
    QMainWindow::showEvent(event);
}

bool TavrinApp::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::Paint && !firstPainted_) {
        if (const auto* widget = qobject_cast<QWidget*>(watched); widget && widget->window() == this) {
            firstPainted_ = true;
            QTimer::singleShot(0, this, &TavrinApp::afterFirstPaint);
        }
    }
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QMainWindow::eventFilter(watched, event);
    const auto* widget = qobject_cast<QWidget*>(watched);
    auto* drop = static_cast<QDropEvent*>(event);
    const QMimeData* data = drop->mimeData();
    if (!widget || widget->window() != this || !data || !data->hasUrls())
        return false;
    bool files = false;
    for (const QUrl& url : data->urls())
        files = files || url.isLocalFile();
    if (!files)
        return false;
    // While a question or a dialog is open, the batch is not to change
    // under it.
    if (QApplication::activeModalWidget()) {
        drop->ignore();
        return true;
    }
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop)
        openDropped(*data);
    return true;
}

void TavrinApp::openDropped(const QMimeData& data) {
    QStringList paths;
    for (const QUrl& url : data.urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    if (paths.size() > 1) {
        message_->showMessage(tr("Only one file can be opened at a time."));
        return;
    }
    const QFileInfo file(paths.value(0));
    if (!file.isFile()) {
        message_->showMessage(tr("\u201c%1\u201d is not a file that can be opened.")
                                  .arg(RecipeText::oneLine(file.fileName(), 80)));
        return;
    }
    files_->openFile(file.absoluteFilePath());
}

QString TavrinApp::takeFromOtherCopy(const std::optional<QString>& path) {
    comeForward();
    if (!path)
        return {};
    const QFileInfo file(*path);
    QString refusal;
    if (!file.isFile())
        refusal = tr("\u201c%1\u201d is not a file that can be opened.")
                      .arg(RecipeText::oneLine(file.fileName().isEmpty() ? *path : file.fileName(), 80));
    // As with a drop, the batch does not change under an open question or
    // dialog; nor is the question about unsaved changes asked twice.
    else if (QApplication::activeModalWidget())
        refusal = tr("\u201c%1\u201d was not opened while a question is open; answer it, then open the file again.")
                      .arg(RecipeText::oneLine(file.fileName(), 80));
    // Read here too, as a file named at the start is, so that the copy that
    // brought it says why on its standard error and ends as having failed.
    else
        refusal = files_->problemWith(file.canonicalFilePath());
    if (!refusal.isEmpty()) {
        message_->showMessage(refusal);
        return refusal;
    }
    // After the answer has gone back, so the other copy ends while the
    // question about this batch's changes waits for the brewer.
    QTimer::singleShot(0, this, [this, canonical = file.canonicalFilePath()] {
        // As the file named at the start: once the stored units are read.
        if (batch_->preferencesRead())
            files_->openFile(canonical);
        else
            connect(batch_, &TavrinState::preferencesAnswered, this, [this, canonical] { files_->openFile(canonical); },
                    Qt::SingleShotConnection);
    });
    return {};
}

void TavrinApp::comeForward() {
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    // A question or dialog open over the window stays in front of it, and
    // keeps the keyboard.
    QWidget* front = QApplication::activeModalWidget();
    if (!front)
        front = this;
    if (front->isActiveWindow())
        return;
    raise();
    if (front != this)
        front->raise();
    front->activateWindow();
}

void TavrinApp::openOnStart(const QString& path) {
    QString error;
    if (BatchFiles::isBatchFile(path)) {
        error = files_->openBatchAtStart(path);
    } else {
        // Read once here for its error, which also goes to standard error;
        // the calculator reads it again to show it.
        const RecipeReadResult read = RecipeFile::read(path);
        if (read.ok())
            calculator()->openRecipeFile(path);
        else
            message_->showMessage(error = read.error);
    }
    if (!error.isEmpty() && errorsToStandardError_)
        std::fputs(qPrintable(error + QLatin1Char('\n')), stderr);
}

bool TavrinApp::isReady() const { return calculator() && calculator()->built(); }

void TavrinApp::afterFirstPaint() {
    // Below the first screen, so it comes in out of sight.
    calculator()->buildRest();
    // Read from a dozen pictures, so not before the window has shown its
    // first screen; the dock and the title bar take it when it comes.
    const QIcon drawn = icon();
    QApplication::setWindowIcon(drawn);
    setWindowIcon(drawn);
    // A yeast catalogue that could not be read is said as the window opens,
    // not first when a product is missed; the own yeasts screen says it too.
    // Reading it waits for the first screen, which needs none of it.
    if (const QStringList& problems = YeastCatalogueFile::problems(); !problems.isEmpty())
        message_->showMessage(problems.join(QLatin1Char(' ')));
}

ManualWindow* TavrinApp::manual() const { return manual_; }

void TavrinApp::showManual() {
    if (!manual_)
        manual_ = new ManualWindow(this);
    manual_->showPage(Manual::pageFor(navigator_->topRoute()));
}

void TavrinApp::updateActions() {
    using Command = AppActions::Command;
    const std::optional<Route> route = navigator_->topRoute();
    const bool onBatch = route == Route::Calculator || route == Route::Planner || route == Route::Report;
    for (const Command command : {Command::NewBatch, Command::Open, Command::OpenRecent, Command::Save, Command::SaveAs,
                                  Command::OpenRecipe, Command::Print, Command::ExportPdf, Command::ExportSchedule,
                                  Command::CopyReport})
        actions_->action(command)->setEnabled(onBatch);
    for (const AppActions::Row& row : AppActions::rows())
        if (row.route)
            actions_->action(row.command)->setEnabled(row.route != route);
    actions_->action(Command::Back)->setEnabled(navigator_->depth() > 1);
    updateUndo();
}

void TavrinApp::updateUndo() {
    using Command = AppActions::Command;
    // On the screens that show the batch; the menu says which step.
    const std::optional<Route> route = navigator_->topRoute();
    const bool onBatch = route == Route::Calculator || route == Route::Planner || route == Route::Report;
    const BatchHistory& history = batch_->history();
    // Each keystroke into a field changes the history but seldom what the
    // menu shows, and Qt works through an action enabled again unchanged.
    const auto show = [](QAction* action, bool enabled, const QString& text) {
        if (action->isEnabled() != enabled)
            action->setEnabled(enabled);
        action->setText(text);
    };
    show(actions_->action(Command::Undo), onBatch && history.canUndo(),
         history.canUndo() ? tr("Undo %1").arg(history.undoName()) : AppActions::text(Command::Undo));
    show(actions_->action(Command::Redo), onBatch && history.canRedo(),
         history.canRedo() ? tr("Redo %1").arg(history.redoName()) : AppActions::text(Command::Redo));
}

void TavrinApp::updateTitle() {
    // The application's name is part of the title, so the platform does not
    // add it a second time.
    setWindowTitle(QStringLiteral("%1 \u2014 %2[*] \u2014 %3")
                       .arg(AppActions::screenName(navigator_->topRoute()), files_->name(), QLatin1String(kTitle)));
    // Set again unchanged, the mark still sends the window Qt's change event.
    if (const bool modified = batch_->modified(); modified != isWindowModified())
        setWindowModified(modified);
}

void TavrinApp::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        followPalette();
}

void TavrinApp::followPalette() {
    QPalette bar = menuBar()->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        bar.setColor(group, QPalette::ButtonText, palette().color(group, QPalette::WindowText));
    menuBar()->setPalette(bar);
}

void TavrinApp::closeEvent(QCloseEvent* event) {
    if (!closing_ && batch_->modified()) {
        event->ignore();
        files_->settle([self = QPointer<TavrinApp>(this)] {
            if (!self)
                return;
            self->closing_ = true;
            self->close();
        });
        return;
    }
    WindowPlace::remember(*this);
    QMainWindow::closeEvent(event);
}
