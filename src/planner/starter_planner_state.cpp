// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/starter_planner_state.h"

#include "bank/jar_text.h"
#include "bank/yeast_bank_file.h"
#include "batch/dry_yeast_advice.h"
#include "binding/locale_numbers.h"
#include "binding/translations.h"
#include "catalogue/yeast_catalogue_file.h"
#include "core/batch_formulas.h"
#include "core/number_text.h"
#include "core/vocabulary.h"
#include "core/yeast_catalogue.h"
#include "core/yeast_sources.h"
#include "settings/local_day.h"

#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QDateTime>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

QString numberText(double value) { return LocaleNumbers::input(value); }
QString shown(double value, int decimals) { return LocaleNumbers::shown(value, decimals); }

// A count per unit as short as it reads: "5", "7.5".
QString perUnitShown(double value) { return shown(value, value == std::floor(value) ? 0 : 1); }

// Whose count per unit a source from the catalogue is counted at. Choosing
// the product writes its figure into the source's field; what stands in the
// field is what every figure counts, so a figure the brewer typed over it
// (or a slurry's thickness chosen) is said as theirs, beside the product's.
// Nothing while the field does not read, and for a liquid pack or a slurry
// counted at the product's own figure, which says nothing new.
QString countNote(const tavrin::YeastSource& source, const tavrin::YeastProduct& product) {
    const double own = tavrin::sourceAmounts(source)[1];
    if (!std::isfinite(own))
        return {};
    const bool theirs = std::abs(own - product.cells) > 1e-9 * std::max(1.0, std::abs(product.cells));
    const QString counted = perUnitShown(own);
    const QString makers = perUnitShown(product.cells);
    switch (source.kind) {
    case tavrin::YeastSourceKind::DryYeast:
        if (!theirs)
            return product.cellsFromDefault
                       ? StarterPlannerState::tr("Its maker publishes no count: it is counted at the least dry yeast "
                                                 "makers guarantee, %1 billion living cells per gram.")
                             .arg(makers)
                       : StarterPlannerState::tr("It is counted at its maker's %1 billion living cells per gram.").arg(makers);
        return product.cellsFromDefault
                   ? StarterPlannerState::tr("It is counted at your own %1 billion living cells per gram; its maker "
                                             "publishes no count.")
                         .arg(counted)
                   : StarterPlannerState::tr("It is counted at your own %1 billion living cells per gram, not its "
                                             "maker's %2.")
                         .arg(counted, makers);
    case tavrin::YeastSourceKind::LiquidPack:
        if (!theirs)
            return {};
        return product.cellsFromDefault
                   ? StarterPlannerState::tr("It is counted at your own %1 billion cells per pack; its maker publishes "
                                             "no count.")
                         .arg(counted)
                   : StarterPlannerState::tr("It is counted at your own %1 billion cells per pack, not its maker's %2.")
                         .arg(counted, makers);
    case tavrin::YeastSourceKind::Slurry:
        if (!theirs)
            return {};
        return StarterPlannerState::tr("It is counted at your own %1 billion cells per ml, not its product's %2.")
            .arg(counted, makers);
    }
    return {};
}

// Whole increments times a decimal increment land a rounding error off the
// decimal the brewer means (18 x 0.1 is 1.8000000000000003).
double tidyVolume(double volume) { return tavrin::parseDecimal(tavrin::displayText(volume, 9), volume); }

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

// Written out for the translation tools, which lose their way in a counted
// text's count that is more than a name.
constexpr auto kMostVolumes = qint64(tavrin::kMaxPlannerVolumesPerStep);

} // namespace

QString StarterPlannerState::volumeText(double volume) { return numberText(tidyVolume(volume)); }

StarterPlannerState::StarterPlannerState(TavrinState& batch, QObject* parent)
    : QObject(parent)
    , batch_(&batch) {
    connect(batch_, &TavrinState::changed, this, &StarterPlannerState::changed);
}

const tavrin::PlannerInputs& StarterPlannerState::inputs() const { return batch_->figures().proposalInputs(); }
const tavrin::PlannerResult& StarterPlannerState::result() const { return batch_->figures().plan(); }
QString StarterPlannerState::aerationMethod() const {
    return QString::fromStdString(tavrin::plannerAerationMethod(batch_->batch()));
}
std::size_t StarterPlannerState::mostSteps() const { return batch_->batch().planner.mostSteps; }

