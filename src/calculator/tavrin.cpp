// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/tavrin.h"

#include "batch/brew_schedule.h"
#include "binding/locale_dates.h"
#include "binding/locale_numbers.h"
#include "binding/translations.h"
#include "catalogue/yeast_catalogue_file.h"
#include "core/batch_formulas.h"
#include "core/cell_margin.h"
#include "core/gravity_scale.h"
#include "core/number_text.h"
#include "core/vocabulary.h"
#include "core/yeast_catalogue.h"
#include "accessibility/accessible_heading.h"
#include "platform/card_flow_layout.h"
#include "platform/date_box.h"
#include "platform/elided_label.h"
#include "platform/form_kit.h"
#include "theme/icons.h"
#include "platform/navigator.h"
#include "platform/panel.h"
#include "platform/routes.h"
#include "platform/screen_page.h"
#include "platform/side_menu.h"
#include "platform/suffix_line_edit.h"
#include "platform/text_binding.h"
#include "theme/theme.h"
#include "platform/top_bar.h"
#include "platform/transient_message.h"
#include "platform/vocabulary_choices.h"
#include "platform/wrapped_label.h"
#include "platform/yeast_product_chooser.h"
#include "recipe/recipe_file.h"
#include "settings/local_day.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QScrollArea>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace {

QString shown(double value, int decimals) { return LocaleNumbers::shown(value, decimals); }

// A field's caption and accessible name, for labels that name a unit the
// brewer can change.
void relabel(QWidget* field, const QString& label) {
    if (field->accessibleName() == label)
        return;
    field->setAccessibleName(label);
    for (QLabel* caption : field->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (caption->buddy() == field)
            caption->setText(label);
}

// A stored unit in the language in use; a unit typed by hand stays as typed.
QString unitText(const std::string& unit) {
    return Translations::coreText(tavrin::kVocabularyContext, unit);
}

} // namespace

Tavrin::Tavrin(Navigator& navigator, TavrinState& state, RecipeOpening recipes, QList<MenuEntry> menu,
               DatePicker::Function datePicker, QWidget* parent, Building building)
    : QWidget(parent)
    , navigator_(navigator)
    , state_(&state)
    , recipes_(std::move(recipes))
    , menu_(std::move(menu))
    , datePicker_(std::move(datePicker)) {
    if (!recipes_.openPath)
        recipes_.openPath = &RecipeDialogs::askPath;
    if (!recipes_.chooseRecipe)
        recipes_.chooseRecipe = &RecipeDialogs::askRecipe;
    if (!recipes_.apply)
        recipes_.apply = [state = QPointer<TavrinState>(state_)](const Recipe& recipe) {
            if (state)
                state->applyRecipe(recipe);
        };
    setObjectName(QStringLiteral("calculator"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* topBar = new TopBar(tr("Orvanel Tavrin"), TopBar::Leading::Menu);
    QToolButton* settings = topBar->addAction(Icons::icon(Icons::Glyph::Settings, Theme::onAmber()), tr("Preferences"));
    settings->setObjectName(QStringLiteral("settingsAction"));
    connect(settings, &QToolButton::clicked, this, &Tavrin::openPreferences);
    page_ = new ScreenPage(topBar, this);
    layout->addWidget(page_);

    // Under the top bar, outside the scrolling panels, so it stays in view.
    // One elided line: its text comes from a file.
    recipeLine_ = new ElidedLabel(page_);
    recipeLine_->setObjectName(QStringLiteral("recipeLine"));
    recipeLine_->setContentsMargins(16, 8, 16, 0);
    recipeLine_->hide();
    static_cast<QBoxLayout*>(page_->layout())->insertWidget(1, recipeLine_);

    _buildWortPropertiesCard();
    _buildLiquidYeastCard();
    if (building == Building::Whole)
        _buildBelowFirstScreen();
    else
        _describeFields();
    // The menu button opens the side menu even before the rest is built.
    connect(topBar, &TopBar::leadingTriggered, this, [this] {
        buildRest();
        sideMenu_->open();
    });

    auto* preferencesKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma), this);
    preferencesKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(preferencesKey, &QShortcut::activated, this, &Tavrin::openPreferences);
    shortcuts_.append(preferencesKey);

    connect(state_, &TavrinState::changed, this, &Tavrin::_redraw);
    // The rest of a recipe is in; the gravity it lacks is asked for where it
    // is typed, and the recipe's note says so.
    connect(state_, &TavrinState::gravityAsked, this, [this] {
        page_->scrollArea()->ensureWidgetVisible(originalGravity_);
        originalGravity_->setFocus(Qt::OtherFocusReason);
    });
    // The plan is used from the planner, which then closes over this screen.
    connect(state_, &TavrinState::planUsed, this, [this](int steps) { plannedSteps_ = steps; });
    connect(&navigator_, &Navigator::topChanged, this, [this](QWidget* top) {
        if (top != this)
            return;
        // The brewer's own products may have changed meanwhile, however
        // their screen was reached: the pack's product is named as it now is.
        if (product_)
            product_->showProduct(QString::fromStdString(state_->batch().packProduct));
        if (plannedSteps_)
            revealPlannedSteps(*std::exchange(plannedSteps_, std::nullopt));
    });
    state_->start();
    _redraw();
}

