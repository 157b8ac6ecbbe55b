// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/tavrin_state.h"

#include "core/batch_inputs.h"
#include "core/batch_formulas.h"
#include "core/growth_model.h"
#include "core/number_text.h"
#include "core/report_keys.h"
#include "platform/key_value_store.h"
#include "platform/uncaught_error_handler.h"
#include "platform/unit_preferences_store.h"
#include "recipe/recipe_inputs.h"

#include <QDateTime>
#include <QPointer>

#include <chrono>

namespace {

QString numberText(double value) { return QString::fromStdString(tavrin::inputText(value)); }

// Qt knows every Unicode blank, such as the no-break space a value pasted
// from a web page may carry; the number reader itself only needs ASCII.
std::string readable(const TextController& input) { return input.text().trimmed().toStdString(); }

QString unreadNote(const std::string& text, const std::string& calculatedAs, tavrin::NumberKind kind) {
    return QString::fromStdString(tavrin::unreadNumberNote(text, calculatedAs, kind));
}

} // namespace

double TavrinState::readNumber(const TextController& input, double fallback) {
    const std::string text = readable(input);
    if (const std::optional<double> value = tavrin::readDecimal(text))
        return *value;
    _unreadInputs.insert(&input, unreadNote(text, tavrin::inputText(fallback), tavrin::NumberKind::Decimal));
    return fallback;
}

TavrinState::TavrinState(Clock clock, DatePicker::Function datePicker, QObject* parent)
    : QObject(parent)
    , datePicker_(datePicker ? std::move(datePicker) : DatePicker::Function(&DatePicker::showDialog)) {
    connect(&changes_, &ChangeBatcher::changed, this, &TavrinState::changed);
    if (!clock)
        clock = &TavrinState::systemClock;
    // Both from the clock, today first, so a fresh calculator starts 0 days
    // after production.
    _currentDate = clock();
    _productionDate = clock();
    // The first step starts with two litres, the default unit; later ones are off.
    _steps.front().volume = 2.0;
}

std::int64_t TavrinState::systemClock() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t TavrinState::localMidnight(QDate date) {
    return QDateTime(date, QTime(0, 0), Qt::LocalTime).toMSecsSinceEpoch() * 1000;
}

QDate TavrinState::localDate(std::int64_t microseconds) {
    // Floor so that instants before the epoch still land on their own day.
    std::int64_t milliseconds = microseconds / 1000;
    if (microseconds % 1000 < 0)
        --milliseconds;
    return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::LocalTime).date();
}

void TavrinState::setState(const std::function<void()>& steps) {
    steps();
    changes_.markChanged();
}

void TavrinState::start() {
    _loadPreferences();
    _batchVolumeController.setText(numberText(_batchVolume));
    _originalGravityController.setText(numberText(_originalGravity));
    _initialCellCountController.setText(numberText(_initialCellCount));
    _starterGravityController.setText(numberText(_starterGravity));
    _starterVolumeController.setText(numberText(_starterVolume));
    _viabilityController.setText(QString::number(_viability));
    for (GrowthStep& step : _steps)
        step.volumeController.setText(numberText(step.volume));
    for (TextController* input : {&_batchVolumeController, &_originalGravityController, &_initialCellCountController,
                                  &_starterGravityController, &_starterVolumeController, &_viabilityController})
        connect(input, &TextController::textChanged, this, &TavrinState::inputChanged);
    for (GrowthStep& step : _steps)
        connect(&step.volumeController, &TextController::textChanged, this, &TavrinState::inputChanged);
    _updateCalculations();
}

void TavrinState::inputChanged() {
    if (!writingInputs_)
        _updateCalculations();
}

void TavrinState::writeInputs(const std::function<void()>& writes) {
    // The fields bound to the inputs still hear each new text; only the
    // recalculation waits for the caller.
    const bool outer = writingInputs_;
    writingInputs_ = true;
    writes();
    writingInputs_ = outer;
}

void TavrinState::_updateCalculations() {
    _unreadInputs.clear();
    _batchVolume = readNumber(_batchVolumeController, 0.0);
    _originalGravity = readNumber(_originalGravityController, 1.0);
    _initialCellCount = readNumber(_initialCellCountController, 0.0);
    _starterGravity = readNumber(_starterGravityController, 1.0);
    _starterVolume = readNumber(_starterVolumeController, 0.0);
    for (GrowthStep& step : _steps)
        step.volume = readNumber(step.volumeController, 0.0);
    if (!_calculateViabilityFromDate) {
        const std::string text = readable(_viabilityController);
        const std::optional<std::int64_t> viability = tavrin::readWholeNumber(text);
        _viability = viability.value_or(0);
        if (!viability)
            _unreadInputs.insert(&_viabilityController,
                                 unreadNote(text, std::to_string(_viability), tavrin::NumberKind::Whole));
    }
    setState([this] { _calculateAndUpdateAll(); });
}

