// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/tavrin.h"
#include "core/number_text.h"
#include "platform/date_box.h"
#include "platform/date_picker.h"
#include "platform/elided_label.h"
#include "platform/navigator.h"
#include "platform/screen_page.h"
#include "platform/top_bar.h"
#include "platform/side_menu.h"
#include "platform/panel.h"
#include "platform/suffix_line_edit.h"
#include "platform/transient_message.h"
#include "recipe/recipe_file.h"
#include "platform/tavrin_style.h"
#include "support/temporary_storage.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDateTime>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QBackingStore>
#include <QImage>
#include <QLocale>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <cmath>

namespace {
const std::int64_t kNow = QDateTime(QDate(2026, 12, 15), QTime(12, 0), Qt::LocalTime).toMSecsSinceEpoch() * 1000;
} // namespace

class TavrinScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        storage_ = std::make_unique<TemporaryStorage>();
        QApplication::setStyle(new TavrinStyle); // as the app draws
    }
    void init();
    void cleanup();

    void showsBuiltInDefaultsThenStoredUnits();
    void tintMarksTotalsThatReachTheNeed_data();
    void tintMarksTotalsThatReachTheNeed();
    void emptyBatchShowsNaN();
    void viabilityCheckboxSwitchesDateAndInput();
    void typingRecalculatesWithoutMovingTheCursor();
    void aKeystrokeRepaintsWhatTheCardWouldShow();
    void settingsReloadsPreferencesWhenClosed();
    void sideMenuOpensReportAndAbout();
    void keyboardReachesEverything();
    void fieldsAreNamedForScreenReaders();
    void goesAwayWhileARedrawOrADateIsPending();
    void recipeFromMenuAndKeyboard();
    void severalRecipesAskWhichOne();
    void aMebibyteNameIsOneShortLine();
    void aRecipeWithoutGravityAsksForIt();
    void badRecipeFilesChangeNothing_data();
    void badRecipeFilesChangeNothing();
    void everyToggleKeepsBoxAndStateInStep_data();
    void everyToggleKeepsBoxAndStateInStep();
    void unreadableInputIsMarked_data();
    void unreadableInputIsMarked();
    void totalsSayTheirMargin();
    void aSmallStepAfterALargeOneShowsNoLoss();
    void focusReturnsToTheDateBox();
    void nothingIsCutAtTheSmallestSize();
    void germanWithPlato();
    void everyFieldSaysWhatItIs();
    void rangesSaidAreTheBatchs_data();
    void rangesSaidAreTheBatchs();

private:
    template <typename T = SuffixLineEdit> T* field(const QString& name) const {
        for (T* candidate : screen_->findChildren<T*>())
            if (candidate->accessibleName() == name)
                return candidate;
        qWarning() << "no field named" << name;
        return nullptr;
    }
    QString text(const QString& name) const { return field(name)->text(); }
    bool tinted(const QString& name) const { return field(name)->fill().isValid(); }
    void waitForPreferences() {
        bool done = false;
        screen_->state()._loadPreferences([&](bool) { done = true; });
        QTRY_VERIFY(done);
        QCoreApplication::processEvents(); // the redraw follows the event
    }

    // Every input's text, the choices and the recipe line: what a failed
    // recipe must leave alone.
    QStringList calculatorInputs() const {
        QStringList inputs;
        for (SuffixLineEdit* edit : screen_->findChildren<SuffixLineEdit*>())
            if (!edit->isReadOnly() || edit->accessibleName() == "Viability %:")
                inputs << edit->accessibleName() + "=" + edit->text();
        const TavrinState& state = screen_->state();
        inputs << QString::fromStdString(state._fermentationType()) << state.recipeLine() << state.recipeNote()
               << QString::number(state._batchVolume()) << QString::number(state._originalGravity());
        return inputs;
    }
    ElidedLabel* recipeLine() const { return screen_->findChild<ElidedLabel*>("recipeLine"); }
    static QString fixture(const QString& name) { return QFINDTESTDATA(QStringLiteral("../recipe/fixtures/") + name); }

    std::unique_ptr<TemporaryStorage> storage_;
    std::unique_ptr<QStackedWidget> stack_;
    TransientMessage* message_ = nullptr;
    QString pathToOpen_;
    int pathAsked_ = 0;
    std::optional<int> recipeAnswer_;
    QStringList recipesOffered_;
    QString offeredFrom_;
    QString offeredUnit_;
    std::unique_ptr<Navigator> navigator_;
    Tavrin* screen_ = nullptr;
    std::optional<tavrin::ReportArguments> pushedReport_;
    std::unique_ptr<TavrinState> state_;
    int pickerOpened_ = 0;
    // How the date picker answers; by default it is dismissed at once.
    std::function<void(DatePicker::Picked)> picker_;
};

void TavrinScreenTest::init() {
    storage_->reset();
    stack_ = std::make_unique<QStackedWidget>();
    navigator_ = std::make_unique<Navigator>(stack_.get());
    pushedReport_.reset();
    pickerOpened_ = 0;
    picker_ = [](DatePicker::Picked done) { done(std::nullopt); };
    message_ = new TransientMessage(stack_.get());
    pathToOpen_.clear();
    pathAsked_ = 0;
    recipeAnswer_.reset();
    recipesOffered_.clear();
    Tavrin::RecipeOpening recipes{
        message_,
        [this](QWidget*, RecipeDialogs::PathPicked done) {
            ++pathAsked_;
            done(pathToOpen_);
        },
        [this](QWidget*, const RecipeDialogs::Choice& choice, RecipeDialogs::RecipePicked done) {
            recipesOffered_.clear();
            for (const Recipe& recipe : choice.recipes)
                recipesOffered_ << recipe.name;
            offeredFrom_ = choice.fileName;
            offeredUnit_ = choice.batchVolUnit;
            done(recipeAnswer_);
        },
        {}};
    state_ = std::make_unique<TavrinState>([] { return kNow; });
    navigator_->addRoute(Route::Calculator, [this, recipes]() {
        // A menu like the app's: the window's actions, some on keys, one of
        // them the calculator's own recipe.
        const auto action = [this](const QString& text, const QKeySequence& keys, auto&& triggered) {
            auto* made = new QAction(text, stack_.get());
            made->setShortcut(keys);
            stack_->addAction(made);
            connect(made, &QAction::triggered, this, triggered);
            return made;
        };
        const QList<Tavrin::MenuEntry> menu{
            {Icons::Glyph::Calculator, action("Starter Planner", {}, [this] { navigator_->push(Route::Planner); })},
            {Icons::Glyph::Document,
             action("Report", QKeySequence(Qt::CTRL | Qt::Key_R), [this] { navigator_->push(Route::Report); })},
            {Icons::Glyph::Folder, action("Open Recipe\u2026", QKeySequence(QKeySequence::Open), [this] { screen_->openRecipe(); })},
            {Icons::Glyph::Information, action("About", {}, [this] { navigator_->push(Route::About); })},
        };
        screen_ = new Tavrin(*navigator_, *state_, recipes, menu,
                             [this](QWidget*, const QString&, QDate, QDate, QDate, DatePicker::Picked done) {
                                 ++pickerOpened_;
                                 picker_(std::move(done));
                             });
        return screen_;
    });
    for (const Route route : {Route::Preferences, Route::About, Route::Planner})
        navigator_->addRoute(route, [name = Routes::name(route)]() { return new QLabel(name); });
    navigator_->addRoute(Route::Report, [this]() {
        pushedReport_ = state_->reportArguments();
        return new QLabel("/report");
    });
    navigator_->push(Route::Calculator);
    stack_->resize(1000, 900);
}

