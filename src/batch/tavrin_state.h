// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/batch_document.h"
#include "batch/batch_history.h"
#include "batch/batch_model.h"
#include "batch/day_asker.h"
#include "batch/planner_form.h"
#include "batch/remembered_choices.h"
#include "binding/text_controller.h"
#include "core/batch.h"
#include "core/batch_formulas.h"
#include "core/growth_result.h"
#include "core/planner_settings.h"
#include "core/report_arguments.h"
#include "core/vocabulary.h"
#include "recipe/recipe.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QTimeZone>

#include <array>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class KeyValueStore;

// The calculator's state over the one batch: the calculator's typed inputs
// and the notes under them, and the intents every screen changes the batch
// through. The batch itself, its figures and its history are the model's;
// the planner's typed texts are its form's, read into the batch here like the
// calculator's own. Each intent changes the model once, which evaluates it
// once and asks for one redraw after the current event, however many changes
// nest inside it.
class TavrinState : public QObject {
    Q_OBJECT
public:
    // Microseconds since the epoch: the date-time resolution the viability
    // formula counts days with.
    using Clock = std::function<std::int64_t()>;

    explicit TavrinState(Clock clock = {}, QObject* parent = nullptr);

    // When the screen is first shown: starts reading the preferences, writes
    // the first texts, listens to the inputs and calculates once.
    void start();

    // Reads every input into the batch and recalculates once.
    void _updateCalculations();
    void _calculateAndUpdateAll();

    // `done` runs once the store has answered, with whether the preferences
    // were applied (false when the store could not be opened).
    void _loadPreferences(std::function<void(bool applied)> done = {});
    // Answers the preference reads still waiting for the store at once, and
    // has the views draw what they leave, so a window shown before its first
    // event-loop turn paints the brewer's units and volumes in its first
    // frame rather than the built-in ones they replace a moment later.
    void answerPreferencesNow();
    void _toggleDateViability(std::optional<bool> value = true);
    // Asks `screen` for the production date and takes the day it answers.
    // `done` runs once the picker has closed, whatever was picked; never
    // when the screen went first, which answers nothing.
    void _selectDate(DayAsker& screen, std::function<void()> done = {});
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
    // Takes the batch size (converted into the batch unit), the original
    // gravity, when the recipe names a yeast the fermentation type, and the
    // recipe's yeast as the yeast on hand, and recalculates once. The other
    // inputs stay as the brewer set them.
    void applyRecipe(const Recipe& recipe);
    // Whether the store has answered the first preference read, so the batch
    // unit is the brewer's own (also true when the store could not be read).
    bool preferencesRead() const { return preferencesRead_; }
    // Empty while the computer's clock says a day a batch may hold; else
    // that it does not, in one line, and which day the batch takes instead.
    QString clockProblem() const;
    // Today by the clock the batch is dated with: the day a report is
    // written on, so it never says a day the batch would refuse.
    QDate today() const;
    // Now by that clock, to the second: what a file made from the batch is
    // stamped with, so a test's clock decides the stamp too.
    QDateTime now() const;
    // What the last preference read refused, one line each.
    const QStringList& preferenceProblems() const { return preferenceProblems_; }
    // What the last recipe's yeast is to the catalogue: empty when it is a
    // product (or the recipe names none), else that it is not in it.
    const QString& recipeYeastNote() const { return recipeYeastNote_; }

    const tavrin::Batch& batch() const { return batch_; }
    const tavrin::BatchFigures& figures() const { return model_.figures(); }
    // The one batch the inputs here edit.
    const BatchModel& model() const { return model_; }