std::vector<tavrin::YeastSource> StarterPlannerState::sources() const {
    const tavrin::Batch& batch = batch_->batch();
    std::vector<tavrin::YeastSource> sources = tavrin::yeastOnHand(batch);
    // The pack shows the calculator's own choice of viability and its day.
    sources.front().viabilityFromDate = batch.viabilityFromDate;
    sources.front().date = LocalDay::startOf(batch.productionDate);
    return sources;
}

void StarterPlannerState::_onPitchPresetChanged(const QString& id) { batch_->setPitchRate(id); }

void StarterPlannerState::_onCustomPitchRateChanged(const QString& text) {
    batch_->plannerForm().customPitchRate().setText(text);
}

void StarterPlannerState::_onSourceChanged(std::size_t index, const tavrin::YeastSource& source) {
    batch_->setSource(index, source);
}

TextController& StarterPlannerState::sourceController(std::size_t index, std::size_t field) {
    return batch_->plannerForm().sourceController(index, field);
}

void StarterPlannerState::chooseProduct(std::size_t index, const QString& key) {
    batch_->setSourceProduct(index, key);
}

QString StarterPlannerState::sourceLabel(const tavrin::YeastSource& source) {
    const tavrin::YeastProduct* product =
        source.product.empty() ? nullptr : YeastCatalogueFile::shared().find(source.product);
    if (product)
        return QString::fromStdString(tavrin::productDisplayName(*product));
    if (!source.product.empty())
        return QString::fromStdString(tavrin::removedProductName(source.product));
    return Translations::coreText(tavrin::kVocabularyContext, tavrin::yeastSourceKindRow(source.kind).displayText);
}

QString StarterPlannerState::slurryPitchText(std::size_t index) const {
    const tavrin::BatchFigures& figures = batch_->figures();
    const std::vector<std::optional<double>>& units = figures.plannerYeast().sourceUnitsToPitch;
    const std::vector<tavrin::YeastSource> on = sources();
    if (index >= on.size() || on[index].kind != tavrin::YeastSourceKind::Slurry || index >= units.size() ||
        !units[index] || !figures.targetCells.ok())
        return {};
    const double millilitres = *units[index];
    const QString line = tr("Pitch %1 ml of this slurry for the %2 billion cells needed.")
                             .arg(shown(millilitres, 0), shown(*figures.targetCells.value, 0));
    const std::optional<double> onHand = LocaleNumbers::read(QString::fromStdString(on[index].slurryMillilitres));
    if (!onHand)
        return line;
    // Whole millilitres, as the brewer measures them.
    return line + QLatin1Char(' ') +
           (*onHand >= millilitres ? tr("The %1 ml on hand are enough: no starter is needed.").arg(shown(*onHand, 0))
                                   : tr("With %1 ml on hand a starter is needed, or more slurry.").arg(shown(*onHand, 0)));
}

QStringList StarterPlannerState::productNotes() const {
    const tavrin::YeastCatalogue& catalogue = YeastCatalogueFile::shared();
    const tavrin::BatchFigures& figures = batch_->figures();
    const std::vector<tavrin::YeastSource> on = sources();
    QStringList notes;
    if (!batch_->recipeYeastNote().isEmpty())
        notes << batch_->recipeYeastNote();
    // The calculator's own pack typed by hand, alone, is what the calculator
    // shows; nothing to add.
    const bool plainPack = on.size() == 1 && on.front().product.empty();
    for (std::size_t i = 0; i < on.size() && !plainPack; ++i) {
        const tavrin::YeastSource& source = on[i];
        // No packs of the calculator's is no yeast to describe.
        if (i == 0 && LocaleNumbers::read(QString::fromStdString(source.packCount)) == 0.0)
            continue;
        const tavrin::YeastProduct* product = source.product.empty() ? nullptr : catalogue.find(source.product);
        const QString name = sourceLabel(source);
        const QString which = sourceName(i);
        const tavrin::YeastSourceKindRow& kind = tavrin::yeastSourceKindRow(source.kind);
        const bool dry = source.kind == tavrin::YeastSourceKind::DryYeast;
        const std::vector<tavrin::CheckedValue>& counts = figures.plannerYeast().sourceCells;
        const bool counted = i < counts.size() && counts[i].ok();
        const QString cells = counted ? shown(*counts[i].value, 0) : QString();
        // Which model ages it, or why none does, named for every source.
        const bool aged = kind.dateField && source.viabilityFromDate;
        const QString model = Translations::coreText(tavrin::kVocabularyContext,
                                                     tavrin::ageingModelRow(tavrin::sourceAgeingModel(source)).displayText);
        if (!counted)
            notes << tr("Yeast: %1 is %2; no count until its fields are right.").arg(which, name);
        else if (aged)
            notes << tr("Yeast: %1 is %2, %3 billion viable cells; its viability follows the model %4.")
                         .arg(which, name, cells, model);
        else if (kind.livingCount)
            notes << tr("Yeast: %1 is %2, %3 billion living cells, counted whole without the date on the sachet.")
                         .arg(which, name, cells);
        else
            notes << tr("Yeast: %1 is %2, %3 billion viable cells at the viability typed, by no ageing model.")
                         .arg(which, name, cells);
        const QString count = product ? countNote(source, *product) : QString();
        if (!dry) {
            if (!count.isEmpty())
                notes << count;
            continue;
        }
        const std::optional<double> grams = LocaleNumbers::read(QString::fromStdString(source.dryGrams));
        if (product) {
            QString line = count;
            if (grams && product->sachetGrams && *product->sachetGrams > 0)
                line += (line.isEmpty() ? QString() : QStringLiteral(" ")) +
                        tr("%1 g is %2 sachets of %3 g.")
                            .arg(shown(*grams, 1), shown(*grams / *product->sachetGrams, 1),
                                 shown(*product->sachetGrams, 1));
            if (!line.isEmpty())
                notes << line;
        }
        notes << DryYeastAdvice::rehydration(source);
    }
    return notes;
}

