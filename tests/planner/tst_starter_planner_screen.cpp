// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tavrin_app.h"
#include "calculator/tavrin.h"
#include "planner/planner_chart_view.h"
#include "planner/starter_planner.h"
#include "platform/date_box.h"
#include "platform/elided_label.h"
#include "platform/navigator.h"
#include "platform/panel.h"
#include "platform/routes.h"
#include "platform/screen_page.h"
#include "platform/side_menu.h"
#include "platform/suffix_line_edit.h"
#include "theme/theme.h"
#include "platform/top_bar.h"
#include "platform/transient_message.h"
#include "platform/yeast_product_chooser.h"
#include "settings/unit_preferences_store.h"
#include "support/cut_texts.h"
#include "support/temporary_storage.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace {

template <typename T = SuffixLineEdit> T* named(QWidget* root, const QString& name) {
    for (T* candidate : root->findChildren<T*>())
        if (candidate->accessibleName() == name && candidate->isVisibleTo(root))
            return candidate;
    return nullptr;
}

using test_support::cutTexts;

// The screen's panels, each as wide as it was laid out.
QList<Panel*> panelsOf(QWidget* screen) {
    QList<Panel*> panels;
    for (Panel* panel : screen->findChildren<Panel*>())
        if (panel->isVisibleTo(screen))
            panels << panel;
    return panels;
}

} // namespace

class StarterPlannerScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init() { storage_->reset(); }

    void opensFromTheSideMenuAndTheShortcut();
    void aKeystrokeChangesThePlan();
    void usePlanSetsTheCalculator_data();
    void usePlanSetsTheCalculator();
    void yeastIsAddedAndRemovedByKeyboard();
    void enterRemovesTheFocusedSource_data();
    void enterRemovesTheFocusedSource();
    void theChoicesComeBackWithTheApp();
    void theLimitsAndMethodComeBackInTheUnitOfTheDay_data();
    void theLimitsAndMethodComeBackInTheUnitOfTheDay();
    void everyNumberIsWholeInTheSmallestWindow_data();
    void everyNumberIsWholeInTheSmallestWindow();
    void tabFollowsThePageFromTheFirstInput();
    void dryYeastChosenByKeyboardIsPitchedInSachets();
    void starterFromDryYeastAndSlurryThicknessByKeyboard();
    void everyScreenFitsTheWindow_data();
    void everyScreenFitsTheWindow();
    void theBrewDayIsAskedOverThePlanner();

private:
    std::unique_ptr<TavrinApp> startApp(DatePicker::Function datePicker = {}) {
        TavrinApp::Options options;
        options.followSystemTheme = false;
        options.clock = [] { return QDateTime(QDate(2026, 12, 15), QTime(12, 0)).toMSecsSinceEpoch() * 1000; };
        options.datePicker = std::move(datePicker);
        auto app = std::make_unique<TavrinApp>(options);
        app->show();
        app->activateWindow();
        [&] { QVERIFY(QTest::qWaitForWindowActive(app.get())); }();
        [&] { QTRY_VERIFY(app->isReady()); }();
        [&] { QTRY_COMPARE(named(app.get(), "Batch Volume:")->text(), QStringLiteral("20.0")); }();
        return app;
    }
    StarterPlanner* planner(TavrinApp& app) { return qobject_cast<StarterPlanner*>(app.navigator().top()); }

    std::unique_ptr<TemporaryStorage> storage_;
};

void StarterPlannerScreenTest::initTestCase() {
    storage_ = std::make_unique<TemporaryStorage>();
    TavrinApp::configure(*qApp);
}

void StarterPlannerScreenTest::opensFromTheSideMenuAndTheShortcut() {
    auto app = startApp();
    auto* calculator = qobject_cast<Tavrin*>(app->navigator().top());
    calculator->sideMenu()->open();
    // Between "Calculator" and "Report".
    QStringList entries;
    for (QAbstractButton* entry : calculator->sideMenu()->findChildren<QAbstractButton*>())
        entries << entry->accessibleName();
    QCOMPARE(entries.mid(entries.indexOf("Calculator"), 3), (QStringList{"Calculator", "Starter Planner", "Report"}));
    named<QAbstractButton>(calculator->sideMenu(), "Starter Planner")->click();
    QVERIFY(!calculator->sideMenu()->isOpen());
    QCOMPARE(Routes::name(app->navigator().topRoute()), QStringLiteral("/planner"));
    StarterPlanner* screen = planner(*app);
    QCOMPARE(screen->page()->topBar()->title(), QStringLiteral("Starter Planner"));
    // It starts from the calculator's numbers and the unit's limits.
    QCOMPARE(named(screen, "Yeast Cells needed [billions]:")->text(), QStringLiteral("200"));
    QCOMPARE(named(screen, "Starting Viable Cells [billions]:")->text(), QStringLiteral("97.00"));
    QCOMPARE(named(screen, "Largest Vessel:")->text(), QStringLiteral("2.0"));
    QCOMPARE(named(screen, "Largest Vessel:")->suffix(), QStringLiteral("Liters"));
    QCOMPARE(named(screen, "Volume Increment:")->text(), QStringLiteral("0.1"));
    QCOMPARE(named<QComboBox>(screen, "Most Steps:")->currentText(), QStringLiteral("3"));
    QCOMPARE(named<QComboBox>(screen, "Method of Aeration:")->currentText(), QStringLiteral("None C.White"));
    QVERIFY2(screen->chart(), "the chart module loads when the planner opens");
    QTest::mouseClick(screen->page()->topBar()->leadingButton(), Qt::LeftButton);
    QTRY_COMPARE(app->navigator().depth(), 1);

    QTest::keyClick(named(app.get(), "Batch Volume:"), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Routes::name(app->navigator().topRoute()), QStringLiteral("/planner"));
}