void TavrinScreenTest::cleanup() {
    navigator_.reset();
    stack_.reset();
    screen_ = nullptr;
    state_.reset();
}

void TavrinScreenTest::showsBuiltInDefaultsThenStoredUnits() {
    // Drawn before the store has answered: the built-in 21 litres.
    QCOMPARE(text("Batch Volume:"), QStringLiteral("21.0"));
    QCOMPARE(text("Yeast Cells needed [billions]:"), QStringLiteral("210"));
    QVERIFY(!tinted("1st Step Total cells at Finish [billions]:"));

    waitForPreferences();
    QCOMPARE(text("Batch Volume:"), QStringLiteral("20.0"));
    QCOMPARE(text("Optimal Pitching Rate [million/ml]:"), QStringLiteral("10.0"));
    QCOMPARE(text("Yeast Cells needed [billions]:"), QStringLiteral("200"));
    QCOMPARE(text("Viable Cell Count [billions]:"), QStringLiteral("97.00"));
    QCOMPARE(text("Amount of DME to add:"), QStringLiteral("201.82"));
    QCOMPARE(field("Amount of DME to add:")->suffix(), QStringLiteral("Grams"));
    const QStringList columns{"1st Step ", "2nd Step ", "3rd Step "};
    const QStringList expected{"49 108 205 1.12", "0 0 0 0.00", "0 0 0 0.00"};
    for (int i = 0; i < 3; ++i) {
        const QString& c = columns[i];
        const QString shown = QStringList{text(c + "Inoculation Rate [Millions/ml]:"), text(c + "New cells created [billions]:"),
                                          text(c + "Total cells at Finish [billions]:"), text(c + "Growth Factor:")}
                                  .join(' ');
        QCOMPARE(shown, expected[i]);
        QCOMPARE(tinted(c + "Total cells at Finish [billions]:"), i == 0);
    }

    // Units changed later convert the batch into them: the figures stay.
    storage_->writeFile(R"({"tavrin.batchVolUnit":"Barrels"})");
    waitForPreferences();
    QCOMPARE(field("Batch Volume:")->suffix(), QStringLiteral("Barrels")); // shown as stored, computed as gallons
    QCOMPARE(text("Batch Volume:"), QStringLiteral("5.28"));
    QCOMPARE(text("Yeast Cells needed [billions]:"), QStringLiteral("200"));

    storage_->writeFile(R"({"tavrin.batchVolUnit":"Gallons","tavrin.starterVolUnit":"Quarts","tavrin.starterDmeUnit":"Ounces"})");
    waitForPreferences();
    QCOMPARE(text("Batch Volume:"), QStringLiteral("5.28"));
    QCOMPARE(field("Batch Volume:")->suffix(), QStringLiteral("Gallons"));
    QCOMPARE(text("Yeast Cells needed [billions]:"), QStringLiteral("200"));
    QCOMPARE(text("Volume of starter:"), QStringLiteral("2.11"));
    QCOMPARE(text("Amount of DME to add:"), QStringLiteral("7.10"));
    QCOMPARE(field("Amount of DME to add:")->suffix(), QStringLiteral("Ounces"));
    // One unit choice changes every starter volume suffix at once.
    for (const QString name : {"Volume of starter:", "1st Step Starter Volume:", "2nd Step Starter Volume:",
                               "3rd Step Starter Volume:"})
        QCOMPARE(field(name)->suffix(), QStringLiteral("Quarts"));
}

void TavrinScreenTest::tintMarksTotalsThatReachTheNeed_data() {
    QTest::addColumn<QString>("batchVolume");
    QTest::addColumn<QString>("step1Volume");
    QTest::addColumn<bool>("expected");
    // 2 litres grow 97 billion cells into 205; 20 litres need 200.
    QTest::newRow("reaches") << "20" << "2" << true;
    QTest::newRow("short") << "21" << "2" << false;
    QTest::newRow("shown equal, still short") << "20.55" << "2" << false;
    // No batch is no need to reach: nothing counts as enough for it.
    QTest::newRow("no batch") << "0" << "2" << false;
    QTest::newRow("no batch, nothing grown") << "0" << "0" << false;
}

void TavrinScreenTest::tintMarksTotalsThatReachTheNeed() {
    QFETCH(QString, batchVolume);
    QFETCH(QString, step1Volume);
    waitForPreferences();
    field("Batch Volume:")->setText(batchVolume);
    field("1st Step Starter Volume:")->setText(step1Volume);
    QCoreApplication::processEvents();
    QTEST(tinted("1st Step Total cells at Finish [billions]:"), "expected");
}

void TavrinScreenTest::emptyBatchShowsNaN() {
    waitForPreferences();
    field("Batch Volume:")->setText("0");
    QCoreApplication::processEvents();
    // No batch: nothing to count for, no figure, and the field says why.
    QCOMPARE(text("Optimal Pitching Rate [million/ml]:"), QStringLiteral("\u2014"));
    QCOMPARE(text("Yeast Cells needed [billions]:"), QStringLiteral("\u2014"));
    for (const QString c : {"1st Step ", "2nd Step ", "3rd Step "})
        QVERIFY(!tinted(c + "Total cells at Finish [billions]:"));
    // The problem first, then what the field takes.
    QCOMPARE(field("Batch Volume:")->toolTip(), QStringLiteral("Outside 0.1 to 10000.0 Liters, so nothing is counted from it.\n") +
                                                    field("Batch Volume:")->about());
}