    // The pitch rate, chosen once for the calculator and the planner alike.
    void setPitchRate(const QString& presetId);
    // Yeast on hand beyond the calculator's pack, which is always the first.
    void addSource();
    // Yeast brought in whole, as a jar from the yeast bank: one more source
    // on hand, as it comes. False when the planner holds no more sources.
    bool addSource(const tavrin::YeastSource& source);
    void removeSource(std::size_t index);
    // A source changed as a whole (its kind, its date toggle, its date); the
    // first, the calculator's pack, takes only what the calculator can hold.
    void setSource(std::size_t index, const tavrin::YeastSource& source);
    // Makes the source at `index` the catalogue's product with this key: its
    // kind, counts and ageing (the calculator's pack takes only packed
    // forms). An empty key is "Custom": the typed fields stay as they are
    // and the source is no product. An unknown key changes nothing.
    void setSourceProduct(std::size_t index, const QString& key);
    // Writes the density and non-yeast share of a slurry thickness (a
    // tavrin::kSlurryThicknesses id) into a slurry source's fields; an
    // unknown id, or a source that is no slurry, changes nothing.
    void setSlurryThickness(std::size_t index, const QString& id);
    // A production date after the brew day is refused with dateRefused(),
    // the batch unchanged.
    void setProductionDate(QDate date);
    // The day the yeast is pitched, which viability is counted to; a brew
    // day before the production date in use is refused likewise.
    void setBrewDay(QDate date);
    // Asks `screen` for the brew day, as _selectDate asks for the
    // production date.
    void selectBrewDay(DayAsker& screen, std::function<void()> done = {});
    // The time of day the yeast goes in on the brew day, which the
    // starter's schedule is worked back from.
    void setPitchingTime(QTime time);
    // The schedule's hours, as the preferences hold them.
    void setScheduleTimes(const tavrin::ScheduleTimes& times);
    // The brewer's time zone, which the pitching time and every task's time
    // are in.
    const QTimeZone& timeZone() const { return zone_; }
    // The zone and the hours the batch is evaluated with.
    const tavrin::BatchClock& batchClock() const { return model_.clock(); }
    void setMostSteps(std::size_t steps);
    void setPlannerMethod(const QString& method);
    void setBetweenSteps(tavrin::BetweenSteps choice);
    // With dry yeast alone on hand, whether the planner plans a starter from
    // it rather than sachets pitched as they are.
    void setStarterFromDryYeast(bool on);
    // The planner's choices come back from the store and go to it at every
    // change; call before start(). Without it nothing is remembered. The
    // yeast on hand is the batch's, not remembered across starts.
    void rememberChoices();

    // The batch as a document: everything Save writes.
    BatchDocument::Contents document() const { return model_.document(); }
    // Replaces the whole batch with an opened one: every input's text is
    // written again, then one recalculation. The date of today stays the
    // clock's.
    void replaceBatch(const BatchDocument::Contents& contents);
    // A fresh batch in the preferred units, as a plain start makes it, from
    // the calculator's one pack; the planner's choices stay, as they do
    // across starts.
    void newBatch();
    // The batch as it is now is the one last saved or opened; modified()
    // says whether it has changed since.
    void markSaved() { model_.markSaved(); }
    bool modified() const { return model_.modified(); }

    // Every change of the batch is a step that can be undone, named for
    // what the brewer did; opening a batch starts a new history.
    const BatchHistory& history() const { return model_.history(); }
    void undo();
    void redo();
    void forgetHistory() { model_.forgetHistory(); }
    // How often the batch has been evaluated, for tests that count.
    int evaluations() const { return model_.evaluations(); }

    // The snapshot handed to the report; no recalculation.
    tavrin::ReportArguments reportArguments() const;


    // The inputs, in the order they are read; the steps' volumes come last.
    TextController _batchVolumeController;
    TextController _originalGravityController;
    TextController _initialCellCountController;
    TextController _starterGravityController;
    TextController _starterVolumeController;
    TextController _viabilityController;
    std::array<TextController, tavrin::kGrowthStepCount> _stepVolumeControllers;
    // The steps by their own names.
    TextController& _step1VolumeController() { return _stepVolumeControllers[0]; }
    TextController& _step2VolumeController() { return _stepVolumeControllers[1]; }
    TextController& _step3VolumeController() { return _stepVolumeControllers[2]; }

