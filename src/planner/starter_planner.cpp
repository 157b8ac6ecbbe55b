#include "planner/starter_planner.h"

#include "core/number_text.h"
#include "planner/planner_chart_loader.h"
#include "planner/planner_chart_view.h"
#include "platform/navigator.h"
#include "platform/panel.h"
#include "platform/screen_page.h"
#include "platform/suffix_line_edit.h"
#include "platform/text_binding.h"
#include "platform/theme.h"
#include "platform/top_bar.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString shown(double value, int decimals) { return QString::fromStdString(tavrin::displayText(value, decimals)); }
QString text(std::string_view word) { return QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size())); }

QLabel* plainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

void selectValue(QComboBox* combo, const QVariant& value) {
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(combo->findData(value));
}

// A red that reads as "wrong" on the light and the dark page alike.
QColor problemColour() { return QColor(0xE5, 0x39, 0x35); }

// The table's columns: heading, then decimals (-1: the planned volume).
struct Column {
    const char* heading;
    int decimals;
};
constexpr std::array<Column, 6> kColumns{{
    {QT_TRANSLATE_NOOP("StarterPlanner", "Volume:"), -1},
    {QT_TRANSLATE_NOOP("StarterPlanner", "DME:"), 2},
    {QT_TRANSLATE_NOOP("StarterPlanner", "Inoculation Rate [Millions/ml]:"), 0},
    {QT_TRANSLATE_NOOP("StarterPlanner", "New cells created [billions]:"), 0},
    {QT_TRANSLATE_NOOP("StarterPlanner", "Total cells at Finish [billions]:"), 0},
    {QT_TRANSLATE_NOOP("StarterPlanner", "Growth Factor:"), 2},
}};

} // namespace

StarterPlanner::StarterPlanner(Navigator& navigator, std::unique_ptr<StarterPlannerState> state, QWidget* parent)
    : QWidget(parent)
    , navigator_(navigator)
    , state_(std::move(state)) {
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
    _buildLimitsCard();
    _buildPlanCard();
    _buildChartCard();
    _buildAlternativesCard();
    _buildMethodsCard();

    for (const Input& input : inputs_)
        new TextBinding(input.edit, &state_->controller(input.field));
    connect(state_.get(), &StarterPlannerState::changed, this, &StarterPlanner::_redraw);
    state_->start();
    _redraw();
}

StarterPlanner::~StarterPlanner() {
    // The widgets' handlers reach into the state: they go first.
    delete page_;
}

SuffixLineEdit* StarterPlanner::addResult(Panel* panel, const QString& label, const QString& suffix) {
    auto* caption = plainLabel(label, panel);
    auto* field = new SuffixLineEdit(panel);
    field->setReadOnly(true);
    field->setAccessibleName(label);
    field->setSuffix(suffix);
    caption->setBuddy(field);
    panel->body()->addWidget(caption);
    panel->body()->addWidget(field);
    panel->body()->addSpacing(6);
    return field;
}

StarterPlanner::Input StarterPlanner::addInput(Panel* panel, const QString& label, StarterPlannerState::Field field,
                                               const QString& suffix) {
    Input input;
    input.field = field;
    auto* caption = plainLabel(label, panel);
    input.edit = new SuffixLineEdit(panel);
    input.edit->setAccessibleName(label);
    input.edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    input.edit->setSuffix(suffix);
    caption->setBuddy(input.edit);
    input.problem = plainLabel(QString(), panel);
    QPalette red = input.problem->palette();
    red.setColor(QPalette::WindowText, problemColour());
    input.problem->setPalette(red);
    input.problem->hide();
    panel->body()->addWidget(caption);
    panel->body()->addWidget(input.edit);
    panel->body()->addWidget(input.problem);
    panel->body()->addSpacing(6);
    return input;
}

void StarterPlanner::_buildStartCard() {
    Panel* panel = page_->addPanel();
    panel->setObjectName(QStringLiteral("plannerStart"));
    panel->addHeading(tr("From the Calculator"));
    const tavrin::PlannerArguments& from = state_->arguments();
    addResult(panel, tr("Yeast Cells needed [billions]:"))->setText(shown(from.cellsNeeded, 0));
    addResult(panel, tr("Viable Cell Count [billions]:"))->setText(shown(from.viableCellCount, 2));
    addResult(panel, tr("Gravity of Starter [SG]:"))->setText(shown(from.starterGravity, 3));
}