void TavrinScreenTest::viabilityCheckboxSwitchesDateAndInput() {
    stack_->show();
    auto* checkbox = field<QCheckBox>("Calculate Viability from Date");
    auto* date = field<DateBox>("Production Date:");
    SuffixLineEdit* viability = field("Viability %:");
    QCOMPARE(date->text(), QStringLiteral("15/12/2026"));
    QVERIFY(checkbox->isChecked());

    // On: the date decides, the viability cannot be reached.
    viability->setFocus();
    QVERIFY(!viability->hasFocus());
    QTest::mouseClick(date, Qt::LeftButton);
    QCOMPARE(pickerOpened_, 1);

    QTest::mouseClick(checkbox, Qt::LeftButton, {}, QPoint(10, checkbox->height() / 2));
    QCoreApplication::processEvents();
    QVERIFY(!screen_->state()._calculateViabilityFromDate());
    QVERIFY(!date->isEnabled());
    QTest::mouseClick(date, Qt::LeftButton);
    QCOMPARE(pickerOpened_, 1); // taps do nothing while off
    QVERIFY(viability->isEnabled() && !viability->isReadOnly());
    viability->setFocus();
    viability->selectAll();
    QTest::keyClicks(viability, "50");
    QCOMPARE(screen_->state()._viability(), 50);
    QCoreApplication::processEvents();
    QCOMPARE(text("Viable Cell Count [billions]:"), QStringLiteral("50.00"));
}

void TavrinScreenTest::typingRecalculatesWithoutMovingTheCursor() {
    stack_->show();
    waitForPreferences();
    SuffixLineEdit* gravity = field("Original Gravity [SG]:");
    gravity->setFocus();
    gravity->setCursorPosition(gravity->text().size());
    QTest::keyClick(gravity, Qt::Key_Backspace);
    QTest::keyClicks(gravity, "60");
    QCOMPARE(screen_->state()._originalGravity(), 1.0560);
    QCoreApplication::processEvents();
    QCOMPARE(text("Yeast Cells needed [billions]:"), QStringLiteral("207"));

    // A text the state writes into the input being edited keeps its cursor.
    SuffixLineEdit* batch = field("Batch Volume:");
    batch->setFocus();
    batch->setText("25.0");
    batch->setCursorPosition(1);
    storage_->writeFile(R"({"tavrin.batchVolUnit":"Gallons"})");
    waitForPreferences();
    QCOMPARE(batch->text(), QStringLiteral("6.6"));
    QCOMPARE(batch->cursorPosition(), 1);
}

// A keystroke repaints only the fields it changes, and a field on a card
// paints the card under its corners itself rather than have the card
// repaint beneath it: what is on screen afterwards is what painting the
// cards beneath every field gives.
void TavrinScreenTest::aKeystrokeRepaintsWhatTheCardWouldShow() {
    stack_->resize(980, 900);
    stack_->show();
    QVERIFY(QTest::qWaitForWindowExposed(stack_.get()));
    waitForPreferences();
    SuffixLineEdit* gravity = field("Original Gravity [SG]:");
    QVERIFY(gravity->testAttribute(Qt::WA_OpaquePaintEvent));
    gravity->setFocus();
    gravity->setCursorPosition(gravity->text().size());
    QBackingStore* store = stack_->backingStore();
    QVERIFY(store && store->paintDevice()->devType() == QInternal::Image);
    // The keys change two results; the tab takes the ring off the field,
    // whose corners are then drawn again over what was there.
    for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_4, Qt::Key_Tab}) {
        QTest::keyClick(QApplication::focusWidget(), key);
        QTest::qWait(20);
        // A repaint the cursor's blink asked for is done before looking, and
        // no timer runs between the two pictures.
        QCoreApplication::sendPostedEvents();
        const QImage typed = static_cast<const QImage*>(store->paintDevice())->copy();
        for (SuffixLineEdit* edit : screen_->findChildren<SuffixLineEdit*>())
            edit->setAttribute(Qt::WA_OpaquePaintEvent, false);
        const QImage whole = stack_->grab().toImage().convertToFormat(typed.format());
        QVERIFY2(whole == typed, qPrintable(text("Yeast Cells needed [billions]:")));
        for (SuffixLineEdit* edit : screen_->findChildren<SuffixLineEdit*>())
            edit->setAttribute(Qt::WA_OpaquePaintEvent, qobject_cast<Panel*>(edit->parentWidget()) != nullptr);
    }
    QCOMPARE(text("Yeast Cells needed [billions]:"), QStringLiteral("200"));
}

void TavrinScreenTest::settingsReloadsPreferencesWhenClosed() {
    waitForPreferences();
    field("Batch Volume:")->setText("25");
    field("Original Gravity [SG]:")->setText("1.060");
    auto* settings = screen_->findChild<QToolButton*>("settingsAction");
    QTest::mouseClick(settings, Qt::LeftButton);
    QCOMPARE(Routes::name(navigator_->topRoute()), QStringLiteral("/preferences"));
    QCOMPARE(text("Batch Volume:"), QStringLiteral("25")); // untouched while it is open
    QSignalSpy read(&screen_->state(), &TavrinState::preferencesAnswered);
    navigator_->pop();
    // Read again, with no unit changed: the batch stays as typed.
    QTRY_COMPARE(read.size(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(text("Batch Volume:"), QStringLiteral("25"));
    QCOMPARE(text("Original Gravity [SG]:"), QStringLiteral("1.060"));
}

void TavrinScreenTest::sideMenuOpensReportAndAbout() {
    stack_->show();
    stack_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(stack_.get()));
    waitForPreferences();
    SideMenu* menu = screen_->sideMenu();
    auto entry = [&](const QString& name) { return field<QAbstractButton>(name); };

    QTest::mouseClick(screen_->page()->topBar()->leadingButton(), Qt::LeftButton);
    QVERIFY(menu->isOpen());
    entry("Calculator")->click();
    QVERIFY(!menu->isOpen());
    QCOMPARE(navigator_->depth(), 1);

    menu->open();
    // The keyboard goes round the entries and never reaches the page beneath.
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), i % 2 ? Qt::Key_Down : Qt::Key_Tab);
        QVERIFY(menu->isAncestorOf(QApplication::focusWidget()));
    }
    // Four moves over four entries wrap round to the first.
    QCOMPARE(QApplication::focusWidget()->accessibleName(), QStringLiteral("Calculator"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!menu->isOpen());
    menu->open();
    QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(menu->width() - 10, menu->height() / 2)); // outside the drawer
    QVERIFY(!menu->isOpen());

    menu->open();
    entry("Report")->click();
    QVERIFY(!menu->isOpen());
    QCOMPARE(Routes::name(navigator_->topRoute()), QStringLiteral("/report"));
    QVERIFY(pushedReport_);
    QCOMPARE(*pushedReport_, screen_->state().reportArguments());
    // the report's keys, the batch's with its brew day, the rate and the one pack, then each step's DME and
    // the choice between steps
    QCOMPARE(pushedReport_->entries().size(), std::size_t(15 + 8 + 8 + 4));
    QCOMPARE(pushedReport_->number("aerationTotalCells1"), screen_->state()._step1Result().totalCells);
    navigator_->pop();

    menu->open();
    entry("About")->click();
    QCOMPARE(Routes::name(navigator_->topRoute()), QStringLiteral("/about"));
}

