// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/tavrin_state.h"

#include "batch/report_record.h"
#include "binding/locale_dates.h"
#include "binding/locale_numbers.h"
#include "binding/uncaught_error_handler.h"
#include "catalogue/yeast_catalogue_file.h"
#include "core/batch_formulas.h"
#include "core/gravity_scale.h"
#include "core/growth_model.h"
#include "core/number_text.h"
#include "core/yeast_catalogue.h"
#include "recipe/recipe_inputs.h"
#include "settings/key_value_store.h"
#include "settings/local_day.h"
#include "settings/schedule_times_store.h"
#include "settings/unit_preferences_store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QPointer>

#include <algorithm>
#include <utility>

#include <chrono>
#include <cmath>

namespace {

QString numberText(double value) { return LocaleNumbers::input(value); }

// Whether two texts read as one and the same number.
bool sameNumber(const QString& held, const QString& text) {
    const std::optional<double> number = LocaleNumbers::read(held);
    return number && number == LocaleNumbers::read(text);
}

QString unreadNote(const QString& text, const std::string& calculatedAs, tavrin::NumberKind kind) {
    return QString::fromStdString(tavrin::unreadNumberNote(text.trimmed().toStdString(), calculatedAs, kind));
}

} // namespace

double TavrinState::readNumber(const TextController& input, double fallback) {
    const auto written = writtenVolumes_.constFind(&input);
    if (written != writtenVolumes_.constEnd() && written->text == input.text())
        return written->exact;
    const std::optional<double> value = LocaleNumbers::read(input.text());
    if (value && std::isfinite(*value))
        return *value;
    // Beyond every double ("1e309") is no number a brewer means either.
    unreadInputs_.insert(&input, value ? tr("Too large to be a number. Calculated as %1.").arg(numberText(fallback))
                                       : unreadNote(input.text(), numberText(fallback).toStdString(),
                                                    tavrin::NumberKind::Decimal));
    return fallback;
}

const tavrin::GravityUnitRow& TavrinState::gravityUnit() const { return tavrin::gravityUnit(batch_.units.gravityUnit); }

double TavrinState::readGravity(const TextController& input, double fallback) {
    // A text the state wrote itself after a change of unit stands for the
    // gravity it was written from, not for its rounded digits: switching
    // units back and forth keeps the very gravity the brewer typed.
    const auto written = writtenGravities_.constFind(&input);
    if (written != writtenGravities_.constEnd() && written->first == input.text())
        return written->second;
    const tavrin::GravityUnitRow& unit = gravityUnit();
    const double inUnit = readNumber(input, tavrin::gravityInUnit(fallback, unit.unit, batch_.units.wortCorrection));
    // Brewers say a gravity as "1048"; no specific gravity is a thousand.
    if (unit.unit == tavrin::GravityUnit::SpecificGravity && !unreadInputs_.contains(&input)) {
        const double read = inUnit / 1000.0;
        if (inUnit > 1000.0 && tavrin::isPlausible(tavrin::PlausibleQuantity::Gravity, read)) {
            inputNotes_.insert(&input, tr("Read as %1.").arg(LocaleNumbers::shown(read, unit.decimals)));
            return read;
        }
    }
    return tavrin::gravityFromUnit(inUnit, unit.unit, batch_.units.wortCorrection);
}

QString TavrinState::plausibleRangeText(tavrin::BatchNumber number) const {
    const tavrin::PlausibleRangeRow& range = tavrin::plausibleRange(tavrin::batchNumberRow(number).quantity);
    const auto bounds = [&](double scale, int decimals, const QString& unit) {
        return tr("%1 to %2 %3")
            .arg(LocaleNumbers::shown(range.lowest / scale, decimals),
                 LocaleNumbers::shown(range.highest / scale, decimals), unit);
    };
    const auto unitText = [](std::string_view unit) {
        return QCoreApplication::translate(tavrin::kVocabularyContext.data(), std::string(unit).c_str());
    };
    switch (range.quantity) {
    case tavrin::PlausibleQuantity::Gravity: {
        const tavrin::GravityUnitRow& unit = gravityUnit();
        if (unit.unit == tavrin::GravityUnit::SpecificGravity)
            return bounds(1.0, range.decimals, gravitySuffix());
        const double factor = batch_.units.wortCorrection;
        return tr("%1 to %2 %3")
            .arg(LocaleNumbers::shown(tavrin::gravityInUnit(range.lowest, unit.unit, factor), unit.decimals),
                 LocaleNumbers::shown(tavrin::gravityInUnit(range.highest, unit.unit, factor), unit.decimals),
                 gravitySuffix());
    }
    case tavrin::PlausibleQuantity::BatchVolume: {
        const tavrin::VolumeUnitRow& unit = tavrin::batchVolumeUnit(batch_.units.batchVolUnit);
        return bounds(unit.litres, unit.litres == 1.0 ? range.decimals : range.decimals + 1,
                      unitText(batch_.units.batchVolUnit));
    }
    case tavrin::PlausibleQuantity::StarterVolume: {
        const tavrin::VolumeUnitRow& unit = tavrin::starterVolumeUnit(batch_.units.starterVolUnit);
        return bounds(unit.litres, unit.litres == 1.0 ? range.decimals : range.decimals + 1,
                      unitText(batch_.units.starterVolUnit));
    }
    case tavrin::PlausibleQuantity::CellCount:
    case tavrin::PlausibleQuantity::Viability:
        return bounds(1.0, range.decimals, unitText(range.unit));
    }
    return {};
}

