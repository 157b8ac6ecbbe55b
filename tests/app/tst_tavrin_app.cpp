// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform_plugins.h"
#include "app/tavrin_app.h"
#include "binding/uncaught_error_handler.h"
#include "calculator/tavrin.h"
#include "platform/navigator.h"
#include "platform/screen_page.h"
#include "platform/side_menu.h"
#include "platform/suffix_line_edit.h"
#include "platform/top_bar.h"
#include "platform/transient_message.h"
#include "support/pdf_text.h"
#include "support/running_app.h"
#include "support/temporary_storage.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QtTest/qtestspontaneevent.h>

namespace {

// Finds a control the way a screen reader names it: its accessible name, or
// a button's own text.
template <typename T> T* named(QWidget* root, const QString& name) {
    for (T* candidate : root->findChildren<T*>()) {
        QString shownName = candidate->accessibleName();
        if (auto* button = qobject_cast<QAbstractButton*>(candidate); button && shownName.isEmpty())
            shownName = button->text();
        if (shownName == name && candidate->isVisibleTo(root))
            return candidate;
    }
    return nullptr;
}

QStringList labelTexts(QWidget* root) {
    QStringList texts;
    for (QLabel* label : root->findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

// What a user's pick in a drop-down list amounts to.
void choose(QComboBox* list, const QString& text) {
    QVERIFY2(list, "no such list");
    const int index = list->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    list->setCurrentIndex(index);
    Q_EMIT list->activated(index);
}

} // namespace

class TavrinAppTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init() { storage_->reset(); }

    void startsOnTheCalculator();
    void theFirstFrameShowsTheSettledBatch_data();
    void theFirstFrameShowsTheSettledBatch();
    void belowTheFirstScreenComesAfterItsPaint();
    void theIconHasEverySizeItWasDrawnAt();
    void unitPreferencesEndToEnd();
    void reportAndAboutFromTheSideMenu();
    void failedPluginRegistrationStillStarts();
    void recipeOnTheCommandLine();
    void reportSheetCarriesThePlan_data();
    void reportSheetCarriesThePlan();
    void theWheelOverAListScrollsThePage_data();
    void theWheelOverAListScrollsThePage();
    void hostileStoredTextNeverLoopsTheLayout_data();
    void hostileStoredTextNeverLoopsTheLayout();

private:
    std::unique_ptr<TavrinApp> startApp(std::optional<QString> recipe = {},
                                        ReportDialogs::SavePath reportSavePath = {}) {
        TavrinApp::Options options;
        options.fileOnStart = recipe;
        options.reportSavePath = std::move(reportSavePath);
        options.followSystemTheme = false;
        options.clock = [] { return QDateTime(QDate(2026, 12, 15), QTime(12, 0)).toMSecsSinceEpoch() * 1000; };
        auto app = std::make_unique<TavrinApp>(options);
        app->show();
        app->activateWindow();
        [&] { QVERIFY(QTest::qWaitForWindowActive(app.get())); }();
        [&] { QTRY_VERIFY(app->isReady()); }();
        return app;
    }
    Tavrin* calculator(TavrinApp& app) { return qobject_cast<Tavrin*>(app.navigator().top()); }
    QJsonObject storedFile() const { return QJsonDocument::fromJson(storage_->readFile()).object(); }

    std::unique_ptr<TemporaryStorage> storage_;
};

void TavrinAppTest::initTestCase() {
    storage_ = std::make_unique<TemporaryStorage>();
    TavrinApp::configure(*qApp);
}

// Each size as it was drawn, none scaled from another, read only when drawn;
// a size between two is made from the larger.
void TavrinAppTest::theIconHasEverySizeItWasDrawnAt() {
    const QIcon icon = TavrinApp::icon();
    const QList<QSize> sizes = icon.availableSizes();
    QVERIFY(sizes.size() >= 4);
    QVERIFY(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(48, 48)));
    for (const QSize& size : sizes) {
        const QImage drawn = icon.pixmap(size).toImage();
        QCOMPARE(drawn.size(), size);
        // Not blank: the middle of the icon is painted.
        QVERIFY(qAlpha(drawn.pixel(size.width() / 2, size.height() / 2)) > 0);
    }
    QCOMPARE(icon.pixmap(QSize(20, 20)).size(), QSize(20, 20));
    QCOMPARE(icon.actualSize(QSize(20, 20)), QSize(20, 20));
}