void Tavrin::buildRestUnlessBelow(QSize window) {
    if (built())
        return;
    if (window.isEmpty() || window.width() >= kWideFrom) {
        buildRest();
        return;
    }
    // Laid out at the window's size, as it will be shown: the page's
    // scrolling part is as tall as the window leaves it.
    layout()->activate();
    page_->layout()->activate();
    // The two panels of the first screen, under the column's margin, at the
    // widest the column grows: narrower, they only grow taller. Taller than
    // the scrolling part, they leave nothing below them in view.
    int first = ScreenPage::kMargin;
    for (const Panel* panel : page_->findChildren<Panel*>())
        first += panel->heightForWidth(ScreenPage::kReadableWidth);
    if (first < page_->scrollArea()->height())
        buildRest();
}

void Tavrin::buildRest() {
    if (built())
        return;
    _buildBelowFirstScreen();
    if (isVisible())
        page_->showAdded();
    _redraw();
    Q_EMIT completed();
}

void Tavrin::_buildBelowFirstScreen() {
    _buildDmeCalculatorCard();
    _buildYeastProductCard();
    _buildGrowthCard();
    _describeFields();

    auto* credit = new WrappedLabel(tr("Formulas after the yeast pitching and starter work of Chris White, "
                                       "Jamil Zainasheff and Kai Troester"),
                                    page_->scrollArea()->widget());
    credit->setObjectName(QStringLiteral("creditLine"));
    credit->setAlignment(Qt::AlignCenter);
    QFont small = credit->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    credit->setFont(small);
    // Quiet grey, yet 4.5:1 on the page in either theme.
    credit->setForegroundRole(QPalette::PlaceholderText);
    credit->setContentsMargins(0, 16, 0, 0);
    page_->setFootnote(credit);

    // From about 1200 pixels on, a column each for the wort and the yeast
    // beside the three growth steps, so every input stands in view beside
    // the results it moves.
    page_->arrangeInColumns(kWideFrom, kWideWidth, {{1, 1}, {2, 1}, {2, 2}});

    // Made last, as it always was, so it stays last in the tab order.
    _buildSideMenu(std::exchange(menu_, {}));
}

// The state goes before the base class deletes the children; every handler
// that reaches into it has it as context, so none of them outlives it.
Tavrin::~Tavrin() = default;

SuffixLineEdit* Tavrin::addInput(Panel* panel, const QString& label, TextController& controller, bool wholeNumber) {
    SuffixLineEdit* edit = FormKit::field(panel, panel->body(), label, label, false);
    edit->setInputMethodHints(wholeNumber ? Qt::ImhDigitsOnly : Qt::ImhFormattedNumbersOnly);
    new TextBinding(edit, &controller);
    inputs_.append({edit, &controller, problemLineUnder(panel->body(), edit)});
    return edit;
}

QLabel* Tavrin::problemLineUnder(QBoxLayout* layout, SuffixLineEdit* field) {
    // Under its field, so the reason is read where the number is typed.
    QLabel* line = FormKit::problemLine(field->parentWidget());
    layout->insertWidget(layout->indexOf(field) + 1, line);
    return line;
}

SuffixLineEdit* Tavrin::addResult(Panel* panel, const QString& label) {
    return FormKit::field(panel, panel->body(), label, label, true);
}