bool StarterPlannerState::dryYeastAlone() const { return batch_->figures().dryYeastAlone; }
bool StarterPlannerState::starterFromDryYeast() const { return batch_->batch().planner.starterFromDryYeast; }
void StarterPlannerState::setStarterFromDryYeast(bool on) { batch_->setStarterFromDryYeast(on); }
void StarterPlannerState::setSlurryThickness(std::size_t index, const QString& id) {
    batch_->setSlurryThickness(index, id);
}

QString StarterPlannerState::drySachetsText() const {
    return DryYeastAdvice::sachets(batch_->batch(), batch_->figures());
}

void StarterPlannerState::addSource() { batch_->addSource(); }
void StarterPlannerState::removeSource(std::size_t index) { batch_->removeSource(index); }

QString StarterPlannerState::pitchRateProblem() const {
    for (const tavrin::FieldError& error : batch_->figures().targetCells.errors)
        if (error.field == tavrin::PlannerField::CustomPitchRate)
            return QString::fromStdString(tavrin::fieldErrorText(error, LocaleNumbers::decimalPoint()));
    return {};
}

QString StarterPlannerState::sourceProblem(std::size_t index, tavrin::PlannerField field) const {
    for (const tavrin::FieldError& error : batch_->figures().plannerYeast().cellsOnHand.errors)
        if (error.field == field && error.source.value_or(index) == index)
            return QString::fromStdString(tavrin::fieldErrorText(error, LocaleNumbers::decimalPoint()));
    return {};
}

QString StarterPlannerState::sourceCellsText(std::size_t index) const {
    const std::vector<tavrin::CheckedValue>& cells = batch_->figures().plannerYeast().sourceCells;
    if (index >= cells.size() || !cells[index].ok())
        return tr("Viable cells: none until the fields are right");
    return tr("Viable cells: %1 billion").arg(shown(*cells[index].value, 1));
}

QString StarterPlannerState::sourceJarText(std::size_t index) const {
    const std::vector<tavrin::YeastSource> on = sources();
    if (index >= on.size() || !on[index].bankMostGenerations)
        return {};
    const tavrin::YeastSource& source = on[index];
    const QString generation = QLocale().toString(source.generation);
    if (source.product.empty())
        return tr("From the yeast bank: generation %1.").arg(generation);
    return tr("From the yeast bank: %1, generation %2.").arg(sourceLabel(source), generation);
}

QString StarterPlannerState::sourceJarWarning(std::size_t index) const {
    const std::vector<tavrin::YeastSource> on = sources();
    if (index >= on.size() || !on[index].bankMostGenerations)
        return {};
    return QString::fromStdString(tavrin::generationWarning(on[index].generation, *on[index].bankMostGenerations));
}