TextController* TavrinState::numberInput(tavrin::BatchNumber number) {
    switch (number) {
    case tavrin::BatchNumber::BatchVolume: return &_batchVolumeController;
    case tavrin::BatchNumber::OriginalGravity: return &_originalGravityController;
    case tavrin::BatchNumber::InitialCellCount: return &_initialCellCountController;
    case tavrin::BatchNumber::Viability: return &_viabilityController;
    case tavrin::BatchNumber::StarterGravity: return &_starterGravityController;
    case tavrin::BatchNumber::StarterVolume: return &_starterVolumeController;
    case tavrin::BatchNumber::Step1Volume: return &_stepVolumeControllers[0];
    case tavrin::BatchNumber::Step2Volume: return &_stepVolumeControllers[1];
    case tavrin::BatchNumber::Step3Volume: return &_stepVolumeControllers[2];
    }
    return nullptr;
}

QString TavrinState::implausibleText(tavrin::BatchNumber number) const {
    return tr("Outside %1, so nothing is counted from it.").arg(plausibleRangeText(number));
}

QStringList TavrinState::batchProblems() const {
    QStringList problems;
    for (tavrin::BatchNumber number : figures().implausible)
        problems << tr("%1 is outside %2")
                        .arg(QCoreApplication::translate("Report", tavrin::batchNumberRow(number).label.data()),
                             plausibleRangeText(number));
    return problems;
}

void TavrinState::rewriteGravities() {
    if (!unreadInputs_.contains(&_originalGravityController))
        writeGravity(_originalGravityController, batch_.originalGravity);
    if (!unreadInputs_.contains(&_starterGravityController))
        writeGravity(_starterGravityController, batch_.starterGravity);
}

void TavrinState::writeGravity(TextController& input, double specificGravity, bool keepSameNumber) {
    const tavrin::GravityUnitRow& unit = gravityUnit();
    const double inUnit = tavrin::gravityInUnit(specificGravity, unit.unit, batch_.units.wortCorrection);
    const double scale = std::pow(10.0, unit.inputDecimals);
    // So large a number has no decimals left to round away.
    const double rounded = std::isfinite(inUnit * scale) ? std::round(inUnit * scale) / scale : inUnit;
    const QString text = numberText(rounded);
    const bool kept = keepSameNumber && sameNumber(input.text(), text);
    // Whichever digits stand for it, the text is this very gravity.
    writtenGravities_.insert(&input, {kept ? input.text() : text, specificGravity});
    if (!kept)
        input.setText(text);
}

QString TavrinState::gravityShown(double specificGravity) const {
    const tavrin::GravityUnitRow& unit = gravityUnit();
    return LocaleNumbers::shown(tavrin::gravityInUnit(specificGravity, unit.unit, batch_.units.wortCorrection),
                                unit.decimals);
}

QString TavrinState::gravitySuffix() const {
    const std::string_view suffix = gravityUnit().suffix;
    return QString::fromUtf8(suffix.data(), qsizetype(suffix.size()));
}

TavrinState::TavrinState(Clock clock, QObject* parent)
    : QObject(parent)
    , model_(startingBatch(withinPickableDays(clock ? clock : Clock(&TavrinState::systemClock))),
             tavrin::BatchClock{LocalDay::utcOffset(zone_), {}}) {
    connect(&model_, &BatchModel::changed, this, &TavrinState::changed);
    if (!clock)
        clock = &TavrinState::systemClock;
    systemClock_ = clock;
    clock_ = withinPickableDays(clock);
    plannerForm_.write(batch_);
    connect(&plannerForm_, &PlannerForm::sourceEdited, this, &TavrinState::sourceTextChanged);
}

QString TavrinState::shownDay(std::int64_t microseconds) {
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(LocalDay::of(microseconds), LocaleDates::displayFormat());
}

tavrin::Batch TavrinState::startingBatch(const Clock& clock) {
    tavrin::Batch batch = tavrin::defaultBatch();
    // Both from the clock, today first, so a fresh calculator starts 0 days
    // after production.
    batch.currentDate = clock();
    batch.brewDay = batch.currentDate;
    batch.productionDate = clock();
    return batch;
}

TavrinState::Clock TavrinState::withinPickableDays(Clock clock) {
    return [clock = std::move(clock)] { return LocalDay::nearestPickable(clock()); };
}

QDate TavrinState::today() const { return LocalDay::of(clock_()); }

QDateTime TavrinState::now() const {
    return QDateTime::fromSecsSinceEpoch(clock_() / 1000000, Qt::UTC);
}

QString TavrinState::clockProblem() const {
    const std::int64_t now = systemClock_();
    if (LocalDay::pickable(now))
        return {};
    const QDate said = LocalDay::of(now);
    return tr("The computer's clock says %1, but a batch's dates run from %2 to %3: its days start on %4 "
              "instead; set the clock, or pick the dates.")
        .arg(said.isValid() ? QString::number(said.year()) : tr("no year"))
        .arg(LocalDay::firstPickable().year())
        .arg(LocalDay::lastPickable().year() - 1)
        .arg(shownDay(LocalDay::nearestPickable(now)));
}

std::int64_t TavrinState::systemClock() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}


void TavrinState::setState(const std::function<void(tavrin::Batch&)>& steps) {
    model_.change(steps);
    if (!model_.changing())
        noteImplausible();
}

