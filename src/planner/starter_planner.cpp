// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/starter_planner.h"

#include "batch/brew_schedule.h"
#include "binding/locale_dates.h"
#include "binding/locale_numbers.h"
#include "binding/translations.h"
#include "catalogue/yeast_catalogue_file.h"
#include "core/cell_margin.h"
#include "core/number_text.h"
#include "core/vocabulary.h"
#include "planner/planner_chart_loader.h"
#include "planner/planner_chart_view.h"
#include "planner/schedule_timeline.h"
#include "accessibility/accessible_heading.h"
#include "platform/accessible_shown_text.h"
#include "platform/card_flow_layout.h"
#include "platform/date_box.h"
#include "platform/form_kit.h"
#include "platform/navigator.h"
#include "platform/routes.h"
#include "platform/panel.h"
#include "platform/screen_page.h"
#include "platform/suffix_line_edit.h"
#include "platform/text_binding.h"
#include "theme/theme.h"
#include "platform/top_bar.h"
#include "platform/vocabulary_choices.h"
#include "platform/yeast_product_chooser.h"
#include "settings/local_day.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace {

QString shown(double value, int decimals) { return LocaleNumbers::shown(value, decimals); }

bool showsField(const tavrin::YeastSource& source, tavrin::PlannerField field) {
    // A typed viability only while the date does not decide it.
    return tavrin::usesField(tavrin::yeastSourceKindRow(source.kind), field) &&
           !(field == tavrin::PlannerField::Viability && source.viabilityFromDate);
}


} // namespace

