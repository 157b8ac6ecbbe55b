// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/app_actions.h"
#include "app/batch_files.h"
#include "support/running_app.h"
#include "platform/routes.h"
#include "support/temporary_storage.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using test_support::RunningApp;
using Command = AppActions::Command;
Q_DECLARE_METATYPE(AppActions::Command)

// The window's menus and keys, driven as a desktop user drives them.
class AppActionsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        storage_ = std::make_unique<TemporaryStorage>();
        TavrinApp::configure(*qApp);
    }
    void init() {
        storage_->reset();
        asked_.clear();
    }

    void theMenuBarHoldsEveryAction();
    void eachActionDoesWhatItSays_data();
    void eachActionDoesWhatItSays();
    void actionsThatMakeNoSenseAreOff();
    void theSideMenuShowsTheKeys();
    void keyboardShortcutsListsEveryKey();
    void theTitleNamesTheScreenAndTheBatch();
    void ctrlQAndCtrlWCloseAnUnchangedBatch_data();
    void ctrlQAndCtrlWCloseAnUnchangedBatch();
    void newBatchStartsFreshAfterAsking();
    void theWindowComesBackWhereItWas();
    void ctrlCInAFieldCopiesTheField();
    void theCalendarIsStampedByTheBatchsClock();

private:
    std::unique_ptr<RunningApp> start(std::optional<QString> file = {}) {
        auto run = std::make_unique<RunningApp>(file, [this](TavrinApp::Options& options) {
            options.batchSavePath = [this](QWidget*, const QString&, const ReportDialogs::PathPicked&) {
                asked_ << "batch save";
            };
            options.batchOpenPath = [this](QWidget*, const RecipeDialogs::PathPicked&) { asked_ << "batch open"; };
            options.recipeOpenPath = [this](QWidget*, const RecipeDialogs::PathPicked&) { asked_ << "recipe open"; };
            options.reportSavePath = [this](QWidget*, const QString&, const ReportDialogs::PathPicked&) {
                asked_ << "report save";
            };
            options.reportPrintSetup = [this](QWidget*, std::shared_ptr<QPrinter>, const ReportDialogs::PrintChosen&) {
                asked_ << "print";
            };
        });
        run->app().activateWindow();
        [&] { QVERIFY(QTest::qWaitForWindowActive(&run->app())); }();
        return run;
    }
    static QAction* action(RunningApp& run, Command command) { return run.app().actions().action(command); }
    static void trigger(RunningApp& run, Command command) {
        action(run, command)->trigger();
        RunningApp::settle();
    }
    static QString title(RunningApp& run) { return run.app().windowTitle(); }

    std::unique_ptr<TemporaryStorage> storage_;
    QStringList asked_;
};

