// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/starter_planner_state.h"

#include "core/number_text.h"
#include "platform/key_value_store.h"
#include "platform/planner_settings_store.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

QString numberText(double value) { return QString::fromStdString(tavrin::inputText(value)); }
QString shown(double value, int decimals) { return QString::fromStdString(tavrin::displayText(value, decimals)); }

constexpr double kUnreadable = std::numeric_limits<double>::quiet_NaN();

std::size_t fieldIndex(StarterPlannerState::Field field) { return static_cast<std::size_t>(field); }

// Whole increments times a decimal increment land a rounding error off the
// decimal the brewer means (18 x 0.1 is 1.8000000000000003).
double tidyVolume(double volume) { return tavrin::parseDecimal(tavrin::displayText(volume, 9), volume); }

// A source's date is a calendar day, held as its local midnight: the
// calculator's pack, dated the moment it opened, is not "in the future" of
// that moment, and a source shows the day it holds from the start.
tavrin::YeastSource dated(tavrin::YeastSource source, std::int64_t now) {
    const QDate day = QDateTime::fromMSecsSinceEpoch(source.date.value_or(now) / 1000).date();
    source.date = day.startOfDay().toMSecsSinceEpoch() * 1000;
    return source;
}
// The table's columns: heading, then decimals (-1: the planned volume).
struct Column {
    const char* heading;
    int decimals;
};
constexpr std::array<Column, StarterPlannerState::kStepColumnCount> kColumns{{
    {QT_TRANSLATE_NOOP("StarterPlannerState", "Volume"), -1},
    {QT_TRANSLATE_NOOP("StarterPlannerState", "DME"), 2},
    {QT_TRANSLATE_NOOP("StarterPlannerState", "Inoculation Rate [Millions/ml]"), 0},
    {QT_TRANSLATE_NOOP("StarterPlannerState", "New cells created [billions]"), 0},
    {QT_TRANSLATE_NOOP("StarterPlannerState", "Total cells at Finish [billions]"), 0},
    {QT_TRANSLATE_NOOP("StarterPlannerState", "Growth Factor"), 2},
}};

} // namespace

QString StarterPlannerState::volumeText(double volume) { return numberText(tidyVolume(volume)); }

StarterPlannerState::StarterPlannerState(tavrin::PlannerArguments arguments, QObject* parent)
    : QObject(parent)
    , arguments_(std::move(arguments)) {
    connect(&changes_, &ChangeBatcher::changed, this, &StarterPlannerState::changed);
    _inputs = tavrin::defaultPlannerInputs(arguments_.starterVolUnit);
    _inputs.cellsNeeded = arguments_.cellsNeeded;
    _inputs.viableCellCount = arguments_.viableCellCount;
    _inputs.starterGravity = arguments_.starterGravity;
    _inputs.dmeUnit = arguments_.dmeUnit;
    // One method for every step: the calculator's, or what an unknown one
    // computes as.
    const std::string_view method = tavrin::aerationMethod(arguments_.aerationMethod).id;
    _aerationMethod = QString::fromUtf8(method.data(), static_cast<qsizetype>(method.size()));
    _sources.push_back(dated(arguments_.pack, arguments_.now));
    _harvestCellsController.setText(numberText(_inputs.harvestCells));
    _largestVesselController.setText(numberText(_inputs.largestVessel));
    _volumeIncrementController.setText(numberText(_inputs.volumeIncrement));
    _customPitchRateController.setText(QString::fromStdString(_pitchRate.customRate));
    syncSourceControllers();
}

void StarterPlannerState::rememberChoices() {
    remember_ = true;
    QString error;
    const KeyValueStore* store = KeyValueStore::openNow(&error);
    if (!store) {
        qWarning("Starter planner choices not read: %s", qUtf8Printable(error));
        return;
    }
    // What was never stored keeps what the calculator handed over.
    const tavrin::PlannerSettings stored = PlannerSettingsStore::read(*store, settings());
    _pitchRate = stored.pitchRate;
    _customPitchRateController.setText(QString::fromStdString(_pitchRate.customRate));
    // The first source is the calculator's pack as it is now; the others are
    // the brewer's own and come back.
    for (std::size_t i = 1; i < stored.sources.size(); ++i)
        _sources.push_back(dated(stored.sources[i], arguments_.now));
    _largestVesselController.setText(QString::fromStdString(stored.largestVessel));
    _volumeIncrementController.setText(QString::fromStdString(stored.volumeIncrement));
    _aerationMethod = QString::fromStdString(stored.aerationMethods.front());
    _mostSteps = stored.mostSteps;
    syncSourceControllers();
}