void TavrinAppTest::startsOnTheCalculator() {
    auto app = startApp();
    // The screen and the batch, unchanged until the brewer edits it.
    QTRY_COMPARE(app->windowTitle(), QStringLiteral("Calculator — New Batch[*] — Orvanel Tavrin"));
    QVERIFY(!app->isWindowModified());
    QCOMPARE(app->navigator().depth(), 1);
    QCOMPARE(Routes::name(app->navigator().topRoute()), QStringLiteral("/"));
    // The route table: each route's screen, under its name.
    QStringList names;
    for (const Route route : app->navigator().routes())
        names << Routes::name(route);
    QCOMPARE(names, (QStringList{"/", "/preferences", "/report", "/about", "/planner", "/own-yeasts", "/yeast-bank"}));
    QVERIFY(calculator(*app));
    QCOMPARE(app->locale(), QLocale(QLocale::English, QLocale::UnitedStates));
    // The three growth columns fit side by side at the default size.
    auto* third = named<SuffixLineEdit>(app.get(), "3rd Step Starter Volume:");
    QVERIFY(third);
    QVERIFY(third->mapTo(app.get(), QPoint(third->width(), 0)).x() <= app->width());
    QTRY_COMPARE(named<SuffixLineEdit>(app.get(), "Batch Volume:")->text(), QStringLiteral("20.0"));
}

// What the calculator's fields say in the first frame the window paints: a
// figure there that changes a moment later, when the stored units arrive,
// was never the batch's.
class FirstFrame : public QObject {
public:
    static QStringList fields() {
        // The first screen's: what lies below it is built after this frame.
        return {"Batch Volume:", "Original Gravity [SG]:", "Pitching Rate:", "Yeast Cells needed [billions]:",
                "Viability %:", "Viable Cell Count [billions]:"};
    }
    static QStringList shown(QWidget* window) {
        QStringList texts;
        for (const QString& field : fields()) {
            const auto* edit = named<SuffixLineEdit>(window, field);
            texts << (edit ? field + QLatin1Char(' ') + edit->text() + QLatin1Char(' ') + edit->suffix()
                           : field + QStringLiteral(" <none>"));
        }
        return texts;
    }
    QStringList painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && painted.isEmpty())
            if (auto* widget = qobject_cast<QWidget*>(watched))
                if (auto* window = qobject_cast<TavrinApp*>(widget->window()))
                    painted = shown(window);
        return false;
    }
};

void TavrinAppTest::theFirstFrameShowsTheSettledBatch_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("cellsNeeded");
    QTest::newRow("nothing stored") << QByteArray() << "200";
    QTest::newRow("no unit stored") << QByteArray(R"({"tavrin.other":"x"})") << "200";
    QTest::newRow("gallons, quarts, ounces")
        << QByteArray(R"({"tavrin.batchVolUnit":"Gallons","tavrin.starterVolUnit":"Quarts",)"
                      R"("tavrin.starterDmeUnit":"Ounces"})")
        << "208";
    QTest::newRow("gallons, ml, grams")
        << QByteArray(R"({"tavrin.batchVolUnit":"Gallons","tavrin.starterVolUnit":"ml",)"
                      R"("tavrin.starterDmeUnit":"Grams"})")
        << "208";
}