void AppActionsTest::theMenuBarHoldsEveryAction() {
    auto run = start();
    QMenuBar* bar = run->app().menuBar();
    QStringList menus;
    QStringList entries;
    for (QAction* menu : bar->actions()) {
        menus << menu->text();
        for (QAction* entry : menu->menu()->actions())
            if (!entry->isSeparator())
                entries << entry->text();
    }
    QCOMPARE(menus, (QStringList{"&File", "&Edit", "&Go", "&Help"}));
    QCOMPARE(entries, (QStringList{"New Batch", "Open\u2026", "Open Recent", "Save", "Save As\u2026",
                                   "Open Recipe\u2026", "Print\u2026", "Export PDF\u2026", "Export Schedule\u2026", "Quit",
                                   "Undo", "Redo", "Copy Report",
                                   "Preferences\u2026", "Calculator", "Starter Planner", "Report", "Own Yeasts", "Yeast Bank", "Back",
                                   "Manual", "What's This?", "Keyboard Shortcuts", "About"}));
    // The platform's keys where it has them, the ones the app always had.
    // The platform's keys where its theme names them, else the usual ones.
    const auto standard = [](QKeySequence::StandardKey key, QKeySequence otherwise) {
        return QKeySequence::keyBindings(key).value(0, otherwise);
    };
    QCOMPARE(action(*run, Command::Quit)->shortcut(), standard(QKeySequence::Quit, QKeySequence("Ctrl+Q")));
    QCOMPARE(action(*run, Command::Close)->shortcut(), standard(QKeySequence::Close, QKeySequence("Ctrl+W")));
    QCOMPARE(action(*run, Command::Open)->shortcut(), QKeySequence("Ctrl+O"));
    QCOMPARE(action(*run, Command::Save)->shortcut(), QKeySequence("Ctrl+S"));
    QCOMPARE(action(*run, Command::NewBatch)->shortcut(), QKeySequence("Ctrl+N"));
    QCOMPARE(action(*run, Command::Print)->shortcut(), QKeySequence("Ctrl+P"));
    QCOMPARE(action(*run, Command::CopyReport)->shortcut(), QKeySequence("Ctrl+C"));
    QCOMPARE(action(*run, Command::Planner)->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L));
    QCOMPARE(action(*run, Command::Report)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    QCOMPARE(action(*run, Command::ExportPdf)->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    QVERIFY(!action(*run, Command::Preferences)->shortcut().isEmpty());
    QVERIFY(!action(*run, Command::SaveAs)->shortcut().isEmpty());
}

void AppActionsTest::eachActionDoesWhatItSays_data() {
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("from");  // the route on top before
    QTest::addColumn<QString>("route"); // on top after
    QTest::addColumn<QString>("asked"); // the dialog it opened, if any
    QTest::newRow("Open") << Command::Open << "/planner" << "/planner" << "batch open";
    QTest::newRow("Save of a new batch") << Command::Save << "/" << "/" << "batch save";
    QTest::newRow("Save As") << Command::SaveAs << "/report" << "/report" << "batch save";
    QTest::newRow("Open Recipe") << Command::OpenRecipe << "/planner" << "/" << "recipe open";
    QTest::newRow("Print from the calculator") << Command::Print << "/" << "/report" << "print";
    QTest::newRow("Export PDF from the planner") << Command::ExportPdf << "/planner" << "/report" << "report save";
    QTest::newRow("Print on the report") << Command::Print << "/report" << "/report" << "print";
    QTest::newRow("Preferences") << Command::Preferences << "/report" << "/preferences" << "";
    QTest::newRow("Calculator") << Command::Calculator << "/planner" << "/" << "";
    QTest::newRow("Starter Planner") << Command::Planner << "/report" << "/planner" << "";
    QTest::newRow("Report") << Command::Report << "/" << "/report" << "";
    QTest::newRow("Own Yeasts") << Command::OwnYeasts << "/planner" << "/own-yeasts" << "";
    QTest::newRow("Yeast Bank") << Command::YeastBank << "/planner" << "/yeast-bank" << "";
    QTest::newRow("Back") << Command::Back << "/about" << "/" << "";
    QTest::newRow("About") << Command::About << "/planner" << "/about" << "";
}

void AppActionsTest::eachActionDoesWhatItSays() {
    QFETCH(Command, command);
    QFETCH(QString, from);
    auto run = start();
    if (from != "/")
        run->app().navigator().push(*Routes::named(from));
    QCOMPARE(Routes::name(run->app().navigator().topRoute()), from);
    QVERIFY(action(*run, command)->isEnabled());
    trigger(*run, command);
    QTEST(Routes::name(run->app().navigator().topRoute()), "route");
    QTEST(asked_.join(", "), "asked");
    // One screen over the calculator at most.
    QVERIFY(run->app().navigator().depth() <= 2);
}

void AppActionsTest::actionsThatMakeNoSenseAreOff() {
    auto run = start();
    const auto enabled = [&](Command command) { return action(*run, command)->isEnabled(); };
    QVERIFY(!enabled(Command::Back));
    QVERIFY(!enabled(Command::Calculator));
    QVERIFY(enabled(Command::Print) && enabled(Command::Save) && enabled(Command::Planner));
    // Escape stays the side menu's on the calculator.
    QVERIFY(!action(*run, Command::Back)->shortcuts().isEmpty());

    trigger(*run, Command::Report);
    QVERIFY(!enabled(Command::Report));
    QVERIFY(enabled(Command::Back) && enabled(Command::Calculator) && enabled(Command::Print));

    trigger(*run, Command::Preferences);
    // The preferences are no batch: nothing to save, print or open over them.
    for (const Command command : {Command::NewBatch, Command::Open, Command::Save, Command::SaveAs, Command::Print,
                                  Command::ExportPdf, Command::CopyReport, Command::Preferences})
        QVERIFY2(!enabled(command), qPrintable(action(*run, command)->text()));
    QVERIFY(enabled(Command::Quit) && enabled(Command::Back));
    // The keys follow the actions: Escape leaves the screen.
    QTest::keyClick(run->app().focusWidget() ? run->app().focusWidget() : &run->app(), Qt::Key_Escape);
    RunningApp::settle();
    QCOMPARE(Routes::name(run->app().navigator().topRoute()), QStringLiteral("/"));
}

void AppActionsTest::theSideMenuShowsTheKeys() {
    auto run = start();
    QStringList shown;
    auto* calculator = qobject_cast<Tavrin*>(run->top());
    for (QAbstractButton* entry : calculator->sideMenu()->findChildren<QAbstractButton*>())
        shown << entry->accessibleName() + QLatin1Char('|') + entry->accessibleDescription();
    QCOMPARE(shown, (QStringList{"Calculator|", "Starter Planner|Ctrl+Shift+L", "Report|Ctrl+R", "Open Recipe\u2026|",
                                 "About|"}));
    // The keys reach the window's action, once: no second shortcut makes them ambiguous.
    QTest::keyClick(run->named("Batch Volume:"), Qt::Key_R, Qt::ControlModifier);
    RunningApp::settle();
    QCOMPARE(Routes::name(run->app().navigator().topRoute()), QStringLiteral("/report"));
    QTest::keyClick(run->top(), Qt::Key_Left, Qt::AltModifier);
    RunningApp::settle();
    QTest::keyClick(run->named("Batch Volume:"), Qt::Key_Comma, Qt::ControlModifier);
    RunningApp::settle();
    QCOMPARE(Routes::name(run->app().navigator().topRoute()), QStringLiteral("/preferences"));
}

void AppActionsTest::keyboardShortcutsListsEveryKey() {
    auto run = start();
    trigger(*run, Command::KeyboardShortcuts);
    QDialog* dialog = nullptr;
    QTRY_VERIFY((dialog = run->app().findChild<QDialog*>()) && dialog->isVisible());
    auto* table = dialog->findChild<QTableWidget*>();
    QVERIFY(table);
    QStringList listed;
    for (int row = 0; row < table->rowCount(); ++row)
        listed << table->item(row, 0)->text() + QLatin1Char('=') + table->item(row, 1)->text();
    // Every action with keys is there, with all its keys.
    for (const AppActions::Row& row : AppActions::rows()) {
        const QAction* shown = action(*run, row.command);
        if (shown->shortcuts().isEmpty())
            continue;
        QString name = shown->text();
        name.remove(QChar(0x2026));
        const auto found = std::find_if(listed.begin(), listed.end(),
                                        [&](const QString& line) { return line.startsWith(name + '='); });
        QVERIFY2(found != listed.end(), qPrintable(name));
        for (const QKeySequence& keys : shown->shortcuts())
            QVERIFY2(found->contains(keys.toString(QKeySequence::NativeText)), qPrintable(*found));
    }
    QVERIFY(listed.contains("Quit=Ctrl+Q"));
    QVERIFY2(listed.filter(QRegularExpression("^Back=Alt\\+Left, .*Esc$")).size() == 1, qPrintable(listed.join(" | ")));
    dialog->reject();
}

void AppActionsTest::theTitleNamesTheScreenAndTheBatch() {
    auto run = start(QFINDTESTDATA("../recipe/fixtures/pale-ale.xml"));
    QTRY_VERIFY(!run->app().fileOnStart());
    RunningApp::settle();
    // The recipe's name and the batch's volume, changed from the plain start.
    QCOMPARE(title(*run), QStringLiteral("Calculator \u2014 Pale Ale 20 L[*] \u2014 Orvanel Tavrin"));
    QVERIFY(run->app().isWindowModified());
    run->type("Batch Volume:", "25");
    trigger(*run, Command::Planner);
    QCOMPARE(title(*run), QStringLiteral("Starter Planner \u2014 Pale Ale 25 L[*] \u2014 Orvanel Tavrin"));
    trigger(*run, Command::Report);
    QCOMPARE(title(*run), QStringLiteral("Report \u2014 Pale Ale 25 L[*] \u2014 Orvanel Tavrin"));
}

void AppActionsTest::ctrlQAndCtrlWCloseAnUnchangedBatch_data() {
    QTest::addColumn<QKeySequence>("keys");
    QTest::newRow("Ctrl+Q") << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
}

void AppActionsTest::ctrlQAndCtrlWCloseAnUnchangedBatch() {
    QFETCH(QKeySequence, keys);
    auto run = start();
    run->app().navigator().push(Route::Planner);
    QTest::keySequence(&run->app(), keys);
    QTRY_VERIFY(!run->app().isVisible());
    QVERIFY(!run->app().findChild<QMessageBox*>());
}

void AppActionsTest::newBatchStartsFreshAfterAsking() {
    auto run = start();
    const QString fresh = run->text("Batch Volume:");
    run->type("Batch Volume:", "31");
    trigger(*run, Command::NewBatch);
    QMessageBox* box = nullptr;
    QTRY_VERIFY((box = run->app().findChild<QMessageBox*>()) && box->isVisible());
    box->button(QMessageBox::Cancel)->click();
    RunningApp::settle();
    QCOMPARE(run->text("Batch Volume:"), QStringLiteral("31"));

    trigger(*run, Command::NewBatch);
    QTRY_VERIFY((box = run->app().findChildren<QMessageBox*>().value(0)) && box->isVisible());
    box->button(QMessageBox::Discard)->click();
    QTRY_COMPARE(run->text("Batch Volume:"), fresh);
    QVERIFY(!run->batch().modified());
    QCOMPARE(title(*run), QStringLiteral("Calculator \u2014 New Batch[*] \u2014 Orvanel Tavrin"));
}

void AppActionsTest::theWindowComesBackWhereItWas() {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect place(screen.x() + 40, screen.y() + 30, 640, 480);
    {
        auto run = start();
        run->app().setGeometry(place);
        QTRY_COMPARE(run->app().geometry(), place);
        QVERIFY(run->app().close());
    }
    {
        auto run = start();
        QCOMPARE(run->app().geometry(), place);
        // A place on a screen since unplugged: the size comes back, not the place.
        run->app().setGeometry(QRect(screen.right() + 5000, screen.bottom() + 5000, 600, 450));
        QVERIFY(run->app().close());
    }
    {
        auto run = start();
        QCOMPARE(run->app().size(), QSize(600, 450));
        QVERIFY(screen.intersects(run->app().geometry()));
        run->app().showMaximized();
        QTRY_VERIFY(run->app().isMaximized());
        QVERIFY(run->app().close());
    }
    auto run = start();
    QVERIFY(run->app().windowState() & Qt::WindowMaximized);
}

// Copy Report takes the copy key, but a field the brewer copies from keeps it:
// the selected text is what lands on the clipboard, not the report.
void AppActionsTest::ctrlCInAFieldCopiesTheField() {
    auto run = start();
    SuffixLineEdit* volume = run->named("Batch Volume:");
    volume->setFocus();
    volume->selectAll();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(volume, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), volume->text());
    QCOMPARE(Routes::name(run->app().navigator().topRoute()), Routes::name(Route::Calculator));
}