    // The planner's typed texts, which the planner shows and this state
    // reads into the batch like its own.
    PlannerForm& plannerForm() { return plannerForm_; }

private:
    QTimeZone zone_ = QTimeZone::systemTimeZone();
    BatchModel model_;
    PlannerForm plannerForm_{_initialCellCountController, _viabilityController};
    // What the inputs were last read into; it changes through model_ alone.
    const tavrin::Batch& batch_ = model_.batch();

public:
    // The calculator's fields, each a read-only view of its part of the one
    // batch; they change through the inputs and the methods above.
    double _starterGravity() const { return batch_.starterGravity; }
    double _starterVolume() const { return batch_.starterVolume; }
    double _batchVolume() const { return batch_.batchVolume; }
    double _originalGravity() const { return batch_.originalGravity; }
    double _initialCellCount() const { return batch_.initialCellCount; }
    double _step1Volume() const { return batch_.steps[0].volume; }
    double _step2Volume() const { return batch_.steps[1].volume; }
    double _step3Volume() const { return batch_.steps[2].volume; }
    // Microseconds since the epoch.
    std::int64_t _currentDate() const { return batch_.currentDate; }
    std::int64_t _productionDate() const { return batch_.productionDate; }
    std::int64_t _brewDay() const { return batch_.brewDay; }
    bool _calculateViabilityFromDate() const { return batch_.viabilityFromDate; }
    std::int64_t _viability() const { return batch_.viability; }
    double _dmeRequired() const { return figures().dmeRequired; }
    double _batchYeastCellsNeeded() const { return figures().batchYeastCellsNeeded; }
    double _pitchingRate() const { return figures().pitchingRate; }
    double _viableCellCount() const { return figures().viableCellCount; }
    const tavrin::GrowthResult& _step1Result() const { return figures().steps[0]; }
    const tavrin::GrowthResult& _step2Result() const { return figures().steps[1]; }
    const tavrin::GrowthResult& _step3Result() const { return figures().steps[2]; }
    const std::string& _batchVolUnit() const { return batch_.units.batchVolUnit; }
    const std::string& _starterVolUnit() const { return batch_.units.starterVolUnit; }
    const std::string& _starterDmeUnit() const { return batch_.units.starterDmeUnit; }
    const std::string& _fermentationType() const { return batch_.fermentationType; }
    const std::string& _aerationMethod1() const { return batch_.steps[0].aerationMethod; }
    const std::string& _aerationMethod2() const { return batch_.steps[1].aerationMethod; }
    const std::string& _aerationMethod3() const { return batch_.steps[2].aerationMethod; }
    // Where the recipe values came from: "Recipe: <name>, <yeast>", and what
    // the reader noted, both empty until a recipe is applied. They stay when
    // the brewer edits the values afterwards: they tell where the values
    // started, and the next recipe replaces them.
    const QString& recipeLine() const { return model_.recipeLine(); }
    const QString& recipeNote() const { return model_.recipeNote(); }
    // The recipe's own name, which names the batch until it is saved.
    const QString& recipeName() const { return model_.recipeName(); }

    // What a field says under its text, by input.
    using InputNotes = QHash<const TextController*, QString>;
    // The inputs whose text did not read as a number at the last
    // recalculation, each with what its field says about it ("not a number,
    // calculated as 1.0"). The viability input counts only while it is read.
    const InputNotes& unreadInputs() const { return unreadInputs_; }
    // The inputs whose number lies outside its plausible range, each with
    // why ("Outside 1.000 to 1.200 SG, so nothing is counted from it."), and
    // those read otherwise than typed ("Read as 1.048.").
    const InputNotes& implausibleInputs() const { return implausibleInputs_; }
    const InputNotes& inputNotes() const { return inputNotes_; }
    // What to fix before any verdict: "Original gravity is outside 1.000 to
    // 1.200 SG", one line each, empty while every number is plausible.
    QStringList batchProblems() const;

    static std::int64_t systemClock();
    // A fresh batch dated from the clock, today first.
    static tavrin::Batch startingBatch(const Clock& clock);
    // The clock as the batch reads it: its own instant while it lies within
    // the days a batch may hold, else the nearest of them.
    static Clock withinPickableDays(Clock clock);
    // The day an instant falls on, as every screen and the report show it.
    static QString shownDay(std::int64_t microseconds);