void TavrinState::start() {
    _loadPreferences();
    _batchVolumeController.setText(numberText(batch_.batchVolume));
    _originalGravityController.setText(numberText(batch_.originalGravity));
    _initialCellCountController.setText(numberText(batch_.initialCellCount));
    _starterGravityController.setText(numberText(batch_.starterGravity));
    _starterVolumeController.setText(numberText(batch_.starterVolume));
    _viabilityController.setText(QString::number(batch_.viability));
    for (std::size_t i = 0; i < _stepVolumeControllers.size(); ++i)
        _stepVolumeControllers[i].setText(numberText(batch_.steps[i].volume));
    for (TextController* input : {&_batchVolumeController, &_originalGravityController, &_initialCellCountController,
                                  &_starterGravityController, &_starterVolumeController, &_viabilityController})
        connect(input, &TextController::textChanged, this, &TavrinState::inputChanged);
    for (TextController& volume : _stepVolumeControllers)
        connect(&volume, &TextController::textChanged, this, &TavrinState::inputChanged);
    // The planner's typed choices are part of the batch too; the harvest is
    // this batch's own and is not remembered.
    // Like the calculator's inputs, these wait while the state writes
    // several texts whose values the batch already holds.
    connect(&plannerForm_.harvestCells(), &TextController::textChanged, this, [this] {
        if (writingInputs_)
            return;
        nameStep(inputName(&plannerForm_.harvestCells()), &plannerForm_.harvestCells());
        setState([this](tavrin::Batch& batch) {
            batch.planner.harvestCells = LocaleNumbers::plain(plannerForm_.harvestCells().text());
        });
    });
    using Field = std::string& (*)(tavrin::Batch&);
    const auto remembered = [this](TextController& input, Field field) {
        connect(&input, &TextController::textChanged, this, [this, &input, field] {
            if (writingInputs_)
                return;
            nameStep(inputName(&input), &input);
            changeChoices([&](tavrin::Batch& batch) { field(batch) = LocaleNumbers::plain(input.text()); });
        });
    };
    remembered(plannerForm_.largestVessel(), [](tavrin::Batch& batch) -> std::string& { return batch.planner.largestVessel; });
    remembered(plannerForm_.volumeIncrement(),
               [](tavrin::Batch& batch) -> std::string& { return batch.planner.volumeIncrement; });
    remembered(plannerForm_.customPitchRate(),
               [](tavrin::Batch& batch) -> std::string& { return batch.pitchRate.customRate; });
    remembered(plannerForm_.packCount(), [](tavrin::Batch& batch) -> std::string& { return batch.packCount; });
    _updateCalculations();
}

void TavrinState::inputChanged() {
    if (writingInputs_)
        return;
    if (auto* input = qobject_cast<const TextController*>(sender()))
        nameStep(inputName(input), input);
    _updateCalculations();
}

QString TavrinState::inputName(const TextController* input) {
    const std::pair<const TextController*, const char*> names[] = {
        {&_batchVolumeController, QT_TR_NOOP("Batch Volume")},
        {&_originalGravityController, QT_TR_NOOP("Original Gravity")},
        {&_initialCellCountController, QT_TR_NOOP("Initial Cell Count")},
        {&_starterGravityController, QT_TR_NOOP("Gravity of Starter")},
        {&_starterVolumeController, QT_TR_NOOP("Volume of Starter")},
        {&_viabilityController, QT_TR_NOOP("Viability")},
        {&_stepVolumeControllers[0], QT_TR_NOOP("1st Step Volume")},
        {&_stepVolumeControllers[1], QT_TR_NOOP("2nd Step Volume")},
        {&_stepVolumeControllers[2], QT_TR_NOOP("3rd Step Volume")},
        {&plannerForm_.customPitchRate(), QT_TR_NOOP("Custom Pitch Rate")},
        {&plannerForm_.packCount(), QT_TR_NOOP("Packs")},
        {&plannerForm_.harvestCells(), QT_TR_NOOP("Extra Cells to Harvest")},
        {&plannerForm_.largestVessel(), QT_TR_NOOP("Largest Vessel")},
        {&plannerForm_.volumeIncrement(), QT_TR_NOOP("Volume Increment")},
    };
    for (const auto& [controller, name] : names)
        if (controller == input)
            return tr(name);
    return tr("Yeast on Hand");
}

void TavrinState::undo() {
    if (const std::optional<BatchDocument::Contents> before = model_.undo())
        restore(*before);
}

void TavrinState::redo() {
    if (const std::optional<BatchDocument::Contents> after = model_.redo())
        restore(*after);
}

void TavrinState::restore(const BatchDocument::Contents& contents) {
    model_.restore([&] { replaceBatch(contents); });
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
    setState([this](tavrin::Batch& batch) {
        unreadInputs_.clear();
        inputNotes_.clear();
        batch.batchVolume = readNumber(_batchVolumeController, 0.0);
        batch.originalGravity = readGravity(_originalGravityController, 1.0);
        batch.initialCellCount = readNumber(_initialCellCountController, 0.0);
        batch.starterGravity = readGravity(_starterGravityController, 1.0);
        batch.starterVolume = readNumber(_starterVolumeController, 0.0);
        for (std::size_t i = 0; i < _stepVolumeControllers.size(); ++i)
            batch.steps[i].volume = readNumber(_stepVolumeControllers[i], 0.0);
        if (!batch.viabilityFromDate) {
            const QString text = _viabilityController.text();
            const std::optional<std::int64_t> viability = tavrin::readWholeNumber(text.trimmed().toStdString());
            batch.viability = viability.value_or(0);
            if (!viability)
                unreadInputs_.insert(&_viabilityController,
                                     unreadNote(text, std::to_string(batch.viability), tavrin::NumberKind::Whole));
        }
        _calculateAndUpdateAll();
    });
}

void TavrinState::_calculateAndUpdateAll() {
    // Each part joins the one change, which evaluates the batch once when it
    // ends, so the order only says how the figures depend on each other.
    setState([this](tavrin::Batch&) {
        _calculateAndUpdateDmeNeeded();
        _calculateAndUpdateCellsNeeded();
        _calculateAndUpdateYeastViability();
        _calculateAndUpdateAeration();
    });
}

void TavrinState::_calculateAndUpdateDmeNeeded() { setState([](tavrin::Batch&) {}); }
void TavrinState::_calculateAndUpdateCellsNeeded() { setState([](tavrin::Batch&) {}); }

void TavrinState::_calculateAndUpdateYeastViability() {
    setState([this](tavrin::Batch& batch) {
        if (!batch.viabilityFromDate)
            return;
        batch.viability = tavrin::packViabilityFromDate(batch, tavrin::yeastCountedTo(batch, model_.clock()));
        // A changed text reads the inputs once more, nested; that pass finds
        // the text already in place, so the end state is that of a single pass.
        _viabilityController.setText(QString::number(batch.viability));
    });
}

