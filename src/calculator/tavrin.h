// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator/recipe_dialogs.h"
#include "batch/brew_schedule.h"
#include "batch/day_asker.h"
#include "batch/tavrin_state.h"
#include "platform/date_picker.h"
#include "theme/icons.h"

#include <QKeySequence>
#include <QList>
#include <QLocale>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class DateBox;
class QAction;
class ElidedLabel;
class Navigator;
class Panel;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLabel;
class QShortcut;
class QToolButton;
class YeastProductChooser;
class ScreenPage;
class SideMenu;
class SuffixLineEdit;
class TextController;
class TransientMessage;

// The calculator: every input and result on one scrolling page. It keeps
// nothing of its own but the inputs' texts and draws itself again from the
// state after every change. The state asks it for the days its date boxes
// set, and it opens the picker over itself.
class Tavrin : public QWidget, public DayAsker {
    Q_OBJECT
public:
    // How recipes come in: the window's message for what went wrong, and the
    // dialogs (empty: the platform's).
    struct RecipeOpening {
        TransientMessage* message; // null only where a test drives the screen alone
        RecipeDialogs::OpenPath openPath;
        RecipeDialogs::ChooseRecipe chooseRecipe;
        // How the recipe read and chosen here becomes the batch: the window
        // asks first about unsaved changes. Empty: applied at once.
        std::function<void(const Recipe& recipe)> apply;
    };

    // One entry of the side menu after the calculator's own: the app decides
    // where the menu leads, so a new screen never edits the calculator. The
    // entry is one of the window's actions, whose keys reach it from
    // anywhere and are shown beside it.
    struct MenuEntry {
        Icons::Glyph glyph;
        QAction* action;
    };

    // How much the constructor builds: the whole screen, or the panels a
    // window shows before it is scrolled, the wort's and the liquid yeast's,
    // with the rest left for buildRest().
    enum class Building { Whole, FirstScreenFirst };

    // The state is the batch's one state and outlives the screen. The days
    // are asked with `datePicker` (empty: the platform's dialog).
    Tavrin(Navigator& navigator, TavrinState& state, RecipeOpening recipes = {}, QList<MenuEntry> menu = {},
           DatePicker::Function datePicker = {}, QWidget* parent = nullptr, Building building = Building::Whole);
    ~Tavrin() override;

    // Builds what was left for later now, unless the screen, laid out in a
    // window of `window`'s size (empty: not known), shows none of it before
    // it is scrolled: a window that stands the panels in columns shows them
    // all, and so may a tall one.
    void buildRestUnlessBelow(QSize window);
    // Builds what was left for later, below the panels already there, in
    // the reading order the whole screen has; nothing once all is built.
    void buildRest();
    bool built() const { return sideMenu_ != nullptr; }

    TavrinState& state() { return *state_; }
    SideMenu* sideMenu() const { return sideMenu_; }
    ScreenPage* page() const { return page_; }
    YeastProductChooser* packProduct() const { return product_; }

    QSize sizeHint() const override { return QSize(980, 900); }

Q_SIGNALS:
    // Every panel and the side menu are there.
    void completed();

protected:
    void changeEvent(QEvent* event) override;

public:

    // The window width from which the panels stand in columns, and the
    // widest the columns grow together.
    static constexpr int kWideFrom = 1200;
    static constexpr int kWideWidth = 1560;

    // The window's own Preferences action takes over the preferences key:
    // two shortcuts on the same keys would each leave the other unheard.
    void leaveKeysToWindow();

    // The settings action: opens the preferences and reloads them once that
    // screen has closed.
    void openPreferences();
    // Asks for a recipe file, then opens it.
    void openRecipe();
    // Reads `path`; a file with several recipes asks which one. A file that
    // cannot be read changes nothing and says why in the window's message.
    void openRecipeFile(const QString& path);