void Tavrin::_buildWortPropertiesCard() {
    Panel* panel = page_->addPanel();
    panel->setObjectName(QStringLiteral("wortProperties"));
    panel->addHeading(tr("Wort Properties"));
    const QString typeLabel = tr("Type of Fermentation:");
    fermentationType_ = FormKit::choice(panel, panel->body(), typeLabel, VocabularyChoices::fermentationTypes(), typeLabel);
    QComboBox* type = fermentationType_;
    TavrinState* state = state_;
    connect(type, &QComboBox::activated, state,
            [state, type](int index) { state->_onFermentationTypeChanged(type->itemData(index).toString()); });
    // Beside the type whose rate it starts from: one rate for the
    // calculator and the planner alike.
    const QString rateLabel = tr("Pitch Rate:");
    pitchRate_ = FormKit::choice(panel, panel->body(), rateLabel,
                                 VocabularyChoices::pitchRates(state_->batch().pitchRate, state_->batch().fermentationType),
                                 rateLabel);
    connect(pitchRate_, &QComboBox::activated, state,
            [state, combo = pitchRate_](int index) { state->setPitchRate(combo->itemData(index).toString()); });
    customRateBox_ = new QWidget(panel);
    auto* customLayout = new QVBoxLayout(customRateBox_);
    customLayout->setContentsMargins(0, 0, 0, 0);
    const tavrin::PlannerFieldRow& custom = tavrin::plannerFieldRow(tavrin::PlannerField::CustomPitchRate);
    const QString customLabel = Translations::coreText("PlannerFields", custom.label);
    customRate_ =
        FormKit::field(customRateBox_, customLayout, tr("%1:").arg(customLabel), customLabel, false);
    FormKit::describe(customRate_, Translations::coreText("PlannerFields", custom.tooltip));
    // A rate that cannot be used leaves the need unknown; the line says why.
    customRateProblem_ = FormKit::problemLine(customRateBox_);
    customLayout->insertWidget(customLayout->count() - 1, customRateProblem_);
    new TextBinding(customRate_, &state_->plannerForm().customPitchRate());
    panel->body()->addWidget(customRateBox_);
    batchVolume_ = addInput(panel, tr("Batch Volume:"), state_->_batchVolumeController);
    originalGravity_ = addInput(panel, tr("Original Gravity [SG]:"), state_->_originalGravityController);
    pitchingRate_ = addResult(panel, tr("Optimal Pitching Rate [million/ml]:"));
    cellsNeeded_ = addResult(panel, tr("Yeast Cells needed [billions]:"));
}

void Tavrin::_buildYeastProductCard() {
    // A panel of its own above the growth, so the yeast's column keeps every
    // field in view on a desktop window and the calculator's keys walk its
    // fields as they always have.
    Panel* panel = page_->addPanel();
    panel->setObjectName(QStringLiteral("yeastProduct"));
    panel->addHeading(tr("Yeast Product"));
    TavrinState* state = state_;
    // The pack from the catalogue: its maker's count and ageing. Left
    // empty ("Custom"), the count below is the brewer's as typed.
    const auto packs = [](const tavrin::YeastProduct& product) {
        return tavrin::yeastFormRow(product.form).kind == tavrin::YeastSourceKind::LiquidPack;
    };
    product_ = new YeastProductChooser(&YeastCatalogueFile::shared, panel, packs);
    product_->setObjectName(QStringLiteral("packProduct"));
    product_->setAccessibleName(tr("Yeast Product"));
    panel->body()->addWidget(product_);
    panel->addText(tr("A product from the catalogue sets the pack's count and how it ages by its maker's figures."));
    connect(product_, &YeastProductChooser::productChosen, state,
            [state](const QString& key) { state->setSourceProduct(0, key); });
    connect(product_, &YeastProductChooser::ownProductsAsked, this, [this] {
        // Back here with the brewer's list as it now is.
        navigator_.push(Route::OwnYeasts, [self = QPointer<Tavrin>(this)] {
            if (self)
                self->_redraw();
        });
    });
}