StarterPlanner::StarterPlanner(Navigator& navigator, std::unique_ptr<StarterPlannerState> state,
                               DatePicker::Function datePicker, QWidget* parent)
    : QWidget(parent)
    , navigator_(navigator)
    , state_(std::move(state))
    , datePicker_(std::move(datePicker)) {
    setObjectName(QStringLiteral("starterPlanner"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* topBar = new TopBar(tr("Starter Planner"), TopBar::Leading::Back);
    page_ = new ScreenPage(topBar, this);
    layout->addWidget(page_);
    connect(topBar, &TopBar::leadingTriggered, this, [this] {
        if (navigator_.top() == this)
            navigator_.pop();
    });

    _buildStartCard();
    _buildPitchRateCard();
    _buildYeastCard();
    _buildLimitsCard();
    _buildPlanCard();
    _buildScheduleCard();
    _buildChartCard();
    _buildAlternativesCard();
    _buildMethodsCard();
    // On a wide window the inputs stand in one column and the answer beside
    // them (the verdict and plan, the chart, the other step counts and the
    // methods compared), so it stays in view while the inputs change.
    page_->arrangeInColumns(kWideFrom, kWideWidth, {{4, 2}, {4, 3}});

    for (const Input& input : inputs_)
        new TextBinding(input.edit, &state_->controller(input.field));
    new TextBinding(customRate_, &state_->batch().plannerForm().customPitchRate());
    connect(state_.get(), &StarterPlannerState::changed, this, &StarterPlanner::_redraw);
    _redraw();
}

SuffixLineEdit* StarterPlanner::addResult(Panel* panel, const QString& label, const QString& suffix) {
    SuffixLineEdit* field = FormKit::field(panel, panel->body(), label, label, true);
    field->setSuffix(suffix);
    AccessibleShownText::markResult(field);
    return field;
}

StarterPlanner::Input StarterPlanner::addInput(Panel* panel, const QString& label, StarterPlannerState::Field field,
                                               const QString& suffix) {
    Input input;
    input.field = field;
    input.edit = FormKit::field(panel, panel->body(), label, label, false);
    input.edit->setSuffix(suffix);
    input.problem = FormKit::problemLine(panel);
    // Under its field, before the gap to the next one.
    panel->body()->insertWidget(panel->body()->count() - 1, input.problem);
    return input;
}

void StarterPlanner::_buildStartCard() {
    Panel* panel = page_->addPanel();
    panel->setObjectName(QStringLiteral("plannerStart"));
    panel->addHeading(tr("From the Calculator"));
    fromCellsNeeded_ = addResult(panel, tr("Yeast Cells needed [billions]:"));
    // All the yeast on hand, as the growth starts from it.
    fromViableCells_ = addResult(panel, tr("Starting Viable Cells [billions]:"));
    fromStarterGravity_ = addResult(panel, tr("Gravity of Starter [SG]:"));
}

void StarterPlanner::_buildPitchRateCard() {
    Panel* panel = page_->addPanel();
    panel->setObjectName(QStringLiteral("plannerPitchRate"));
    panel->addHeading(tr("Pitch Rate"));
    const QString label = tr("Pitch Rate:");
    const tavrin::Batch& batch = state_->batch().batch();
    pitchPreset_ = FormKit::choice(panel, panel->body(), label,
                                   VocabularyChoices::pitchRates(batch.pitchRate, batch.fermentationType), label);
    // Handlers that reach into the state have it as their context: it goes
    // before the widgets do, and takes them along.
    connect(pitchPreset_, &QComboBox::activated, state_.get(), [state = state_.get(), combo = pitchPreset_](int index) {
        state->_onPitchPresetChanged(combo->itemData(index).toString());
    });

    const tavrin::PlannerFieldRow& custom = tavrin::plannerFieldRow(tavrin::PlannerField::CustomPitchRate);
    customRateBox_ = new QWidget(panel);
    auto* box = new QVBoxLayout(customRateBox_);
    box->setContentsMargins(0, 0, 0, 0);
    customRate_ = FormKit::field(customRateBox_, box, Translations::coreText("PlannerFields", custom.label),
                                 Translations::coreText("PlannerFields", custom.label), false);
    customRate_->setToolTip(Translations::coreText("PlannerFields", custom.tooltip));
    customRateProblem_ = FormKit::problemLine(customRateBox_);
    box->addWidget(customRateProblem_);
    panel->body()->addWidget(customRateBox_);
}

void StarterPlanner::_buildYeastCard() {
    Panel* panel = page_->addPanel();
    panel->setObjectName(QStringLiteral("plannerYeast"));
    panel->addHeading(tr("Yeast on Hand"));
    sourcesLayout_ = new QVBoxLayout;
    sourcesLayout_->setSpacing(10);
    panel->body()->addLayout(sourcesLayout_);
    addYeast_ = new QPushButton(tr("Add Yeast"), panel);
    addYeast_->setAccessibleName(addYeast_->text());
    addYeast_->setAutoDefault(true);
    addYeast_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    connect(addYeast_, &QPushButton::clicked, state_.get(), &StarterPlannerState::addSource);
    panel->body()->addWidget(addYeast_, 0, Qt::AlignLeft);
    productNotes_ = FormKit::caption(QString(), panel);
    productNotes_->setObjectName(QStringLiteral("plannerProductNotes"));
    panel->body()->addWidget(productNotes_);
}

StarterPlanner::SourceRow StarterPlanner::makeSourceRow(std::size_t index) {
    SourceRow row;
    row.box = new QWidget(addYeast_->parentWidget());
    auto* layout = new QVBoxLayout(row.box);
    layout->setContentsMargins(0, 0, 0, 0);
    const QString ordinal = QString::fromStdString(tavrin::stepOrdinal(index));
    auto* head = new QHBoxLayout;
    auto* title = FormKit::caption(tr("%1 source").arg(ordinal), row.box);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    AccessibleHeading::mark(title);
    head->addWidget(title, 1);
    row.kind = new QComboBox(row.box);
    row.kind->setAccessibleName(tr("Kind of %1 source").arg(ordinal));
    for (const FormKit::Choice& kind : VocabularyChoices::yeastSourceKinds())
        row.kind->addItem(kind.text, kind.value);
    head->addWidget(row.kind);
    row.remove = new QPushButton(tr("Remove"), row.box);
    row.remove->setAccessibleName(tr("Remove %1 source").arg(ordinal));
    row.remove->setAutoDefault(true);
    head->addWidget(row.remove);
    layout->addLayout(head);
    // A jar from the yeast bank says which, and what the bank says of it.
    row.jar = FormKit::caption(QString(), row.box);
    row.jar->setObjectName(QStringLiteral("plannerSourceJar"));
    layout->addWidget(row.jar);
    row.jarWarning = FormKit::problemLine(row.box);
    row.jarWarning->setObjectName(QStringLiteral("plannerSourceJarWarning"));
    layout->addWidget(row.jarWarning);
    // The calculator's pack stays a pack: only packed products are offered for it.
    const auto accepts = [index](const tavrin::YeastProduct& product) {
        return index != 0 || tavrin::yeastFormRow(product.form).kind == tavrin::YeastSourceKind::LiquidPack;
    };
    auto* productCaption = FormKit::caption(tr("Product"), row.box);
    row.product = new YeastProductChooser(YeastCatalogueFile::shared(), row.box, accepts);
    row.product->setAccessibleName(tr("Product of %1 source").arg(ordinal));
    productCaption->setBuddy(row.product->edit());
    layout->addWidget(productCaption);
    layout->addWidget(row.product);

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(10);
    layout->addLayout(fields);
    for (std::size_t f = 0; f < tavrin::kYeastSourceTextFields.size(); ++f) {
        const tavrin::PlannerFieldRow& about = tavrin::plannerFieldRow(tavrin::kYeastSourceTextFields[f].field);
        SourceEdit& edit = row.edits[f];
        edit.box = new QWidget(row.box);
        auto* box = new QVBoxLayout(edit.box);
        box->setContentsMargins(0, 0, 0, 0);
        auto* caption = FormKit::caption(Translations::coreText("PlannerFields", about.label), edit.box);
        edit.edit = new SuffixLineEdit(edit.box);
        edit.edit->setAccessibleName(Translations::coreText("PlannerFields", about.label) + QLatin1Char(' ') +
                                     tr("of %1 source").arg(ordinal));
        edit.edit->setToolTip(Translations::coreText("PlannerFields", about.tooltip));
        edit.edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        caption->setBuddy(edit.edit);
        edit.problem = FormKit::problemLine(edit.box);
        box->addWidget(caption);
        box->addWidget(edit.edit);
        box->addWidget(edit.problem);
        box->addStretch();
        fields->addWidget(edit.box, 0, int(f));
        new TextBinding(edit.edit, &state_->sourceController(index, f));
    }
    // How thick a slurry is: each preset writes its published figures into
    // the two fields beside it, which stay what is counted.
    row.thicknessBox = new QWidget(row.box);
    auto* thicknessLayout = new QVBoxLayout(row.thicknessBox);
    thicknessLayout->setContentsMargins(0, 0, 0, 0);
    row.thickness = FormKit::choice(row.thicknessBox, thicknessLayout, tr("Thickness"),
                                    VocabularyChoices::slurryThicknesses(), tr("Thickness of %1 source").arg(ordinal));
    layout->addWidget(row.thicknessBox);
    row.fromDate = new QCheckBox(tr("Viability from date"), row.box);
    row.fromDate->setAccessibleName(tr("Viability of %1 source from date").arg(ordinal));
    layout->addWidget(row.fromDate);
    row.dateBox = new QWidget(row.box);
    auto* dateLayout = new QVBoxLayout(row.dateBox);
    dateLayout->setContentsMargins(0, 0, 0, 0);
    row.dateCaption = FormKit::caption(QString(), row.dateBox);
    row.date = new QDateEdit(row.dateBox);
    row.date->setCalendarPopup(true);
    row.date->setDisplayFormat(LocaleDates::displayFormat());
    row.date->setMinimumWidth(160);
    row.date->setMinimumHeight(34); // as tall as the lists and fields around it
    row.dateCaption->setBuddy(row.date);
    row.dateProblem = FormKit::problemLine(row.dateBox);
    dateLayout->addWidget(row.dateCaption);
    dateLayout->addWidget(row.date, 0, Qt::AlignLeft);
    dateLayout->addWidget(row.dateProblem);
    layout->addWidget(row.dateBox);
    row.sachetDateBox = new QWidget(row.box);
    auto* sachetLayout = new QVBoxLayout(row.sachetDateBox);
    sachetLayout->setContentsMargins(0, 0, 0, 0);
    row.sachetDate = FormKit::choice(row.sachetDateBox, sachetLayout, tr("The date printed is"),
                                     VocabularyChoices::sachetDates(),
                                     tr("The date printed on %1 source is").arg(ordinal));
    layout->addWidget(row.sachetDateBox);
    row.cells = FormKit::caption(QString(), row.box);
    layout->addWidget(row.cells);
    row.pitch = FormKit::caption(QString(), row.box);
    row.pitch->setObjectName(QStringLiteral("plannerSlurryPitch"));
    layout->addWidget(row.pitch);

    StarterPlannerState* state = state_.get();
    const auto change = [state, index](const std::function<void(tavrin::YeastSource&)>& edit) {
        const std::vector<tavrin::YeastSource> sources = state->sources();
        if (index >= sources.size())
            return;
        tavrin::YeastSource source = sources[index];
        edit(source);
        state->_onSourceChanged(index, source);
    };
    connect(row.kind, &QComboBox::activated, state, [change, combo = row.kind](int i) {
        change([&](tavrin::YeastSource& s) { s.kind = tavrin::YeastSourceKind(combo->itemData(i).toInt()); });
    });
    connect(row.product, &YeastProductChooser::productChosen, state,
            [state, index](const QString& key) { state->chooseProduct(index, key); });
    connect(row.product, &YeastProductChooser::ownProductsAsked, this, [this] {
        // Back here with the brewer's list as it now is.
        navigator_.push(Route::OwnYeasts, [self = QPointer<StarterPlanner>(this)] {
            if (self)
                self->_drawSources();
        });
    });
    connect(row.fromDate, &QCheckBox::toggled, state,
            [change](bool on) { change([&](tavrin::YeastSource& s) { s.viabilityFromDate = on; }); });
    connect(row.date, &QDateEdit::dateChanged, state,
            [change](QDate date) { change([&](tavrin::YeastSource& s) { s.date = LocalDay::midnight(date); }); });
    connect(row.thickness, &QComboBox::activated, state, [state, index, combo = row.thickness](int i) {
        state->setSlurryThickness(index, combo->itemData(i).toString());
    });
    connect(row.sachetDate, &QComboBox::activated, state, [change, combo = row.sachetDate](int i) {
        change([&](tavrin::YeastSource& s) { s.bestBefore = combo->itemData(i).toBool(); });
    });
    connect(row.remove, &QPushButton::clicked, state, [this, state, index] {
        // The rows are drawn again after this turn; until then focus waits on
        // the button that stays, then moves to the row taking this one's place.
        addYeast_->setFocus(Qt::OtherFocusReason);
        focusRemoveAt_ = index;
        state->removeSource(index);
    });
    return row;
}

void StarterPlanner::_drawSources() {
    const StarterPlannerState& s = *state_;
    const std::vector<tavrin::YeastSource> sources = s.sources();
    if (sources_.size() != sources.size()) {
        // A row's own remove button may still be on the stack.
        for (SourceRow& row : sources_) {
            row.box->hide();
            row.box->deleteLater();
        }
        sources_.clear();
        for (std::size_t i = 0; i < sources.size(); ++i) {
            sources_.push_back(makeSourceRow(i));
            sourcesLayout_->addWidget(sources_.back().box);
            sources_.back().box->show();
        }
        // New rows join the end of the focus chain; put them where they stand.
        orderTabs();
        if (focusRemoveAt_ && *focusRemoveAt_ < sources_.size())
            sources_[*focusRemoveAt_].remove->setFocus(Qt::OtherFocusReason);
    }
    focusRemoveAt_.reset();
    for (std::size_t i = 0; i < sources_.size(); ++i) {
        SourceRow& row = sources_[i];
        const tavrin::YeastSource& source = sources[i];
        // The first is the calculator's pack: a pack it stays, and it stays.
        row.kind->setEnabled(i != 0);
        row.remove->setVisible(i != 0);
        FormKit::select(row.kind, int(source.kind));
        row.product->showProduct(QString::fromStdString(source.product));
        for (std::size_t f = 0; f < tavrin::kYeastSourceTextFields.size(); ++f) {
            const tavrin::YeastSourceTextField& field = tavrin::kYeastSourceTextFields[f];
            SourceEdit& edit = row.edits[f];
            edit.box->setVisible(showsField(source, field.field));
            FormKit::markProblem(edit.edit, edit.problem, s.sourceProblem(i, field.field));
        }
        const tavrin::YeastSourceKindRow& kind = tavrin::yeastSourceKindRow(source.kind);
        const bool dated = kind.dateField.has_value();
        row.fromDate->setVisible(dated);
        {
            const QSignalBlocker quiet(row.fromDate);
            row.fromDate->setChecked(source.viabilityFromDate);
        }
        row.dateBox->setVisible(dated && source.viabilityFromDate);
        const tavrin::PlannerField dateField = kind.dateField.value_or(tavrin::PlannerField::ProductionDate);
        const tavrin::PlannerFieldRow& about = tavrin::plannerFieldRow(dateField);
        row.dateCaption->setText(Translations::coreText("PlannerFields", about.label));
        row.date->setToolTip(Translations::coreText("PlannerFields", about.tooltip));
        row.date->setAccessibleName(Translations::coreText("PlannerFields", about.label) + QLatin1Char(' ') +
                                    tr("of %1 source").arg(QString::fromStdString(tavrin::stepOrdinal(i))));
        {
            const QSignalBlocker quiet(row.date);
            row.date->setDate(LocalDay::of(source.date.value_or(s.batch().batch().currentDate)));
        }
        const QString dateProblem = s.sourceProblem(i, dateField);
        row.dateProblem->setText(dateProblem);
        row.dateProblem->setVisible(!dateProblem.isEmpty());
        const bool slurry = source.kind == tavrin::YeastSourceKind::Slurry;
        row.thicknessBox->setVisible(slurry);
        if (slurry) {
            const tavrin::SlurryThicknessRow* preset = tavrin::slurryThicknessOf(source);
            FormKit::select(row.thickness, preset ? QString::fromUtf8(preset->id.data(), qsizetype(preset->id.size()))
                                                  : QString());
        }
        row.sachetDateBox->setVisible(kind.livingCount && source.viabilityFromDate);
        FormKit::select(row.sachetDate, source.bestBefore);
        const QString jar = s.sourceJarText(i);
        row.jar->setText(jar);
        row.jar->setAccessibleName(jar);
        row.jar->setVisible(!jar.isEmpty());
        const QString jarWarning = s.sourceJarWarning(i);
        row.jarWarning->setText(jarWarning);
        row.jarWarning->setAccessibleName(jarWarning);
        row.jarWarning->setVisible(!jarWarning.isEmpty());
        row.cells->setText(s.sourceCellsText(i));
        row.cells->setAccessibleName(row.cells->text());
        row.pitch->setText(s.slurryPitchText(i));
        row.pitch->setAccessibleName(row.pitch->text());
        row.pitch->setVisible(!row.pitch->text().isEmpty());
    }
}

void StarterPlanner::_buildLimitsCard() {
    Panel* panel = page_->addPanel();
    panel->setObjectName(QStringLiteral("plannerLimits"));
    panel->addHeading(tr("Limits"));
    using Field = StarterPlannerState::Field;
    const QString unit = Translations::coreText(tavrin::kVocabularyContext, state_->inputs().starterVolUnit);
    inputs_[0] = addInput(panel, tr("Extra Cells to Harvest [billions]:"), Field::HarvestCells, {});
    inputs_[1] = addInput(panel, tr("Largest Vessel:"), Field::LargestVessel, unit);
    inputs_[2] = addInput(panel, tr("Volume Increment:"), Field::VolumeIncrement, unit);

    const auto addChoice = [&](const QString& label, const QList<FormKit::Choice>& entries) {
        return FormKit::choice(panel, panel->body(), label, entries, label);
    };
    mostSteps_ = addChoice(tr("Most Steps:"), VocabularyChoices::stepCounts());
    connect(mostSteps_, &QComboBox::activated, state_.get(), [state = state_.get(), combo = mostSteps_](int index) {
        state->_onMostStepsChanged(combo->itemData(index).toInt());
    });
    method_ = addChoice(tr("Method of Aeration:"), VocabularyChoices::aerationMethods());
    connect(method_, &QComboBox::activated, state_.get(), [state = state_.get(), combo = method_](int index) {
        state->_onAerationMethodChanged(combo->itemData(index).toString());
    });
    // What happens between steps decides what the vessel must hold, so it
    // sits with the vessel.
    betweenSteps_ = addChoice(tr("Between Steps:"), VocabularyChoices::betweenSteps());
    connect(betweenSteps_, &QComboBox::activated, state_.get(), [batch = &state_->batch(), combo = betweenSteps_](int index) {
        batch->setBetweenSteps(tavrin::BetweenSteps(combo->itemData(index).toInt()));
    });
}

void StarterPlanner::_buildPlanCard() {
    Panel* panel = page_->addPanel();
    panel->setObjectName(QStringLiteral("plannerPlan"));
    panel->addHeading(tr("Plan"));
    verdict_ = FormKit::caption(QString(), panel);
    verdict_->setObjectName(QStringLiteral("plannerVerdict"));
    QFont bold = verdict_->font();
    bold.setBold(true);
    verdict_->setFont(bold);
    // With dry yeast alone, the sachets to pitch come first, before any
    // word of a starter.
    drySachets_ = FormKit::caption(QString(), panel);
    drySachets_->setObjectName(QStringLiteral("plannerDrySachets"));
    drySachets_->setFont(bold);
    panel->body()->addWidget(drySachets_);
    panel->body()->addWidget(verdict_);
    dryStarter_ = new QCheckBox(tr("Plan a starter from dry yeast"), panel);
    dryStarter_->setObjectName(QStringLiteral("plannerDryStarter"));
    dryStarter_->setAccessibleName(dryStarter_->text());
    FormKit::describe(dryStarter_, tr("Makers advise pitching dry yeast straight after rehydrating it, more sachets "
                                      "rather than a starter; a starter from it is planned only when this is on."));
    connect(dryStarter_, &QCheckBox::toggled, state_.get(), &StarterPlannerState::setStarterFromDryYeast);
    panel->body()->addWidget(dryStarter_);
    packsInstead_ = FormKit::caption(QString(), panel);
    packsInstead_->setObjectName(QStringLiteral("plannerPacksInstead"));
    panel->body()->addWidget(packsInstead_);
    panel->body()->addSpacing(8);

    // A card per step, so every number keeps the width it needs whatever
    // the window's: side by side when they fit, stacked when they do not.
    auto* cards = new CardFlowLayout(220);
    cards->setSpacing(16);
    panel->body()->addLayout(cards);
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        StepRow& row = steps_[i];
        const QString name = StarterPlannerState::stepName(i);
        row.card = new QWidget(panel);
        row.card->setObjectName(QStringLiteral("planStep%1").arg(i + 1));
        auto* card = new QVBoxLayout(row.card);
        card->setContentsMargins(0, 0, 0, 0);
        card->setSpacing(4);
        row.name = FormKit::caption(name, row.card);
        row.name->setFont(bold);
        AccessibleHeading::mark(row.name);
        card->addWidget(row.name);
        for (std::size_t c = 0; c < StarterPlannerState::kStepColumnCount; ++c) {
            const QString heading = StarterPlannerState::stepColumnHeading(c) + QLatin1Char(':');
            row.captions[c] = FormKit::caption(heading, row.card);
            auto* cell = new SuffixLineEdit(row.card);
            cell->setReadOnly(true);
            // Screen readers hear which step a number belongs to.
            cell->setAccessibleName(name + QLatin1Char(' ') + heading);
            AccessibleShownText::markResult(cell);
            row.captions[c]->setBuddy(cell);
            card->addWidget(row.captions[c]);
            card->addWidget(cell);
            row.cells[c] = cell;
        }
        card->addStretch(1);
        cards->addWidget(row.card);
    }
    panel->body()->addSpacing(8);
    const std::vector<StarterPlannerState::Total> totals = state_->totals();
    totalVolume_ = addResult(panel, totals[0].label, totals[0].unit);
    totalDme_ = addResult(panel, totals[1].label, totals[1].unit);

    usePlan_ = new QPushButton(tr("Use this plan"), panel);
    usePlan_->setAccessibleName(usePlan_->text());
    usePlan_->setAutoDefault(false);
    usePlan_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    connect(usePlan_, &QPushButton::clicked, this, &StarterPlanner::usePlan);
    panel->body()->addWidget(usePlan_, 0, Qt::AlignLeft);

    harvestOffer_ = FormKit::caption(QString(), panel);
    harvestOffer_->setObjectName(QStringLiteral("plannerHarvestOffer"));
    panel->body()->addWidget(harvestOffer_);
    keepHarvest_ = new QPushButton(tr("Keep in the Yeast Bank"), panel);
    keepHarvest_->setAccessibleName(tr("Keep the harvested cells in the yeast bank"));
    keepHarvest_->setAutoDefault(false);
    keepHarvest_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    connect(keepHarvest_, &QPushButton::clicked, this, &StarterPlanner::keepHarvestedJar);
    panel->body()->addWidget(keepHarvest_, 0, Qt::AlignLeft);
    harvestKept_ = FormKit::caption(QString(), panel);
    harvestKept_->setObjectName(QStringLiteral("plannerHarvestKept"));
    panel->body()->addWidget(harvestKept_);
}

void StarterPlanner::keepHarvestedJar() {
    // A click still on its way when the screen has gone keeps nothing.
    if (navigator_.top() != this)
        return;
    const StarterPlannerState::HarvestKept kept = state_->keepHarvestedJar();
    if (kept.kept)
        keptJar_ = state_->harvestedJar();
    harvestKept_->setText(kept.message);
    harvestKept_->setAccessibleName(kept.message);
    _redraw();
}

void StarterPlanner::_buildScheduleCard() {
    Panel* panel = page_->addPanel();
    panel->setObjectName(QStringLiteral("plannerSchedule"));
    panel->addHeading(BrewSchedule::heading());
    schedule_ = new ScheduleTimeline(state_->batch(), datePicker_, panel);
    panel->body()->addWidget(schedule_);
}

void StarterPlanner::orderTabs() {
    QList<QWidget*> order;
    const std::function<void(QLayout*)> walk = [&](QLayout* layout) {
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem* item = layout->itemAt(i);
            if (QWidget* widget = item->widget()) {
                if (widget->focusPolicy() & Qt::TabFocus)
                    order << widget;
                else if (widget->layout())
                    walk(widget->layout());
            } else if (QLayout* inner = item->layout()) {
                walk(inner);
            }
        }
    };
    walk(page_->column());
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void StarterPlanner::_buildChartCard() {
    chartPanel_ = page_->addPanel();
    chartPanel_->setObjectName(QStringLiteral("plannerChart"));
    chartPanel_->addHeading(tr("Cells after Each Step"));
    chart_ = PlannerChartLoader::create(chartPanel_);
    if (chart_) {
        chart_->setAccessibleName(tr("Cells after Each Step"));
        chartPanel_->body()->addWidget(chart_);
    } else {
        chartPanel_->addText(tr("The chart is not available."));
    }
}

void StarterPlanner::_buildAlternativesCard() {
    Panel* panel = page_->addPanel();
    panel->setObjectName(QStringLiteral("plannerAlternatives"));
    panel->addHeading(tr("Other Step Counts"));
    noAlternatives_ = panel->addText(tr("No other step count reaches the target."));
    noAlternatives_->setAccessibleName(noAlternatives_->text());
    for (QLabel*& line : alternatives_)
        line = panel->addText(QString());
}

void StarterPlanner::_buildMethodsCard() {
    Panel* panel = page_->addPanel();
    panel->setObjectName(QStringLiteral("plannerMethods"));
    panel->addHeading(tr("Methods of Aeration Compared"));
    methodsVolumes_ = panel->addText(QString());
    for (std::size_t m = 0; m < methods_.size(); ++m) {
        const QString name =
            Translations::coreText(tavrin::kVocabularyContext, tavrin::kAerationMethods[m].displayText);
        // One label, so a language can put the method where it reads well.
        methods_[m].total = addResult(panel, tr("%1 Total cells at Finish [billions]:").arg(name));
    }
}

void StarterPlanner::usePlan() {
    if (state_->usePlan() && navigator_.top() == this)
        navigator_.pop();
}

void StarterPlanner::_redraw() {
    schedule_->redraw();
    const StarterPlannerState& s = *state_;
    const tavrin::PlannerResult& result = s.result();
    const tavrin::BatchFigures& figures = s.batch().figures();
    fromCellsNeeded_->setTextKeepingCursor(shown(figures.batchYeastCellsNeeded, 0));
    fromViableCells_->setTextKeepingCursor(shown(figures.plannerYeast().startingCells, 2));
    fromStarterGravity_->setTextKeepingCursor(s.batch().gravityShown(s.batch().batch().starterGravity));
    const QString gravityLabel = tr("Gravity of Starter [%1]:").arg(s.batch().gravitySuffix());
    if (fromStarterGravity_->accessibleName() != gravityLabel) {
        fromStarterGravity_->setAccessibleName(gravityLabel);
        for (QLabel* caption : fromStarterGravity_->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (caption->buddy() == fromStarterGravity_)
                caption->setText(gravityLabel);
    }
    FormKit::select(betweenSteps_, int(s.batch().batch().betweenSteps));

    for (const Input& input : inputs_) {
        FormKit::markProblem(input.edit, input.problem, s.problem(input.field));
    }
    const std::string& preset = s.batch().batch().pitchRate.presetId;
    VocabularyChoices::nameRates(pitchPreset_, s.batch().batch().pitchRate, s.batch().batch().fermentationType);
    FormKit::select(pitchPreset_, QString::fromStdString(preset));
    customRateBox_->setVisible(preset == tavrin::pitchRatePresetRow(tavrin::PitchRatePreset::Custom).id);
    FormKit::markProblem(customRate_, customRateProblem_, s.pitchRateProblem());
    _drawSources();
    productNotes_->setText(s.productNotes().join(QLatin1Char('\n')));
    productNotes_->setAccessibleName(productNotes_->text());
    productNotes_->setVisible(!productNotes_->text().isEmpty());
    dryStarter_->setVisible(s.dryYeastAlone());
    {
        const QSignalBlocker quiet(dryStarter_);
        dryStarter_->setChecked(s.starterFromDryYeast());
    }
    drySachets_->setText(s.drySachetsText());
    drySachets_->setAccessibleName(drySachets_->text());
    drySachets_->setVisible(!drySachets_->text().isEmpty());
    packsInstead_->setText(s.packsInsteadText());
    packsInstead_->setAccessibleName(packsInstead_->text());
    packsInstead_->setVisible(!packsInstead_->text().isEmpty());
    FormKit::select(mostSteps_, int(s.mostSteps()));
    FormKit::select(method_, s.aerationMethod());

    verdict_->setText(s.verdict());
    verdict_->setAccessibleName(verdict_->text());
    const bool planned = s.hasPlan();
    const std::vector<tavrin::PlannedStep>& planSteps = result.plan.steps;
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        const QStringList texts = s.stepTexts(i);
        const bool used = texts.size() == qsizetype(StarterPlannerState::kStepColumnCount);
        const bool spare = texts.size() == 1;
        StepRow& row = steps_[i];
        row.card->setVisible(used || spare);
        for (std::size_t c = 0; c < row.cells.size(); ++c) {
            row.captions[c]->setVisible(used);
            row.cells[c]->setVisible(used || (spare && c == 0));
        }
        if (spare) {
            row.cells.front()->setTextKeepingCursor(texts.front());
            row.cells.front()->setSuffix(QString());
            row.cells.front()->setFill(QColor());
        }
        if (!used)
            continue;
        for (std::size_t c = 0; c < row.cells.size(); ++c) {
            row.cells[c]->setTextKeepingCursor(texts[qsizetype(c)]);
            row.cells[c]->setSuffix(s.stepColumnUnit(c));
        }
        const QColor reached = s.stepReachesTarget(i) ? Theme::targetTint() : QColor();
        row.cells[StarterPlannerState::kTotalCellsColumn]->setFill(reached);
    }
    const std::vector<StarterPlannerState::Total> totals = s.totals();
    totalVolume_->setTextKeepingCursor(totals[0].text);
    totalDme_->setTextKeepingCursor(totals[1].text);
    usePlan_->setEnabled(planned);
    const std::optional<tavrin::YeastJar> harvest = s.harvestedJar();
    harvestOffer_->setText(s.harvestOfferText());
    harvestOffer_->setAccessibleName(harvestOffer_->text());
    harvestOffer_->setVisible(harvest.has_value());
    if (!harvest && !keptJar_)
        harvestKept_->clear();
    keepHarvest_->setVisible(harvest.has_value());
    // The same jar is kept once; a plan that changes offers its own.
    const bool keptAlready = harvest && keptJar_ == harvest;
    if (!keptAlready && keptJar_) {
        keptJar_.reset();
        harvestKept_->clear();
    }
    keepHarvest_->setEnabled(harvest && !keptAlready);
    harvestKept_->setVisible(!harvestKept_->text().isEmpty());

    const QStringList others = s.alternatives();
    noAlternatives_->setVisible(others.isEmpty());
    for (std::size_t i = 0; i < alternatives_.size(); ++i) {
        const bool shownLine = i < std::size_t(others.size());
        alternatives_[i]->setVisible(shownLine);
        alternatives_[i]->setText(shownLine ? others[qsizetype(i)] : QString());
        alternatives_[i]->setAccessibleName(alternatives_[i]->text());
    }

    QStringList volumes;
    for (const tavrin::PlannedStep& step : planSteps)
        volumes << StarterPlannerState::volumeText(step.volume);
    methodsVolumes_->setText(
        planned ? tr("The plan's volumes, %1 %2, under each method:")
                      .arg(volumes.join(QStringLiteral(" + ")),
                           Translations::coreText(tavrin::kVocabularyContext, s.inputs().starterVolUnit))
                : tr("No plan to compare."));
    methodsVolumes_->setAccessibleName(methodsVolumes_->text());
    for (std::size_t m = 0; m < methods_.size(); ++m) {
        const tavrin::MethodComparison* compared =
            planned && m < result.methodComparison.size() ? &result.methodComparison[m] : nullptr;
        methods_[m].total->setTextKeepingCursor(compared ? shown(compared->finalCells, 0) : QString());
        methods_[m].total->setFill(compared && compared->reachesTarget ? Theme::targetTint() : QColor());
        // Said in words as well as in the tint.
        methods_[m].total->setSuffix(
            compared ? QString::fromStdString(tavrin::cellMarginText(compared->finalCells, result.targetCells)) : QString());
    }
    _drawChart();
}

void StarterPlanner::_drawChart() {
    if (!chart_)
        return;
    const PlannerChartView::Data data = state_->chartData();
    chart_->draw(data);
    QStringList said;
    for (qsizetype i = 0; i < data.cells.size(); ++i)
        said << data.labels[i] + QLatin1Char(' ') + shown(data.cells[i], 0);
    chart_->setAccessibleDescription(tr("%1; target %2 billion").arg(said.join(QStringLiteral(", ")),
                                                                     shown(data.target, 0)));
}