void TavrinScreenTest::keyboardReachesEverything() {
    stack_->show();
    stack_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(stack_.get()));
    // Space on the date box opens the picker.
    auto* date = field<DateBox>("Production Date:");
    date->setFocus();
    QTest::keyClick(date, Qt::Key_Space);
    QCOMPARE(pickerOpened_, 1);
    QTest::keyClick(date, Qt::Key_Return);
    QCOMPARE(pickerOpened_, 2);

    QTest::keyClick(date, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(Routes::name(navigator_->topRoute()), QStringLiteral("/report"));
    navigator_->pop();
    QTest::keyClick(field("Batch Volume:"), Qt::Key_Comma, Qt::ControlModifier);
    QCOMPARE(Routes::name(navigator_->topRoute()), QStringLiteral("/preferences"));
    navigator_->pop();

    // Tab walks the page from top to bottom.
    QStringList order;
    QWidget* current = field<QComboBox>("Type of Fermentation:");
    current->setFocus();
    for (int i = 0; i < 40 && order.size() < 7; ++i) {
        if (!current->accessibleName().isEmpty())
            order << current->accessibleName();
        current = current->nextInFocusChain();
        while (!(current->focusPolicy() & Qt::TabFocus) || !current->isEnabled() || !current->isVisible())
            current = current->nextInFocusChain();
    }
    QCOMPARE(order, (QStringList{"Type of Fermentation:", "Pitch Rate:", "Batch Volume:", "Original Gravity [SG]:",
                                 "Optimal Pitching Rate [million/ml]:", "Yeast Cells needed [billions]:",
                                 "Calculate Viability from Date"}));
}

void TavrinScreenTest::fieldsAreNamedForScreenReaders() {
    waitForPreferences();
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(screen_);
    QVERIFY(root);
    // Walk the accessibility tree the way an outside client would.
    QHash<QString, QString> byName;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        if (!node)
            return;
        const QString name = node->text(QAccessible::Name);
        if (!name.isEmpty())
            byName.insert(name, node->text(QAccessible::Value));
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    walk(root);
    QCOMPARE(byName.value("1st Step Total cells at Finish [billions]:"), QStringLiteral("205"));
    QCOMPARE(byName.value("Batch Volume:"), QStringLiteral("20.0"));
    // Painted units and the date are said too, not only shown.
    QCOMPARE(field("Batch Volume:")->accessibleDescription(), QStringLiteral("Liters"));
    QCOMPARE(field("Amount of DME to add:")->accessibleDescription(), QStringLiteral("Grams"));
    QCOMPARE(field<DateBox>("Production Date:")->accessibleDescription(), QStringLiteral("15/12/2026"));
    QCOMPARE(field<DateBox>("Brew Day:")->accessibleDescription(), QStringLiteral("15/12/2026"));
    QCOMPARE(byName.value("Yeast Cells needed [billions]:"), QStringLiteral("200"));
    QCOMPARE(byName.value("3rd Step Method of Aeration:"), QStringLiteral("None C.White"));
    QCOMPARE(byName.value("Type of Fermentation:"), QStringLiteral("Ale"));
    QVERIFY(byName.contains("Production Date:"));
    QVERIFY(byName.contains("Viability %:"));
}

void TavrinScreenTest::goesAwayWhileARedrawOrADateIsPending() {
    const auto typeGravity = [](Tavrin& screen, const QString& text) {
        for (SuffixLineEdit* edit : screen.findChildren<SuffixLineEdit*>())
            if (edit->accessibleName() == "Original Gravity [SG]:")
                edit->setText(text); // a redraw is now pending
    };
    // A picker that answers only after the screen is gone.
    DatePicker::Picked late;
    const DatePicker::Function latePicker = [&](QWidget*, const QString&, QDate, QDate, QDate,
                                                DatePicker::Picked done) { late = std::move(done); };
    auto state = std::make_unique<TavrinState>([] { return kNow; });
    const std::int64_t production = state->_productionDate();
    const std::int64_t brewDay = state->_brewDay();
    auto screen = std::make_unique<Tavrin>(*navigator_, *state, Tavrin::RecipeOpening{}, QList<Tavrin::MenuEntry>{},
                                           latePicker);
    screen->show();
    // Each date box's picker, answered after its screen has gone: the day
    // was asked for a screen that is no longer there, so nothing is taken.
    // Either day would be taken had its screen stayed.
    const std::pair<const char*, QDate> answers[] = {{"Production Date:", QDate(2026, 1, 1)},
                                                     {"Brew Day:", QDate(2026, 12, 25)}};
    for (const auto& [box, day] : answers) {
        for (DateBox* date : screen->findChildren<DateBox*>())
            if (date->accessibleName() == QLatin1String(box))
                QTest::mouseClick(date, Qt::LeftButton);
        QVERIFY2(late, box);
        typeGravity(*screen, "1.060");
        screen.reset();
        late(day);
        late = {};
        QCoreApplication::processEvents();
        QCOMPARE(state->_productionDate(), production);
        QCOMPARE(state->_brewDay(), brewDay);
        screen = std::make_unique<Tavrin>(*navigator_, *state, Tavrin::RecipeOpening{}, QList<Tavrin::MenuEntry>{},
                                          latePicker);
        screen->show();
    }
    // The batch outlives its screens; a picker answering after both are gone
    // reaches neither.
    QTest::mouseClick(screen->findChild<DateBox*>(), Qt::LeftButton);
    screen.reset();
    state.reset();
    late(QDate(2026, 1, 2));
    QCoreApplication::processEvents();

    // The real dialog, still open over a screen that goes away.
    state = std::make_unique<TavrinState>([] { return kNow; });
    screen = std::make_unique<Tavrin>(*navigator_, *state);
    screen->show();
    QTest::mouseClick(screen->findChild<DateBox*>(), Qt::LeftButton);
    QTRY_VERIFY(screen->findChild<QDialog*>());
    typeGravity(*screen, "1.050");
    screen.reset();
    QCoreApplication::processEvents();
}