    void askForDay(const QString& name, QDate initial, QDate first, QDate last, Answer answer) override;

private:
    struct GrowthColumn {
        QComboBox* method = nullptr;
        SuffixLineEdit* volume = nullptr;
        SuffixLineEdit* inoculationRate = nullptr;
        SuffixLineEdit* newCells = nullptr;
        SuffixLineEdit* totalCells = nullptr;
        SuffixLineEdit* growthFactor = nullptr;
        // What its figures were last written from.
        struct Drawn {
            std::string aerationMethod;
            std::string starterUnit;
            tavrin::GrowthResult result;
            bool operator==(const Drawn&) const = default;
        };
        std::optional<Drawn> drawn;
    };

    void _buildWortPropertiesCard();
    void _buildYeastProductCard();
    void _buildLiquidYeastCard();
    void _buildDmeCalculatorCard();
    void _buildGrowthCard();
    GrowthColumn _buildGrowthStep(QWidget* parent, const QString& title, std::size_t index, TextController& volume);
    void _buildSideMenu(const QList<MenuEntry>& menu);
    // What follows the first screen: the DME, the yeast product and the
    // growth panels, the credit line, the columns of a wide window and the
    // side menu.
    void _buildBelowFirstScreen();
    // Tooltips and What's This for every field.
    void _describeFields();
    void _redraw();
    // After a plan was used: the steps it set in view, focus on the first.
    void revealPlannedSteps(int steps);
    void _drawGrowthStep(GrowthColumn& column, const std::string& aerationMethod, double volume,
                         const tavrin::GrowthResult& result);

    SuffixLineEdit* addInput(Panel* panel, const QString& label, TextController& controller, bool wholeNumber = false);
    QLabel* problemLineUnder(QBoxLayout* layout, SuffixLineEdit* field);
    SuffixLineEdit* addResult(Panel* panel, const QString& label);

    Navigator& navigator_;
    TavrinState* state_;
    RecipeOpening recipes_;
    // Until the rest is built.
    QList<MenuEntry> menu_;
    DatePicker::Function datePicker_;
    ElidedLabel* recipeLine_ = nullptr;
    ScreenPage* page_ = nullptr;
    SideMenu* sideMenu_ = nullptr;

    QComboBox* fermentationType_ = nullptr;
    YeastProductChooser* product_ = nullptr;
    SuffixLineEdit* batchVolume_ = nullptr;
    SuffixLineEdit* originalGravity_ = nullptr;
    SuffixLineEdit* pitchingRate_ = nullptr;
    SuffixLineEdit* cellsNeeded_ = nullptr;
    QComboBox* pitchRate_ = nullptr;
    QWidget* customRateBox_ = nullptr;
    SuffixLineEdit* customRate_ = nullptr;
    QLabel* customRateProblem_ = nullptr;
    QLabel* yeastOnHand_ = nullptr;
    QCheckBox* viabilityFromDate_ = nullptr;
    SuffixLineEdit* initialCellCount_ = nullptr;
    DateBox* productionDate_ = nullptr;
    DateBox* brewDay_ = nullptr;
    QLabel* countedTo_ = nullptr;
    SuffixLineEdit* viability_ = nullptr;
    SuffixLineEdit* viableCellCount_ = nullptr;
    SuffixLineEdit* starterGravity_ = nullptr;
    SuffixLineEdit* starterVolume_ = nullptr;
    SuffixLineEdit* dmeRequired_ = nullptr;
    std::array<GrowthColumn, tavrin::kGrowthStepCount> growth_;
    Panel* growthPanel_ = nullptr;
    // Steps set by a plan, shown once the calculator is back on top.
    std::optional<int> plannedSteps_;
    QList<QShortcut*> shortcuts_;
    // Each input with its text, to mark the ones that do not read as numbers.
    struct InputField {
        SuffixLineEdit* edit;
        const TextController* controller;
        QLabel* problemLine;
    };
    QList<InputField> inputs_;
    // What the texts drawn last were worded from, so that a keystroke words
    // again only what it changed; another language or locale words them all
    // again.
    void forgetWording();
    QLocale wordedIn_;
    std::optional<std::pair<tavrin::PitchRateChoice, std::string>> namedRates_;
    std::optional<std::pair<std::int64_t, QString>> shownProductionDate_;
    std::optional<std::pair<std::int64_t, QString>> shownBrewDay_;
    std::optional<BrewSchedule::CountedMoment> countedMoment_;
};
