// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "planner/starter_planner_state.h"
#include "platform/date_picker.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class Navigator;
class PlannerChartView;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QVBoxLayout;
class QLabel;
class QPushButton;
class ScreenPage;
class SuffixLineEdit;

// Works back from the calculator's target to the starter to make: the
// limits to plan within, the plan step by step, its verdict, a chart, other
// step counts and the other methods. Draws itself again from the state after
// every change and keeps nothing of its own but the inputs' texts and where
// focus goes once a removed source's row is gone.
class StarterPlanner : public QWidget {
    Q_OBJECT
public:
    // The window width from which inputs and answer stand side by side,
    // and the widest the two columns grow together.
    static constexpr int kWideFrom = 1200;
    static constexpr int kWideWidth = 1560;

    // The brew day is asked with `datePicker` (empty: the platform's
    // dialog).
    explicit StarterPlanner(Navigator& navigator, std::unique_ptr<StarterPlannerState> state,
                            DatePicker::Function datePicker = {}, QWidget* parent = nullptr);
    ~StarterPlanner() override = default;

    StarterPlannerState& state() { return *state_; }
    ScreenPage* page() const { return page_; }
    // Null until the chart module has loaded, or when it cannot.
    PlannerChartView* chart() const { return chart_; }

    QSize sizeHint() const override { return QSize(980, 900); }

    // Hands the plan to the calculator and goes back to it.
    void usePlan();
    // Keeps the plan's harvested jar in the yeast bank.
    void keepHarvestedJar();

private:
    struct Input {
        SuffixLineEdit* edit = nullptr;
        QLabel* problem = nullptr;
        StarterPlannerState::Field field{};
    };
    // One step of the plan on a card of its own; the cards stand side by
    // side on a wide window and stack on a narrow one.
    struct StepRow {
        QWidget* card = nullptr;
        QLabel* name = nullptr;
        std::array<QLabel*, 6> captions{};
        std::array<SuffixLineEdit*, 6> cells{};
    };
    // One typed field of a yeast source with its caption and its problem.
    struct SourceEdit {
        QWidget* box = nullptr;
        SuffixLineEdit* edit = nullptr;
        QLabel* problem = nullptr;
    };
    struct SourceRow {
        QWidget* box = nullptr;
        QComboBox* kind = nullptr;
        QPushButton* remove = nullptr;
        QLabel* jar = nullptr;
        QLabel* jarWarning = nullptr;
        class YeastProductChooser* product = nullptr;
        std::array<SourceEdit, tavrin::kYeastSourceTextFields.size()> edits;
        QCheckBox* fromDate = nullptr;
        QWidget* dateBox = nullptr;
        QLabel* dateCaption = nullptr;
        QDateEdit* date = nullptr;
        QLabel* dateProblem = nullptr;
        QWidget* sachetDateBox = nullptr;
        QComboBox* sachetDate = nullptr;
        QWidget* thicknessBox = nullptr;
        QComboBox* thickness = nullptr;
        QLabel* cells = nullptr;
        QLabel* pitch = nullptr;
    };
    struct MethodRow {
        QLabel* name = nullptr;
        SuffixLineEdit* total = nullptr;
    };

    void _buildStartCard();
    void _buildPitchRateCard();
    void _buildYeastCard();
    void _buildLimitsCard();
    void _buildPlanCard();
    void _buildScheduleCard();
    void _buildChartCard();
    void _buildAlternativesCard();
    void _buildMethodsCard();
    void _redraw();
    void _drawChart();
    void _drawSources();
    // Tab walks the page in the order it is laid out, top to bottom.
    void orderTabs();
    SourceRow makeSourceRow(std::size_t index);

    SuffixLineEdit* addResult(class Panel* panel, const QString& label, const QString& suffix = {});
    Input addInput(class Panel* panel, const QString& label, StarterPlannerState::Field field, const QString& suffix);

    Navigator& navigator_;
    std::unique_ptr<StarterPlannerState> state_;
    DatePicker::Function datePicker_;
    ScreenPage* page_ = nullptr;
    std::array<Input, 3> inputs_;
    SuffixLineEdit* fromCellsNeeded_ = nullptr;
    SuffixLineEdit* fromViableCells_ = nullptr;
    SuffixLineEdit* fromStarterGravity_ = nullptr;
    QComboBox* betweenSteps_ = nullptr;
    QComboBox* pitchPreset_ = nullptr;
    QWidget* customRateBox_ = nullptr;
    SuffixLineEdit* customRate_ = nullptr;
    QLabel* customRateProblem_ = nullptr;
    QVBoxLayout* sourcesLayout_ = nullptr;
    std::vector<SourceRow> sources_;
    std::optional<std::size_t> focusRemoveAt_;
    QPushButton* addYeast_ = nullptr;
    QLabel* packsInstead_ = nullptr;
    QLabel* drySachets_ = nullptr;
    QCheckBox* dryStarter_ = nullptr;
    QLabel* productNotes_ = nullptr;
    QComboBox* mostSteps_ = nullptr;
    QComboBox* method_ = nullptr;
    QLabel* verdict_ = nullptr;
    std::array<StepRow, tavrin::kGrowthStepCount> steps_;
    SuffixLineEdit* totalVolume_ = nullptr;
    SuffixLineEdit* totalDme_ = nullptr;
    QPushButton* usePlan_ = nullptr;
    // The offer to keep the harvested cells in the yeast bank, and what
    // became of the jar last kept, until the plan offers another.
    QLabel* harvestOffer_ = nullptr;
    QPushButton* keepHarvest_ = nullptr;
    QLabel* harvestKept_ = nullptr;
    std::optional<tavrin::YeastJar> keptJar_;
    class ScheduleTimeline* schedule_ = nullptr;
    class Panel* chartPanel_ = nullptr;
    PlannerChartView* chart_ = nullptr;
    QLabel* noAlternatives_ = nullptr;
    std::array<QLabel*, tavrin::kGrowthStepCount> alternatives_{};
    QLabel* methodsVolumes_ = nullptr;
    std::array<MethodRow, tavrin::kAerationMethods.size()> methods_;
};