void StarterPlannerScreenTest::aKeystrokeChangesThePlan() {
    auto app = startApp();
    app->navigator().push(Route::Planner);
    StarterPlanner* screen = planner(*app);
    auto* verdict = screen->findChild<QLabel*>("plannerVerdict");
    QVERIFY(verdict->text().startsWith("Enough:"));
    const QString before = verdict->text();
    SuffixLineEdit* harvest = named(screen, "Extra Cells to Harvest [billions]:");
    harvest->setFocus();
    harvest->selectAll();
    QTest::keyClicks(harvest, "5");
    QCOMPARE(screen->state().result().targetCells, screen->state().inputs().cellsNeeded + 5.0);
    QCoreApplication::processEvents();
    QVERIFY(verdict->text() != before);

    // An increment above the vessel: a line under it, a red frame, no plan.
    SuffixLineEdit* increment = named(screen, "Volume Increment:");
    increment->selectAll();
    QTest::keyClicks(increment, "3");
    QCoreApplication::processEvents();
    QVERIFY(screen->findChildren<QLabel*>().size() > 0);
    bool lineShown = false;
    for (QLabel* label : screen->findChildren<QLabel*>())
        lineShown |= label->isVisibleTo(screen) && label->text() == "Must be no larger than the largest vessel.";
    QVERIFY(lineShown);
    // Said after the unit, as on the calculator, and the frame in the error red.
    QCOMPARE(increment->accessibleDescription(), QStringLiteral("Liters; Must be no larger than the largest vessel."));
    QCOMPARE(increment->problem(), QStringLiteral("Must be no larger than the largest vessel."));
    QVERIFY(!named<QPushButton>(screen, "Use this plan")->isEnabled());
    QVERIFY(!named(screen, "1st Step Volume:"));
    increment->selectAll();
    QTest::keyClicks(increment, "abc");
    QCoreApplication::processEvents();
    QCOMPARE(increment->accessibleDescription(), QStringLiteral("Liters; Not a number."));
    increment->selectAll();
    QTest::keyClicks(increment, "0.1");
    QCoreApplication::processEvents();
    QCOMPARE(increment->accessibleDescription(), QStringLiteral("Liters"));
    QVERIFY(named<QPushButton>(screen, "Use this plan")->isEnabled());
}

void StarterPlannerScreenTest::usePlanSetsTheCalculator_data() {
    QTest::addColumn<bool>("lager");
    QTest::newRow("20 L ale at 1.054, 97 billion") << false;
    QTest::newRow("20 L lager at 1.080, 59 billion") << true;
}