void StarterPlanner::_buildLimitsCard() {
    Panel* panel = page_->addPanel();
    panel->setObjectName(QStringLiteral("plannerLimits"));
    panel->addHeading(tr("Limits"));
    using Field = StarterPlannerState::Field;
    const QString unit = QString::fromStdString(state_->_inputs.starterVolUnit);
    inputs_[0] = addInput(panel, tr("Extra Cells to Harvest [billions]:"), Field::HarvestCells, {});
    inputs_[1] = addInput(panel, tr("Largest Vessel:"), Field::LargestVessel, unit);
    inputs_[2] = addInput(panel, tr("Volume Increment:"), Field::VolumeIncrement, unit);

    const auto addChoice = [&](const QString& label) {
        auto* caption = plainLabel(label, panel);
        auto* combo = new QComboBox(panel);
        combo->setAccessibleName(label);
        combo->setMinimumHeight(34);
        caption->setBuddy(combo);
        panel->body()->addWidget(caption);
        panel->body()->addWidget(combo);
        panel->body()->addSpacing(6);
        return combo;
    };
    mostSteps_ = addChoice(tr("Most Steps:"));
    for (std::size_t steps = 1; steps <= tavrin::kGrowthStepCount; ++steps)
        mostSteps_->addItem(QString::number(steps), int(steps));
    connect(mostSteps_, &QComboBox::activated, this,
            [this](int index) { state_->_onMostStepsChanged(mostSteps_->itemData(index).toInt()); });
    method_ = addChoice(tr("Method of Aeration:"));
    for (const tavrin::AerationMethodRow& row : tavrin::kAerationMethods)
        method_->addItem(text(row.displayText), text(row.id));
    connect(method_, &QComboBox::activated, this,
            [this](int index) { state_->_onAerationMethodChanged(method_->itemData(index).toString()); });
}

void StarterPlanner::_buildPlanCard() {
    Panel* panel = page_->addPanel();
    panel->setObjectName(QStringLiteral("plannerPlan"));
    panel->addHeading(tr("Plan"));
    verdict_ = plainLabel(QString(), panel);
    verdict_->setObjectName(QStringLiteral("plannerVerdict"));
    QFont bold = verdict_->font();
    bold.setBold(true);
    verdict_->setFont(bold);
    panel->body()->addWidget(verdict_);
    panel->body()->addSpacing(8);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(6);
    panel->body()->addLayout(grid);
    for (std::size_t c = 0; c < kColumns.size(); ++c) {
        QString heading = tr(kColumns[c].heading);
        heading.chop(1); // a column heading needs no colon
        grid->addWidget(plainLabel(heading, panel), 0, int(c) + 1, Qt::AlignBottom);
        grid->setColumnStretch(int(c) + 1, 1);
    }
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        StepRow& row = steps_[i];
        const QString name = tr("%1 Step").arg(QString::fromStdString(tavrin::stepOrdinal(i)));
        row.name = plainLabel(name, panel);
        row.name->setFont(bold);
        grid->addWidget(row.name, int(i) + 1, 0);
        for (std::size_t c = 0; c < kColumns.size(); ++c) {
            auto* cell = new SuffixLineEdit(panel);
            cell->setReadOnly(true);
            // Screen readers hear which step a number belongs to.
            cell->setAccessibleName(name + QLatin1Char(' ') + tr(kColumns[c].heading));
            grid->addWidget(cell, int(i) + 1, int(c) + 1);
            row.cells[c] = cell;
        }
    }
    panel->body()->addSpacing(8);
    totalVolume_ = addResult(panel, tr("Total wort:"), QString::fromStdString(state_->_inputs.starterVolUnit));
    totalDme_ = addResult(panel, tr("Total DME:"), QString::fromStdString(state_->_inputs.dmeUnit));

    usePlan_ = new QPushButton(tr("Use this plan"), panel);
    usePlan_->setAccessibleName(usePlan_->text());
    usePlan_->setAutoDefault(false);
    usePlan_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    connect(usePlan_, &QPushButton::clicked, this, &StarterPlanner::usePlan);
    panel->body()->addWidget(usePlan_, 0, Qt::AlignLeft);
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
        const QString name = text(tavrin::kAerationMethods[m].displayText);
        methods_[m].total = addResult(panel, name + QLatin1Char(' ') + tr("Total cells at Finish [billions]:"));
    }
}

void StarterPlanner::usePlan() {
    if (state_->usePlan() && navigator_.top() == this)
        navigator_.pop();
}