void TavrinAppTest::theFirstFrameShowsTheSettledBatch() {
    QFETCH(QByteArray, stored);
    QFETCH(QString, cellsNeeded);
    if (!stored.isEmpty())
        storage_->writeFile(stored);
    FirstFrame frame;
    qApp->installEventFilter(&frame);
    auto app = startApp();
    qApp->removeEventFilter(&frame);
    QTRY_VERIFY(app->batch().preferencesRead());
    QCoreApplication::processEvents();
    QCOMPARE(named<SuffixLineEdit>(app.get(), "Yeast Cells needed [billions]:")->text(), cellsNeeded);
    QVERIFY(!frame.painted.isEmpty());
    QCOMPARE(frame.painted, FirstFrame::shown(app.get()));
}

// The controls that take the keyboard, in tab order, by what a screen reader
// calls them.
QStringList tabOrder(QWidget* window) {
    QStringList names;
    QWidget* at = window;
    do {
        if (at->isVisibleTo(window) && (at->focusPolicy() & Qt::TabFocus))
            names << (at->accessibleName().isEmpty() ? QString::fromLatin1(at->metaObject()->className())
                                                     : at->accessibleName());
        at = at->nextInFocusChain();
    } while (at != window);
    return names;
}

void TavrinAppTest::belowTheFirstScreenComesAfterItsPaint() {
    TavrinApp::Options options;
    options.followSystemTheme = false;
    // A window too short to show anything below the liquid yeast.
    TavrinApp later(options);
    QVERIFY(later.height() < 900 && later.width() < Tavrin::kWideFrom);
    QVERIFY(!later.isReady());
    QVERIFY(named<SuffixLineEdit>(&later, "Batch Volume:"));
    QVERIFY(named<SuffixLineEdit>(&later, "Viability %:"));
    QVERIFY(!named<SuffixLineEdit>(&later, "1st Step Starter Volume:"));
    QSignalSpy ready(&later, &TavrinApp::ready);
    later.show();
    QTRY_VERIFY(later.isReady());
    QCOMPARE(ready.count(), 1);
    // Laid out at once: in the column under the yeast, in view once scrolled to.
    auto* growth = named<SuffixLineEdit>(&later, "1st Step Starter Volume:");
    QVERIFY(growth && growth->isVisible());
    const QWidget* viability = named<SuffixLineEdit>(&later, "Viability %:");
    QVERIFY(growth->mapTo(&later, QPoint()).y() > viability->mapTo(&later, QPoint()).y());
    QScrollArea* scroll = calculator(later)->page()->scrollArea();
    scroll->ensureWidgetVisible(growth);
    QVERIFY(scroll->viewport()->rect().contains(QRect(growth->mapTo(scroll->viewport(), QPoint()), growth->size())));

    // The same tab order and the same screen as a window that built all of
    // it before its first paint.
    TavrinApp whole(options);
    calculator(whole)->buildRest();
    QVERIFY(whole.isReady());
    whole.show();
    QVERIFY(QTest::qWaitForWindowExposed(&whole));
    QCOMPARE(tabOrder(&later), tabOrder(&whole));
    QCOMPARE(tabOrder(&later).count(QStringLiteral("Growth Factor:").prepend(QStringLiteral("3rd Step "))), 1);
    QCOMPARE(labelTexts(&later), labelTexts(&whole));
}