void TavrinState::_calculateAndUpdateAll() {
    _calculateAndUpdateDmeNeeded();
    _calculateAndUpdateCellsNeeded();
    _calculateAndUpdateYeastViability();
    _calculateAndUpdateAeration();
}

void TavrinState::_calculateAndUpdateDmeNeeded() {
    _dmeRequired = tavrin::dmeRequired(_starterVolume, _starterVolUnit.toStdString(), _starterGravity,
                                       _starterDmeUnit.toStdString());
}

void TavrinState::_calculateAndUpdateCellsNeeded() {
    const tavrin::CellsNeeded cells = tavrin::cellsNeeded(_batchVolume, _batchVolUnit.toStdString(),
                                                          _fermentationType.toStdString(), _originalGravity);
    _batchYeastCellsNeeded = cells.batchYeastCellsNeeded;
    _pitchingRate = cells.pitchingRate;
}

void TavrinState::_calculateAndUpdateYeastViability() {
    if (_calculateViabilityFromDate) {
        _viability = tavrin::viabilityAfterDays(tavrin::daysSinceProduction(_currentDate, _productionDate));
        // A changed text recalculates once more, nested; that pass finds the
        // text already in place, so the end state is that of a single pass.
        _viabilityController.setText(QString::number(_viability));
    }
    _viableCellCount = tavrin::viableCellCount(_initialCellCount, _viability);
}

tavrin::GrowthResult TavrinState::_calculateGrowth(const QString& aerationMethod, double stepVolume,
                                                   double carriedCells) const {
    const tavrin::GrowthInputs inputs{_viableCellCount, _starterVolUnit.toStdString(), _starterGravity};
    return tavrin::calculateGrowth(inputs, aerationMethod.toStdString(), stepVolume, carriedCells);
}

void TavrinState::_calculateAndUpdateAeration() {
    const tavrin::GrowthInputs inputs{_viableCellCount, _starterVolUnit.toStdString(), _starterGravity};
    std::array<tavrin::GrowthStepInput, tavrin::kGrowthStepCount> chosen;
    for (std::size_t i = 0; i < _steps.size(); ++i)
        chosen[i] = {_steps[i].aerationMethod.toStdString(), _steps[i].volume};
    const std::vector<tavrin::GrowthResult> results = tavrin::calculateGrowthSteps(inputs, chosen);
    for (std::size_t i = 0; i < _steps.size(); ++i)
        _steps[i].result = results[i];
}

void TavrinState::_loadPreferences(std::function<void(bool)> done) {
    KeyValueStore::open(
        this,
        [this, done](KeyValueStore& store) {
            setState([this, &store] {
                const tavrin::UnitPreferences units = UnitPreferencesStore::read(store);
                _batchVolUnit = QString::fromStdString(units.batchVolUnit);
                _starterVolUnit = QString::fromStdString(units.starterVolUnit);
                _starterDmeUnit = QString::fromStdString(units.starterDmeUnit);
                _batchVolume = tavrin::defaultBatchVolume(_batchVolUnit.toStdString());
                if (const auto starter = tavrin::defaultStarterVolume(_starterVolUnit.toStdString()))
                    _starterVolume = *starter;
                // Both texts go in before anyone recalculates, so no pass ever
                // sees the new batch volume with the old starter volume.
                writeInputs([this] {
                    _batchVolumeController.setText(numberText(_batchVolume));
                    _starterVolumeController.setText(numberText(_starterVolume));
                });
                _updateCalculations();
            });
            preferencesRead_ = true;
            if (done)
                done(true);
            Q_EMIT preferencesAnswered();
        },
        [this, done](const QString& error) {
            UncaughtErrorHandler::report(error);
            preferencesRead_ = true;
            if (done)
                done(false);
            Q_EMIT preferencesAnswered();
        });
}

void TavrinState::applyRecipe(const Recipe& recipe) {
    const RecipeInputs inputs = RecipeInputs::from(recipe, _batchVolUnit);
    setState([&] {
        // Both texts and the type are in place before the one recalculation.
        writeInputs([&] {
            _batchVolumeController.setText(inputs.batchVolumeText);
            _originalGravityController.setText(inputs.originalGravityText);
        });
        if (inputs.fermentationType)
            _fermentationType = *inputs.fermentationType;
        _recipeLine = inputs.line;
        _recipeNote = recipe.note;
        _updateCalculations();
    });
}