void StarterPlannerScreenTest::usePlanSetsTheCalculator() {
    QFETCH(bool, lager);
    auto app = startApp();
    auto* calculator = qobject_cast<Tavrin*>(app->navigator().top());
    TavrinState& state = calculator->state();
    if (lager) {
        state._onFermentationTypeChanged(QStringLiteral("Lager"));
        state._originalGravityController.setText("1.080");
        state._toggleDateViability(false);
        state._viabilityController.setText("100");
        state._initialCellCountController.setText("59");
        QCOMPARE(state._viableCellCount(), 59.0);
    }
    QTest::keyClick(named(app.get(), "Batch Volume:"), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    StarterPlanner* screen = planner(*app);
    QVERIFY(screen);
    QCoreApplication::processEvents();
    const tavrin::StarterPlan plan = screen->state().result().plan;
    const bool reached = screen->state().result().outcome == tavrin::PlanOutcome::Reached;
    QCOMPARE(reached, !lager); // 59 billion cannot reach a lager's need in 2 litres without aeration
    QVERIFY(screen->state().hasPlan());
    const std::size_t steps = plan.steps.size();
    const QString lastName = QString::fromStdString(tavrin::stepOrdinal(steps - 1)) + " Step ";
    const QString planTotal = named(screen, lastName + "Total cells at Finish [billions]:")->text();

    if (const QByteArray folder = qgetenv("TAVRIN_PLANNER_SHOTS"); !folder.isEmpty()) {
        const QString name = lager ? "lager" : "ale";
        app->resize(1000, 1900);
        QCoreApplication::processEvents();
        app->grab().save(QDir(folder).filePath(name + "-light.png"));
        QApplication::setPalette(Theme::palette(true));
        QCoreApplication::processEvents();
        app->grab().save(QDir(folder).filePath(name + "-dark.png"));
        QApplication::setPalette(Theme::palette(false));
    }

    const std::vector<double> handed = screen->state().handedVolumes();
    named<QPushButton>(screen, "Use this plan")->click();
    QTRY_COMPARE(app->navigator().depth(), 1);
    QCoreApplication::processEvents();
    for (std::size_t i = 0; i < tavrin::kGrowthStepCount; ++i) {
        const double volume = state.batch().steps[i].volume;
        QCOMPARE(volume, i < steps ? handed[i] : 0.0);
        QCOMPARE(state.batch().steps[i].aerationMethod, std::string("None C.White"));
    }
    QCOMPARE(state._starterVolume(), state.batch().steps[0].volume);
    // The calculator grows the plan to the very same number.
    QCOMPARE(state.figures().steps[steps - 1].totalCells, plan.finalCells);
    SuffixLineEdit* total = named(app.get(), lastName + "Total cells at Finish [billions]:");
    QCOMPARE(total->text(), planTotal);
    // Tinted exactly when the plan reaches the need.
    QCOMPARE(total->fill().isValid(), reached);

    // The brewer lands on the first step it set, in view, and is told so,
    // in a message and in the status line that stays for screen readers.
    SuffixLineEdit* first = named(app.get(), "1st Step Starter Volume:");
    QCOMPARE(QApplication::focusWidget(), first);
    QWidget* viewport = calculator->page()->scrollArea()->viewport();
    const QRect shown(first->mapTo(viewport, QPoint(0, 0)), first->size());
    QVERIFY2(viewport->rect().contains(shown), "the first step's volume is scrolled into view");
    const QString said = steps == 1 ? QStringLiteral("Plan used: Growth now holds its step.")
                                    : QStringLiteral("Plan used: Growth now holds its %1 steps.").arg(steps);
    QVERIFY(app->message().isShowing());
    QCOMPARE(app->message().text(), said);
    QCOMPARE(app->message().statusLine()->fullText(), said);
    QVERIFY(app->message().statusLine()->isVisible());
}

void StarterPlannerScreenTest::yeastIsAddedAndRemovedByKeyboard() {
    auto app = startApp();
    app->navigator().push(Route::Planner);
    StarterPlanner* screen = planner(*app);
    QCoreApplication::processEvents();
    auto* addYeast = named<QPushButton>(screen, "Add Yeast");
    QVERIFY(addYeast);
    // Tab from the first source's fields reaches the button.
    named(screen, "Packs of 1st source")->setFocus();
    for (int i = 0; i < 12 && QApplication::focusWidget() != addYeast; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), addYeast);
    const double before = *screen->state().batch().figures().cellsOnHand.value;
    const QString verdictBefore = screen->findChild<QLabel*>("plannerVerdict")->text();
    QTest::keyClick(addYeast, Qt::Key_Space);
    QCOMPARE(screen->state().sources().size(), std::size_t(2));
    QCOMPARE(screen->state().inputs().viableCellCount, before + 97.0);
    QCoreApplication::processEvents();
    // The new row is drawn with its own cells, and the verdict follows.
    QVERIFY(named(screen, "Packs of 2nd source"));
    QCOMPARE(named<QLabel>(screen, "Viable cells: 97.0 billion") != nullptr, true);
    QVERIFY(screen->findChild<QLabel*>("plannerVerdict")->text() != verdictBefore);

    auto* remove = named<QPushButton>(screen, "Remove 2nd source");
    QVERIFY(remove);
    remove->setFocus();
    QTest::keyClick(remove, Qt::Key_Space);
    QCOMPARE(screen->state().sources().size(), std::size_t(1));
    QCoreApplication::processEvents();
    QVERIFY(!named(screen, "Packs of 2nd source"));
    QCOMPARE(QApplication::focusWidget(), addYeast); // focus is not lost with the row
}

void StarterPlannerScreenTest::enterRemovesTheFocusedSource_data() {
    QTest::addColumn<QString>("remove");
    QTest::addColumn<QString>("focusAfter");
    QTest::newRow("a middle row: the next row's button") << "Remove 2nd source" << "Remove 2nd source";
    QTest::newRow("the last row: the add button") << "Remove 3rd source" << "Add Yeast";
}

void StarterPlannerScreenTest::enterRemovesTheFocusedSource() {
    QFETCH(QString, remove);
    QFETCH(QString, focusAfter);
    auto app = startApp();
    app->navigator().push(Route::Planner);
    StarterPlanner* screen = planner(*app);
    StarterPlannerState& state = screen->state();
    state.addSource();
    state.addSource();
    state._onSourceChanged(2, tavrin::defaultYeastSource(tavrin::YeastSourceKind::DryYeast));
    QCoreApplication::processEvents();
    auto* button = named<QPushButton>(screen, remove);
    QVERIFY(button);
    named(screen, "Packs of 1st source")->setFocus();
    for (int i = 0; i < 40 && QApplication::focusWidget() != button; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button);

    QTest::keyClick(app->windowHandle(), Qt::Key_Return);
    QTRY_COMPARE(state.sources().size(), std::size_t(2));
    QCOMPARE(state.sources().back().kind, remove.startsWith("Remove 2nd") ? tavrin::YeastSourceKind::DryYeast
                                                                         : tavrin::YeastSourceKind::LiquidPack);
    QTRY_VERIFY(QApplication::focusWidget());
    QTRY_COMPARE(QApplication::focusWidget()->accessibleName(), focusAfter);
}

