// SPDX-License-Identifier: GPL-3.0-or-later
#include "own_yeasts/own_yeasts_state.h"

#include "catalogue/yeast_catalogue_file.h"
#include "core/number_text.h"
#include "binding/locale_numbers.h"
#include "binding/translations.h"
#include "recipe/recipe_text.h"

#include <cmath>
#include <limits>

namespace {

using tavrin::ProductField;

// As long as a catalogue file keeps any of its texts.
constexpr qsizetype kMaxText = 300;

std::size_t at(ProductField field) { return std::size_t(field); }

std::string typed(const TextController& text) {
    return RecipeText::oneLine(text.text().trimmed(), kMaxText).toStdString();
}

// A count or weight as typed; not a number for a text that does not read.
double typedNumber(const TextController& text) {
    return LocaleNumbers::read(text.text().trimmed()).value_or(std::numeric_limits<double>::quiet_NaN());
}

QString numberShown(double value) {
    return QString::fromStdString(tavrin::inputText(value, LocaleNumbers::decimalPoint()));
}

} // namespace

OwnYeastsState::OwnYeastsState(QObject* parent)
    : KeptListState(kFieldCount, UnreadFile::StopsChanges, parent) {
    fermentationType_ = std::string(tavrin::fermentationTypeRow(tavrin::FermentationType::Ale).text);
}

void OwnYeastsState::load() {
    const YeastCatalogueFile::ReadResult read = YeastCatalogueFile::readOwn();
    products_ = read.catalogue ? read.catalogue->products : std::vector<tavrin::YeastProduct>{};
    setLoadProblem(read.catalogue ? QString() : read.error);
    if (!canChange())
        cancelDraft();
    Q_EMIT changed();
}

void OwnYeastsState::fillDraft(const tavrin::YeastProduct& product) {
    base_ = product;
    fillText(at(ProductField::Laboratory), QString::fromStdString(product.laboratory));
    fillText(at(ProductField::ProductId), QString::fromStdString(product.productId));
    fillText(at(ProductField::Name), QString::fromStdString(product.name));
    fillText(at(ProductField::Cells), numberShown(product.cells));
    fillText(at(ProductField::CellsSource), QString::fromStdString(product.cellsSource));
    fillText(at(ProductField::SachetGrams), product.sachetGrams ? numberShown(*product.sachetGrams) : QString());
    const auto fillRange = [this](const std::optional<tavrin::Range>& range, ProductField lowest, ProductField highest) {
        fillText(at(lowest), range ? numberShown(range->lowest) : QString());
        fillText(at(highest), range ? numberShown(range->highest) : QString());
    };
    fillRange(product.attenuation, ProductField::AttenuationLowest, ProductField::AttenuationHighest);
    fillRange(product.temperature, ProductField::TemperatureLowest, ProductField::TemperatureHighest);
    fillText(at(ProductField::ProfileSource), QString::fromStdString(product.profileSource));
    form_ = product.form;
    fermentationType_ = product.fermentationType;
}

void OwnYeastsState::fillNew() {
    // A new product starts empty but for its form's count, which the brewer
    // replaces with their own.
    tavrin::YeastProduct blank;
    blank.fermentationType = std::string(tavrin::fermentationTypeRow(tavrin::FermentationType::Ale).text);
    fillDraft(blank);
}

void OwnYeastsState::fillKept(std::size_t index) { fillDraft(products_.at(index)); }

void OwnYeastsState::startFrom(const QString& key) {
    const tavrin::YeastProduct* product = YeastCatalogueFile::shared().find(key.toStdString());
    if (!canChange() || !product)
        return;
    // The brewer's own of the same key is the one to change.
    for (std::size_t i = 0; i < products_.size(); ++i)
        if (tavrin::productKey(products_[i]) == key.toStdString()) {
            startEditing(i);
            return;
        }
    startDraft(std::nullopt, [this, product] { fillDraft(*product); });
}

void OwnYeastsState::setDraftForm(const QString& id) {
    const tavrin::YeastFormRow* row = tavrin::findYeastForm(id.toStdString());
    if (!row || row->form == form_)
        return;
    // A count typed for a pack means nothing per gram: the new form's
    // default stands in until the brewer types their own, unless they had.
    const bool defaultCount = !touched(int(at(ProductField::Cells)));
    form_ = row->form;
    if (defaultCount) {
        fillText(at(ProductField::Cells), numberShown(row->defaultCells));
        Q_EMIT draftStarted();
    }
    draftChanged();
}

void OwnYeastsState::setDraftFermentationType(const QString& type) {
    if (!tavrin::findFermentationType(type.toStdString()) || type.toStdString() == fermentationType_)
        return;
    fermentationType_ = type.toStdString();
    Q_EMIT changed();
}

QString OwnYeastsState::draftForm() const {
    const std::string_view id = tavrin::yeastFormRow(form_).id;
    return QString::fromLatin1(id.data(), qsizetype(id.size()));
}

QString OwnYeastsState::draftFermentationType() const { return QString::fromStdString(fermentationType_); }