void TavrinAppTest::unitPreferencesEndToEnd() {
    auto app = startApp();
    QWidget* window = app.get();
    QTRY_COMPARE(named<SuffixLineEdit>(window, "Batch Volume:")->text(), QStringLiteral("20.0"));
    auto openPreferences = [&] {
        QTest::mouseClick(window->findChild<QToolButton*>("settingsAction"), Qt::LeftButton);
        QCOMPARE(Routes::name(app->navigator().topRoute()), QStringLiteral("/preferences"));
        QTest::qWait(20); // the screen's read of the store lands before the user picks
    };

    // Choose, save: the calculator takes the new units at once, with the
    // batch's volumes converted into them, never reset.
    openPreferences();
    QWidget* preferences = app->navigator().top();
    QTRY_COMPARE(named<QComboBox>(preferences, "Batch Volume Units:")->currentText(), QStringLiteral("Liters"));
    choose(named<QComboBox>(preferences, "Batch Volume Units:"), "Gallons");
    choose(named<QComboBox>(preferences, "Starter Volume Units:"), "Quarts");
    choose(named<QComboBox>(preferences, "DME Weight Units:"), "Ounces");
    QTest::mouseClick(named<QPushButton>(preferences, "Save"), Qt::LeftButton);
    QTRY_COMPARE(app->navigator().depth(), 1);
    // The texts are in as soon as the store answers; the units follow with the redraw.
    QTRY_COMPARE(named<SuffixLineEdit>(window, "Batch Volume:")->suffix(), QStringLiteral("Gallons"));
    QCOMPARE(named<SuffixLineEdit>(window, "Batch Volume:")->text(), QStringLiteral("5.28"));
    QCOMPARE(named<SuffixLineEdit>(window, "Volume of starter:")->text(), QStringLiteral("2.11"));
    QCOMPARE(named<SuffixLineEdit>(window, "Volume of starter:")->suffix(), QStringLiteral("Quarts"));
    QCOMPARE(named<SuffixLineEdit>(window, "1st Step Starter Volume:")->text(), QStringLiteral("2.11"));
    QCOMPARE(named<SuffixLineEdit>(window, "Yeast Cells needed [billions]:")->text(), QStringLiteral("200"));
    // The same starter in ounces (its formula counts ounces a little apart
    // from grams: 201.82 g, 7.12 oz).
    QCOMPARE(named<SuffixLineEdit>(window, "Amount of DME to add:")->text(), QStringLiteral("7.10"));
    QCOMPARE(named<SuffixLineEdit>(window, "Amount of DME to add:")->suffix(), QStringLiteral("Ounces"));
    // The confirmation belongs to the window and outlives the closed screen.
    QVERIFY(app->message().isShowing());
    QCOMPARE(app->message().text(), QStringLiteral("Preferences saved successfully!"));
    QCOMPARE(storedFile(), QJsonObject({{"tavrin.batchVolUnit", "Gallons"},
                                        {"tavrin.starterVolUnit", "Quarts"},
                                        {"tavrin.starterDmeUnit", "Ounces"}}));

    // Changing a list and leaving with the back arrow stores nothing, and
    // the batch stays as typed.
    named<SuffixLineEdit>(window, "Batch Volume:")->setText("6");
    openPreferences();
    preferences = app->navigator().top();
    QTRY_COMPARE(named<QComboBox>(preferences, "Batch Volume Units:")->currentText(), QStringLiteral("Gallons"));
    choose(named<QComboBox>(preferences, "Batch Volume Units:"), "Liters");
    QTest::mouseClick(app->navigator().top()->findChild<TopBar*>()->leadingButton(), Qt::LeftButton);
    QCOMPARE(app->navigator().depth(), 1);
    QTest::qWait(20);
    QCOMPARE(named<SuffixLineEdit>(window, "Batch Volume:")->text(), QStringLiteral("6"));
    QCOMPARE(named<SuffixLineEdit>(window, "Batch Volume:")->suffix(), QStringLiteral("Gallons"));
    QCOMPARE(storedFile().value("tavrin.batchVolUnit").toString(), QStringLiteral("Gallons"));

    // Clear removes every key and stays open; leaving brings the default
    // units back, the batch's volumes converted into them.
    openPreferences();
    preferences = app->navigator().top();
    QTest::mouseClick(named<QPushButton>(preferences, "Clear"), Qt::LeftButton);
    QTRY_COMPARE(app->message().text(), QStringLiteral("Preferences cleared successfully!"));
    QCOMPARE(Routes::name(app->navigator().topRoute()), QStringLiteral("/preferences"));
    QCOMPARE(storedFile(), QJsonObject());
    QTest::keyClick(window, Qt::Key_Escape);
    QCOMPARE(app->navigator().depth(), 1);
    QTRY_COMPARE(named<SuffixLineEdit>(window, "Amount of DME to add:")->suffix(), QStringLiteral("Grams"));
    QCOMPARE(named<SuffixLineEdit>(window, "Batch Volume:")->text(), QStringLiteral("22.71"));
    // The starter volume was never edited since it was converted: back in
    // litres it is the brewer's own text again.
    QCOMPARE(named<SuffixLineEdit>(window, "Volume of starter:")->text(), QStringLiteral("2.0"));
}