void StarterPlannerScreenTest::theChoicesComeBackWithTheApp() {
    {
        auto app = startApp();
        app->navigator().push(Route::Planner);
        StarterPlanner* screen = planner(*app);
        auto* preset = named<QComboBox>(screen, "Pitch Rate:");
        const int custom = preset->findData(QStringLiteral("custom"));
        QVERIFY(!preset->itemData(custom, Qt::ToolTipRole).toString().isEmpty());
        Q_EMIT preset->activated(custom);
        QCoreApplication::processEvents();
        SuffixLineEdit* rate = named(screen, "Pitch rate (million cells per ml per degree Plato)");
        QVERIFY(rate);
        rate->selectAll();
        QTest::keyClicks(rate, "1.25");
        QTest::mouseClick(named<QPushButton>(screen, "Add Yeast"), Qt::LeftButton);
        QCoreApplication::processEvents();
        auto* kind = named<QComboBox>(screen, "Kind of 2nd source");
        Q_EMIT kind->activated(kind->findData(int(tavrin::YeastSourceKind::Slurry)));
        QCoreApplication::processEvents();
        SuffixLineEdit* slurry = named(screen, "Slurry (ml) of 2nd source");
        slurry->selectAll();
        QTest::keyClicks(slurry, "150");
    }
    KeyValueStore::resetForTesting(); // read back from the file, not from memory
    auto app = startApp();
    app->navigator().push(Route::Planner);
    StarterPlanner* screen = planner(*app);
    QCoreApplication::processEvents();
    QCOMPARE(named<QComboBox>(screen, "Pitch Rate:")->currentData().toString(), QStringLiteral("custom"));
    QCOMPARE(named(screen, "Pitch rate (million cells per ml per degree Plato)")->text(), QStringLiteral("1.25"));
    // The yeast on hand was that batch's, kept in its file, not the app's:
    // the new start counts the calculator's one pack.
    QCOMPARE(screen->state().sources().size(), std::size_t(1));
    QVERIFY(!named(screen, "Slurry (ml) of 2nd source"));

    if (const QByteArray folder = qgetenv("TAVRIN_PLANNER_SHOTS"); !folder.isEmpty()) {
        screen->state().addSource();
        screen->state().addSource();
        tavrin::YeastSource dry = tavrin::defaultYeastSource(tavrin::YeastSourceKind::DryYeast);
        screen->state()._onSourceChanged(2, dry);
        app->resize(1000, 2600);
        QApplication::setPalette(Theme::palette(false));
        QTest::qWait(100);
        app->grab().save(QDir(folder).filePath("sources-light.png"));
        QApplication::setPalette(Theme::palette(true));
        QTest::qWait(100);
        app->grab().save(QDir(folder).filePath("sources-dark.png"));
        QApplication::setPalette(Theme::palette(false));
    }
}

void StarterPlannerScreenTest::theLimitsAndMethodComeBackInTheUnitOfTheDay_data() {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("vessel");
    QTest::addColumn<QString>("increment");
    QTest::newRow("the same unit") << "Liters" << "3.5" << "0.25";
    QTest::newRow("millilitres since") << "ml" << "3500.0" << "250.0";
}

void StarterPlannerScreenTest::theLimitsAndMethodComeBackInTheUnitOfTheDay() {
    QFETCH(QString, unit);
    {
        auto app = startApp();
        auto* calculator = qobject_cast<Tavrin*>(app->navigator().top());
        calculator->state()._onAerationMethod1Changed(QStringLiteral("Intermittent Shaking (J.Zainasheff)"));
        app->navigator().push(Route::Planner);
        StarterPlanner* screen = planner(*app);
        QCoreApplication::processEvents();
        // Nothing stored yet: the calculator's method.
        auto* method = named<QComboBox>(screen, "Method of Aeration:");
        QCOMPARE(method->currentData().toString(), QStringLiteral("Intermittent Shaking (J.Zainasheff)"));
        for (const auto& [name, typed] : {std::pair{"Largest Vessel:", "3.5"}, std::pair{"Volume Increment:", "0.25"}}) {
            SuffixLineEdit* edit = named(screen, name);
            edit->selectAll();
            QTest::keyClicks(edit, typed);
        }
        Q_EMIT method->activated(method->findData(QStringLiteral("Stirplate (K. Troester)")));
        auto* steps = named<QComboBox>(screen, "Most Steps:");
        Q_EMIT steps->activated(steps->findData(2));
        QCoreApplication::processEvents();
    }
    if (unit != "Liters") {
        KeyValueStore* store = KeyValueStore::openNow(nullptr);
        tavrin::UnitPreferences units = UnitPreferencesStore::read(*store);
        units.starterVolUnit = unit.toStdString();
        QVERIFY(UnitPreferencesStore::write(*store, units));
    }
    KeyValueStore::resetForTesting(); // read back from the file, not from memory
    auto app = startApp();
    app->navigator().push(Route::Planner);
    StarterPlanner* screen = planner(*app);
    QCoreApplication::processEvents();
    QTEST(named(screen, "Largest Vessel:")->text(), "vessel");
    QTEST(named(screen, "Volume Increment:")->text(), "increment");
    QCOMPARE(named(screen, "Largest Vessel:")->suffix(), unit);
    // The stored method wins over the calculator's, which is back at its own.
    QCOMPARE(named<QComboBox>(screen, "Method of Aeration:")->currentData().toString(),
             QStringLiteral("Stirplate (K. Troester)"));
    QCOMPARE(named<QComboBox>(screen, "Most Steps:")->currentText(), QStringLiteral("2"));
    QVERIFY(screen->state().hasPlan());
    QVERIFY(screen->state().result().plan.steps.size() <= 2);
}