QString StarterPlannerState::packsInsteadText() const {
    const tavrin::BatchFigures& figures = batch_->figures();
    if (!figures.targetCells.ok() || !figures.plannerYeast().cellsOnHand.ok())
        return {};
    // Dry yeast alone has its sachets said first; packs beside them are noise.
    if (figures.dryYeastAlone)
        return {};
    const auto packs =
        tavrin::packsInsteadOfStarter(*figures.targetCells.value, *figures.plannerYeast().cellsOnHand.value);
    // With enough on hand the verdict says so; nothing to buy.
    if (!packs || packs->freshPacks <= 0)
        return {};
    // A whole number of packs: the core rounds up to the next pack.
    const auto count = qint64(std::llround(std::min(packs->freshPacks, 1e15)));
    const QString fresh = Translations::counted("StarterPlannerState", "%n fresh packs", "%n fresh pack", count);
    // What to add, not what to pitch: the yeast on hand goes in as well.
    return tr("Without a starter: add %1 (or %2 g of dry yeast) to what you have").arg(fresh, shown(packs->dryGrams, 0));
}

TextController& StarterPlannerState::controller(Field field) const {
    switch (field) {
    case Field::HarvestCells:
        return batch_->plannerForm().harvestCells();
    case Field::LargestVessel:
        return batch_->plannerForm().largestVessel();
    case Field::VolumeIncrement:
        break;
    }
    return batch_->plannerForm().volumeIncrement();
}

std::vector<double> StarterPlannerState::handedVolumes() const {
    // Planned volumes are already the decimals a brewer types.
    std::vector<double> handed;
    if (hasPlan())
        for (const tavrin::PlannedStep& step : result().plan.steps)
            handed.push_back(step.volume);
    return handed;
}

void StarterPlannerState::_onMostStepsChanged(std::optional<int> steps) {
    if (steps)
        batch_->setMostSteps(static_cast<std::size_t>(std::max(*steps, 0)));
}

void StarterPlannerState::_onAerationMethodChanged(std::optional<QString> method) {
    if (method)
        batch_->setPlannerMethod(*method);
}

bool StarterPlannerState::unreadable(Field field) const {
    const QString text = controller(field).text().trimmed();
    // Only an empty harvest means "nothing extra".
    if (field == Field::HarvestCells && text.isEmpty())
        return false;
    return !LocaleNumbers::read(text).has_value();
}

QString StarterPlannerState::problem(Field field) const {
    const auto said = [](tavrin::FieldProblem problem) {
        return Translations::coreText("PlannerFields", tavrin::fieldProblemText(problem));
    };
    if (unreadable(field))
        return said(controller(field).text().trimmed().isEmpty()
                        ? tavrin::FieldProblem::Empty
                        : tavrin::FieldProblem::NotANumber);
    using tavrin::PlannerInput;
    const tavrin::PlannerResult& _result = result();
    const tavrin::PlannerInputs& _inputs = inputs();
    if (_result.outcome != tavrin::PlanOutcome::Invalid)
        return {};
    switch (field) {
    case Field::HarvestCells:
        return _result.invalidInput == PlannerInput::HarvestCells ? said(tavrin::FieldProblem::Negative) : QString();
    case Field::LargestVessel:
        if (_result.invalidInput != PlannerInput::LargestVessel)
            return {};
        if (!(_inputs.largestVessel > 0))
            return said(tavrin::FieldProblem::NotAboveZero);
        return Translations::counted("StarterPlannerState", "At most %n volumes per step: choose %1 %2 or less.",
                                     "At most %n volume per step: choose %1 %2 or less.",
                                     kMostVolumes)
            .arg(numberText(tavrin::largestPlannerVessel(_inputs.volumeIncrement)),
                 Translations::coreText(tavrin::kVocabularyContext, _inputs.starterVolUnit));
    case Field::VolumeIncrement:
        if (_result.invalidInput != PlannerInput::VolumeIncrement)
            return {};
        if (!(_inputs.volumeIncrement > 0))
            return said(tavrin::FieldProblem::NotAboveZero);
        if (_inputs.volumeIncrement > _inputs.largestVessel)
            return said(tavrin::FieldProblem::LargerThanVessel);
        return Translations::counted("StarterPlannerState", "At most %n volumes per step: choose %1 %2 or more.",
                                     "At most %n volume per step: choose %1 %2 or more.",
                                     kMostVolumes)
            .arg(numberText(tavrin::smallestPlannerIncrement(_inputs.largestVessel)),
                 Translations::coreText(tavrin::kVocabularyContext, _inputs.starterVolUnit));
    }
    return {};
}