void TavrinAppTest::reportAndAboutFromTheSideMenu() {
    auto app = startApp();
    QWidget* window = app.get();
    QTRY_COMPARE(named<SuffixLineEdit>(window, "Batch Volume:")->text(), QStringLiteral("20.0"));
    Tavrin* calc = calculator(*app);

    QTest::mouseClick(calc->page()->topBar()->leadingButton(), Qt::LeftButton);
    QVERIFY(calc->sideMenu()->isOpen());
    QTest::mouseClick(named<QAbstractButton>(calc->sideMenu(), "Report"), Qt::LeftButton);
    QCOMPARE(Routes::name(app->navigator().topRoute()), QStringLiteral("/report"));
    const QStringList report = labelTexts(app->navigator().top());
    QVERIFY(report.contains("Your starter will produce enough yeast cells!"));
    QVERIFY(report.contains("• You need 200 billion cells for your batch."));
    QVERIFY(report.contains("Prepare DME"));
    QVERIFY(report.contains("Weigh out 201.8 Grams of DME."));
    QVERIFY(report.contains("First Starter"));
    QVERIFY(report.contains("Pitch Your Yeast"));
    for (const QString number : {"1", "2", "3"})
        QVERIFY2(report.contains(number) || std::any_of(report.begin(), report.end(),
                                                         [&](const QString& t) { return t.startsWith(number + "."); }),
                 qPrintable(number));
    // Copying speaks through the window's message, and the batch went along
    // for the sheet.
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(app->message().text(), QStringLiteral("Copied the report"));
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Yeast Starter Instructions\n")));
    QTest::keyClick(window, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(app->navigator().depth(), 1);

    calc->sideMenu()->open();
    QTest::mouseClick(named<QAbstractButton>(calc->sideMenu(), "About"), Qt::LeftButton);
    QCOMPARE(Routes::name(app->navigator().topRoute()), QStringLiteral("/about"));
    QVERIFY(labelTexts(app->navigator().top()).contains("Version: 0.1.0"));
    QTest::mouseClick(app->navigator().top()->findChild<TopBar*>()->leadingButton(), Qt::LeftButton);
    QCOMPARE(app->navigator().depth(), 1);
    QCOMPARE(app->navigator().top(), static_cast<QWidget*>(calc));
}

void TavrinAppTest::failedPluginRegistrationStillStarts() {
    FolderLocator::unregisterForTesting();
    StoreBackEnd::unregisterForTesting();
    QStringList console;
    auto plugins = PlatformPlugins::all();
    plugins.front().registerPlugin = [] { throw std::runtime_error("no folders here"); };
    PluginRegistrant::registerAll(plugins, [&](const QString& line) { console << line; });
    QCOMPARE(console.size(), 1);
    QVERIFY(console.front().startsWith("`folder_locator` threw an error: no folders here."));
    QVERIFY(StoreBackEnd::isRegistered());

    // Without folders the store cannot be read: the app starts with its built-in units.
    QStringList uncaught;
    UncaughtErrorHandler::setSinkForTesting([&](const QString& error) { uncaught << error; });
    auto app = startApp();
    QTRY_COMPARE(uncaught.size(), 1);
    UncaughtErrorHandler::setSinkForTesting({});
    QCOMPARE(named<SuffixLineEdit>(app.get(), "Batch Volume:")->text(), QStringLiteral("21.0"));
    FolderLocator::registerPlugin();
}

// The file waits for the stored units: its batch size lands in gallons, and
// the preference read does not reset it to the unit's default afterwards.
void TavrinAppTest::recipeOnTheCommandLine() {
    storage_->writeFile(R"({"tavrin.batchVolUnit":"Gallons"})");
    const QString path = QFINDTESTDATA("../recipe/fixtures/pale-ale.xml");
    auto app = startApp(path);
    QWidget* window = app.get();
    QTRY_VERIFY(!app->fileOnStart());
    QCoreApplication::processEvents();
    QCOMPARE(named<SuffixLineEdit>(window, "Batch Volume:")->text(), QStringLiteral("5.28"));
    QCOMPARE(named<SuffixLineEdit>(window, "Batch Volume:")->suffix(), QStringLiteral("Gallons"));
    QCOMPARE(named<SuffixLineEdit>(window, "Original Gravity [SG]:")->text(), QStringLiteral("1.052"));
    auto* line = named<QLabel>(window, "Recipe: Pale Ale, WLP001 California Ale (Liquid, 125 ml)");
    QVERIFY(line);
    QVERIFY(line->isVisible());
    QVERIFY(!app->message().isShowing());
    QTest::qWait(50); // nothing late overwrites it
    QCOMPARE(named<SuffixLineEdit>(window, "Batch Volume:")->text(), QStringLiteral("5.28"));

    // A file that is no recipe leaves the calculator as the units set it.
    app.reset();
    QTemporaryDir folder;
    QFile notes(folder.filePath("notes.xml"));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("<html><body>not a recipe</body></html>");
    notes.close();
    app = startApp(notes.fileName());
    QTRY_VERIFY(app->message().isShowing());
    QCOMPARE(app->message().text(), QStringLiteral("Could not open \"notes.xml\": not a BeerXML recipe file"));
    QCOMPARE(named<SuffixLineEdit>(app.get(), "Batch Volume:")->text(), QStringLiteral("5.5"));
    QCOMPARE(named<SuffixLineEdit>(app.get(), "Original Gravity [SG]:")->text(), QStringLiteral("1.054"));
    QVERIFY(!app->findChild<QLabel*>("recipeLine")->isVisible());
}

void TavrinAppTest::reportSheetCarriesThePlan_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("planned");
    QTest::newRow("plan") << QByteArray("{}") << true;
    // An increment larger than the vessel leaves the planner without a plan.
    QTest::newRow("no plan") << QByteArray(R"({"tavrin.plannerVolumeUnit":"Liters",)"
                                           R"("tavrin.plannerLargestVessel":"2.0",)"
                                           R"("tavrin.plannerVolumeIncrement":"3.0"})")
                             << false;
}