void TavrinScreenTest::recipeFromMenuAndKeyboard() {
    stack_->show();
    stack_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(stack_.get()));
    waitForPreferences();
    QVERIFY(!recipeLine()->isVisible());

    // Dismissing the dialog changes nothing.
    const QStringList before = calculatorInputs();
    QTest::keyClick(field("Batch Volume:"), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(pathAsked_, 1);
    QCoreApplication::processEvents();
    QCOMPARE(calculatorInputs(), before);

    pathToOpen_ = fixture("lower-case-lager.xml");
    screen_->sideMenu()->open();
    field<QAbstractButton>(QStringLiteral("Open Recipe\u2026"))->click();
    QVERIFY(!screen_->sideMenu()->isOpen());
    QCOMPARE(pathAsked_, 2);
    QCoreApplication::processEvents();
    QCOMPARE(text("Batch Volume:"), QStringLiteral("23.5"));
    QCOMPARE(text("Original Gravity [SG]:"), QStringLiteral("1.056"));
    QCOMPARE(field<QComboBox>("Type of Fermentation:")->currentText(), QStringLiteral("Lager"));
    QCOMPARE(text("Yeast Cells needed [billions]:"),
             QString::fromStdString(tavrin::displayText(screen_->state()._batchYeastCellsNeeded(), 0)));
    QVERIFY(recipeLine()->isVisible());
    QCOMPARE(recipeLine()->text(), QStringLiteral("Recipe: Märzen, Saflager W-34/70 (Dry, 11.5 g)"));
    QCOMPARE(recipeLine()->textFormat(), Qt::PlainText);
    QVERIFY(!recipeLine()->wordWrap());
    QCOMPARE(recipeLine()->accessibleName(), recipeLine()->text());
    QVERIFY(!message_->isShowing());

    // Under the top bar, above the scrolling panels.
    QVERIFY(recipeLine()->geometry().top() >= screen_->page()->topBar()->geometry().bottom());
    QVERIFY(recipeLine()->geometry().bottom() <= screen_->page()->scrollArea()->geometry().top());
}

void TavrinScreenTest::severalRecipesAskWhichOne() {
    waitForPreferences();
    const QStringList before = calculatorInputs();
    screen_->openRecipeFile(fixture("several.xml"));
    QCOMPARE(recipesOffered_, (QStringList{"Stout", "Weizen", "Gruit"}));
    // The chooser names the file and shows sizes in the calculator's unit.
    QCOMPARE(offeredFrom_, QStringLiteral("several.xml"));
    QCOMPARE(offeredUnit_, QStringLiteral("Liters"));
    QCoreApplication::processEvents();
    QCOMPARE(calculatorInputs(), before); // cancelled

    recipeAnswer_ = 0;
    screen_->openRecipeFile(fixture("several.xml"));
    QCoreApplication::processEvents();
    QCOMPARE(text("Batch Volume:"), QStringLiteral("18.93"));
    // The reader's note about the second yeast follows on the same line.
    QCOMPARE(recipeLine()->fullText(),
             QStringLiteral("Recipe: Stout, Irish Ale (Liquid, 100 ml) \u2014 "
                            "The recipe names 2 yeasts; the first, \"Irish Ale\", is used. "
                            "The yeast is given as 100 ml; it counts as 1 pack of 125 ml."));

    recipeAnswer_ = 1;
    screen_->openRecipeFile(fixture("recipes.json"));
    QCOMPARE(recipesOffered_, (QStringList{"Session IPA", "Pils", "Test batch"}));
    QCoreApplication::processEvents();
    QCOMPARE(text("Batch Volume:"), QStringLiteral("18.93"));
    QCOMPARE(text("Original Gravity [SG]:"), QStringLiteral("1.048"));
    QCOMPARE(field<QComboBox>("Type of Fermentation:")->currentText(), QStringLiteral("Lager"));
    QCOMPARE(recipeLine()->accessibleName(), QStringLiteral("Recipe: Pils, WLP830 German Lager (Liquid, 2 pkg)"));
}

// A name of a mebibyte opens: the line under the top bar holds at most a
// cut name and a cut yeast, on one line that asks for no width.
void TavrinScreenTest::aMebibyteNameIsOneShortLine() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("long.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray name(1024 * 1024, 'N');
    file.write("<RECIPES><RECIPE><NAME>" + name + "\n" + name + "</NAME><BATCH_SIZE>20</BATCH_SIZE><OG>1.05</OG>"
               "<YEASTS><YEAST><NAME>" + name + "</NAME></YEAST></YEASTS></RECIPE></RECIPES>");
    file.close();
    stack_->show();
    waitForPreferences();
    const int widthBefore = stack_->minimumSizeHint().width();
    screen_->openRecipeFile(path);
    QCoreApplication::processEvents();
    QVERIFY(!message_->isShowing());
    const QString line = recipeLine()->fullText();
    QCOMPARE(line, QStringLiteral("Recipe: %1, %1").arg(QString(199, QLatin1Char('N')) + QChar(0x2026)) +
                       QStringLiteral(" \u2014 The recipe gives no amount of its yeast that can be counted; one pack "
                                      "is counted."));
    QVERIFY(!recipeLine()->wordWrap());
    QCOMPARE(stack_->minimumSizeHint().width(), widthBefore);
    QVERIFY(recipeLine()->height() < 2 * recipeLine()->fontMetrics().height() + 16);
}