std::optional<tavrin::YeastJar> StarterPlannerState::harvestedJar() const {
    const double harvest = inputs().harvestCells;
    // A plan that falls short grows no cells to spare.
    if (!hasPlan() || !enough() || !std::isfinite(harvest) || !(harvest > 0))
        return std::nullopt;
    const std::int64_t today = LocalDay::startOf(batch_->batch().currentDate);
    tavrin::YeastJar jar = tavrin::harvestedJar(harvest, tavrin::yeastOnHand(batch_->batch()), today);
    // A harvest past what a source can hold is no jar the bank takes.
    if (!tavrin::jarProblems(jar, today).empty())
        return std::nullopt;
    jar.note = tr("Harvested from the starter of %1.").arg(batch_->recipeName().isEmpty() ? tr("this batch") : batch_->recipeName())
                   .toStdString();
    return jar;
}

QString StarterPlannerState::harvestOfferText() const {
    const std::optional<tavrin::YeastJar> jar = harvestedJar();
    if (!jar)
        return {};
    return tr("The %1 billion extra cells can go into the yeast bank as a jar of generation %2, dated today; it is "
              "counted at %3 billion cells per ml, so change its volume once you have measured it.")
        .arg(shown(tavrin::jarCells(*jar), 0), QLocale().toString(jar->generation), shown(jar->density, 1));
}

StarterPlannerState::HarvestKept StarterPlannerState::keepHarvestedJar() const {
    const std::optional<tavrin::YeastJar> jar = harvestedJar();
    if (!jar)
        return {false, tr("No plan makes extra cells to harvest.")};
    const YeastBankFile::ReadResult read = YeastBankFile::read();
    tavrin::YeastBank bank = read.bank.value_or(tavrin::YeastBank{});
    if (bank.jars.size() >= std::size_t(YeastBankFile::kMaxJars))
        return {false, Translations::counted("StarterPlannerState", "The jar was not kept: the yeast bank holds %n jars, the most it takes.", "The jar was not kept: the yeast bank holds %n jar, the most it takes.", YeastBankFile::kMaxJars)};
    bank.jars.push_back(*jar);
    QString error;
    QString aside;
    if (!YeastBankFile::write(bank, &error, &aside))
        return {false, error};
    QString message = tr("Kept in the yeast bank: %1.").arg(JarText::heading(*jar, TavrinState::shownDay(jar->date)));
    if (!aside.isEmpty())
        message += QLatin1Char(' ') + tr("The unread bank was kept aside as \u201c%1\u201d.").arg(QFileInfo(aside).fileName());
    return {true, message};
}

bool StarterPlannerState::hasPlan() const { return tavrin::planCanBeUsed(result()); }

bool StarterPlannerState::enough() const {
    const tavrin::PlannerResult& _result = result();
    return _result.outcome == tavrin::PlanOutcome::Reached || _result.outcome == tavrin::PlanOutcome::NoStarterNeeded;
}

