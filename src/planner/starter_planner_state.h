// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/tavrin_state.h"
#include "binding/text_controller.h"
#include "core/planner_settings.h"
#include "core/starter_planner.h"
#include "core/yeast_bank.h"
#include "planner/planner_chart_data.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The starter planner's view of the batch: every figure and sentence the
// planner shows, read from the batch's one state, and the planner's choices
// handed to it. It keeps nothing of its own, so the calculator, the planner
// and the report can never disagree.
class StarterPlannerState : public QObject {
    Q_OBJECT
public:
    // The planner's own typed inputs.
    enum class Field { HarvestCells, LargestVessel, VolumeIncrement };

    explicit StarterPlannerState(TavrinState& batch, QObject* parent = nullptr);

    TavrinState& batch() const { return *batch_; }

    void _onMostStepsChanged(std::optional<int> steps);
    void _onAerationMethodChanged(std::optional<QString> method);
    void _onPitchPresetChanged(const QString& id);
    // As if typed into the custom rate's field: goes through its controller.
    void _onCustomPitchRateChanged(const QString& text);
    void _onSourceChanged(std::size_t index, const tavrin::YeastSource& source);
    void addSource();
    void removeSource(std::size_t index);
    TextController& sourceController(std::size_t index, std::size_t field);
    // The source at `index` becomes the catalogue product with this key, or
    // "Custom" for an empty key.
    void chooseProduct(std::size_t index, const QString& key);
    // What the yeast on hand is: for each source its product (or kind), its
    // viable cells and the ageing model its viability follows, or why none
    // does; for a product whose count per unit it is counted at, the
    // brewer's own or its maker's; for dry yeast its sachets and the maker's
    // rehydration step with its source (slurryPitchText tells a jar's ml).
    // Empty for the calculator's own pack typed by hand and alone.
    QStringList productNotes() const;
    // With dry yeast alone on hand: how many sachets to pitch without a
    // starter, first of all; empty otherwise.
    QString drySachetsText() const;
    // Only dry yeast on hand, and whether the brewer asked for a starter
    // from it all the same.
    bool dryYeastAlone() const;
    bool starterFromDryYeast() const;
    void setStarterFromDryYeast(bool on);
    // A slurry source's density and non-yeast share from a thickness preset.
    void setSlurryThickness(std::size_t index, const QString& id);
    // For a slurry source: how many ml of it pitch the batch and whether the
    // ml on hand are enough without a starter; empty otherwise.
    QString slurryPitchText(std::size_t index) const;
    // The product a source is, or its kind for one typed by hand.
    static QString sourceLabel(const tavrin::YeastSource& source);
    // The controllers are the batch's, so a view that only reads still reaches them.
    TextController& controller(Field field) const;

    // The yeast on hand as the planner lists it, the calculator's pack first
    // with the calculator's dates.
    std::vector<tavrin::YeastSource> sources() const;
    const tavrin::PlannerInputs& inputs() const;
    const tavrin::PlannerResult& result() const;
    QString aerationMethod() const;
    std::size_t mostSteps() const;

    // The line under a field of the pitch rate or of one source; empty when
    // the field is fine.
    QString pitchRateProblem() const;
    QString sourceProblem(std::size_t index, tavrin::PlannerField field) const;
    // The viable cells one source holds, as shown beside it.
    QString sourceCellsText(std::size_t index) const;
    // For a jar brought in from the yeast bank, which jar it is ("From the
    // yeast bank: Wyeast 1056 American Ale, generation 3.") and what the
    // bank says of its generations; empty otherwise, and the warning empty
    // within them.
    QString sourceJarText(std::size_t index) const;
    QString sourceJarWarning(std::size_t index) const;
    // What to buy instead of making a starter; empty without numbers.
    QString packsInsteadText() const;

    // A typed text that does not read as a number.
    bool unreadable(Field field) const;
    // The line under a field that keeps a plan from being made; empty when
    // the field is fine.
    QString problem(Field field) const;

    // One sentence: enough, short by how much and why, no starter needed, or
    // why there is no plan, naming its cause.
    QString verdict() const;
    bool enough() const;
    // The other step counts that also reach the target, one line each.
    QStringList alternatives() const;
    // A plan exists that the calculator can take.
    bool hasPlan() const;
    // Each step's volume as the calculator is given it, the decimal a
    // brewer types; empty without a plan.
    std::vector<double> handedVolumes() const;
    // A planned volume as the brewer would type it.
    static QString volumeText(double volume);
    // Hands the plan to the batch's steps; false when there is none.
    bool usePlan() const;

    // With a plan that reaches the target with extra cells to harvest: the
    // jar they fill, to
    // keep in the yeast bank (its cells, the generation after the batch's
    // yeast, today's date); nothing otherwise.
    std::optional<tavrin::YeastJar> harvestedJar() const;
    // What the offer to keep it says; empty without one.
    QString harvestOfferText() const;
    // Adds the harvested jar to the yeast bank. The sentence says what
    // happened, whether it was kept or why not.
    struct HarvestKept {
        bool kept = false;
        QString message;
    };
    HarvestKept keepHarvestedJar() const;

    // The plan's table as the planner shows it, and the printed sheet too:
    // a row per step, a column per figure of the step.
    static constexpr std::size_t kStepColumnCount = 6;
    // The column that turns green once a step reaches the target.
    static constexpr std::size_t kTotalCellsColumn = 4;
    static QString stepColumnHeading(std::size_t column);
    static QString stepName(std::size_t index);
    // The unit a column's figures are in; empty for plain numbers.
    QString stepColumnUnit(std::size_t column) const;
    // A planned step's figures, one text per column; a step the plan leaves
    // unused within the most steps has the one text "Not needed"; empty past
    // the most steps or without a plan.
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

Q_SIGNALS:
    // Once per event-loop turn in which the batch changed.
    void changed();

private:
    QString noViableCellsReason() const;
    // "the calculator's pack", "the 2nd source": how a reason names a source.
    static QString sourceName(std::size_t index);

    TavrinState* batch_; // outlives every view of it
};