void TavrinState::_calculateAndUpdateAeration() { setState([](tavrin::Batch&) {}); }

void TavrinState::noteImplausible() {
    implausibleInputs_.clear();
    for (tavrin::BatchNumber number : figures().implausible)
        if (const TextController* input = numberInput(number); input && !unreadInputs_.contains(input))
            implausibleInputs_.insert(input, implausibleText(number));
}

tavrin::GrowthResult TavrinState::_calculateGrowth(const QString& aerationMethod, double stepVolume,
                                                   double carriedCells) const {
    const tavrin::GrowthInputs inputs{figures().startingCells, batch_.units.starterVolUnit, batch_.starterGravity};
    return tavrin::calculateGrowth(inputs, aerationMethod.toStdString(), stepVolume, carriedCells);
}

void TavrinState::_loadPreferences(std::function<void(bool)> done) {
    waitingReads_.push_back(std::move(done));
    KeyValueStore::open(
        this, [this](KeyValueStore& store) { answerWaitingRead(&store, {}); },
        [this](const QString& error) { answerWaitingRead(nullptr, error); });
}

void TavrinState::answerPreferencesNow() {
    while (!waitingReads_.empty()) {
        QString error;
        KeyValueStore* store = KeyValueStore::openNow(&error);
        answerWaitingRead(store, error);
    }
    model_.settle();
}

void TavrinState::answerWaitingRead(KeyValueStore* store, const QString& error) {
    if (waitingReads_.empty())
        return;
    const std::function<void(bool)> done = std::move(waitingReads_.front());
    waitingReads_.pop_front();
    if (!store) {
        UncaughtErrorHandler::report(error);
        if (!std::exchange(preferencesRead_, true))
            model_.startHistory();
        if (done)
            done(false);
        Q_EMIT preferencesAnswered();
        return;
    }
    const tavrin::UnitPreferences stored = UnitPreferencesStore::read(*store);
    preferenceProblems_ = UnitPreferencesStore::refused(*store);
    nameStep(tr("Preferences"));
    if (preferencesRead_) {
        // The batch may be a file the brewer opened: only a unit the
        // brewer changed changes it, converted, never reset.
        applyChangedUnits(preferredUnits_.value_or(batch_.units), stored);
    } else {
        setState([this, &stored](tavrin::Batch& batch) {
            const std::string oldStarterUnit = batch_.units.starterVolUnit;
            const tavrin::UnitPreferences oldUnits = batch_.units;
            batch.units = stored;
            const bool gravityScaleChanged = oldUnits.gravityUnit != batch_.units.gravityUnit ||
                                             oldUnits.wortCorrection != batch_.units.wortCorrection;
            // A plain start: the fresh batch takes the volumes of the
            // brewer's units.
            batch.batchVolume = tavrin::defaultBatchVolume(batch_.units.batchVolUnit);
            if (const auto starter = tavrin::defaultStarterVolume(batch_.units.starterVolUnit))
                batch.starterVolume = *starter;
            convertPlannerVolumes(oldStarterUnit);
            writtenVolumes_.clear();
            // Both texts go in before anyone recalculates, so no pass
            // ever sees the new batch volume with the old starter volume.
            writeInputs([this, gravityScaleChanged] {
                _batchVolumeController.setText(numberText(batch_.batchVolume));
                _starterVolumeController.setText(numberText(batch_.starterVolume));
                // The same gravities in the new unit; a text that did
                // not read stays as typed, so its field still says so.
                if (gravityScaleChanged)
                    rewriteGravities();
            });
            _updateCalculations();
        });
    }
    preferredUnits_ = stored;
    // The schedule's hours are the brewer's whatever batch is open.
    setScheduleTimes(ScheduleTimesStore::read(*store));
    // The batch as the first answer leaves it is where undo ends.
    if (!std::exchange(preferencesRead_, true))
        model_.startHistory();
    if (done)
        done(true);
    Q_EMIT preferencesAnswered();
}

void TavrinState::applyChangedUnits(const tavrin::UnitPreferences& before, const tavrin::UnitPreferences& now) {
    const tavrin::UnitPreferences old = batch_.units;
    tavrin::UnitPreferences units = old;
    if (now.batchVolUnit != before.batchVolUnit)
        units.batchVolUnit = now.batchVolUnit;
    if (now.starterVolUnit != before.starterVolUnit)
        units.starterVolUnit = now.starterVolUnit;
    if (now.starterDmeUnit != before.starterDmeUnit)
        units.starterDmeUnit = now.starterDmeUnit;
    if (now.gravityUnit != before.gravityUnit || now.wortCorrection != before.wortCorrection) {
        units.gravityUnit = now.gravityUnit;
        units.wortCorrection = now.wortCorrection;
    }
    if (units == old)
        return;
    setState([&](tavrin::Batch& batch) {
        batch.units = units;
        convertPlannerVolumes(old.starterVolUnit);
        const bool gravityScaleChanged = old.gravityUnit != units.gravityUnit || old.wortCorrection != units.wortCorrection;
        // Every text in its new unit before the one recalculation; a text
        // that did not read stays as typed, so its field still says so.
        writeInputs([&] {
            if (old.batchVolUnit != units.batchVolUnit && !unreadInputs_.contains(&_batchVolumeController))
                writeConvertedVolume(_batchVolumeController, batch_.batchVolume, old.batchVolUnit, units.batchVolUnit,
                                     tavrin::ConvertedVolume::Batch);
            if (old.starterVolUnit != units.starterVolUnit) {
                if (!unreadInputs_.contains(&_starterVolumeController))
                    writeConvertedVolume(_starterVolumeController, batch_.starterVolume, old.starterVolUnit,
                                         units.starterVolUnit, tavrin::ConvertedVolume::DmeStarter);
                for (std::size_t i = 0; i < _stepVolumeControllers.size(); ++i)
                    if (!unreadInputs_.contains(&_stepVolumeControllers[i]))
                        writeConvertedVolume(_stepVolumeControllers[i], batch_.steps[i].volume, old.starterVolUnit,
                                             units.starterVolUnit, tavrin::ConvertedVolume::GrowthStep);
            }
            if (gravityScaleChanged)
                rewriteGravities();
        });
        _updateCalculations();
    });
}