tavrin::YeastProduct OwnYeastsState::draftProduct() const {
    tavrin::YeastProduct product = base_;
    product.own = true;
    product.cellsFromDefault = false;
    product.laboratory = typed(typedText(at(ProductField::Laboratory)));
    product.productId = typed(typedText(at(ProductField::ProductId)));
    product.name = typed(typedText(at(ProductField::Name)));
    product.form = form_;
    product.fermentationType = fermentationType_;
    product.cells = typedNumber(typedText(at(ProductField::Cells)));
    product.cellsSource = typed(typedText(at(ProductField::CellsSource)));
    // The form's ageing, unless the product keeps its maker's own for it.
    if (form_ != base_.form)
        product.ageing = tavrin::yeastFormRow(form_).ageing;
    product.sachetGrams.reset();
    if (asksSachet() && !typedText(at(ProductField::SachetGrams)).text().trimmed().isEmpty()) {
        product.sachetGrams = typedNumber(typedText(at(ProductField::SachetGrams)));
        if (!base_.sachetGrams || *base_.sachetGrams != *product.sachetGrams || product.sachetSource.empty())
            product.sachetSource = product.cellsSource;
    }
    if (!asksSachet())
        product.rehydration.reset();
    // A range is both ends or none; an end left empty is no number, and
    // problems() asks for it as such.
    const auto range = [this](ProductField lowest, ProductField highest) -> std::optional<tavrin::Range> {
        if (typedText(at(lowest)).text().trimmed().isEmpty() && typedText(at(highest)).text().trimmed().isEmpty())
            return std::nullopt;
        return tavrin::Range{typedNumber(typedText(at(lowest))), typedNumber(typedText(at(highest)))};
    };
    product.attenuation = range(ProductField::AttenuationLowest, ProductField::AttenuationHighest);
    product.temperature = range(ProductField::TemperatureLowest, ProductField::TemperatureHighest);
    product.profileSource =
        product.attenuation || product.temperature ? typed(typedText(at(ProductField::ProfileSource))) : std::string();
    return product;
}

std::vector<tavrin::YeastProduct> OwnYeastsState::others() const {
    std::vector<tavrin::YeastProduct> list;
    const std::optional<std::size_t> edited = editedIndex();
    for (std::size_t i = 0; i < products_.size(); ++i)
        if (!edited || *edited != i)
            list.push_back(products_[i]);
    return list;
}

std::vector<tavrin::ProductProblem> OwnYeastsState::problems() const {
    std::vector<tavrin::ProductProblem> found =
        tavrin::productProblems(draftProduct(), others(), LocaleNumbers::decimalPoint());
    // An empty count is asked for as such, not as a text that is no number.
    if (typedText(at(ProductField::Cells)).text().trimmed().isEmpty())
        for (tavrin::ProductProblem& problem : found)
            if (problem.field == ProductField::Cells)
                problem.text = tr("Required.").toStdString();
    // Likewise an empty end of a range whose other end is given.
    for (tavrin::ProductProblem& problem : found)
        if ((problem.field == ProductField::AttenuationLowest || problem.field == ProductField::AttenuationHighest ||
             problem.field == ProductField::TemperatureLowest || problem.field == ProductField::TemperatureHighest) &&
            typedText(at(problem.field)).text().trimmed().isEmpty())
            problem.text = tr("Give both ends of the range, or leave both empty.").toStdString();
    return found;
}

QString OwnYeastsState::draftProblem(ProductField field) const {
    if (!showsProblem(int(at(field))))
        return {};
    for (const tavrin::ProductProblem& problem : problems())
        if (problem.field == field)
            return QString::fromStdString(problem.text);
    return {};
}

QString OwnYeastsState::cellsLabel() const {
    switch (tavrin::yeastFormRow(form_).kind) {
    case tavrin::YeastSourceKind::DryYeast:
        return tr("Cells per Gram [billions]:");
    case tavrin::YeastSourceKind::Slurry:
        return tr("Cells per ml [billions]:");
    case tavrin::YeastSourceKind::LiquidPack:
        break;
    }
    return tr("Cells per Pack [billions]:");
}

bool OwnYeastsState::asksSachet() const {
    return tavrin::yeastFormRow(form_).kind == tavrin::YeastSourceKind::DryYeast;
}

QString OwnYeastsState::ageingText() const {
    const tavrin::AgeingModelRow& model =
        tavrin::ageingModelRow(form_ == base_.form ? base_.ageing : tavrin::yeastFormRow(form_).ageing);
    return tr("Ages as: %1").arg(Translations::coreText(tavrin::kVocabularyContext, model.displayText));
}

bool OwnYeastsState::write(const std::vector<tavrin::YeastProduct>& products) {
    // A file damaged since it was read (another program, a hand edit) is
    // left as it is rather than replaced by this list; the draft stays on
    // the screen, so nothing typed is lost either.
    if (const YeastCatalogueFile::ReadResult now = YeastCatalogueFile::readOwn(); !now.catalogue) {
        setLoadProblem(now.error);
        setSaveProblem(RecipeText::message(now.error));
        Q_EMIT changed();
        return false;
    }
    QString error;
    if (!YeastCatalogueFile::writeOwn(products, &error)) {
        setSaveProblem(RecipeText::message(error));
        Q_EMIT changed();
        return false;
    }
    products_ = products;
    // Every product field offers the list as it now is.
    YeastCatalogueFile::reload();
    return true;
}

QString OwnYeastsState::refusal() const {
    return problems().empty() ? QString() : tr("Not saved: a field above says what it needs.");
}

std::optional<QString> OwnYeastsState::writeDraft(std::optional<std::size_t> replacing) {
    std::vector<tavrin::YeastProduct> list = products_;
    const tavrin::YeastProduct product = draftProduct();
    if (replacing && *replacing < list.size())
        list[*replacing] = product;
    else
        list.push_back(product);
    if (!write(list))
        return std::nullopt;
    return tr("Saved %1 to your yeasts.").arg(QString::fromStdString(tavrin::productDisplayName(product)));
}

std::optional<QString> OwnYeastsState::writeWithout(std::size_t index) {
    std::vector<tavrin::YeastProduct> list = products_;
    const tavrin::YeastProduct gone = list.at(index);
    list.erase(list.begin() + std::ptrdiff_t(index));
    if (!write(list))
        return std::nullopt;
    return tr("Removed %1 from your yeasts.").arg(QString::fromStdString(tavrin::productDisplayName(gone)));
}