// The saved sheet carries the plan the planner shows for the same batch and
// the same stored choices, or the planner's reason for having none.
void TavrinAppTest::reportSheetCarriesThePlan() {
    if (!test_support::havePoppler())
        QSKIP("pdftotext is not installed");
    QFETCH(QByteArray, stored);
    QFETCH(bool, planned);
    storage_->writeFile(stored);
    QTemporaryDir folder;
    const QString path = folder.filePath("report.pdf");
    auto app = startApp({}, [&](QWidget*, const QString&, const ReportDialogs::PathPicked& done) { done(path); });
    QWidget* window = app.get();
    QTRY_COMPARE(named<SuffixLineEdit>(window, "Batch Volume:")->text(), QStringLiteral("20.0"));
    Tavrin* calc = calculator(*app);

    calc->sideMenu()->open();
    QTest::mouseClick(named<QAbstractButton>(calc->sideMenu(), "Starter Planner"), Qt::LeftButton);
    QCOMPARE(Routes::name(app->navigator().topRoute()), QStringLiteral("/planner"));
    QWidget* planner = app->navigator().top();
    const QString verdict = planner->findChild<QLabel*>("plannerVerdict")->text();
    QStringList shown;
    for (const QString step : {"1st", "2nd", "3rd"})
        for (const QString column : {"Volume:", "DME:"})
            if (auto* cell = named<SuffixLineEdit>(planner, step + " Step " + column))
                shown << (cell->suffix().isEmpty() ? cell->text() : cell->text() + ' ' + cell->suffix());
    QCOMPARE(!shown.isEmpty(), planned);
    QTest::keyClick(window, Qt::Key_Escape);

    calc->sideMenu()->open();
    QTest::mouseClick(named<QAbstractButton>(calc->sideMenu(), "Report"), Qt::LeftButton);
    QTest::keyClick(window, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(app->message().text(), QStringLiteral("Saved report.pdf"));
    const QString text = test_support::pdfText(path);
    const qsizetype section = text.indexOf("Starter Plan " + verdict);
    QVERIFY2(section > 0, qPrintable(text));
    QVERIFY(section < text.indexOf("Notes"));
    for (const QString& figure : shown)
        QVERIFY2(text.contains(figure), qPrintable(figure));
    if (!planned) {
        QCOMPARE(verdict, QStringLiteral("No plan: check the volume increment."));
        QVERIFY(!text.contains("1st Step"));
    }
}

void TavrinAppTest::theWheelOverAListScrollsThePage_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("firstField"); // where the keyboard lands; empty: no text field
    QTest::newRow("calculator") << "/" << "Batch Volume:";
    QTest::newRow("planner") << "/planner" << "Product of 1st source";
    // The schedule's hours are its first text field.
    QTest::newRow("preferences") << "/preferences" << "Hours of a step, None C.White:";
}