void Tavrin::_buildLiquidYeastCard() {
    Panel* panel = page_->addPanel();
    panel->setObjectName(QStringLiteral("liquidYeastProperties"));
    panel->addHeading(tr("Liquid Yeast Properties"));
    viabilityFromDate_ = new QCheckBox(tr("Calculate Viability from Date"), panel);
    viabilityFromDate_->setAccessibleName(viabilityFromDate_->text());
    // Only the box and its words toggle, not the empty width beside them.
    viabilityFromDate_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // Every change by the user, whether a click, Space or the accessible
    // toggle action (which emits no clicked); the redraw sets the box with
    // its signals blocked, so only the user's changes arrive here.
    TavrinState* state = state_;
    connect(viabilityFromDate_, &QCheckBox::toggled, state, [state](bool checked) { state->_toggleDateViability(checked); });
    panel->body()->addWidget(viabilityFromDate_, 0, Qt::AlignLeft);
    panel->body()->addSpacing(6);
    initialCellCount_ = addInput(panel, tr("Initial Cell Count [billions]:"), state_->_initialCellCountController);

    const QString dateLabel = tr("Production Date:");
    auto* caption = FormKit::caption(dateLabel, panel);
    productionDate_ = new DateBox(panel);
    productionDate_->setAccessibleName(dateLabel);
    caption->setBuddy(productionDate_);
    connect(productionDate_, &DateBox::clicked, state, [state, this] {
        // The dialog takes the focus away; it comes back to the box it was
        // opened from, however it closed.
        state->_selectDate(*this, [box = QPointer<DateBox>(productionDate_)] {
            if (box)
                box->setFocus(Qt::OtherFocusReason);
        });
    });
    panel->body()->addWidget(caption);
    panel->body()->addWidget(productionDate_);
    panel->body()->addSpacing(6);

    // Beside the production date it is counted against; always open, since
    // the planner's dated yeast counts to it too.
    const QString brewDayLabel = tr("Brew Day:");
    auto* brewDayCaption = FormKit::caption(brewDayLabel, panel);
    brewDay_ = new DateBox(panel);
    brewDay_->setObjectName(QStringLiteral("brewDay"));
    brewDay_->setAccessibleName(brewDayLabel);
    brewDayCaption->setBuddy(brewDay_);
    connect(brewDay_, &DateBox::clicked, state, [state, this] {
        state->selectBrewDay(*this, [box = QPointer<DateBox>(brewDay_)] {
            if (box)
                box->setFocus(Qt::OtherFocusReason);
        });
    });
    panel->body()->addWidget(brewDayCaption);
    panel->body()->addWidget(brewDay_);
    // Which moment the pack's age is counted to: with a starter, when it
    // goes into the first step.
    countedTo_ = FormKit::caption(QString(), panel);
    countedTo_->setObjectName(QStringLiteral("viabilityCountedTo"));
    panel->body()->addWidget(countedTo_);
    panel->body()->addSpacing(6);

    viability_ = addInput(panel, tr("Viability %:"), state_->_viabilityController, true);
    viableCellCount_ = addResult(panel, tr("Viable Cell Count [billions]:"));
    // The growth starts from all the yeast on hand, which the planner lists;
    // said here whenever it is more than this one pack.
    yeastOnHand_ = FormKit::caption(QString(), panel);
    yeastOnHand_->setObjectName(QStringLiteral("yeastOnHand"));
    yeastOnHand_->hide();
    panel->body()->addWidget(yeastOnHand_);
}

void Tavrin::_buildDmeCalculatorCard() {
    Panel* panel = page_->addPanel();
    panel->setObjectName(QStringLiteral("dmeCalculator"));
    panel->addHeading(tr("DME Calculator"));
    starterGravity_ = addInput(panel, tr("Gravity of Starter [SG]:"), state_->_starterGravityController);
    starterVolume_ = addInput(panel, tr("Volume of starter:"), state_->_starterVolumeController);
    dmeRequired_ = addResult(panel, tr("Amount of DME to add:"));
}

void Tavrin::_buildGrowthCard() {
    Panel* panel = page_->addPanel();
    growthPanel_ = panel;
    panel->setObjectName(QStringLiteral("growth"));
    panel->addHeading(tr("Growth"));
    // Side by side while each column keeps room for its numbers; stacked in
    // a narrow window.
    auto* columns = new CardFlowLayout(170);
    columns->setSpacing(16);
    panel->body()->addLayout(columns);
    for (std::size_t i = 0; i < tavrin::kGrowthStepCount; ++i) {
        auto* column = new QWidget(panel);
        column->setObjectName(QStringLiteral("growthStep%1").arg(i + 1));
        const QString title = tr("%1 Step").arg(QString::fromStdString(tavrin::stepOrdinal(i)));
        growth_[i] = _buildGrowthStep(column, title, i, state_->_stepVolumeControllers[i]);
        columns->addWidget(column);
    }
}

void Tavrin::revealPlannedSteps(int steps) {
    buildRest();
    QScrollArea* scroll = page_->scrollArea();
    scroll->ensureWidgetVisible(growthPanel_, 0, 0);
    scroll->ensureWidgetVisible(growth_[0].volume);
    growth_[0].volume->setFocus(Qt::OtherFocusReason);
    growth_[0].volume->selectAll();
    if (recipes_.message)
        recipes_.message->showMessage(Translations::counted("Tavrin", "Plan used: Growth now holds its %n steps.",
                                                            "Plan used: Growth now holds its step.", steps));
}