void TavrinScreenTest::badRecipeFilesChangeNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("message");
    const QByteArray head("<RECIPES><RECIPE><NAME>IPA</NAME><BATCH_SIZE>");
    QTest::newRow("not a recipe") << "notes.txt" << QByteArray("shopping list")
                                  << "Could not open \"notes.txt\": not a BeerXML or BeerJSON recipe file";
    QTest::newRow("truncated") << "cut.xml" << head + "20"
                               << "Could not open \"cut.xml\": the file ends early; it may be cut short";
    QTest::newRow("bad unit") << "ipa.xml" << head + "5 gal</BATCH_SIZE><OG>1.05</OG></RECIPE></RECIPES>"
                              << "Could not open \"ipa.xml\": batch size \"5 gal\" of recipe \"IPA\" is not in litres";
    QTest::newRow("hostile xml")
        << "bomb.xml" << QByteArray("<!DOCTYPE r [<!ENTITY a \"aaaa\">]><RECIPES><RECIPE><NAME>&a;</NAME></RECIPE></RECIPES>")
        << "Could not open \"bomb.xml\": the file declares XML entities, which recipes never use";
    QTest::newRow("huge") << "huge.xml" << QByteArray()
                          << "Could not open \"huge.xml\": the file is larger than 8 MiB, too large for a recipe";
    QTest::newRow("missing") << "gone.xml" << QByteArray() << "Could not open \"gone.xml\": No such file or directory";
    // Values no brewer means never reach the inputs.
    QTest::newRow("batch beyond any tank")
        << "ipa.xml" << head + "1e308</BATCH_SIZE><OG>1.05</OG></RECIPE></RECIPES>"
        << "Could not open \"ipa.xml\": batch size \"1e308\" of recipe \"IPA\" is outside 0.1 to 10000 litres";
    QTest::newRow("batch of a thimble")
        << "ipa.json"
        << QByteArray(R"({"beerjson":{"version":1,"recipes":[{"name":"IPA","batch_size":{"unit":"l","value":0.004},)"
                      R"("original_gravity":{"unit":"sg","value":1.05}}]}})")
        << "Could not open \"ipa.json\": batch size \"0.004 l\" of recipe \"IPA\" is outside 0.1 to 10000 litres";
    QTest::newRow("gravity points")
        << "ipa.xml" << head + "20</BATCH_SIZE><OG>1050</OG></RECIPE></RECIPES>"
        << "Could not open \"ipa.xml\": original gravity \"1050\" of recipe \"IPA\" is outside 1.000 to 1.200 SG "
           "(0.0 to 43.9 °P)";
    QTest::newRow("dry yeast of a truck")
        << "ipa.xml"
        << head + "20</BATCH_SIZE><OG>1.05</OG><YEASTS><YEAST><NAME>Y</NAME><FORM>Dry</FORM>"
                  "<AMOUNT>1e308</AMOUNT></YEAST></YEASTS></RECIPE></RECIPES>"
        << "Could not open \"ipa.xml\": yeast amount \"1e308\" of recipe \"IPA\" is outside 0.1 to 100000 g";
    QTest::newRow("line breaks in the name")
        << "ipa.xml" << QByteArray("<RECIPES><RECIPE><NAME>I\nP\r\nA</NAME><OG>1.05</OG></RECIPE></RECIPES>")
        << "Could not open \"ipa.xml\": no batch size in recipe \"I P A\"";
}

// The rest of the recipe is taken; the gravity it lacks is the brewer's to
// type, where the cursor now is, and the line says so.
void TavrinScreenTest::aRecipeWithoutGravityAsksForIt() {
    stack_->show();
    waitForPreferences();
    screen_->openRecipeFile(fixture("pale-ale.xml"));
    QCoreApplication::processEvents();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ipa.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<RECIPES><RECIPE><NAME>IPA</NAME><BATCH_SIZE>25</BATCH_SIZE></RECIPE></RECIPES>");
    file.close();
    screen_->openRecipeFile(path);
    QCoreApplication::processEvents();
    QVERIFY(!message_->isShowing());
    QCOMPARE(text("Batch Volume:"), QStringLiteral("25.0"));
    QCOMPARE(text("Original Gravity [SG]:"), QString());
    QTRY_VERIFY(field("Original Gravity [SG]:")->hasFocus());
    QVERIFY2(recipeLine()->fullText().contains("no original gravity and no grain bill to estimate it from; type it in."),
             qPrintable(recipeLine()->fullText()));
}

void TavrinScreenTest::badRecipeFilesChangeNothing() {
    QFETCH(QString, name);
    QFETCH(QByteArray, contents);
    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    if (name == "huge.xml") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(RecipeFile::kMaxBytes + 1)); // sparse: nothing is written
    } else if (!contents.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(contents), contents.size());
    }
    stack_->show(); // the message shows over a visible window only
    waitForPreferences();
    // A recipe already applied stays, line and all.
    screen_->openRecipeFile(fixture("pale-ale.xml"));
    field("Original Gravity [SG]:")->setText("1.061");
    QCoreApplication::processEvents();
    const QStringList before = calculatorInputs();

    pathToOpen_ = path;
    screen_->openRecipe();
    QCoreApplication::processEvents();
    QCOMPARE(calculatorInputs(), before);
    QVERIFY(message_->isShowing());
    QTEST(message_->text(), "message");
    QVERIFY(!message_->text().contains('\n'));
}

void TavrinScreenTest::everyToggleKeepsBoxAndStateInStep_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("accessible toggle action") << "action";
    QTest::newRow("Space") << "space";
    QTest::newRow("mouse") << "mouse";
}

void TavrinScreenTest::everyToggleKeepsBoxAndStateInStep() {
    QFETCH(QString, way);
    stack_->show();
    stack_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(stack_.get()));
    auto* checkbox = field<QCheckBox>("Calculate Viability from Date");
    auto* date = field<DateBox>("Production Date:");
    SuffixLineEdit* viability = field("Viability %:");
    const auto toggle = [&] {
        if (way == "action") {
            // As a screen reader or voice control toggles it.
            QAccessibleInterface* box = QAccessible::queryAccessibleInterface(checkbox);
            QVERIFY(box && box->actionInterface());
            QVERIFY(box->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
            box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        } else if (way == "space") {
            checkbox->setFocus();
            QTest::keyClick(checkbox, Qt::Key_Space);
        } else {
            QTest::mouseClick(checkbox, Qt::LeftButton, {}, QPoint(10, checkbox->height() / 2));
        }
        QCoreApplication::processEvents(); // the redraw
    };
    for (bool on : {false, true, false}) {
        toggle();
        QCOMPARE(screen_->state()._calculateViabilityFromDate(), on);
        QCOMPARE(checkbox->isChecked(), on);
        QCOMPARE(date->isEnabled(), on);
        QCOMPARE(viability->isEnabled(), !on);
    }
    // A redraw of a state changed elsewhere does not count as a toggle.
    screen_->state()._toggleDateViability(true);
    QCoreApplication::processEvents();
    QVERIFY(checkbox->isChecked() && screen_->state()._calculateViabilityFromDate());
}

void TavrinScreenTest::unreadableInputIsMarked_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("description");
    QTest::newRow("grouped gravity") << "Original Gravity [SG]:" << "1,060" << "Not a number. Calculated as 1.0."
                                     << "Not a number. Calculated as 1.0.";
    QTest::newRow("unit typed along") << "Batch Volume:" << "5 gal" << "Not a number. Calculated as 0.0."
                                      << "Liters; Not a number. Calculated as 0.0.";
    QTest::newRow("emptied") << "Batch Volume:" << "" << "Required. Calculated as 0.0."
                             << "Liters; Required. Calculated as 0.0.";
    QTest::newRow("step volume") << "2nd Step Starter Volume:" << "1/2" << "Not a number. Calculated as 0.0."
                                 << "Liters; Not a number. Calculated as 0.0.";
    QTest::newRow("typed viability") << "Viability %:" << "95.5" << "Must be a whole number. Calculated as 0."
                                     << "Must be a whole number. Calculated as 0.";
}