void TavrinState::writeConvertedVolume(TextController& input, double value, const std::string& fromUnit,
                                       const std::string& toUnit, tavrin::ConvertedVolume kind) {
    const std::optional<double> converted = tavrin::convertedVolume(value, fromUnit, toUnit, kind);
    const auto earlier = writtenVolumes_.constFind(&input);
    const bool unchangedSince = earlier != writtenVolumes_.constEnd() && earlier->text == input.text();
    if (unchangedSince && earlier->originUnit == toUnit) {
        // Back where it came from, untouched meanwhile: the brewer's own text.
        const QString text = earlier->originText;
        writtenVolumes_.remove(&input);
        input.setText(text);
        return;
    }
    WrittenVolume written{{}, *converted, fromUnit, input.text()};
    if (unchangedSince) {
        written.originUnit = earlier->originUnit;
        written.originText = earlier->originText;
    }
    const double rounded = tavrin::writtenConvertedVolume(*converted, toUnit);
    // A volume the rounding does not move (2 L is 2000 ml) is that number.
    if (std::abs(rounded - *converted) <= 1e-9 * std::abs(*converted))
        written.exact = rounded;
    written.text = numberText(rounded);
    writtenVolumes_.insert(&input, written);
    input.setText(written.text);
}

void TavrinState::applyRecipe(const Recipe& recipe) {
    nameStep(tr("Apply Recipe"));
    const RecipeInputs inputs = RecipeInputs::from(recipe, QString::fromStdString(batch_.units.batchVolUnit));
    // The recipe's yeast as the catalogue knows it. A yeast without an amount
    // is the calculator's pack; a product of another kind than the recipe's
    // yeast is no match, so a recipe's dry yeast never becomes a pack.
    const std::optional<tavrin::YeastSource> yeast = recipe.yeastSource();
    const tavrin::YeastProduct* product = nullptr;
    QString yeastNote;
    if (recipe.yeast) {
        product = tavrin::matchProduct(YeastCatalogueFile::shared(), recipe.yeast->laboratory.toStdString(),
                                       recipe.yeast->productId.toStdString(), recipe.yeast->name.toStdString());
        const tavrin::YeastSourceKind kind = yeast ? yeast->kind : tavrin::YeastSourceKind::LiquidPack;
        if (product && tavrin::yeastFormRow(product->form).kind != kind)
            product = nullptr;
        if (!product && !recipe.yeast->name.isEmpty())
            yeastNote = tr("%1 is not in the catalogue; its cells are counted from the fields as they are.")
                            .arg(recipe.yeast->name);
    }
    setState([&](tavrin::Batch& batch) {
        writtenVolumes_.remove(&_batchVolumeController);
        // Both texts and the type are in place before the one recalculation.
        writeInputs([&] {
            _batchVolumeController.setText(LocaleNumbers::local(inputs.batchVolumeText.toStdString()));
            // The recipe's gravity is what its text says, even when the text
            // happens to be one the state wrote for another exact gravity.
            writtenGravities_.remove(&_originalGravityController);
            if (gravityUnit().unit == tavrin::GravityUnit::SpecificGravity || inputs.originalGravityText.isEmpty())
                _originalGravityController.setText(LocaleNumbers::local(inputs.originalGravityText.toStdString()));
            else
                writeGravity(_originalGravityController, inputs.originalGravity);
        });
        if (inputs.fermentationType)
            batch.fermentationType = inputs.fermentationType->toStdString();
        model_.setOrigin(recipe.name, inputs.line, recipe.note);
        recipeYeastNote_ = yeastNote;
        // The recipe's yeast names the pack's product, or none: never the
        // product of the batch before.
        const bool packProduct = product && tavrin::yeastFormRow(product->form).kind == tavrin::YeastSourceKind::LiquidPack;
        batch.packProduct = packProduct ? tavrin::productKey(*product) : std::string();
        batch.packAgeingModel = packProduct ? std::string(tavrin::ageingModelRow(product->ageing).id) : std::string();
        if (packProduct)
            _initialCellCountController.setText(numberText(product->cells));
        // The recipe's yeast becomes the whole yeast on hand: liquid packs
        // are the calculator's pack counted as the recipe counts them; dry
        // yeast or slurry take its place. A recipe without a yeast that can
        // be counted leaves one pack, as a fresh calculator has (its note
        // says so), never the yeast of the batch before.
        const bool pack = !yeast || yeast->kind == tavrin::YeastSourceKind::LiquidPack;
        batch.packCount = !yeast ? tavrin::Batch{}.packCount : pack ? yeast->packCount : std::string("0");
        batch.extraSources.clear();
        if (!pack) {
            tavrin::YeastSource source = dated(*yeast);
            if (product) {
                // The product's counts and ageing, the recipe's amount.
                source = tavrin::withProduct(source, *product);
                source.dryGrams = yeast->dryGrams;
                source.slurryMillilitres = yeast->slurryMillilitres;
            }
            batch.extraSources.push_back(source);
        }
        {
            const RememberedChoices::Hold same(choices_);
            plannerForm_.packCount().setText(LocaleNumbers::local(batch_.packCount));
        }
        plannerForm_.writeSources(batch_);
        save();
        _updateCalculations();
    });
    if (recipe.gravityOrigin == Recipe::GravityOrigin::Missing)
        Q_EMIT gravityAsked();
}

void TavrinState::_toggleDateViability(std::optional<bool> value) {
    if (!value)
        return;
    nameStep(tr("Viability from Date"));
    setState([this](tavrin::Batch& batch) {
        batch.viabilityFromDate = !batch.viabilityFromDate;
        _updateCalculations();
    });
    // While the viability was typed the brew day may have moved before the
    // pack's date; counting from it again, the brewer is told, and the date
    // box that now opens is where to mend it.
    if (const QString problem = datesProblem(batch_); !problem.isEmpty())
        Q_EMIT dateRefused(problem);
}