Tavrin::GrowthColumn Tavrin::_buildGrowthStep(QWidget* parent, const QString& title, std::size_t index,
                                              TextController& volume) {
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto* heading = new QLabel(title, parent);
    heading->setTextFormat(Qt::PlainText);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    AccessibleHeading::mark(heading);
    layout->addWidget(heading);

    // Screen readers hear which column a field belongs to.
    const auto named = [&](const QString& label) { return title + QLatin1Char(' ') + label; };
    GrowthColumn column;
    const QString methodLabel = tr("Method of Aeration:");
    column.method = FormKit::choice(parent, layout, methodLabel, VocabularyChoices::aerationMethods(), named(methodLabel));
    QComboBox* method = column.method;
    TavrinState* state = state_;
    connect(method, &QComboBox::activated, state,
            [state, method, index](int choice) { state->_onAerationMethodChanged(index, method->itemData(choice).toString()); });

    const auto field = [&](const QString& label, bool readOnly) {
        return FormKit::field(parent, layout, label, named(label), readOnly);
    };
    column.volume = field(tr("Starter Volume:"), false);
    column.volume->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    new TextBinding(column.volume, &volume);
    inputs_.append({column.volume, &volume, problemLineUnder(layout, column.volume)});
    column.inoculationRate = field(tr("Inoculation Rate [Millions/ml]:"), true);
    column.newCells = field(tr("New cells created [billions]:"), true);
    column.totalCells = field(tr("Total cells at Finish [billions]:"), true);
    column.growthFactor = field(tr("Growth Factor:"), true);
    layout->addStretch(1);
    return column;
}

void Tavrin::_buildSideMenu(const QList<MenuEntry>& menu) {
    sideMenu_ = new SideMenu(tr("Orvanel Tavrin"), this);
    QAbstractButton* calculator = sideMenu_->addEntry(Icons::Glyph::Calculator, tr("Calculator"), true);
    connect(calculator, &QAbstractButton::clicked, sideMenu_, &SideMenu::close);
    for (const MenuEntry& entry : menu)
        if (entry.action)
            sideMenu_->addAction(entry.glyph, entry.action);
}

void Tavrin::leaveKeysToWindow() {
    qDeleteAll(shortcuts_);
    shortcuts_.clear();
}

void Tavrin::openPreferences() {
    if (sideMenu_)
        sideMenu_->close();
    navigator_.push(Route::Preferences, [state = QPointer<TavrinState>(state_)] {
        if (state)
            state->_loadPreferences();
    });
}

void Tavrin::openRecipe() {
    if (sideMenu_)
        sideMenu_->close();
    recipes_.openPath(this, [self = QPointer<Tavrin>(this)](const QString& path) {
        if (self && !path.isEmpty())
            self->openRecipeFile(path);
    });
}

void Tavrin::askForDay(const QString& name, QDate initial, QDate first, QDate last, Answer answer) {
    DatePicker::askOver(this, datePicker_, name, initial, first, last, std::move(answer));
}

void Tavrin::openRecipeFile(const QString& path) {
    const RecipeReadResult read = RecipeFile::read(path);
    if (!read.ok()) {
        if (recipes_.message)
            recipes_.message->showMessage(read.error);
        return;
    }
    if (read.recipes.size() == 1) {
        recipes_.apply(read.recipes.front());
        return;
    }
    RecipeDialogs::Choice choice{read.recipes, QFileInfo(path).fileName(), QString::fromStdString(state_->_batchVolUnit())};
    choice.gravityUnit = QString::fromStdString(state_->batch().units.gravityUnit);
    choice.wortCorrection = state_->batch().units.wortCorrection;
    recipes_.chooseRecipe(this, choice, [self = QPointer<Tavrin>(this), recipes = read.recipes](std::optional<int> index) {
        if (self && index && *index >= 0 && *index < recipes.size())
            self->recipes_.apply(recipes.at(*index));
    });
}