void StarterPlanner::_redraw() {
    const StarterPlannerState& s = *state_;
    const tavrin::PlannerResult& result = s._result;

    for (const Input& input : inputs_) {
        const QString problem = s.problem(input.field);
        input.problem->setText(problem);
        input.problem->setVisible(!problem.isEmpty());
        // The frame turns red and screen readers hear why; without a problem
        // they hear the unit again.
        QPalette frame = input.edit->palette();
        frame.setColor(QPalette::Shadow, problem.isEmpty() ? palette().color(QPalette::Shadow) : problemColour());
        if (problem.isEmpty())
            frame.setResolveMask(frame.resolveMask() & ~(quint64(1) << int(QPalette::Shadow)));
        input.edit->setPalette(frame);
        input.edit->setAccessibleDescription(problem.isEmpty() ? input.edit->suffix() : problem);
    }
    selectValue(mostSteps_, int(s._mostSteps));
    selectValue(method_, s._aerationMethod);

    verdict_->setText(s.verdict());
    verdict_->setAccessibleName(verdict_->text());
    const bool planned = s.hasPlan();
    const std::vector<tavrin::PlannedStep>& planSteps = result.plan.steps;
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        const bool used = planned && i < planSteps.size();
        StepRow& row = steps_[i];
        row.name->setVisible(used);
        for (SuffixLineEdit* cell : row.cells)
            cell->setVisible(used);
        if (!used)
            continue;
        const tavrin::PlannedStep& step = planSteps[i];
        const std::array<double, 6> values{step.volume,           step.dme,
                                           step.growth.inoculationRate, step.growth.newCells,
                                           step.growth.totalCells,      step.growth.growthFactor};
        for (std::size_t c = 0; c < kColumns.size(); ++c)
            row.cells[c]->setTextKeepingCursor(kColumns[c].decimals < 0 ? StarterPlannerState::volumeText(values[c])
                                                                        : shown(values[c], kColumns[c].decimals));
        row.cells[0]->setSuffix(QString::fromStdString(s._inputs.starterVolUnit));
        row.cells[1]->setSuffix(QString::fromStdString(s._inputs.dmeUnit));
        const bool reached = step.growth.totalCells >= result.targetCells;
        row.cells[4]->setFill(reached ? Theme::targetTint() : QColor());
    }
    totalVolume_->setTextKeepingCursor(planned ? StarterPlannerState::volumeText(result.plan.totalVolume) : QString());
    totalDme_->setTextKeepingCursor(planned ? shown(result.plan.totalDme, 2) : QString());
    usePlan_->setEnabled(planned);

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
    methodsVolumes_->setText(planned ? tr("The plan's volumes, %1 %2, under each method:")
                                           .arg(volumes.join(QStringLiteral(" + ")),
                                                QString::fromStdString(s._inputs.starterVolUnit))
                                     : tr("No plan to compare."));
    methodsVolumes_->setAccessibleName(methodsVolumes_->text());
    for (std::size_t m = 0; m < methods_.size(); ++m) {
        const tavrin::MethodComparison* compared =
            planned && m < result.methodComparison.size() ? &result.methodComparison[m] : nullptr;
        methods_[m].total->setTextKeepingCursor(compared ? shown(compared->finalCells, 0) : QString());
        methods_[m].total->setFill(compared && compared->reachesTarget ? Theme::targetTint() : QColor());
    }
    _drawChart();
}

void StarterPlanner::_drawChart() {
    if (!chart_)
        return;
    const StarterPlannerState& s = *state_;
    PlannerChartView::Data data;
    data.cellsName = tr("Cells");
    data.targetName = tr("Target");
    data.axisTitle = tr("billions");
    data.target = s._result.targetCells;
    data.cells << s._inputs.viableCellCount;
    data.labels << tr("On hand");
    if (s.hasPlan()) {
        for (std::size_t i = 0; i < s._result.plan.steps.size(); ++i) {
            data.cells << s._result.plan.steps[i].growth.totalCells;
            data.labels << tr("%1 Step").arg(QString::fromStdString(tavrin::stepOrdinal(i)));
        }
    }
    chart_->draw(data);
    QStringList said;
    for (qsizetype i = 0; i < data.cells.size(); ++i)
        said << data.labels[i] + QLatin1Char(' ') + shown(data.cells[i], 0);
    chart_->setAccessibleDescription(tr("%1; target %2 billion").arg(said.join(QStringLiteral(", ")),
                                                                     shown(data.target, 0)));
}