// The calendar's DTSTAMP is the moment by the clock the batch is dated with,
// like every other date the app writes: the same batch exported twice at the
// same moment gives the same file.
void AppActionsTest::theCalendarIsStampedByTheBatchsClock() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("brew.ics"));
    auto run = std::make_unique<RunningApp>(std::nullopt, [&](TavrinApp::Options& options) {
        options.scheduleSavePath = [&](QWidget*, const QString&, const ReportDialogs::PathPicked& done) { done(path); };
    });
    const auto exported = [&] {
        QFile::remove(path);
        trigger(*run, Command::ExportSchedule);
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray first = exported();
    QList<QByteArray> stamps;
    for (const QByteArray& line : first.split('\n'))
        if (line.startsWith("DTSTAMP"))
            stamps << line.trimmed();
    QVERIFY2(!stamps.isEmpty(), first.constData());
    const QByteArray expected =
        "DTSTAMP:" + QDateTime::fromMSecsSinceEpoch(RunningApp::now() / 1000, Qt::UTC).toString("yyyyMMdd'T'HHmmss'Z'").toLatin1();
    for (const QByteArray& stamp : stamps)
        QCOMPARE(stamp, expected);
    QCOMPARE(exported(), first);
}

QTEST_MAIN(AppActionsTest)
#include "tst_app_actions.moc"