void StarterPlannerScreenTest::everyNumberIsWholeInTheSmallestWindow_data() {
    QTest::addColumn<QString>("starterUnit");
    QTest::addColumn<QString>("dmeUnit");
    QTest::addColumn<QString>("batchVolume");
    QTest::addColumn<QString>("vessel");
    QTest::addColumn<QString>("method");
    QTest::addColumn<bool>("moreYeast");
    QTest::addColumn<int>("steps");
    // A lager at 1.080 throughout: the larger the batch, the larger the plan.
    QTest::newRow("20 L, one step in litres and grams") << "Liters" << "Grams" << "20" << "2.0" << "None C.White" << false << 1;
    QTest::newRow("5 L in 3 steps, 504.55 g of DME")
        << "Liters" << "Grams" << "40" << "5.0" << "Stirplate (J.Zainasheff)" << false << 3;
    QTest::newRow("5 gal in 3 steps, 67.27 oz of DME")
        << "Gallons" << "Ounces" << "40" << "5.0" << "None C.White" << false << 3;
    // Slurry shows four fields side by side in its row.
    QTest::newRow("with slurry and dry yeast on hand")
        << "Liters" << "Grams" << "120" << "5.0" << "Stirplate (J.Zainasheff)" << true << 2;
}

void StarterPlannerScreenTest::everyNumberIsWholeInTheSmallestWindow() {
    QFETCH(QString, starterUnit);
    QFETCH(QString, dmeUnit);
    QFETCH(QString, batchVolume);
    QFETCH(QString, vessel);
    QFETCH(QString, method);
    QFETCH(bool, moreYeast);
    QFETCH(int, steps);
    {
        KeyValueStore* store = KeyValueStore::openNow(nullptr);
        tavrin::UnitPreferences units = UnitPreferencesStore::read(*store);
        units.starterVolUnit = starterUnit.toStdString();
        units.starterDmeUnit = dmeUnit.toStdString();
        QVERIFY(UnitPreferencesStore::write(*store, units));
    }
    KeyValueStore::resetForTesting();
    auto app = startApp();
    TavrinState& batch = qobject_cast<Tavrin*>(app->navigator().top())->state();
    batch._onFermentationTypeChanged(QStringLiteral("Lager"));
    batch._batchVolumeController.setText(batchVolume);
    batch._originalGravityController.setText("1.080");
    app->resize(480, 420);
    app->navigator().push(Route::Planner);
    StarterPlanner* screen = planner(*app);
    SuffixLineEdit* largest = named(screen, "Largest Vessel:");
    largest->selectAll();
    QTest::keyClicks(largest, vessel);
    screen->state()._onAerationMethodChanged(method);
    if (moreYeast) {
        for (const tavrin::YeastSourceKind kind : {tavrin::YeastSourceKind::Slurry, tavrin::YeastSourceKind::DryYeast}) {
            screen->state().addSource();
            screen->state()._onSourceChanged(screen->state().sources().size() - 1, tavrin::defaultYeastSource(kind));
        }
    }
    QTRY_VERIFY(screen->state().hasPlan());
    QCOMPARE(int(screen->state().result().plan.steps.size()), steps);
    QTest::qWait(50); // laid out at the new size
    QCOMPARE(app->size(), QSize(480, 420));

    QVERIFY2(!screen->page()->scrollArea()->horizontalScrollBar()->isVisible(), "nothing scrolls sideways");
    const QStringList cut = cutTexts(screen->page()->scrollArea()->widget());
    QVERIFY2(cut.isEmpty(), qPrintable("cut off: " + cut.join(" | ")));
    // The cards stack: each step has the page's width to itself.
    QWidget* first = screen->findChild<QWidget*>("planStep1");
    QWidget* second = screen->findChild<QWidget*>("planStep2");
    QVERIFY(second->geometry().top() > first->geometry().bottom());
    // And the large DME of the first step reads whole, unit and all.
    SuffixLineEdit* dme = named(screen, "1st Step DME:");
    QCOMPARE(dme->suffix(), dmeUnit);
    QVERIFY(!dme->text().isEmpty());
}