void Tavrin::_describeFields() {
    // What each field is and what it takes, in the ranges the batch accepts
    // (the vocabulary's, so a tooltip never promises what the batch
    // refuses); the results say what they are worked out from.
    using tavrin::PlausibleQuantity;
    const auto bound = [](double value, int leastDecimals = 0) {
        return QString::fromStdString(tavrin::boundText(value, leastDecimals, LocaleNumbers::decimalPoint()));
    };
    const auto lowest = [&](PlausibleQuantity quantity, int leastDecimals = 0) {
        return bound(tavrin::plausibleRange(quantity).lowest, leastDecimals);
    };
    const auto highest = [&](PlausibleQuantity quantity, int leastDecimals = 0) {
        return bound(tavrin::plausibleRange(quantity).highest, leastDecimals);
    };
    const int sgDecimals = tavrin::plausibleRange(PlausibleQuantity::Gravity).decimals;
    const tavrin::WholeBounds plato = tavrin::wholePlatoWithin(PlausibleQuantity::Gravity);
    const tavrin::WholeBounds gallons =
        tavrin::wholeUnitsWithin(PlausibleQuantity::BatchVolume, tavrin::VolumeUnit::Gallons);
    FormKit::describe(fermentationType_, tr("Ale, hybrid or lager. It sets the calculator's pitch rate: 0.75, 1.0 "
                                            "or 1.5 million cells per ml per degree Plato."));
    FormKit::describe(pitchRate_, tr("The rate the cells needed are worked out with, in million cells per ml per "
                                     "degree Plato: the calculator's rate for the type, a rate for strong worts, "
                                     "the yeast makers' rate, or your own from %1 to %2.")
                                      .arg(bound(tavrin::kCustomPitchRateMin, 1), bound(tavrin::kCustomPitchRateMax, 1)));
    FormKit::describe(batchVolume_, tr("The wort you will pitch the yeast into, in the unit chosen in Preferences; "
                                       "from %1 to %2 liters (%3 gallons).")
                                        .arg(lowest(PlausibleQuantity::BatchVolume),
                                             highest(PlausibleQuantity::BatchVolume), bound(gallons.highest)));
    FormKit::describe(originalGravity_, tr("The gravity of the wort before fermentation, in the unit chosen in "
                                           "Preferences; from %1 to %2 SG (%3 to %4 degrees Plato).")
                                            .arg(lowest(PlausibleQuantity::Gravity, sgDecimals),
                                                 highest(PlausibleQuantity::Gravity, sgDecimals), bound(plato.lowest),
                                                 bound(plato.highest)));
    FormKit::describe(pitchingRate_, tr("Result: the cells to pitch per ml of wort, in millions: the pitch rate "
                                        "times the wort's degrees Plato."));
    FormKit::describe(cellsNeeded_, tr("Result: the cells the batch needs, in billions: degrees Plato times the "
                                       "pitch rate times the ml of wort, divided by 1000."));
    FormKit::describe(viabilityFromDate_, tr("When ticked, the viability is counted from the production date to "
                                             "the brew day instead of typed."));
    FormKit::describe(initialCellCount_, tr("The cells in the pack when it was made, in billions, from %1 to %2; "
                                            "about 100 in a standard liquid pack.")
                                             .arg(lowest(PlausibleQuantity::CellCount),
                                                  highest(PlausibleQuantity::CellCount)));
    FormKit::describe(productionDate_, tr("The day the yeast was made, as printed on the pack; counted to the brew "
                                          "day when the viability comes from the date."));
    FormKit::describe(brewDay_, tr("The day you pitch the yeast; today until you pick another. The line under it "
                                   "says which moment the viability is counted to."));
    FormKit::describe(viability_, tr("The share of the pack's cells still alive, a whole number from %1 to %2; "
                                     "counted from the date when the box above is ticked.")
                                      .arg(lowest(PlausibleQuantity::Viability),
                                           highest(PlausibleQuantity::Viability)));
    FormKit::describe(viableCellCount_, tr("Result: the initial cell count times the viability, in billions."));
    // The rest once it is built.
    if (!starterGravity_)
        return;
    FormKit::describe(starterGravity_, tr("The gravity of the starter wort, from %1 to %2 SG; 1.036 to "
                                          "1.040 is usual.")
                                           .arg(lowest(PlausibleQuantity::Gravity, sgDecimals),
                                                highest(PlausibleQuantity::Gravity, sgDecimals)));
    FormKit::describe(starterVolume_, tr("How much starter wort the DME is for, in the starter unit chosen in "
                                         "Preferences; from %1 to %2 liters.")
                                          .arg(lowest(PlausibleQuantity::StarterVolume),
                                               highest(PlausibleQuantity::StarterVolume)));
    FormKit::describe(dmeRequired_, tr("Result: the dry malt extract that gives this volume this gravity, at 44 "
                                       "gravity points per pound per gallon."));
    for (GrowthColumn& column : growth_) {
        FormKit::describe(column.volume, tr("The wort of this step, from %1 to %2 liters in the starter unit; 0 "
                                            "leaves the step out.")
                                             .arg(lowest(PlausibleQuantity::StarterVolume),
                                                  highest(PlausibleQuantity::StarterVolume)));
        FormKit::describe(column.method, tr("How this step is aerated, which also chooses the model its growth is "
                                            "worked out with; the Manual compares them."));
        FormKit::describe(column.inoculationRate, tr("Result: the cells at the start of this step per ml of its "
                                                     "wort, in millions."));
        FormKit::describe(column.newCells, tr("Result: the cells this step grows, in billions."));
        FormKit::describe(column.totalCells, tr("Result: the cells at the end of this step, in billions; green once "
                                                "they reach the cells needed."));
        FormKit::describe(column.growthFactor, tr("Result: the new cells of this step per cell it started with."));
    }
}