tavrin::PlannerSettings StarterPlannerState::settings() const {
    tavrin::PlannerSettings settings = tavrin::defaultPlannerSettings(_inputs.starterVolUnit);
    settings.pitchRate = _pitchRate;
    settings.sources = _sources;
    settings.largestVessel = _largestVesselController.text().toStdString();
    settings.volumeIncrement = _volumeIncrementController.text().toStdString();
    settings.aerationMethods.fill(_aerationMethod.toStdString());
    settings.mostSteps = _mostSteps;
    return settings;
}

void StarterPlannerState::save() {
    if (!remember_)
        return;
    QString error;
    KeyValueStore* store = KeyValueStore::openNow(&error);
    if (store && PlannerSettingsStore::write(*store, settings()))
        return;
    Q_EMIT saveFailed(store ? tr("The planner's choices could not be saved.") : error);
}

void StarterPlannerState::_onPitchPresetChanged(const QString& id) {
    if (id.toStdString() == _pitchRate.presetId)
        return;
    setState([&] {
        _pitchRate.presetId = id.toStdString();
        _updatePlan();
        save();
    });
}

void StarterPlannerState::_onCustomPitchRateChanged(const QString& text) { _customPitchRateController.setText(text); }

void StarterPlannerState::_onSourceChanged(std::size_t index, const tavrin::YeastSource& changed) {
    const tavrin::YeastSource source = dated(changed, arguments_.now);
    if (index >= _sources.size() || _sources[index] == source)
        return;
    setState([&] {
        _sources[index] = source;
        syncSourceControllers();
        _updatePlan();
        save();
    });
}

TextController& StarterPlannerState::sourceController(std::size_t index, std::size_t field) {
    return sourceControllers_.at(index)->at(field);
}

void StarterPlannerState::syncSourceControllers() {
    sourceControllers_.resize(std::min(sourceControllers_.size(), _sources.size()));
    while (sourceControllers_.size() < _sources.size()) {
        const std::size_t index = sourceControllers_.size();
        SourceControllers& controllers = *sourceControllers_.emplace_back(std::make_unique<SourceControllers>());
        for (std::size_t field = 0; field < controllers.size(); ++field)
            connect(&controllers[field], &TextController::textChanged, this,
                    [this, index, field] { _onSourceTextChanged(index, field); });
    }
    // After a removal the rows below move up, and their texts with them. A
    // text set here comes back through _onSourceTextChanged as no change.
    for (std::size_t index = 0; index < _sources.size(); ++index)
        for (std::size_t field = 0; field < tavrin::kYeastSourceTextFields.size(); ++field)
            (*sourceControllers_[index])[field].setText(
                QString::fromStdString(_sources[index].*tavrin::kYeastSourceTextFields[field].member));
}

void StarterPlannerState::_onSourceTextChanged(std::size_t index, std::size_t field) {
    if (index >= _sources.size())
        return;
    tavrin::YeastSource source = _sources[index];
    source.*tavrin::kYeastSourceTextFields[field].member = (*sourceControllers_[index])[field].text().toStdString();
    _onSourceChanged(index, source);
}

void StarterPlannerState::addSource() {
    if (_sources.size() >= tavrin::kMaxYeastSources)
        return;
    setState([&] {
        _sources.push_back(dated(tavrin::defaultYeastSource(tavrin::YeastSourceKind::LiquidPack), arguments_.now));
        syncSourceControllers();
        _updatePlan();
        save();
    });
}

void StarterPlannerState::removeSource(std::size_t index) {
    if (index >= _sources.size())
        return;
    setState([&] {
        _sources.erase(_sources.begin() + std::ptrdiff_t(index));
        syncSourceControllers();
        _updatePlan();
        save();
    });
}