void StarterPlannerScreenTest::tabFollowsThePageFromTheFirstInput() {
    auto app = startApp();
    app->navigator().push(Route::Planner);
    StarterPlanner* screen = planner(*app);
    QCoreApplication::processEvents();
    QStringList order;
    for (int i = 0; i < 40 && QApplication::focusWidget(); ++i) {
        QWidget* focused = QApplication::focusWidget();
        // Tab walks a date's day, month and year before it leaves the date.
        if (order.isEmpty() || order.back() != focused->accessibleName())
            order << focused->accessibleName();
        if (focused->accessibleName() == "Use this plan")
            break;
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    // The keyboard starts on the first text field, with the pitch rate's
    // list a Shift+Tab above it (never on a list a wheel turn would change);
    // the yeast on hand before the limits it plans with; no result is a stop
    // on the way.
    QCOMPARE(order, (QStringList{"Product of 1st source", "Own Yeasts\u2026", "Packs of 1st source", "Cells per pack (billions) of 1st source",
                                 "Viability of 1st source from date", "Production date of 1st source", "Add Yeast",
                                 "Extra Cells to Harvest [billions]:", "Largest Vessel:", "Volume Increment:",
                                 "Most Steps:", "Method of Aeration:", "Between Steps:", "Use this plan"}));
    QWidget* product = named<QLineEdit>(screen, "Product of 1st source");
    product->setFocus(Qt::TabFocusReason);
    QTest::keyClick(product, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->accessibleName(), QStringLiteral("Pitch Rate:"));
    // The results are still there to read and to copy with the mouse.
    SuffixLineEdit* dme = named(screen, "1st Step DME:");
    QCOMPARE(dme->focusPolicy(), Qt::ClickFocus);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(dme);
    QCOMPARE(face->role(), QAccessible::StaticText);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("1st Step DME:"));
    QCOMPARE(face->text(QAccessible::Value), dme->text() + " Grams");
    QVERIFY(face->state().readOnly);
    QVERIFY(!face->state().editable);
    // The date is said as the date it shows, not as a number.
    auto* date = named<QDateEdit>(screen, "Production date of 1st source");
    QAccessibleInterface* dateFace = QAccessible::queryAccessibleInterface(date);
    QCOMPARE(dateFace->text(QAccessible::Value), QStringLiteral("15/12/2026"));
    QVERIFY(dateFace->textInterface());
    QCOMPARE(dateFace->textInterface()->text(0, -1), QStringLiteral("15/12/2026"));
    QVERIFY(!dateFace->valueInterface());
    // Section and step titles are headings to jump by.
    QStringList headings;
    for (QLabel* label : screen->findChildren<QLabel*>())
        if (label->isVisibleTo(screen) && QAccessible::queryAccessibleInterface(label)->role() == QAccessible::Heading)
            headings << label->text();
    for (const char* title : {"From the Calculator", "Pitch Rate", "Yeast on Hand", "1st source", "Limits", "Plan",
                                 "1st Step", "Methods of Aeration Compared"})
        QVERIFY2(headings.contains(QString::fromUtf8(title)), title);
}