// Draws what the state computed and chose; the inputs' texts reach their
// fields through their bindings and are never written back from here.
void Tavrin::_redraw() {
    const TavrinState& s = *state_;
    if (QLocale() != wordedIn_)
        forgetWording();
    recipeLine_->setFullText(s.recipeNote().isEmpty() ? s.recipeLine()
                                                     : s.recipeLine() + QStringLiteral(" \u2014 ") + s.recipeNote());
    if (recipeLine_->accessibleName() != s.recipeLine())
        recipeLine_->setAccessibleName(s.recipeLine());
    FormKit::setDescription(recipeLine_, s.recipeNote());
    recipeLine_->setVisible(!s.recipeLine().isEmpty());
    for (const InputField& input : inputs_) {
        // What the calculation took instead of the text, else why the number
        // counts for nothing; a note on how it was read marks no problem.
        const QString problem = s.unreadInputs().value(input.controller, s.implausibleInputs().value(input.controller));
        FormKit::markProblem(input.edit, input.problemLine, problem);
        if (problem.isEmpty() && s.inputNotes().contains(input.controller)) {
            input.problemLine->setText(s.inputNotes().value(input.controller));
            input.problemLine->show();
        }
    }

    FormKit::select(fermentationType_, QString::fromStdString(s._fermentationType()));
    // The names follow the rate and the type alone, not what is typed.
    if (const auto named = std::make_pair(s.batch().pitchRate, s.batch().fermentationType); namedRates_ != named) {
        VocabularyChoices::nameRates(pitchRate_, named.first, named.second);
        namedRates_ = named;
    }
    FormKit::select(pitchRate_, QString::fromStdString(s.batch().pitchRate.presetId));
    const bool customRate = tavrin::pitchRatePresetRow(tavrin::PitchRatePreset::Custom).id == s.batch().pitchRate.presetId;
    customRateBox_->setVisible(customRate);
    QString rateProblem;
    for (const tavrin::FieldError& error : s.figures().targetCells.errors)
        rateProblem = QString::fromStdString(tavrin::fieldErrorText(error, LocaleNumbers::decimalPoint()));
    FormKit::markProblem(customRate_, customRateProblem_, rateProblem);
    batchVolume_->setSuffix(unitText(s._batchVolUnit()));
    relabel(originalGravity_, tr("Original Gravity [%1]:").arg(s.gravitySuffix()));
    pitchingRate_->setTextKeepingCursor(shown(s._pitchingRate(), 1));
    cellsNeeded_->setTextKeepingCursor(shown(s._batchYeastCellsNeeded(), 0));

    {
        const QSignalBlocker quiet(viabilityFromDate_);
        viabilityFromDate_->setChecked(s._calculateViabilityFromDate());
    }
    // The days are worded again only when they change: each wording reads
    // the local time zone, and typing changes neither.
    if (!shownProductionDate_ || shownProductionDate_->first != s._productionDate())
        shownProductionDate_.emplace(s._productionDate(), QLocale().toString(LocalDay::of(s._productionDate()),
                                                                             LocaleDates::displayFormat()));
    const QString& productionDate = shownProductionDate_->second;
    productionDate_->setText(productionDate);
    // The name says what the box is; screen readers hear the date itself too.
    FormKit::setDescription(productionDate_, productionDate);
    productionDate_->setEnabled(s._calculateViabilityFromDate());
    if (!shownBrewDay_ || shownBrewDay_->first != s._brewDay())
        shownBrewDay_.emplace(s._brewDay(), TavrinState::shownDay(s._brewDay()));
    const QString& brewDay = shownBrewDay_->second;
    brewDay_->setText(brewDay);
    FormKit::setDescription(brewDay_, brewDay);
    if (const BrewSchedule::CountedMoment moment = BrewSchedule::countedMoment(s.batch(), s.figures());
        countedMoment_ != moment) {
        countedMoment_ = moment;
        const auto [text, brief] = BrewSchedule::countedToLines(moment, s.timeZone());
        countedTo_->setText(brief);
        FormKit::setToolTip(countedTo_, text);
        FormKit::setDescription(countedTo_, text);
    }
    // While the date decides, the viability is shown but cannot be reached.
    viability_->setReadOnly(s._calculateViabilityFromDate());
    viability_->setEnabled(!s._calculateViabilityFromDate());
    viableCellCount_->setTextKeepingCursor(shown(s._viableCellCount(), 2));
    const std::vector<tavrin::CheckedValue>& sources = s.figures().sourceCells;
    const bool onePack = sources.size() == 1 && s.batch().packCount == "1";
    if (!onePack) {
        // The pack counts as a source only while any of it is on hand.
        const bool packOnHand = tavrin::parseDecimal(s.batch().packCount, 1.0) != 0.0;
        const qsizetype counted = qsizetype(s.batch().extraSources.size()) + (packOnHand ? 1 : 0);
        // The packs are an amount as typed (1.5 packs), not a count.
        const QString what = sources.size() == 1
                                 ? tr("%1 packs").arg(LocaleNumbers::local(s.batch().packCount).trimmed())
                                 : Translations::counted("Tavrin", "%n sources", "%n source", counted);
        const tavrin::CheckedValue& total = s.figures().cellsOnHand;
        yeastOnHand_->setText(total.ok() ? tr("Yeast on hand: %1, %2 billion").arg(what, shown(*total.value, 0))
                                         : tr("Yeast on hand: %1, not counted until the Starter Planner's fields are right").arg(what));
    }
    yeastOnHand_->setVisible(!onePack);

    // What is below the first screen, once it is there.
    if (!built())
        return;
    relabel(starterGravity_, tr("Gravity of Starter [%1]:").arg(s.gravitySuffix()));
    product_->showProduct(QString::fromStdString(s.batch().packProduct));
    starterVolume_->setSuffix(unitText(s._starterVolUnit()));
    dmeRequired_->setSuffix(unitText(s._starterDmeUnit()));
    dmeRequired_->setTextKeepingCursor(shown(s._dmeRequired(), 2));

    for (std::size_t i = 0; i < growth_.size(); ++i)
        _drawGrowthStep(growth_[i], s.batch().steps[i].aerationMethod, s.batch().steps[i].volume, s.figures().steps[i]);
}