QString StarterPlannerState::pitchRateProblem() const {
    for (const tavrin::FieldError& error : _targetCells.errors)
        if (error.field == tavrin::PlannerField::CustomPitchRate)
            return QString::fromStdString(tavrin::fieldErrorText(error));
    return {};
}

QString StarterPlannerState::sourceProblem(std::size_t index, tavrin::PlannerField field) const {
    for (const tavrin::FieldError& error : _cellsOnHand.errors)
        if (error.field == field && error.source.value_or(index) == index)
            return QString::fromStdString(tavrin::fieldErrorText(error));
    return {};
}

QString StarterPlannerState::sourceCellsText(std::size_t index) const {
    if (index >= _sourceCells.size() || !_sourceCells[index].ok())
        return tr("Viable cells: none until the fields are right");
    return tr("Viable cells: %1 billion").arg(shown(*_sourceCells[index].value, 1));
}

QString StarterPlannerState::packsInsteadText() const {
    if (!_targetCells.ok() || !_cellsOnHand.ok())
        return {};
    const auto packs = tavrin::packsInsteadOfStarter(*_targetCells.value, *_cellsOnHand.value);
    // With enough on hand the verdict says so; nothing to buy.
    if (!packs || packs->freshPacks <= 0)
        return {};
    const QString fresh =
        packs->freshPacks == 1.0 ? tr("1 fresh pack") : tr("%1 fresh packs").arg(shown(packs->freshPacks, 0));
    return tr("Without a starter: %1 or %2 g of dry yeast").arg(fresh, shown(packs->dryGrams, 0));
}

TextController& StarterPlannerState::controller(Field field) {
    switch (field) {
    case Field::HarvestCells:
        return _harvestCellsController;
    case Field::LargestVessel:
        return _largestVesselController;
    case Field::VolumeIncrement:
        break;
    }
    return _volumeIncrementController;
}

void StarterPlannerState::setState(const std::function<void()>& steps) {
    steps();
    changes_.markChanged();
}

void StarterPlannerState::start() {
    connect(&_harvestCellsController, &TextController::textChanged, this, &StarterPlannerState::_updatePlan);
    // The limits and the rate are remembered; the harvest is this batch's own.
    for (TextController* input : {&_largestVesselController, &_volumeIncrementController})
        connect(input, &TextController::textChanged, this, [this] {
            setState([this] {
                _updatePlan();
                save();
            });
        });
    connect(&_customPitchRateController, &TextController::textChanged, this, [this] {
        setState([this] {
            _pitchRate.customRate = _customPitchRateController.text().toStdString();
            _updatePlan();
            save();
        });
    });
    _updatePlan();
}

void StarterPlannerState::_updatePlan() {
    setState([this] {
        // Unreadable text plans with NaN, which the planner refuses by name;
        // only an empty harvest means "nothing extra".
        const auto read = [this](Field field, bool emptyIsZero) {
            const QString text = controller(field).text().trimmed();
            const double value = emptyIsZero && text.isEmpty() ? 0.0 : tavrin::parseDecimal(text.toStdString(), kUnreadable);
            unreadable_[fieldIndex(field)] = std::isnan(value);
            return value;
        };
        _targetCells = tavrin::plannerCellsNeeded(_pitchRate, arguments_.batchVolume, arguments_.batchVolUnit,
                                                  arguments_.fermentationType, arguments_.originalGravity);
        _sourceCells.clear();
        for (const tavrin::YeastSource& source : _sources)
            _sourceCells.push_back(tavrin::viableCells(source, arguments_.now));
        _cellsOnHand = tavrin::viableCells(_sources, arguments_.now);
        _inputs.cellsNeeded = _targetCells.value.value_or(kUnreadable);
        _inputs.viableCellCount = _cellsOnHand.value.value_or(kUnreadable);
        _inputs.harvestCells = read(Field::HarvestCells, true);
        _inputs.largestVessel = read(Field::LargestVessel, false);
        _inputs.volumeIncrement = read(Field::VolumeIncrement, false);
        _inputs.mostSteps = _mostSteps;
        _inputs.aerationMethods.fill(_aerationMethod.toStdString());
        _result = tavrin::planStarter(_inputs);
        tidyVolumes();
    });
}