void TavrinState::_selectDate(DayAsker& screen, std::function<void()> done) {
    pickDay(screen, tr("Production Date"), batch_.productionDate, &TavrinState::setProductionDate,
            std::move(done));
}

void TavrinState::pickDay(DayAsker& screen, const QString& name, std::int64_t shown,
                          void (TavrinState::*take)(QDate), std::function<void()> done) {
    QPointer<TavrinState> self(this);
    screen.askForDay(name, LocalDay::of(shown), LocalDay::firstPickable(), LocalDay::lastPickable(),
                     [self, take, done = std::move(done)](std::optional<QDate> picked) {
                         // The batch may be gone by the time a dialog answers.
                         if (!self)
                             return;
                         if (picked && picked->isValid())
                             (self->*take)(*picked);
                         if (done)
                             done();
                     });
}

void TavrinState::setProductionDate(QDate date) {
    const std::int64_t instant = LocalDay::midnight(date);
    if (!date.isValid() || instant == batch_.productionDate)
        return;
    tavrin::Batch candidate = batch_;
    candidate.productionDate = instant;
    if (const QString problem = datesProblem(candidate); !problem.isEmpty()) {
        Q_EMIT dateRefused(problem);
        // The box that offered the date shows the batch's own again.
        model_.redraw();
        return;
    }
    nameStep(tr("Production Date"));
    setState([&](tavrin::Batch& batch) {
        batch.productionDate = instant;
        _updateCalculations();
    });
}

void TavrinState::selectBrewDay(DayAsker& screen, std::function<void()> done) {
    pickDay(screen, tr("Brew Day"), batch_.brewDay, &TavrinState::setBrewDay, std::move(done));
}

void TavrinState::setBrewDay(QDate date) {
    // The same day again keeps the instant it has, so today stays "now".
    if (!date.isValid() || date == LocalDay::of(batch_.brewDay))
        return;
    tavrin::Batch candidate = batch_;
    candidate.brewDay = LocalDay::midday(date);
    if (const QString problem = datesProblem(candidate); !problem.isEmpty()) {
        Q_EMIT dateRefused(problem);
        model_.redraw();
        return;
    }
    nameStep(tr("Brew Day"));
    setState([&](tavrin::Batch& batch) {
        batch.brewDay = candidate.brewDay;
        _updateCalculations();
    });
}

void TavrinState::setPitchingTime(QTime time) {
    if (!time.isValid())
        return;
    const int minutes = time.hour() * 60 + time.minute();
    if (minutes == batch_.pitchingTime)
        return;
    setState([&](tavrin::Batch& batch) {
        batch.pitchingTime = minutes;
        _updateCalculations();
    });
}

void TavrinState::setScheduleTimes(const tavrin::ScheduleTimes& times) {
    if (times == model_.clock().times)
        return;
    setState([&](tavrin::Batch&) {
        model_.setScheduleTimes(times);
        _updateCalculations();
    });
}

QString TavrinState::datesProblem(const tavrin::Batch& candidate) const {
    // Only a date that counts is held against the brew day: a pack whose
    // viability is typed keeps whatever date it last had. The planner's
    // other dated yeast says so under its own date field instead.
    const QDate brewDay = LocalDay::of(candidate.brewDay);
    if (!candidate.viabilityFromDate || LocalDay::of(candidate.productionDate) <= brewDay)
        return {};
    return tr("The production date cannot be after the brew day, %1.").arg(shownDay(candidate.brewDay));
}

void TavrinState::applyChoice(const std::function<std::string&(tavrin::Batch&)>& field,
                              const std::optional<QString>& value) {
    if (!value)
        return;
    // No comparison with the current value: a repeated choice recalculates too.
    setState([&](tavrin::Batch& batch) {
        field(batch) = value->toStdString();
        _updateCalculations();
    });
}

void TavrinState::_onFermentationTypeChanged(std::optional<QString> value) {
    nameStep(tr("Type of Fermentation"));
    applyChoice([](tavrin::Batch& batch) -> std::string& { return batch.fermentationType; }, value);
}
void TavrinState::_onAerationMethodChanged(std::size_t index, std::optional<QString> value) {
    nameStep(tr("Method of Aeration"));
    applyChoice([index](tavrin::Batch& batch) -> std::string& { return batch.steps.at(index).aerationMethod; }, value);
}

void TavrinState::usePlan(const std::vector<double>& volumes, const QString& aerationMethod) {
    nameStep(tr("Use This Plan"));
    setState([&](tavrin::Batch& batch) {
        writtenVolumes_.remove(&_starterVolumeController);
        for (const TextController& volume : _stepVolumeControllers)
            writtenVolumes_.remove(&volume);
        // Every text is in place before the one recalculation reads them.
        writeInputs([&] {
            if (!volumes.empty())
                _starterVolumeController.setText(numberText(volumes.front()));
            for (std::size_t i = 0; i < batch_.steps.size(); ++i) {
                _stepVolumeControllers[i].setText(numberText(i < volumes.size() ? volumes[i] : 0.0));
                batch.steps[i].aerationMethod = aerationMethod.toStdString();
            }
        });
        _updateCalculations();
    });
    Q_EMIT planUsed(int(std::min(volumes.size(), batch_.steps.size())));
}

void TavrinState::changeChoices(const std::function<void(tavrin::Batch&)>& change) {
    setState([&](tavrin::Batch& batch) {
        change(batch);
        save();
    });
}

void TavrinState::setPitchRate(const QString& presetId) {
    if (!tavrin::findPitchRatePreset(presetId.toStdString()) || presetId.toStdString() == batch_.pitchRate.presetId)
        return;
    nameStep(tr("Pitch Rate"));
    changeChoices([&](tavrin::Batch& batch) { batch.pitchRate.presetId = presetId.toStdString(); });
}