void Tavrin::forgetWording() {
    wordedIn_ = QLocale();
    namedRates_.reset();
    shownProductionDate_.reset();
    shownBrewDay_.reset();
    countedMoment_.reset();
    for (GrowthColumn& column : growth_)
        column.drawn.reset();
}

void Tavrin::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        forgetWording();
    QWidget::changeEvent(event);
}

void Tavrin::_drawGrowthStep(GrowthColumn& column, const std::string& aerationMethod, double volume,
                             const tavrin::GrowthResult& result) {
    // The list is set back even when nothing changed: a choice the batch did
    // not take must not stay shown.
    FormKit::select(column.method, QString::fromStdString(aerationMethod));
    const TavrinState& s = *state_;
    // A step's own figures follow from its method, its wort and the cells it
    // starts from, none of which a keystroke elsewhere changes: written
    // again only when they do.
    GrowthColumn::Drawn drawn{aerationMethod, s._starterVolUnit(), result};
    if (column.drawn != drawn) {
        column.volume->setSuffix(unitText(s._starterVolUnit()));
        column.inoculationRate->setTextKeepingCursor(shown(result.inoculationRate, 0));
        column.newCells->setTextKeepingCursor(shown(result.newCells, 0));
        column.totalCells->setTextKeepingCursor(shown(result.totalCells, 0));
        column.growthFactor->setTextKeepingCursor(shown(result.growthFactor, 2));
        column.drawn = std::move(drawn);
    }
    // Compared unrounded; a comparison with NaN is false, so NaN never tints.
    const bool reached = result.totalCells >= s._batchYeastCellsNeeded();
    column.totalCells->setFill(reached ? Theme::targetTint() : QColor());
    // The tint is colour alone; the margin says it in words. A step without
    // a volume grows nothing and has no margin worth telling.
    const QString margin =
        volume > 0 ? QString::fromStdString(tavrin::cellMarginText(result.totalCells, s._batchYeastCellsNeeded()))
                   : QString();
    column.totalCells->setNote(margin);
    FormKit::setDescription(column.totalCells, margin);
}