void StarterPlannerState::tidyVolumes() {
    handedVolumes_.clear();
    if (!hasPlan())
        return;
    for (const tavrin::PlannedStep& step : _result.plan.steps)
        handedVolumes_.push_back(step.volume);
    const std::vector<std::string> methods(handedVolumes_.size(), _aerationMethod.toStdString());
    // Each volume as the brewer would type it, unless that moves the total:
    // the calculator must show the plan's total to the last digit.
    for (double& volume : handedVolumes_) {
        const double exact = volume;
        volume = tidyVolume(exact);
        if (volume == exact)
            continue;
        const std::vector<tavrin::GrowthResult> grown = tavrin::growStarter(
            _inputs.viableCellCount, _inputs.starterVolUnit, _inputs.starterGravity, handedVolumes_, methods);
        if (grown.empty() || grown.back().totalCells != _result.plan.finalCells)
            volume = exact;
    }
}

void StarterPlannerState::_onMostStepsChanged(std::optional<int> steps) {
    if (!steps)
        return;
    setState([&] {
        _mostSteps = static_cast<std::size_t>(std::max(*steps, 0));
        _updatePlan();
        save();
    });
}

void StarterPlannerState::_onAerationMethodChanged(std::optional<QString> method) {
    if (!method)
        return;
    setState([&] {
        _aerationMethod = *method;
        _updatePlan();
        save();
    });
}

bool StarterPlannerState::unreadable(Field field) const { return unreadable_[fieldIndex(field)]; }

QString StarterPlannerState::problem(Field field) const {
    if (unreadable(field))
        return tr("Not a number");
    using tavrin::PlannerInput;
    if (_result.outcome != tavrin::PlanOutcome::Invalid)
        return {};
    switch (field) {
    case Field::HarvestCells:
        return _result.invalidInput == PlannerInput::HarvestCells ? tr("Must be 0 or more") : QString();
    case Field::LargestVessel:
        return _result.invalidInput == PlannerInput::LargestVessel ? tr("Must be more than 0") : QString();
    case Field::VolumeIncrement:
        if (_result.invalidInput != PlannerInput::VolumeIncrement)
            return {};
        if (!(_inputs.volumeIncrement > 0))
            return tr("Must be more than 0");
        if (_inputs.volumeIncrement > _inputs.largestVessel)
            return tr("Must be no larger than the largest vessel");
        return tr("Too fine to search: choose a larger increment");
    }
    return {};
}

bool StarterPlannerState::hasPlan() const {
    return (_result.outcome == tavrin::PlanOutcome::Reached || _result.outcome == tavrin::PlanOutcome::Short) &&
           !_result.plan.steps.empty();
}

bool StarterPlannerState::enough() const {
    return _result.outcome == tavrin::PlanOutcome::Reached || _result.outcome == tavrin::PlanOutcome::NoStarterNeeded;
}

QString StarterPlannerState::verdict() const {
    using tavrin::PlannerInput;
    const QString target = shown(_result.targetCells, 0);
    switch (_result.outcome) {
    case tavrin::PlanOutcome::NoStarterNeeded:
        return tr("No starter needed: the %1 billion cells on hand reach the %2 billion needed.")
            .arg(shown(_inputs.viableCellCount, 0), target);
    case tavrin::PlanOutcome::Reached:
        return tr("Enough: %1 billion cells at the finish, for %2 billion needed.")
            .arg(shown(_result.plan.finalCells, 0), target);
    case tavrin::PlanOutcome::Short: {
        QString why;
        switch (_result.limit) {
        case tavrin::PlanLimit::Steps:
            why = tr("more steps would reach it.");
            break;
        case tavrin::PlanLimit::Method:
            why = tr("another method of aeration would reach it.");
            break;
        case tavrin::PlanLimit::Vessel:
        case tavrin::PlanLimit::None:
            why = tr("the largest vessel limits it.");
            break;
        }
        return tr("Short by %1 billion cells of the %2 billion needed: %3").arg(shown(_result.shortfall, 0), target, why);
    }
    case tavrin::PlanOutcome::Invalid:
        break;
    }
    if (!_targetCells.ok())
        return tr("No plan: check the pitch rate.");
    if (!_cellsOnHand.ok())
        return tr("No plan: check the yeast on hand.");
    switch (_result.invalidInput) {
    case PlannerInput::CellsNeeded:
        return tr("No plan: the calculator's cells needed are not a number.");
    case PlannerInput::ViableCells:
        return tr("No plan: the calculator has no viable cells to start from.");
    case PlannerInput::StarterGravity:
        return tr("No plan: the calculator's starter gravity is not a number.");
    case PlannerInput::HarvestCells:
        return tr("No plan: check the extra cells to harvest.");
    case PlannerInput::LargestVessel:
        return tr("No plan: check the largest vessel.");
    case PlannerInput::VolumeIncrement:
        return tr("No plan: check the volume increment.");
    case PlannerInput::MostSteps:
    case PlannerInput::None:
        break;
    }
    return tr("No plan: check the most steps.");
}