void TavrinState::setMostSteps(std::size_t steps) {
    nameStep(tr("Most Steps"));
    changeChoices([&](tavrin::Batch& batch) { batch.planner.mostSteps = steps; });
}

void TavrinState::setPlannerMethod(const QString& method) {
    nameStep(tr("Planner Method of Aeration"));
    changeChoices([&](tavrin::Batch& batch) { batch.planner.aerationMethod = method.toStdString(); });
}

void TavrinState::setBetweenSteps(tavrin::BetweenSteps choice) {
    nameStep(tr("Between Steps"));
    changeChoices([&](tavrin::Batch& batch) { batch.betweenSteps = choice; });
}

void TavrinState::setStarterFromDryYeast(bool on) {
    nameStep(tr("Starter from Dry Yeast"));
    changeChoices([&](tavrin::Batch& batch) { batch.planner.starterFromDryYeast = on; });
}

void TavrinState::setSlurryThickness(std::size_t index, const QString& id) {
    const tavrin::SlurryThicknessRow* row = tavrin::findSlurryThickness(id.toStdString());
    if (!row || index == 0 || index > batch_.extraSources.size() ||
        batch_.extraSources[index - 1].kind != tavrin::YeastSourceKind::Slurry)
        return;
    setSource(index, tavrin::withSlurryThickness(batch_.extraSources[index - 1], row->thickness));
}

tavrin::YeastSource TavrinState::dated(tavrin::YeastSource source) const {
    // A source's date is a calendar day, held as its local midnight.
    // A new date is today's, or the brew day's when that has passed, so it
    // is never after the brew day.
    source.date = LocalDay::startOf(source.date.value_or(std::min(batch_.currentDate, batch_.brewDay)));
    return source;
}

void TavrinState::addSource() {
    if (batch_.extraSources.size() + 1 >= tavrin::kMaxYeastSources)
        return;
    nameStep(tr("Add Yeast"));
    changeChoices([&](tavrin::Batch& batch) {
        batch.extraSources.push_back(dated(tavrin::defaultYeastSource(tavrin::YeastSourceKind::LiquidPack)));
        plannerForm_.writeSources(batch_);
    });
}

bool TavrinState::addSource(const tavrin::YeastSource& source) {
    if (batch_.extraSources.size() + 1 >= tavrin::kMaxYeastSources)
        return false;
    nameStep(tr("Add Yeast from the Bank"));
    changeChoices([&](tavrin::Batch& batch) {
        batch.extraSources.push_back(dated(source));
        plannerForm_.writeSources(batch_);
    });
    return true;
}

void TavrinState::removeSource(std::size_t index) {
    // The calculator's pack stays: it is the calculator's own yeast.
    if (index == 0 || index > batch_.extraSources.size())
        return;
    nameStep(tr("Remove Yeast"));
    changeChoices([&](tavrin::Batch& batch) {
        batch.extraSources.erase(batch.extraSources.begin() + std::ptrdiff_t(index - 1));
        plannerForm_.writeSources(batch_);
    });
}

void TavrinState::setSource(std::size_t index, const tavrin::YeastSource& changed) {
    nameStep(tr("Yeast on Hand"));
    if (index == 0) {
        // The pack is a pack; its dates and viability are the calculator's.
        if (changed.viabilityFromDate != batch_.viabilityFromDate)
            _toggleDateViability(true);
        if (changed.date && changed.viabilityFromDate)
            setProductionDate(LocalDay::of(*changed.date));
        if (changed.packCount != batch_.packCount)
            plannerForm_.packCount().setText(LocaleNumbers::local(changed.packCount));
        return;
    }
    if (index > batch_.extraSources.size())
        return;
    tavrin::YeastSource source = dated(changed);
    // A jar's yeast made another kind is no longer the bank's jar.
    if (source.kind != batch_.extraSources[index - 1].kind)
        source.bankMostGenerations.reset();
    if (batch_.extraSources[index - 1] == source)
        return;
    changeChoices([&](tavrin::Batch& batch) {
        batch.extraSources[index - 1] = source;
        plannerForm_.writeSources(batch_);
    });
}

void TavrinState::setSourceProduct(std::size_t index, const QString& key) {
    const tavrin::YeastCatalogue& catalogue = YeastCatalogueFile::shared();
    const tavrin::YeastProduct* product = key.isEmpty() ? nullptr : catalogue.find(key.toStdString());
    if (!key.isEmpty() && !product)
        return;
    // The brewer has said what the yeast is.
    recipeYeastNote_.clear();
    if (index == 0) {
        if (product && tavrin::yeastFormRow(product->form).kind != tavrin::YeastSourceKind::LiquidPack)
            return;
        setState([&](tavrin::Batch& batch) {
            batch.packProduct = product ? tavrin::productKey(*product) : std::string();
            batch.packAgeingModel = product ? std::string(tavrin::ageingModelRow(product->ageing).id) : std::string();
            // The pack's count goes through its input, as if typed, so the
            // calculator shows the maker's figure.
            if (product)
                _initialCellCountController.setText(numberText(product->cells));
            _updateCalculations();
        });
        return;
    }
    if (index > batch_.extraSources.size())
        return;
    tavrin::YeastSource source = batch_.extraSources[index - 1];
    if (product) {
        source = tavrin::withProduct(source, *product);
    } else {
        source.product.clear();
        source.ageingModel.clear();
    }
    setSource(index, source);
}

void TavrinState::sourceTextChanged(std::size_t index, std::size_t field) {
    if (index == 0 || index > batch_.extraSources.size())
        return;
    tavrin::YeastSource source = batch_.extraSources[index - 1];
    const TextController& input = plannerForm_.sourceController(index, field);
    source.*tavrin::kYeastSourceTextFields[field].member = LocaleNumbers::plain(input.text());
    nameStep(tr("Yeast on Hand"), &input);
    setSource(index, source);
}

