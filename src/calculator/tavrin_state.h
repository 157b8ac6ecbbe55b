// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator/date_picker.h"
#include "core/growth_result.h"
#include "core/planner_arguments.h"
#include "core/report_arguments.h"
#include "core/vocabulary.h"
#include "platform/change_batcher.h"
#include "platform/text_controller.h"
#include "recipe/recipe.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <array>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

// Everything the calculator shows and edits. Each change recalculates at once
// and then asks for one redraw after the current event, however many changes
// nest inside it.
class TavrinState : public QObject {
    Q_OBJECT
public:
    // Microseconds since the epoch: the date-time resolution the viability
    // formula counts days with.
    using Clock = std::function<std::int64_t()>;

    explicit TavrinState(Clock clock = {}, DatePicker::Function datePicker = {}, QObject* parent = nullptr);

    // When the screen is first shown: starts reading the preferences, writes
    // the first texts, listens to the inputs and calculates once.
    void start();

    void _updateCalculations();
    void _calculateAndUpdateAll();
    void _calculateAndUpdateDmeNeeded();
    void _calculateAndUpdateCellsNeeded();
    void _calculateAndUpdateYeastViability();
    void _calculateAndUpdateAeration();
    tavrin::GrowthResult _calculateGrowth(const QString& aerationMethod, double stepVolume, double carriedCells) const;

    // `done` runs once the store has answered, with whether the preferences
    // were applied (false when the store could not be opened).
    void _loadPreferences(std::function<void(bool applied)> done = {});
    void _toggleDateViability(std::optional<bool> value = true);
    // `done` runs once the picker has closed, whatever was picked.
    void _selectDate(QWidget* screen, std::function<void()> done = {});
    void _onFermentationTypeChanged(std::optional<QString> value);
    // The method chosen for the step at `index` (from 0).
    void _onAerationMethodChanged(std::size_t index, std::optional<QString> value);
    void _onAerationMethod1Changed(std::optional<QString> value) { _onAerationMethodChanged(0, std::move(value)); }
    void _onAerationMethod2Changed(std::optional<QString> value) { _onAerationMethodChanged(1, std::move(value)); }
    void _onAerationMethod3Changed(std::optional<QString> value) { _onAerationMethodChanged(2, std::move(value)); }

    // Takes a starter plan: each step's volume (steps beyond the plan get 0)
    // and the one method for every step; the first volume also becomes the
    // DME panel's starter volume. Recalculates once.
    void usePlan(const std::vector<double>& volumes, const QString& aerationMethod);
    // What the starter planner starts from; `usePlan` hands its plan back.
    tavrin::PlannerArguments plannerArguments();
    // Takes the batch size (converted into the batch unit), the original
    // gravity and, when the recipe names a yeast, the fermentation type, and
    // recalculates once. The other inputs stay as the brewer set them.
    void applyRecipe(const Recipe& recipe);
    // Whether the store has answered the first preference read, so the batch
    // unit is the brewer's own (also true when the store could not be read).
    bool preferencesRead() const { return preferencesRead_; }

    // The snapshot handed to the report; no recalculation.
    tavrin::ReportArguments reportArguments() const;

    // One starter step: what the brewer chose and what it grows.
    struct GrowthStep {
        QString aerationMethod{QString::fromUtf8(tavrin::aerationMethodRow(tavrin::AerationMethod::None).id)};
        TextController volumeController;
        double volume = 0.0;
        tavrin::GrowthResult result;
    };

    // The inputs, in the order they are read; the steps' volumes come last.
    TextController _batchVolumeController;
    TextController _originalGravityController;
    TextController _initialCellCountController;
    TextController _starterGravityController;
    TextController _starterVolumeController;
    TextController _viabilityController;
    std::array<GrowthStep, tavrin::kGrowthStepCount> _steps;
    // The steps by their own names.
    TextController& _step1VolumeController = _steps[0].volumeController;
    TextController& _step2VolumeController = _steps[1].volumeController;
    TextController& _step3VolumeController = _steps[2].volumeController;

    double _starterGravity = 1.037;
    double _starterVolume = 2.0;
    double _batchVolume = 21.0;
    double _originalGravity = 1.054;
    double _initialCellCount = 100.0;
    double& _step1Volume = _steps[0].volume;
    double& _step2Volume = _steps[1].volume;
    double& _step3Volume = _steps[2].volume;
    std::int64_t _currentDate = 0;    // microseconds since the epoch
    std::int64_t _productionDate = 0; // microseconds since the epoch
    bool _calculateViabilityFromDate = true;
    std::int64_t _viability = 97;
    double _dmeRequired = 0.0;
    double _batchYeastCellsNeeded = 0.0;
    double _pitchingRate = 0.0;
    double _viableCellCount = 0.0;
    tavrin::GrowthResult& _step1Result = _steps[0].result;
    tavrin::GrowthResult& _step2Result = _steps[1].result;
    tavrin::GrowthResult& _step3Result = _steps[2].result;
    QString _batchVolUnit = QString::fromUtf8(tavrin::UnitPreferences{}.batchVolUnit);
    QString _starterVolUnit = QString::fromUtf8(tavrin::UnitPreferences{}.starterVolUnit);
    QString _starterDmeUnit = QString::fromUtf8(tavrin::UnitPreferences{}.starterDmeUnit);
    QString _fermentationType = QString::fromUtf8(tavrin::fermentationTypeRow(tavrin::FermentationType::Ale).text);
    QString& _aerationMethod1 = _steps[0].aerationMethod;
    QString& _aerationMethod2 = _steps[1].aerationMethod;
    QString& _aerationMethod3 = _steps[2].aerationMethod;
    // Where the recipe values came from: "Recipe: <name>, <yeast>", and what
    // the reader noted, both empty until a recipe is applied. They stay when
    // the brewer edits the values afterwards: they tell where the values
    // started, and the next recipe replaces them.
    QString _recipeLine;
    QString _recipeNote;

    // The inputs whose text did not read as a number at the last
    // recalculation, each with what its field says about it ("not a number,
    // calculated as 1.0"). The viability input counts only while it is read.
    QHash<const TextController*, QString> _unreadInputs;

    static std::int64_t systemClock();
    // Local midnight of `date`, in the clock's units.
    static std::int64_t localMidnight(QDate date);
    static QDate localDate(std::int64_t microseconds);

Q_SIGNALS:
    // Once per event-loop turn in which the state changed.
    void changed();
    // Each time the store has answered a preference read, applied or not.
    void preferencesAnswered();

private:
    // The input's text as a number, or `fallback` (noted in _unreadInputs).
    double readNumber(const TextController& input, double fallback);
    // Runs `steps` and asks for one redraw after the current event.
    void setState(const std::function<void()>& steps);
    // A drop-down choice: a choice without a value is ignored.
    void applyChoice(QString& field, const std::optional<QString>& value);

    // The inputs' listener: recalculates unless the state is writing several
    // inputs that must all be in place first.
    void inputChanged();
    // Writes several inputs that must all be in place before the next
    // recalculation; the caller recalculates afterwards.
    void writeInputs(const std::function<void()>& writes);

    DatePicker::Function datePicker_;
    ChangeBatcher changes_{this};
    bool writingInputs_ = false;
    bool preferencesRead_ = false;
};