void TavrinScreenTest::unreadableInputIsMarked() {
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, note);
    QFETCH(QString, description);
    waitForPreferences();
    const TavrinState& state = screen_->state();
    if (name == "Viability %:") {
        screen_->state()._toggleDateViability(false);
        QCoreApplication::processEvents();
    }
    SuffixLineEdit* input = field(name);
    const QString before = input->text();
    const QString cellsNeeded = text("Yeast Cells needed [billions]:");
    for (SuffixLineEdit* any : screen_->findChildren<SuffixLineEdit*>())
        QVERIFY2(any->problem().isEmpty(), qPrintable(any->accessibleName()));

    input->setText(typed);
    QCoreApplication::processEvents();
    QCOMPARE(input->text(), typed); // left as typed
    QCOMPARE(input->problem(), note);
    // The problem first, then what the field takes.
    QCOMPARE(input->toolTip(), note + QLatin1Char('\n') + input->about());
    QCOMPARE(input->accessibleDescription(), description);
    // Still computed with the fallback, as before.
    if (name == "Original Gravity [SG]:") {
        QCOMPARE(state._originalGravity(), 1.0);
        QCOMPARE(text("Yeast Cells needed [billions]:"), QStringLiteral("0"));
    } else if (name == "Batch Volume:") {
        QCOMPARE(state._batchVolume(), 0.0);
        QCOMPARE(text("Optimal Pitching Rate [million/ml]:"), QStringLiteral("\u2014"));
    } else if (name == "Viability %:") {
        QCOMPARE(state._viability(), 0);
        QCOMPARE(text("Viable Cell Count [billions]:"), QStringLiteral("0.00"));
    } else {
        QCOMPARE(state._step2Volume(), 0.0);
    }

    input->setText(before);
    QCoreApplication::processEvents();
    QVERIFY(input->problem().isEmpty());
    QCOMPARE(input->toolTip(), input->about());
    QCOMPARE(text("Yeast Cells needed [billions]:"), cellsNeeded);
}

void TavrinScreenTest::totalsSayTheirMargin() {
    const QString first = "1st Step Total cells at Finish [billions]:";
    const QString second = "2nd Step Total cells at Finish [billions]:";
    // Before the preferences: 205.23 grown against 210.07 needed.
    QCOMPARE(field(first)->accessibleDescription(), QStringLiteral("short by 5 billion cells"));
    QCOMPARE(field(first)->toolTip(), QStringLiteral("short by 5 billion cells\n") + field(first)->about());
    waitForPreferences();
    QCOMPARE(field(first)->accessibleDescription(), QStringLiteral("5 billion cells to spare"));
    // Steps without a volume grow nothing and tell nothing.
    QCOMPARE(field(second)->accessibleDescription(), QString());
    QCOMPARE(field(second)->toolTip(), field(second)->about());

    field("2nd Step Starter Volume:")->setText("1");
    QCoreApplication::processEvents();
    QVERIFY(field(second)->accessibleDescription().endsWith(" billion cells to spare"));
    field("Original Gravity [SG]:")->setText("1.150");
    QCoreApplication::processEvents();
    QVERIFY(field(first)->accessibleDescription().startsWith("short by "));
    QVERIFY(!tinted(first));
}

void TavrinScreenTest::aSmallStepAfterALargeOneShowsNoLoss() {
    waitForPreferences();
    // Half a litre after 3 litres is far above any starter's rate: the fit
    // alone would show fewer cells than went in and a negative growth factor.
    field("1st Step Starter Volume:")->setText("1.75");
    field("2nd Step Starter Volume:")->setText("3");
    field("3rd Step Starter Volume:")->setText("0.5");
    QCoreApplication::processEvents();
    QCOMPARE(text("3rd Step New cells created [billions]:"), QStringLiteral("0"));
    QCOMPARE(text("3rd Step Growth Factor:"), QStringLiteral("0.00"));
    QCOMPARE(text("3rd Step Total cells at Finish [billions]:"), text("2nd Step Total cells at Finish [billions]:"));
    for (SuffixLineEdit* edit : screen_->findChildren<SuffixLineEdit*>())
        if (edit->isReadOnly())
            QVERIFY2(!edit->text().contains(QLatin1Char('-')) && !edit->text().contains(QChar(0x2212)),
                     qPrintable(edit->accessibleName() + "=" + edit->text()));
}

void TavrinScreenTest::focusReturnsToTheDateBox() {
    stack_->show();
    stack_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(stack_.get()));
    // Like the real picker: a window of its own takes the focus, and answers
    // after it has closed.
    std::optional<QDate> answer;
    picker_ = [&](DatePicker::Picked done) {
        auto* dialog = new QDialog(stack_.get());
        auto* edit = new QLineEdit(dialog);
        dialog->show();
        dialog->activateWindow();
        edit->setFocus();
        QTimer::singleShot(50, dialog, [dialog, done, &answer] {
            dialog->hide();
            dialog->deleteLater();
            done(answer);
        });
    };
    auto* date = field<DateBox>("Production Date:");
    for (const std::optional<QDate> picked : {std::optional<QDate>(), std::optional<QDate>(QDate(2026, 11, 15))}) {
        answer = picked;
        // Pressed as a screen reader presses it, with the focus elsewhere.
        field("Batch Volume:")->setFocus();
        date->click();
        QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() != stack_.get());
        QTRY_COMPARE(stack_->focusWidget(), date);
        stack_->activateWindow();
        QTRY_VERIFY(date->hasFocus());
    }
    QCOMPARE(pickerOpened_, 2);
    QCOMPARE(date->text(), QStringLiteral("15/11/2026"));
}