QString StarterPlannerState::verdict() const {
    using tavrin::PlannerInput;
    const tavrin::PlannerResult& _result = result();
    const tavrin::PlannerInputs& _inputs = inputs();
    const tavrin::BatchFigures& figures = batch_->figures();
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
    case tavrin::PlanOutcome::PitchDryYeast:
        return tr("No starter for dry yeast: the %1 billion cells on hand fall short of the %2 billion needed, so "
                  "pitch more sachets; a starter from dry yeast is planned only when you ask for one.")
            .arg(shown(_inputs.viableCellCount, 0), target);
    case tavrin::PlanOutcome::Invalid:
        break;
    }
    if (!figures.targetCells.ok())
        return tr("No plan: check the pitch rate.");
    for (const tavrin::FieldError& error : figures.plannerYeast().cellsOnHand.errors) {
        const tavrin::PlannerFieldRow& field = tavrin::plannerFieldRow(error.field);
        return tr("No plan: %1 has \"%2\" not right: %3")
            .arg(sourceName(error.source.value_or(0)), Translations::coreText("PlannerFields", field.label),
                 QString::fromStdString(tavrin::fieldErrorText(error, LocaleNumbers::decimalPoint())));
    }
    switch (_result.invalidInput) {
    case PlannerInput::CellsNeeded:
        return tr("No plan: the calculator's cells needed are not a number.");
    case PlannerInput::ViableCells:
        return noViableCellsReason();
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

QString StarterPlannerState::sourceName(std::size_t index) {
    return index == 0 ? tr("the calculator's pack")
                      : tr("the %1 source").arg(QString::fromStdString(tavrin::stepOrdinal(index)));
}

QString StarterPlannerState::noViableCellsReason() const {
    // Name the sources that hold nothing, and why: none typed, or too old.
    const std::vector<tavrin::YeastSource> on = sources();
    const std::vector<tavrin::CheckedValue>& cells = batch_->figures().plannerYeast().sourceCells;
    QStringList empty;
    for (std::size_t i = 0; i < cells.size() && i < on.size(); ++i) {
        if (!cells[i].ok() || *cells[i].value > 0)
            continue;
        const bool dated = tavrin::yeastSourceKindRow(on[i].kind).dateField && on[i].viabilityFromDate;
        const bool old = dated && on[i].date &&
                         tavrin::viabilityAfterDays(tavrin::sourceAgeingModel(on[i]),
                                                    tavrin::daysSinceMade(on[i], batch_->figures().plannerYeast().countedTo)) <= 0;
        // Whole sentences for the pack and for a source: the words around
        // them take the subject's gender in some languages.
        const QString ordinal = QString::fromStdString(tavrin::stepOrdinal(i));
        if (i == 0)
            empty << (old ? tr("the calculator's pack is too old to hold living cells") : tr("the calculator's pack holds none"));
        else
            empty << (old ? tr("the %1 source is too old to hold living cells").arg(ordinal)
                          : tr("the %1 source holds none").arg(ordinal));
    }
    if (empty.isEmpty())
        return tr("No plan: the yeast on hand holds no viable cells.");
    return tr("No plan: the yeast on hand holds no viable cells: %1.").arg(empty.join(QStringLiteral("; ")));
}

QStringList StarterPlannerState::alternatives() const {
    QStringList lines;
    const tavrin::PlannerResult& _result = result();
    const tavrin::PlannerInputs& _inputs = inputs();
    const QString unit = Translations::coreText(tavrin::kVocabularyContext, _inputs.starterVolUnit);
    const QString dmeUnit = Translations::coreText(tavrin::kVocabularyContext, _inputs.dmeUnit);
    for (const tavrin::StarterPlan& plan : _result.alternatives) {
        QStringList volumes;
        for (const tavrin::PlannedStep& step : plan.steps)
            volumes << volumeText(step.volume);
        const QString steps = Translations::counted("StarterPlannerState", "%n steps", "%n step", qint64(plan.steps.size()));
        lines << tr("%1: %2 %3, %4 %5 of DME, %6 billion cells")
                     .arg(steps, volumes.join(QStringLiteral(" + ")), unit, shown(plan.totalDme, 2), dmeUnit,
                          shown(plan.finalCells, 0));
    }
    return lines;
}

bool StarterPlannerState::usePlan() const {
    if (!hasPlan())
        return false;
    batch_->usePlan(handedVolumes(), aerationMethod());
    return true;
}

QString StarterPlannerState::stepColumnHeading(std::size_t column) {
    return column < kColumns.size() ? tr(kColumns[column].heading) : QString();
}

QString StarterPlannerState::stepName(std::size_t index) {
    return tr("%1 Step").arg(QString::fromStdString(tavrin::stepOrdinal(index)));
}

QString StarterPlannerState::stepColumnUnit(std::size_t column) const {
    const tavrin::PlannerInputs& _inputs = inputs();
    switch (column) {
    case 0:
        return Translations::coreText(tavrin::kVocabularyContext, _inputs.starterVolUnit);
    case 1:
        return Translations::coreText(tavrin::kVocabularyContext, _inputs.dmeUnit);
    default:
        return {};
    }
}

QStringList StarterPlannerState::stepTexts(std::size_t index) const {
    const tavrin::PlannerResult& _result = result();
    if (!hasPlan() || index >= mostSteps())
        return {};
    // A step the plan could take but does not use says so, not in zeros.
    if (index >= _result.plan.steps.size())
        return {tr("Not needed")};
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
    const tavrin::PlannerResult& _result = result();
    return hasPlan() && index < _result.plan.steps.size() &&
           _result.plan.steps[index].growth.totalCells >= _result.targetCells;
}

std::vector<StarterPlannerState::Total> StarterPlannerState::totals() const {
    const bool planned = hasPlan();
    const tavrin::PlannerResult& _result = result();
    return {
        {tr("Total wort:"), planned ? volumeText(_result.plan.totalVolume) : QString(), stepColumnUnit(0)},
        {tr("Total DME:"), planned ? shown(_result.plan.totalDme, 2) : QString(), stepColumnUnit(1)},
    };
}

PlannerChartData StarterPlannerState::chartData() const {
    PlannerChartData data;
    const tavrin::PlannerResult& _result = result();
    const tavrin::PlannerInputs& _inputs = inputs();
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
