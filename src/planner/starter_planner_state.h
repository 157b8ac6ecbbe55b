// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/planner_arguments.h"
#include "core/planner_settings.h"
#include "core/starter_planner.h"
#include "planner/planner_chart_data.h"
#include "platform/change_batcher.h"
#include "platform/text_controller.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Everything the starter planner shows and edits. It starts from what the
// calculator handed over, plans again at every change, and asks for one
// redraw after the current event however many changes nest inside it.
class StarterPlannerState : public QObject {
    Q_OBJECT
public:
    // The planner's own typed inputs.
    enum class Field { HarvestCells, LargestVessel, VolumeIncrement };

    explicit StarterPlannerState(tavrin::PlannerArguments arguments, QObject* parent = nullptr);

    // Listens to the inputs and plans once.
    void start();

    void _updatePlan();
    void _onMostStepsChanged(std::optional<int> steps);
    void _onAerationMethodChanged(std::optional<QString> method);

    // The planner's choices come back from the store and go to it at every
    // change; call before start(). Without it nothing is remembered.
    void rememberChoices();

    void _onPitchPresetChanged(const QString& id);
    // As if typed into the custom rate's field: goes through its controller.
    void _onCustomPitchRateChanged(const QString& text);
    void _onSourceChanged(std::size_t index, const tavrin::YeastSource& source);
    void addSource();
    // The typed text of one field of one source, in the order of
    // tavrin::kYeastSourceTextFields: what is typed there changes the source,
    // and a source changed any other way shows there.
    TextController& sourceController(std::size_t index, std::size_t field);
    void removeSource(std::size_t index);

    // The line under a field of the pitch rate or of one source; empty when
    // the field is fine.
    QString pitchRateProblem() const;
    QString sourceProblem(std::size_t index, tavrin::PlannerField field) const;
    // The viable cells one source holds, as shown beside it.
    QString sourceCellsText(std::size_t index) const;
    // What to buy instead of making a starter; empty without numbers.
    QString packsInsteadText() const;
    tavrin::PlannerSettings settings() const;

    const tavrin::PlannerArguments& arguments() const { return arguments_; }
    TextController& controller(Field field);

    // A typed text that does not read as a number.
    bool unreadable(Field field) const;
    // The line under a field that keeps a plan from being made; empty when
    // the field is fine.
    QString problem(Field field) const;

    // One sentence: enough, short by how much and why, no starter needed, or
    // why there is no plan.
    QString verdict() const;
    bool enough() const;
    // The other step counts that also reach the target, one line each.
    QStringList alternatives() const;
    // A plan exists that the calculator can take.
    bool hasPlan() const;
    // Each step's volume as the calculator is given it: the tidy decimal the
    // brewer would type, unless that would grow a different total.
    const std::vector<double>& handedVolumes() const { return handedVolumes_; }
    // A planned volume as the brewer would type it.
    static QString volumeText(double volume);
    // Hands the plan to the calculator; false when there is none.
    bool usePlan() const;

    // The plan's table as the planner shows it, and the printed sheet too:
    // a row per step, a column per figure of the step.
    static constexpr std::size_t kStepColumnCount = 6;
    // The column that turns green once a step reaches the target.
    static constexpr std::size_t kTotalCellsColumn = 4;
    static QString stepColumnHeading(std::size_t column);
    static QString stepName(std::size_t index);
    // The unit a column's figures are in; empty for plain numbers.
    QString stepColumnUnit(std::size_t column) const;
    // A planned step's figures, one text per column; empty past the plan.
    QStringList stepTexts(std::size_t index) const;
    // The step's cells reach the target (shown in kTotalCellsColumn).
    bool stepReachesTarget(std::size_t index) const;
    // The figures under the table; their texts are empty without a plan.
    struct Total {
        QString label;
        QString text;
        QString unit;
    };
    std::vector<Total> totals() const;
    // The cells on hand and after each planned step, against the target.
    PlannerChartData chartData() const;

    TextController _harvestCellsController;
    TextController _largestVesselController;
    TextController _volumeIncrementController;
    TextController _customPitchRateController;
    std::size_t _mostSteps = tavrin::kGrowthStepCount;
    QString _aerationMethod;

    tavrin::PitchRateChoice _pitchRate;
    std::vector<tavrin::YeastSource> _sources;
    tavrin::CheckedValue _targetCells;
    tavrin::CheckedValue _cellsOnHand;
    std::vector<tavrin::CheckedValue> _sourceCells;

    tavrin::PlannerInputs _inputs;
    tavrin::PlannerResult _result;

Q_SIGNALS:
    // Once per event-loop turn in which the state changed.
    void changed();
    // The choices did not reach the store.
    void saveFailed(const QString& reason);

private:
    void setState(const std::function<void()>& steps);
    void tidyVolumes();
    void save();
    // One controller per typed field of each source, following `_sources`.
    void syncSourceControllers();
    void _onSourceTextChanged(std::size_t index, std::size_t field);

    tavrin::PlannerArguments arguments_;
    std::vector<double> handedVolumes_;
    using SourceControllers = std::array<TextController, tavrin::kYeastSourceTextFields.size()>;
    std::vector<std::unique_ptr<SourceControllers>> sourceControllers_;
    std::array<bool, 3> unreadable_{};
    ChangeBatcher changes_{this};
    bool remember_ = false;
};