// With only dry yeast on hand, chosen from the catalogue by keys alone, the
// planner's first answer is how many sachets to pitch, and the maker's
// rehydration step is given with its source.
void StarterPlannerScreenTest::dryYeastChosenByKeyboardIsPitchedInSachets() {
    auto app = startApp();
    auto* calculator = qobject_cast<Tavrin*>(app->navigator().top());
    TavrinState& state = calculator->state();
    state._originalGravityController.setText("1.095");
    QTest::keyClick(named(app.get(), "Batch Volume:"), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    StarterPlanner* screen = planner(*app);
    QVERIFY(screen);
    QCoreApplication::processEvents();
    named(screen, "Packs of 1st source")->setText("0");
    named<QPushButton>(screen, "Add Yeast")->click();
    QCoreApplication::processEvents();
    auto* product = named<YeastProductChooser>(screen, "Product of 2nd source");
    QVERIFY(product);
    product->edit()->setFocus();
    QTest::keyClicks(product->edit(), "s-04");
    QVERIFY(product->list()->isVisible());
    QTest::keyClick(product->edit(), Qt::Key_Down);
    QTest::keyClick(product->list(), Qt::Key_Return);
    QCoreApplication::processEvents();
    QCOMPARE(product->edit()->text(), QStringLiteral("Fermentis S-04 SafAle English Ale"));
    const tavrin::YeastSource& dry = state.batch().extraSources.front();
    QCOMPARE(dry.kind, tavrin::YeastSourceKind::DryYeast);
    QCOMPARE(dry.dryGrams, std::string("11.5"));

    // 20 litres at 1.095 need 340 billion cells; one sachet holds 11.5 g at
    // the 5 billion a gram the catalogue counts for S-04: 6 sachets.
    const double needed = *state.figures().targetCells.value;
    QCOMPARE(QString::number(needed, 'f', 0), QStringLiteral("340"));
    auto* sachets = screen->findChild<QLabel*>("plannerDrySachets");
    QVERIFY(sachets->isVisibleTo(screen));
    QCOMPARE(sachets->text(), QStringLiteral("Without a starter, pitch 6 sachets of Fermentis S-04 SafAle English Ale "
                                             "(69.0 g, 345 billion cells) for the 340 billion needed."));
    const QString notes = screen->findChild<QLabel*>("plannerProductNotes")->text();
    QVERIFY2(notes.contains("11.5 g is 1.0 sachets of 11.5 g."), qPrintable(notes));
    QVERIFY2(notes.contains("Rehydrate before pitching: sprinkle the 11.5 g onto 115 ml of water at 25 to 29 \u00B0C, "
                            "leave it 30 minutes"),
             qPrintable(notes));
    QVERIFY2(notes.contains("brewwithfermentis.com"), qPrintable(notes));

    if (const QByteArray folder = qgetenv("TAVRIN_CATALOGUE_SHOTS"); !folder.isEmpty()) {
        // The list open under a field, as the brewer sees it while typing.
        auto* pack = named<YeastProductChooser>(screen, "Product of 1st source");
        pack->edit()->setFocus();
        QTest::keyClicks(pack->edit(), "lager");
        for (const QSize size : {QSize(480, 420), QSize(1600, 1000)}) {
            app->resize(size);
            QCoreApplication::processEvents();
            screen->findChild<QScrollArea*>()->ensureWidgetVisible(pack->list());
            QCoreApplication::processEvents();
            const QString name = QStringLiteral("chooser-%1x%2").arg(size.width()).arg(size.height());
            app->grab().save(QDir(folder).filePath(name + "-light.png"));
            QApplication::setPalette(Theme::palette(true));
            QCoreApplication::processEvents();
            app->grab().save(QDir(folder).filePath(name + "-dark.png"));
            QApplication::setPalette(Theme::palette(false));
        }
        QTest::keyClick(pack->edit(), Qt::Key_Escape);
    }
}

// With dry yeast alone the sachets come first and a starter waits for the
// brewer's tick; a slurry's thickness writes its figures and the ml to pitch
// show under it. All by keyboard, as a screen reader's user works.
void StarterPlannerScreenTest::starterFromDryYeastAndSlurryThicknessByKeyboard() {
    auto app = startApp();
    auto* calculator = qobject_cast<Tavrin*>(app->navigator().top());
    TavrinState& state = calculator->state();
    state._originalGravityController.setText("1.095");
    QTest::keyClick(named(app.get(), "Batch Volume:"), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    StarterPlanner* screen = planner(*app);
    QVERIFY(screen);
    named(screen, "Packs of 1st source")->setText("0");
    named<QPushButton>(screen, "Add Yeast")->click();
    QCoreApplication::processEvents();
    state.setSourceProduct(1, QStringLiteral("Fermentis|S-04|dry"));
    QCoreApplication::processEvents();

    auto* dryStarter = screen->findChild<QCheckBox*>("plannerDryStarter");
    auto* verdict = screen->findChild<QLabel*>("plannerVerdict");
    auto* sachets = screen->findChild<QLabel*>("plannerDrySachets");
    QVERIFY(dryStarter->isVisibleTo(screen));
    QVERIFY(!dryStarter->isChecked());
    QVERIFY(verdict->text().startsWith("No starter for dry yeast:"));
    QVERIFY(sachets->isVisibleTo(screen));
    // The sachets are said above the verdict: they are the first answer.
    QVERIFY(sachets->mapTo(screen, QPoint()).y() < verdict->mapTo(screen, QPoint()).y());
    // Packs to add beside the sachets would only blur the first answer.
    QVERIFY(!screen->findChild<QLabel*>("plannerPacksInstead")->isVisibleTo(screen));
    auto* use = named<QPushButton>(screen, "Use This Plan");
    QVERIFY(!use || !use->isEnabled());
    if (const QByteArray folder = qgetenv("TAVRIN_CATALOGUE_SHOTS"); !folder.isEmpty())
        for (const QSize size : {QSize(480, 420), QSize(1600, 1000)}) {
            app->resize(size);
            QCoreApplication::processEvents();
            screen->findChild<QScrollArea*>()->ensureWidgetVisible(dryStarter, 20, size.height() / 2);
            QCoreApplication::processEvents();
            app->grab().save(QDir(folder).filePath(QStringLiteral("dry-plan-%1x%2.png").arg(size.width()).arg(size.height())));
        }

    dryStarter->setFocus();
    QTest::keyClick(dryStarter, Qt::Key_Space);
    QCoreApplication::processEvents();
    QVERIFY(state.batch().planner.starterFromDryYeast);
    QVERIFY2(!verdict->text().startsWith("No starter for dry yeast:"), qPrintable(verdict->text()));
    QVERIFY(dryStarter->isChecked());

    // A jar beside it: no longer dry yeast alone, and its thickness by keyboard.
    named<QPushButton>(screen, "Add Yeast")->click();
    QCoreApplication::processEvents();
    auto* kind = named<QComboBox>(screen, "Kind of 3rd source");
    kind->setFocus();
    QTest::keyClick(kind, Qt::Key_End);
    QCoreApplication::processEvents();
    QCOMPARE(state.batch().extraSources.at(1).kind, tavrin::YeastSourceKind::Slurry);
    QVERIFY(!dryStarter->isVisibleTo(screen));
    auto* thickness = named<QComboBox>(screen, "Thickness of 3rd source");
    QVERIFY(thickness);
    QCOMPARE(thickness->currentText(), QStringLiteral("Thin (1.0 billion per ml, 25 % not yeast)"));
    QVERIFY(!named<QComboBox>(screen, "Thickness of 2nd source"));
    thickness->setFocus();
    QTest::keyClick(thickness, Qt::Key_End);
    QCoreApplication::processEvents();
    QCOMPARE(named(screen, "Cell density (billions per ml) of 3rd source")->text(), QStringLiteral("4.5"));
    QCOMPARE(named(screen, "Trub (% of the slurry) of 3rd source")->text(), QStringLiteral("10.0"));
    QCOMPARE(thickness->currentText(), QStringLiteral("Thick (4.5 billion per ml, 10 % not yeast)"));
    // Typed over, the figures are the brewer's own again.
    named(screen, "Cell density (billions per ml) of 3rd source")->setText("2");
    QCoreApplication::processEvents();
    QCOMPARE(thickness->currentText(), QStringLiteral("Custom"));
    // 340 billion at 2 x 0.9 x 0.97 = 1.746 per ml: 194.7, so 195 ml, and
    // the jar's 200 ml hold them.
    QLabel* pitch = nullptr;
    for (QLabel* label : screen->findChildren<QLabel*>("plannerSlurryPitch"))
        if (label->isVisibleTo(screen))
            pitch = label;
    QVERIFY(pitch);
    QCOMPARE(pitch->text(), QStringLiteral("Pitch 195 ml of this slurry for the 340 billion cells needed. "
                                           "The 200 ml on hand are enough: no starter is needed."));
    if (const QByteArray folder = qgetenv("TAVRIN_CATALOGUE_SHOTS"); !folder.isEmpty())
        for (const QSize size : {QSize(480, 420), QSize(1600, 1000)}) {
            app->resize(size);
            QCoreApplication::processEvents();
            screen->findChild<QScrollArea*>()->ensureWidgetVisible(pitch, 20, size.height() / 3);
            QCoreApplication::processEvents();
            const QString name = QStringLiteral("slurry-%1x%2").arg(size.width()).arg(size.height());
            app->grab().save(QDir(folder).filePath(name + "-light.png"));
            QApplication::setPalette(Theme::palette(true));
            QCoreApplication::processEvents();
            app->grab().save(QDir(folder).filePath(name + "-dark.png"));
            QApplication::setPalette(Theme::palette(false));
        }
}

void StarterPlannerScreenTest::everyScreenFitsTheWindow_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("name");
    for (const QSize& size : {QSize(480, 420), QSize(1600, 1000)})
        for (const Route route : {Route::Calculator, Route::Planner, Route::Report, Route::Preferences, Route::About})
            QTest::addRow("%s at %dx%d", qPrintable(Routes::name(route)), size.width(), size.height())
                << size << Routes::name(route);
}

void StarterPlannerScreenTest::everyScreenFitsTheWindow() {
    QFETCH(QSize, size);
    QFETCH(QString, name);
    const Route route = *Routes::named(name);
    auto app = startApp();
    app->resize(size);
    if (route != Route::Calculator)
        app->navigator().push(route);
    QWidget* screen = app->navigator().top();
    QTest::qWait(50);
    QCOMPARE(app->size(), size);
    auto* scroll = screen->findChild<QScrollArea*>();
    QVERIFY(scroll);
    QVERIFY2(!scroll->horizontalScrollBar()->isVisible(), "nothing scrolls sideways");
    const QStringList cut = cutTexts(scroll->widget());
    QVERIFY2(cut.isEmpty(), qPrintable("cut off: " + cut.join(" | ")));
    const QList<Panel*> panels = panelsOf(screen);
    QVERIFY(!panels.isEmpty());
    const int page = scroll->viewport()->width();
    const bool columns = screen->findChild<ScreenPage*>()->wide();
    // Only the calculator and the planner stand in columns, and only wide.
    QCOMPARE(columns, size.width() >= 1200 && (route == Route::Calculator || route == Route::Planner));
    QRect all;
    for (Panel* panel : panels) {
        const QRect box(panel->mapTo(scroll->viewport(), QPoint(0, 0)), panel->size());
        for (Panel* other : panels)
            if (other != panel)
                QVERIFY2(!box.intersects(QRect(other->mapTo(scroll->viewport(), QPoint(0, 0)), other->size())),
                         qPrintable(panel->objectName() + " over " + other->objectName()));
        all |= box;
        if (columns)
            continue;
        // A readable width on a wide window, standing in the middle.
        QVERIFY2(box.width() <= ScreenPage::kReadableWidth, qPrintable(panel->objectName()));
        QVERIFY(qAbs(box.left() - (page - box.right() - 1)) <= 1);
        QVERIFY(box.left() >= ScreenPage::kMargin);
        if (size.width() > 1000)
            QCOMPARE(box.width(), ScreenPage::kReadableWidth);
    }
    // The columns together stand in the middle too, within their width.
    QVERIFY(qAbs(all.left() - (page - all.right() - 1)) <= 1);
    QVERIFY(all.left() >= ScreenPage::kMargin);
    if (columns)
        QVERIFY2(all.width() <= std::max(Tavrin::kWideWidth, StarterPlanner::kWideWidth), qPrintable(QString::number(all.width()) + " " + QString::number(page)));
}

QTEST_MAIN(StarterPlannerScreenTest)
void StarterPlannerScreenTest::theBrewDayIsAskedOverThePlanner() {
    QWidget* askedOver = nullptr;
    QString asked;
    DatePicker::Picked pending;
    auto app =
        startApp([&](QWidget* over, const QString& title, QDate, QDate, QDate, DatePicker::Picked done) {
            askedOver = over;
            asked = title;
            pending = std::move(done);
        });
    app->navigator().push(Route::Planner);
    StarterPlanner* screen = planner(*app);
    auto* box = screen->findChild<DateBox*>(QStringLiteral("scheduleBrewDay"));
    QVERIFY(box);
    box->click();
    QVERIFY(pending);
    QVERIFY(askedOver && screen->isAncestorOf(askedOver));
    QCOMPARE(asked, QStringLiteral("Brew Day"));
    std::exchange(pending, {})(QDate(2026, 12, 20));
    QCOMPARE(QDateTime::fromMSecsSinceEpoch(app->batch()._brewDay() / 1000).date(), QDate(2026, 12, 20));

    // The planner closed while its picker is open: the day picked for it is
    // not taken.
    box->click();
    QVERIFY(pending);
    QTest::mouseClick(screen->page()->topBar()->leadingButton(), Qt::LeftButton);
    QTRY_COMPARE(app->navigator().depth(), 1);
    QTRY_VERIFY(app->findChildren<StarterPlanner*>().isEmpty());
    pending(QDate(2026, 12, 24));
    QCoreApplication::processEvents();
    QCOMPARE(QDateTime::fromMSecsSinceEpoch(app->batch()._brewDay() / 1000).date(), QDate(2026, 12, 20));
}

#include "tst_starter_planner_screen.moc"