void TavrinState::_toggleDateViability(std::optional<bool> value) {
    if (!value)
        return;
    setState([this] {
        _calculateViabilityFromDate = !_calculateViabilityFromDate;
        _updateCalculations();
    });
}

void TavrinState::_selectDate(QWidget* screen, std::function<void()> done) {
    const QDate first(2000, 1, 1);
    const QDate last(2101, 1, 1);
    QPointer<TavrinState> self(this);
    datePicker_(screen, localDate(_productionDate), first, last, [self, done](std::optional<QDate> picked) {
        // The calculator may be gone by the time a dialog answers.
        if (!self)
            return;
        if (picked && picked->isValid()) {
            const std::int64_t instant = localMidnight(*picked);
            if (instant != self->_productionDate) {
                self->setState([&] {
                    self->_productionDate = instant;
                    self->_updateCalculations();
                });
            }
        }
        if (done)
            done();
    });
}

void TavrinState::applyChoice(QString& field, const std::optional<QString>& value) {
    if (!value)
        return;
    // No comparison with the current value: a repeated choice recalculates too.
    setState([&] { field = *value; });
    _updateCalculations();
}

void TavrinState::_onFermentationTypeChanged(std::optional<QString> value) { applyChoice(_fermentationType, value); }
void TavrinState::_onAerationMethodChanged(std::size_t index, std::optional<QString> value) {
    applyChoice(_steps.at(index).aerationMethod, value);
}

void TavrinState::usePlan(const std::vector<double>& volumes, const QString& aerationMethod) {
    setState([&] {
        // Every text is in place before the one recalculation reads them.
        writeInputs([&] {
            if (!volumes.empty())
                _starterVolumeController.setText(numberText(volumes.front()));
            for (std::size_t i = 0; i < _steps.size(); ++i) {
                _steps[i].volumeController.setText(numberText(i < volumes.size() ? volumes[i] : 0.0));
                _steps[i].aerationMethod = aerationMethod;
            }
        });
        _updateCalculations();
    });
}

tavrin::PlannerArguments TavrinState::plannerArguments() {
    tavrin::PlannerArguments arguments;
    arguments.cellsNeeded = _batchYeastCellsNeeded;
    arguments.viableCellCount = _viableCellCount;
    arguments.starterGravity = _starterGravity;
    arguments.starterVolUnit = _starterVolUnit.toStdString();
    arguments.dmeUnit = _starterDmeUnit.toStdString();
    arguments.aerationMethod = _steps.front().aerationMethod.toStdString();
    arguments.batchVolume = _batchVolume;
    arguments.batchVolUnit = _batchVolUnit.toStdString();
    arguments.fermentationType = _fermentationType.toStdString();
    arguments.originalGravity = _originalGravity;
    arguments.pack.packCount = "1";
    arguments.pack.cellsPerPack = tavrin::inputText(_initialCellCount);
    arguments.pack.viabilityFromDate = _calculateViabilityFromDate;
    // The planner takes dates as calendar days. The starting production date
    // is read from the clock just after "now", so as an instant it lies a
    // moment in the future; as a day it is today, which is what it means.
    arguments.pack.date = localMidnight(localDate(_productionDate));
    arguments.pack.viability = std::to_string(_viability);
    arguments.now = _currentDate;
    arguments.usePlan = [self = QPointer<TavrinState>(this)](const std::vector<double>& volumes,
                                                             const std::string& method) {
        // The calculator outlives the planner, but a plan never reaches a
        // calculator that is gone.
        if (self)
            self->usePlan(volumes, QString::fromStdString(method));
    };
    return arguments;
}

tavrin::ReportArguments TavrinState::reportArguments() const {
    tavrin::ReportArguments record;
    using namespace tavrin::report_keys;
    record.insert(kDmeRequired, _dmeRequired);
    record.insert(kViableCellCount, _viableCellCount);
    record.insert(kBatchYeastCellsNeeded, _batchYeastCellsNeeded);
    record.insert(kStarterVol, _starterVolume);
    record.insert(kStarterVolUnit, _starterVolUnit.toStdString());
    record.insert(kStarterDmeUnit, _starterDmeUnit.toStdString());
    for (std::size_t i = 0; i < _steps.size(); ++i) {
        record.insert(stepKey(StepKey::AerationMethod, i), _steps[i].aerationMethod.toStdString());
        record.insert(stepKey(StepKey::StartVolume, i), _steps[i].volume);
        record.insert(stepKey(StepKey::TotalCells, i), _steps[i].result.totalCells);
    }
    tavrin::appendBatchInputs(record, {_batchVolume, _batchVolUnit.toStdString(), _originalGravity,
                                       _fermentationType.toStdString(), _initialCellCount, double(_viability),
                                       _starterGravity});
    return record;
}