QStringList StarterPlannerState::alternatives() const {
    QStringList lines;
    const QString unit = QString::fromStdString(_inputs.starterVolUnit);
    const QString dmeUnit = QString::fromStdString(_inputs.dmeUnit);
    for (const tavrin::StarterPlan& plan : _result.alternatives) {
        QStringList volumes;
        for (const tavrin::PlannedStep& step : plan.steps)
            volumes << volumeText(step.volume);
        const QString steps = plan.steps.size() == 1 ? tr("1 step") : tr("%1 steps").arg(plan.steps.size());
        lines << tr("%1: %2 %3, %4 %5 of DME, %6 billion cells")
                     .arg(steps, volumes.join(QStringLiteral(" + ")), unit, shown(plan.totalDme, 2), dmeUnit,
                          shown(plan.finalCells, 0));
    }
    return lines;
}

bool StarterPlannerState::usePlan() const {
    if (!hasPlan() || !arguments_.usePlan)
        return false;
    arguments_.usePlan(handedVolumes_, _aerationMethod.toStdString());
    return true;
}

QString StarterPlannerState::stepColumnHeading(std::size_t column) {
    return column < kColumns.size() ? tr(kColumns[column].heading) : QString();
}

QString StarterPlannerState::stepName(std::size_t index) {
    return tr("%1 Step").arg(QString::fromStdString(tavrin::stepOrdinal(index)));
}

QString StarterPlannerState::stepColumnUnit(std::size_t column) const {
    switch (column) {
    case 0:
        return QString::fromStdString(_inputs.starterVolUnit);
    case 1:
        return QString::fromStdString(_inputs.dmeUnit);
    default:
        return {};
    }
}

QStringList StarterPlannerState::stepTexts(std::size_t index) const {
    if (!hasPlan() || index >= _result.plan.steps.size())
        return {};
    const tavrin::PlannedStep& step = _result.plan.steps[index];
    const std::array<double, kStepColumnCount> values{step.volume,           step.dme,
                                                      step.growth.inoculationRate, step.growth.newCells,
                                                      step.growth.totalCells,      step.growth.growthFactor};
    QStringList texts;
    for (std::size_t c = 0; c < kColumns.size(); ++c)
        texts << (kColumns[c].decimals < 0 ? volumeText(values[c]) : shown(values[c], kColumns[c].decimals));
    return texts;
}

bool StarterPlannerState::stepReachesTarget(std::size_t index) const {
    return hasPlan() && index < _result.plan.steps.size() &&
           _result.plan.steps[index].growth.totalCells >= _result.targetCells;
}

std::vector<StarterPlannerState::Total> StarterPlannerState::totals() const {
    const bool planned = hasPlan();
    return {
        {tr("Total wort:"), planned ? volumeText(_result.plan.totalVolume) : QString(), stepColumnUnit(0)},
        {tr("Total DME:"), planned ? shown(_result.plan.totalDme, 2) : QString(), stepColumnUnit(1)},
    };
}

PlannerChartData StarterPlannerState::chartData() const {
    PlannerChartData data;
    data.cellsName = tr("Cells");
    data.targetName = tr("Target");
    data.axisTitle = tr("billions");
    data.target = _result.targetCells;
    data.cells << _inputs.viableCellCount;
    data.labels << tr("On hand");
    if (hasPlan()) {
        for (std::size_t i = 0; i < _result.plan.steps.size(); ++i) {
            data.cells << _result.plan.steps[i].growth.totalCells;
            data.labels << stepName(i);
        }
    }
    return data;
}