void TavrinScreenTest::nothingIsCutAtTheSmallestSize() {
    stack_->resize(480, 420);
    stack_->show();
    QVERIFY(QTest::qWaitForWindowExposed(stack_.get()));
    waitForPreferences();
    // The two stir plates side by side, where they are hardest to tell apart.
    const QStringList methods{"Stirplate (J.Zainasheff)", "Stirplate (K. Troester)", "Intermittent Shaking"};
    for (int i = 0; i < 3; ++i) {
        auto* combo = field<QComboBox>(QStringLiteral("%1 Step Method of Aeration:").arg(QString::fromStdString(tavrin::stepOrdinal(i))));
        combo->setCurrentIndex(combo->findText(methods[i]));
        Q_EMIT combo->activated(combo->currentIndex());
    }
    QCoreApplication::processEvents();
    QVERIFY(screen_->page()->scrollArea()->horizontalScrollBar()->maximum() == 0);
    QStringList shownMethods;
    for (QComboBox* combo : screen_->findChildren<QComboBox*>()) {
        const QString whole = combo->currentText();
        const QString shown = TavrinStyle::shownEntry(combo);
        // Whole, or elided with the whole name at hand.
        if (shown != whole) {
            QVERIFY2(shown.contains(QChar(0x2026)), qPrintable(shown));
            QVERIFY2(combo->toolTip().startsWith(whole), qPrintable(combo->toolTip()));
        }
        if (combo->accessibleName().endsWith("Method of Aeration:"))
            shownMethods << shown;
    }
    QCOMPARE(shownMethods.size(), 3);
    QVERIFY2(shownMethods[0] != shownMethods[1], qPrintable(shownMethods.join(" | ")));

    // Each method says what it is, in the list and on the closed list.
    auto* combo = field<QComboBox>("1st Step Method of Aeration:");
    for (int i = 0; i < combo->count(); ++i) {
        const QString description = combo->itemData(i, Qt::ToolTipRole).toString();
        QVERIFY(description.contains(" model"));
        QCOMPARE(combo->itemData(i, Qt::AccessibleDescriptionRole).toString(), description);
    }
    QCOMPARE(combo->accessibleDescription(), combo->currentData(Qt::ToolTipRole).toString());
    QVERIFY(combo->toolTip().contains("Troester's extract model") == false);
    QVERIFY(combo->toolTip().startsWith("Stirplate (J.Zainasheff)\n"));
}

// A German brewer reading Plato: the gravity fields name the unit, every
// figure has a decimal comma, the date is in German form, and a typed
// "12,4" is the gravity 1.050 shows as.
void TavrinScreenTest::germanWithPlato() {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    storage_->writeFile(R"({"tavrin.gravityUnit":"\u00B0Plato"})");
    waitForPreferences();
    QCOMPARE(text("Original Gravity [\u00B0P]:"), QStringLiteral("13,3"));
    QCOMPARE(text("Gravity of Starter [\u00B0P]:"), QStringLiteral("9,3"));
    QVERIFY(!field("Original Gravity [SG]:"));
    QCOMPARE(text("Batch Volume:"), QStringLiteral("20,0"));
    QCOMPARE(text("Optimal Pitching Rate [million/ml]:"), QStringLiteral("10,0"));
    QCOMPARE(text("Amount of DME to add:"), QStringLiteral("201,82"));
    QCOMPARE(field<DateBox>("Production Date:")->text(), QLocale().toString(QDate(2026, 12, 15), QLocale::ShortFormat));

    QTest::keyClick(field("Original Gravity [\u00B0P]:"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field("Original Gravity [\u00B0P]:"), QStringLiteral("12,4"));
    QVERIFY(std::fabs(screen_->state()._originalGravity() - 1.050) < 0.0002);
    QCoreApplication::processEvents();
    QCOMPARE(text("Optimal Pitching Rate [million/ml]:"), QStringLiteral("9,3"));
}

// Every field, list, box and result has a tooltip and a What's This that
// say what it is, beyond its caption and its entry.
void TavrinScreenTest::everyFieldSaysWhatItIs() {
    waitForPreferences();
    QList<QWidget*> controls;
    for (QWidget* control : screen_->findChildren<QWidget*>())
        if (qobject_cast<SuffixLineEdit*>(control) || qobject_cast<QComboBox*>(control) ||
            qobject_cast<QCheckBox*>(control) || qobject_cast<DateBox*>(control))
            controls << control;
    QVERIFY(controls.size() >= 30);
    for (QWidget* control : controls) {
        const QString name = control->accessibleName();
        const QString about = control->whatsThis();
        QVERIFY2(about.size() > 30, qPrintable(name));
        QVERIFY2(control->toolTip().contains(about), qPrintable(name + QStringLiteral(": ") + control->toolTip()));
        QVERIFY2(about != name, qPrintable(name));
        if (auto* combo = qobject_cast<QComboBox*>(control))
            QVERIFY2(about != combo->currentText(), qPrintable(name));
    }
    // A result says it is one and what it is worked out from.
    QVERIFY(field("Yeast Cells needed [billions]:")->whatsThis().startsWith("Result: "));
    // An input says the values it takes.
    QVERIFY(field("Viability %:")->whatsThis().contains("0 to 100"));
    QVERIFY(field("Original Gravity [SG]:")->whatsThis().contains("1.000 to 1.200"));
}

void TavrinScreenTest::rangesSaidAreTheBatchs_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("about");
    QTest::newRow("batch volume") << "Batch Volume:"
                                  << "The wort you will pitch the yeast into, in the unit chosen in Preferences; from "
                                     "0.1 to 10000 liters (2641 gallons).";
    QTest::newRow("original gravity") << "Original Gravity [SG]:"
                                      << "The gravity of the wort before fermentation, in the unit chosen in "
                                         "Preferences; from 1.000 to 1.200 SG (0 to 43 degrees Plato).";
    QTest::newRow("cells in the pack") << "Initial Cell Count [billions]:"
                                       << "The cells in the pack when it was made, in billions, from 0 to 10000; "
                                          "about 100 in a standard liquid pack.";
    QTest::newRow("viability") << "Viability %:"
                               << "The share of the pack's cells still alive, a whole number from 0 to 100; counted "
                                  "from the date when the box above is ticked.";
    QTest::newRow("starter gravity") << "Gravity of Starter [SG]:"
                                     << "The gravity of the starter wort, from 1.000 to 1.200 SG; 1.036 to 1.040 is "
                                        "usual.";
    QTest::newRow("starter volume") << "Volume of starter:"
                                    << "How much starter wort the DME is for, in the starter unit chosen in "
                                       "Preferences; from 0 to 100 liters.";
    QTest::newRow("step volume") << "1st Step Starter Volume:"
                                 << "The wort of this step, from 0 to 100 liters in the starter unit; 0 leaves the "
                                    "step out.";
}

// The ranges a field says it takes are the ones the batch judges it by,
// written as they always were.
void TavrinScreenTest::rangesSaidAreTheBatchs() {
    QFETCH(QString, name);
    QFETCH(QString, about);
    waitForPreferences();
    QVERIFY(field(name));
    QCOMPARE(field(name)->whatsThis(), about);
    const QString custom = field<QComboBox>("Pitch Rate:")->whatsThis();
    QVERIFY2(custom.endsWith("or your own from 0.1 to 3.0."), qPrintable(custom));
}

QTEST_MAIN(TavrinScreenTest)
#include "tst_tavrin_screen.moc"