    // Gravities as the brewer's unit shows them: with the unit's decimals
    // ("1.050", "12.4"), and the unit's short name ("SG", "\u00B0P").
    QString gravityShown(double specificGravity) const;
    QString gravitySuffix() const;

Q_SIGNALS:
    // Once per event-loop turn in which the state changed.
    void changed();
    // Each time the store has answered a preference read, applied or not.
    void preferencesAnswered();
    // The planner's choices did not reach the store.
    void saveFailed(const QString& reason);
    // A date was not taken; the message says why.
    void dateRefused(const QString& message);
    // A starter plan was taken into the growth steps, `steps` of them used.
    void planUsed(int steps);
    // A recipe without an original gravity was applied: the brewer types it.
    void gravityAsked();

private:
    // Asks `screen` for a day, showing the day of `shown`, and hands a
    // picked day to `take`, the intent that checks and takes it.
    void pickDay(DayAsker& screen, const QString& name, std::int64_t shown, void (TavrinState::*take)(QDate),
                 std::function<void()> done);
    // The range of a number, in the brewer's units: "1.000 to 1.200 SG".
    QString plausibleRangeText(tavrin::BatchNumber number) const;
    QString implausibleText(tavrin::BatchNumber number) const;
    TextController* numberInput(tavrin::BatchNumber number);
    // The input's text as a number, or `fallback` (noted in unreadInputs_).
    double readNumber(const TextController& input, double fallback);
    // A gravity typed in the brewer's unit, as specific gravity; `fallback`
    // is a specific gravity too.
    double readGravity(const TextController& input, double fallback);
    // Writes a specific gravity into a gravity input in the brewer's unit.
    // With `keepSameNumber` a text that already reads as the gravity's
    // number stays as it is.
    void writeGravity(TextController& input, double specificGravity, bool keepSameNumber = false);
    // Both gravities in the scale now chosen; a text that did not read stays
    // as typed, so its field still says so.
    void rewriteGravities();
    const tavrin::GravityUnitRow& gravityUnit() const;
    // Runs `steps` and asks for one redraw after the current event.
    // The state change: `steps` change the batch, which is evaluated once
    // when the outermost of them ends, and redrawn once after the turn.
    void setState(const std::function<void(tavrin::Batch& batch)>& steps);
    // A drop-down choice: a choice without a value is ignored.
    void applyChoice(const std::function<std::string&(tavrin::Batch&)>& field, const std::optional<QString>& value);
    // The parts of the one evaluation, by the names of the figures each
    // gives, in the order they depend on each other. The viability from the
    // dates is the one written back into an input.
    void _calculateAndUpdateDmeNeeded();
    void _calculateAndUpdateCellsNeeded();
    void _calculateAndUpdateYeastViability();
    void _calculateAndUpdateAeration();
    // One growth step on its own, from the batch's viable cells.
    tavrin::GrowthResult _calculateGrowth(const QString& aerationMethod, double stepVolume, double carriedCells) const;
    // Each number outside its range says so in its field, however it came in.
    void noteImplausible();
    // A change of the planner's choices or the yeast on hand: evaluated,
    // drawn after this turn, and remembered.
    void changeChoices(const std::function<void(tavrin::Batch& batch)>& change);
    void save();
    // The planner's limits typed in `fromUnit`, now in the starter unit.
    void convertPlannerVolumes(const std::string& fromUnit);
    // A source's field typed in the planner.
    void sourceTextChanged(std::size_t index, std::size_t field);
    tavrin::YeastSource dated(tavrin::YeastSource source) const;
    // Why `candidate`'s pack cannot be dated so (made after its brew day),
    // or an empty text when it can.
    QString datesProblem(const tavrin::Batch& candidate) const;

    // The inputs' listener: recalculates unless the state is writing several
    // inputs that must all be in place first.
    void inputChanged();
    void nameStep(const QString& name, const void* mergeKey = nullptr) { model_.nameStep(name, mergeKey); }
    QString inputName(const TextController* input);
    // Puts back a batch from the history, which it does not change again.
    void restore(const BatchDocument::Contents& contents);
    // Writes several inputs that must all be in place before the next
    // recalculation; the caller recalculates afterwards.
    void writeInputs(const std::function<void()>& writes);

    // The texts writeGravity wrote and the exact gravities they stand for.
    QHash<const TextController*, std::pair<QString, double>> writtenGravities_;
    // A volume written in another unit after a change of unit preference:
    // its rounded text stands for the exact volume, and going back to the
    // unit it came from gives back the very text the brewer had.
    struct WrittenVolume {
        QString text;
        double exact;
        std::string originUnit;
        QString originText;
    };
    QHash<const TextController*, WrittenVolume> writtenVolumes_;
    // The unit preferences as last read; a later read changes the batch only
    // where they changed.
    std::optional<tavrin::UnitPreferences> preferredUnits_;
    // The units that changed between two reads, taken by the batch with its
    // volumes converted into them.
    void applyChangedUnits(const tavrin::UnitPreferences& before, const tavrin::UnitPreferences& now);
    // Writes `input`'s volume (read as `value` in `fromUnit`) in `toUnit`.
    void writeConvertedVolume(TextController& input, double value, const std::string& fromUnit,
                              const std::string& toUnit, tavrin::ConvertedVolume kind);
    Clock clock_;       // within the pickable days
    Clock systemClock_; // as the computer tells it
    QStringList preferenceProblems_;
    bool writingInputs_ = false;
    InputNotes unreadInputs_;
    InputNotes implausibleInputs_;
    InputNotes inputNotes_;
    bool preferencesRead_ = false;
    // Each preference read still waiting for the store, with whom to tell;
    // whichever comes first answers it, the store's turn or
    // answerPreferencesNow, and the other finds it gone.
    std::deque<std::function<void(bool)>> waitingReads_;
    void answerWaitingRead(KeyValueStore* store, const QString& error);
    QString recipeYeastNote_;
    RememberedChoices choices_;
};