// Scrolling a screen with the wheel passes over lists, numbers and dates
// (the keyboard's landing place among them) without changing one: the page
// scrolls on. Only one the brewer has clicked takes the wheel.
void TavrinAppTest::theWheelOverAListScrollsThePage() {
    QFETCH(QString, route);
    QFETCH(QString, firstField);
    test_support::RunningApp run;
    // A second yeast with a date, so the planner has a date box too.
    run.batch().addSource();
    tavrin::YeastSource slurry = tavrin::defaultYeastSource(tavrin::YeastSourceKind::Slurry);
    slurry.viabilityFromDate = true;
    run.batch().setSource(1, slurry);
    run.batch().markSaved();
    if (route != QLatin1String("/"))
        run.app().navigator().push(*Routes::named(route));
    run.settle();
    QWidget* screen = run.top();
    auto* page = screen->findChild<QScrollArea*>();
    QVERIFY(page);
    if (firstField.isEmpty()) {
        QVERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    } else {
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->accessibleName(), firstField);
    }

    QList<QWidget*> turning;
    for (QWidget* widget : screen->findChildren<QWidget*>())
        if ((qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractSpinBox*>(widget)) && widget->isVisibleTo(screen))
            turning << widget;
    QVERIFY(turning.size() >= (route == QLatin1String("/planner") ? 5 : 3));
    const auto value = [](QWidget* widget) {
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            return combo->currentText();
        return static_cast<QAbstractSpinBox*>(widget)->text();
    };
    const auto turn = [&](QWidget* widget, int delta) {
        page->ensureWidgetVisible(widget);
        const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
        QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        qApp->notify(widget, &wheel);
        run.settle();
    };
    const BatchDocument::Contents before = run.batch().document();
    QScrollBar* bar = page->verticalScrollBar();
    int moved = 0;
    for (QWidget* widget : turning) {
        const QString shown = value(widget);
        for (const int delta : {-120, 120}) {
            const int at = bar->value();
            turn(widget, delta);
            QVERIFY2(value(widget) == shown, qPrintable(widget->accessibleName()));
            moved += bar->value() != at ? 1 : 0;
        }
    }
    QVERIFY(run.batch().document() == before);
    QVERIFY(!run.batch().modified());
    // The page scrolled instead, where it could.
    if (bar->maximum() > 0)
        QVERIFY(moved > 0);

    // A list the brewer clicked is theirs to turn.
    if (route == QLatin1String("/")) {
        auto* type = run.named<QComboBox>(QStringLiteral("Type of Fermentation:"));
        QVERIFY(type);
        page->ensureWidgetVisible(type);
        type->setFocus(Qt::MouseFocusReason);
        turn(type, -120);
        QCOMPARE(type->currentText(), QStringLiteral("Hybrid"));
        QCOMPARE(run.batch().batch().fermentationType, std::string("Hybrid"));
    }
}