void TavrinState::convertPlannerVolumes(const std::string& fromUnit) {
    if (fromUnit == batch_.units.starterVolUnit)
        return;
    // Limits the brewer left at the old unit's defaults take the new unit's;
    // typed ones keep their volume in the new unit.
    const tavrin::PlannerSettings oldDefaults = tavrin::defaultPlannerSettings(fromUnit);
    tavrin::PlannerSettings limits = tavrin::defaultPlannerSettings(batch_.units.starterVolUnit);
    if (batch_.planner.largestVessel != oldDefaults.largestVessel ||
        batch_.planner.volumeIncrement != oldDefaults.volumeIncrement) {
        limits.volumeUnit = fromUnit;
        limits.largestVessel = batch_.planner.largestVessel;
        limits.volumeIncrement = batch_.planner.volumeIncrement;
        limits = tavrin::convertPlannerVolumes(limits, batch_.units.starterVolUnit);
    }
    // The same limits in other words: nothing new to remember.
    const RememberedChoices::Hold same(choices_);
    plannerForm_.largestVessel().setText(LocaleNumbers::local(limits.largestVessel));
    plannerForm_.volumeIncrement().setText(LocaleNumbers::local(limits.volumeIncrement));
}

void TavrinState::rememberChoices() {
    const std::optional<tavrin::Batch> stored = choices_.read(batch_);
    if (!stored)
        return;
    setState([&](tavrin::Batch& batch) {
        batch = *stored;
        // The yeast on hand is the batch's own, kept in its file: a start,
        // like New Batch, begins from the calculator's one pack.
        plannerForm_.write(batch);
    });
}

void TavrinState::save() {
    if (const QString failure = choices_.write(batch_); !failure.isEmpty())
        Q_EMIT saveFailed(failure);
}

void TavrinState::replaceBatch(const BatchDocument::Contents& contents) {
    setState([&](tavrin::Batch& batch) {
        const std::int64_t today = batch_.currentDate;
        const tavrin::UnitPreferences shown = batch_.units;
        batch = contents.batch;
        batch.currentDate = today;
        // A file keeps gravities in SG; this brewer reads them in their own
        // unit, whoever wrote the file.
        batch.units.gravityUnit = shown.gravityUnit;
        batch.units.wortCorrection = shown.wortCorrection;
        model_.setOrigin(contents.recipeName, contents.recipeLine, contents.recipeNote);
        recipeYeastNote_.clear();
        writtenVolumes_.clear();
        // The texts are the batch's own again; the batch already holds
        // their values, and nothing recalculates until all are in.
        std::optional<RememberedChoices::Hold> same(std::in_place, choices_);
        // A text that already reads as its number keeps its digits ("25",
        // "1.040") and its cursor: undoing one field's change leaves the
        // others as the brewer typed them.
        const auto write = [](TextController& input, const QString& text) {
            if (!sameNumber(input.text(), text))
                input.setText(text);
        };
        writeInputs([this, &write] {
            write(_batchVolumeController, numberText(batch_.batchVolume));
            writeGravity(_originalGravityController, batch_.originalGravity, true);
            write(_initialCellCountController, numberText(batch_.initialCellCount));
            writeGravity(_starterGravityController, batch_.starterGravity, true);
            write(_starterVolumeController, numberText(batch_.starterVolume));
            write(_viabilityController, QString::number(batch_.viability));
            for (std::size_t i = 0; i < _stepVolumeControllers.size(); ++i)
                write(_stepVolumeControllers[i], numberText(batch_.steps[i].volume));
            plannerForm_.packCount().setText(LocaleNumbers::local(batch_.packCount));
            plannerForm_.customPitchRate().setText(LocaleNumbers::local(batch_.pitchRate.customRate));
            plannerForm_.harvestCells().setText(LocaleNumbers::local(batch_.planner.harvestCells));
            plannerForm_.largestVessel().setText(LocaleNumbers::local(batch_.planner.largestVessel));
            plannerForm_.volumeIncrement().setText(LocaleNumbers::local(batch_.planner.volumeIncrement));
        });
        same.reset();
        plannerForm_.writeSources(batch_);
        _updateCalculations();
        // The opened batch's planner choices are the ones to come back next time.
        save();
    });
}

void TavrinState::newBatch() {
    nameStep(tr("New Batch"));
    tavrin::UnitPreferences units = batch_.units;
    QString error;
    if (const KeyValueStore* store = KeyValueStore::openNow(&error))
        units = UnitPreferencesStore::read(*store);
    BatchDocument::Contents fresh;
    fresh.batch = tavrin::defaultBatch(units);
    // The volumes a plain start takes from the preferred units.
    fresh.batch.batchVolume = tavrin::defaultBatchVolume(units.batchVolUnit);
    if (const auto starter = tavrin::defaultStarterVolume(units.starterVolUnit))
        fresh.batch.starterVolume = *starter;
    fresh.batch.currentDate = clock_();
    fresh.batch.brewDay = fresh.batch.currentDate;
    fresh.batch.productionDate = fresh.batch.currentDate;
    fresh.batch.pitchRate = batch_.pitchRate;
    fresh.batch.betweenSteps = batch_.betweenSteps;
    fresh.batch.planner = batch_.planner;
    fresh.batch.planner.harvestCells = tavrin::PlannerChoices{}.harvestCells;
    if (fresh.batch.units.starterVolUnit != batch_.units.starterVolUnit) {
        const tavrin::PlannerSettings limits = tavrin::defaultPlannerSettings(fresh.batch.units.starterVolUnit);
        fresh.batch.planner.largestVessel = limits.largestVessel;
        fresh.batch.planner.volumeIncrement = limits.volumeIncrement;
    }
    replaceBatch(fresh);
}

tavrin::ReportArguments TavrinState::reportArguments() const {
    return ReportRecord::of(batch_, figures(), &TavrinState::shownDay, batchProblems());
}