void TavrinAppTest::hostileStoredTextNeverLoopsTheLayout_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    // 120 letters took the calculator's page into a layout loop a few
    // seconds after every start, until the stack ran out; 110 survived.
    for (const char* key : {"tavrin.batchVolUnit", "tavrin.starterVolUnit", "tavrin.starterDmeUnit"})
        QTest::addRow("%s of 120 letters", key) << key << QString(120, QLatin1Char('L'));
    QTest::addRow("a unit of 100000 words") << "tavrin.starterVolUnit" << QStringLiteral("Liters \n").repeated(12'500);
}

// Whatever text the preferences file holds, every screen settles and draws.
// No field asks more width than the longest unit the app writes, so the
// calculator and the preferences need no more than the window; the
// report's and the planner's sentences wrap, and a word they cannot break
// widens their page, which scrolls.
void TavrinAppTest::hostileStoredTextNeverLoopsTheLayout() {
    QFETCH(QString, key);
    QFETCH(QString, text);
    storage_->writeFile(QJsonDocument(QJsonObject{{key, text}}).toJson());
    auto app = startApp();
    QWidget* window = app.get();
    QTRY_VERIFY(app->batch().preferencesRead());
    Tavrin* calc = calculator(*app);
    const auto settlesAt = [&](const QSize& size) {
        app->resize(size);
        QTest::qWait(100);
        QWidget* screen = app->navigator().top();
        for (SuffixLineEdit* field : screen->findChildren<SuffixLineEdit*>()) {
            QVERIFY2(field->minimumSizeHint().width() < 400, qPrintable(field->accessibleName()));
            QVERIFY(field->shownSuffix().size() <= 60);
        }
        const QString route = Routes::name(app->navigator().topRoute());
        for (QScrollArea* scroll : screen->findChildren<QScrollArea*>()) {
            QWidget* page = scroll->widget();
            if (!page || page->objectName() != QLatin1String("pageContent"))
                continue;
            if (route == QLatin1String("/") || route == QLatin1String("/preferences"))
                QVERIFY2(page->width() <= std::max(scroll->viewport()->width(), 480), qPrintable(route));
            // Settled within a few passes (a wide window arranges its
            // columns once more), and then still.
            QSize settled;
            for (int pass = 0; pass < 20 && settled != page->size(); ++pass) {
                settled = page->size();
                QTest::qWait(100);
            }
            QCOMPARE(page->size(), settled);
            QTest::qWait(100);
            QCOMPARE(page->size(), settled);
        }
        QVERIFY(!screen->grab().isNull());
    };
    const auto visit = [&](const QString& entry) {
        calc->sideMenu()->open();
        QTest::mouseClick(named<QAbstractButton>(calc->sideMenu(), entry), Qt::LeftButton);
        settlesAt(QSize(480, 420));
        settlesAt(QSize(1600, 1000));
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_COMPARE(app->navigator().depth(), 1);
    };
    settlesAt(QSize(480, 420));
    settlesAt(QSize(1600, 1000));
    visit(QStringLiteral("Starter Planner"));
    visit(QStringLiteral("Report"));
    QTest::mouseClick(window->findChild<QToolButton*>("settingsAction"), Qt::LeftButton);
    QCOMPARE(Routes::name(app->navigator().topRoute()), QStringLiteral("/preferences"));
    settlesAt(QSize(480, 420));
    settlesAt(QSize(1600, 1000));
    // And after a few seconds more, when the crash came, still standing.
    QTest::qWait(500);
    QVERIFY(app->isVisible());
}

QTEST_MAIN(TavrinAppTest)
#include "tst_tavrin_app.moc"
