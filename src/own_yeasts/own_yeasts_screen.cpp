// SPDX-License-Identifier: GPL-3.0-or-later
#include "own_yeasts/own_yeasts_screen.h"

#include "catalogue/yeast_catalogue_file.h"
#include "core/vocabulary.h"
#include "platform/form_kit.h"
#include "platform/modal_dialog.h"
#include "platform/yeast_product_chooser.h"
#include "platform/panel.h"
#include "platform/suffix_line_edit.h"
#include "binding/locale_numbers.h"
#include "binding/translations.h"
#include "platform/vocabulary_choices.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using tavrin::ProductField;

QList<FormKit::Choice> formChoices() {
    QList<FormKit::Choice> choices;
    for (const tavrin::YeastFormRow& row : tavrin::kYeastForms)
        choices.append({Translations::coreText(tavrin::kVocabularyContext, row.displayText),
                        QString::fromLatin1(row.id.data(), qsizetype(row.id.size())),
                        {}});
    return choices;
}

QString described(const tavrin::YeastProduct& product) {
    return QStringLiteral("%1, %2")
        .arg(Translations::coreText(tavrin::kVocabularyContext, tavrin::yeastFormRow(product.form).displayText),
             QString::fromStdString(product.cellsSource));
}

} // namespace

OwnYeastsScreen::OwnYeastsScreen(Navigator& navigator, TransientMessage& message, QWidget* parent)
    : KeptListScreen(navigator, parent) {
    setObjectName(QStringLiteral("ownYeastsScreen"));
    state_ = new OwnYeastsState(this);

    Panel* panel = addList(state_,
                           {tr("Own Yeasts"), tr("Own Yeasts"),
                            tr("Products you add here stand beside the shipped ones in every product field. One with "
                               "the same maker, number and form as a shipped product takes its place."),
                            tr("No products of your own yet."), tr("Own yeast products")},
                           {QStringLiteral("ownYeastList"), QStringLiteral("ownYeastsLoadProblem")}, Rows::OneLine);
    addListButtons(panel, tr("Add Product"), tr("Edit"), tr("Remove"), tr("Edit the chosen product"),
                   tr("Remove the chosen product"));
    // A shipped product as the start of the brewer's own: their count of a
    // Wyeast pack is the shipped row with their number.
    const QString startLabel = tr("Start From a Product:");
    auto* startCaption = FormKit::caption(startLabel, panel);
    startFrom_ = new YeastProductChooser(YeastCatalogueFile::shared(), panel);
    startFrom_->setObjectName(QStringLiteral("ownYeastStartFrom"));
    startFrom_->setAccessibleName(tr("Start from a product"));
    startFrom_->ownButton()->hide();
    startFrom_->edit()->setPlaceholderText(tr("Type a name, maker or number"));
    startCaption->setBuddy(startFrom_->edit());
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(addButton());
    buttons->addWidget(editButton());
    buttons->addWidget(removeButton());
    buttons->addStretch(1);
    panel->body()->addLayout(buttons);
    panel->body()->addSpacing(6);
    panel->body()->addWidget(startCaption);
    panel->body()->addWidget(startFrom_);

    Panel* draft = addDraft(QStringLiteral("ownYeastDraft"), tr("New Product"));
    const auto addField = [this](ProductField field, const QString& label, QWidget* parent, QBoxLayout* into,
                                 bool number, const QString& about = {}) {
        addTypedField(std::size_t(field), parent, into, label, label, number, 300, about);
    };
    QVBoxLayout* body = draft->body();
    addField(ProductField::Laboratory, tr("Maker:"), draft, body, false);
    addField(ProductField::ProductId, tr("Product Number:"), draft, body, false,
             tr("The maker's number, as on the pack: 2124, WLP830, S-04. May be left empty."));
    addField(ProductField::Name, tr("Name:"), draft, body, false);
    const QString formLabel = tr("Form:");
    form_ = FormKit::choice(draft, body, formLabel, formChoices(), formLabel);
    const QString typeLabel = tr("Type of Fermentation:");
    fermentation_ = FormKit::choice(draft, body, typeLabel, VocabularyChoices::fermentationTypes(), typeLabel);
    addField(ProductField::Cells, tr("Cells per Pack [billions]:"), draft, body, true);
    addField(ProductField::CellsSource, tr("Source of the Count:"), draft, body, false,
             tr("Where the count was read or how it was made: the maker's page and the day you read it, "
                "or your own count under the microscope."));
    sachetBox_ = new QWidget(draft);
    auto* sachetLayout = new QVBoxLayout(sachetBox_);
    sachetLayout->setContentsMargins(0, 0, 0, 0);
    addField(ProductField::SachetGrams, tr("Sachet [g]:"), sachetBox_, sachetLayout, true,
             tr("The weight of one sachet, so dry yeast can be counted in sachets. May be left empty."));
    body->addWidget(sachetBox_);
    // What the maker gives beside the count, each end checked against the
    // bounds every catalogue is read with.
    const auto bounds = [](const tavrin::ProductBounds& bounds) {
        return std::pair{LocaleNumbers::shown(bounds.least, 0), LocaleNumbers::shown(bounds.most, 0)};
    };
    const auto [leastAttenuation, mostAttenuation] = bounds(tavrin::kAttenuationBounds);
    const QString aboutAttenuation =
        tr("How much of the wort's sugar the yeast ferments, as its maker gives it; each end from %1 to %2 %. May "
           "be left empty.")
            .arg(leastAttenuation, mostAttenuation);
    addField(ProductField::AttenuationLowest, tr("Lowest Attenuation [%]:"), draft, body, true, aboutAttenuation);
    addField(ProductField::AttenuationHighest, tr("Highest Attenuation [%]:"), draft, body, true, aboutAttenuation);
    // The degree sign goes in as an argument: translators keep it whole.
    const QString celsius = QStringLiteral("\u00B0C");
    const auto [leastCelsius, mostCelsius] = bounds(tavrin::kCelsiusBounds);
    const QString aboutTemperature =
        tr("The fermentation temperatures its maker gives; each end from %1 to %2 %3. May be left empty.")
            .arg(leastCelsius, mostCelsius, celsius);
    addField(ProductField::TemperatureLowest, tr("Lowest Fermentation Temperature [%1]:").arg(celsius), draft, body,
             true, aboutTemperature);
    addField(ProductField::TemperatureHighest, tr("Highest Fermentation Temperature [%1]:").arg(celsius), draft, body,
             true, aboutTemperature);
    addField(ProductField::ProfileSource, tr("Source of Attenuation and Temperatures:"), draft, body, false,
             tr("Where the attenuation and temperatures were read: the maker's page and the day you read it. "
                "Needed once either is given."));
    ageing_ = draft->addText(QString());
    ageing_->setObjectName(QStringLiteral("ownYeastAgeing"));
    addDraftButtons(tr("Save Product"), tr("Cancel"));

    connect(startFrom_, &YeastProductChooser::productChosen, state_, [this](const QString& key) {
        if (key.isEmpty())
            return;
        state_->startFrom(key);
        startFrom_->showProduct(QString());
        if (state_->editing())
            field(ProductField::Cells)->setFocus(Qt::OtherFocusReason);
    });
    connect(form_, &QComboBox::activated, state_,
            [this](int index) { state_->setDraftForm(form_->itemData(index).toString()); });
    connect(fermentation_, &QComboBox::activated, state_,
            [this](int index) { state_->setDraftFermentationType(fermentation_->itemData(index).toString()); });
    finish(message);
}

KeptListScreen::Row OwnYeastsScreen::row(std::size_t index) const {
    const tavrin::YeastProduct& product = state_->products().at(index);
    return {QString::fromStdString(tavrin::productDisplayName(product)), described(product), {}};
}

QWidget* OwnYeastsScreen::firstDraftField() const { return field(ProductField::Laboratory); }

void OwnYeastsScreen::removeChosen(std::size_t row) {
    const tavrin::YeastProduct& product = state_->products().at(row);
    const QString name = QString::fromStdString(tavrin::productDisplayName(product));
    auto* box = new QMessageBox(QMessageBox::Question, tr("Remove Product"),
                                tr("Remove \u201c%1\u201d from your yeasts?").arg(name), QMessageBox::NoButton, this);
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(tr("It is no longer offered in any product field. A batch that uses it keeps its count."));
    QPushButton* remove = box->addButton(tr("Remove"), QMessageBox::DestructiveRole);
    QPushButton* keep = box->addButton(QMessageBox::Cancel);
    box->setDefaultButton(keep);
    box->setEscapeButton(keep);
    // The product by its key: the list may have changed while the box was open.
    ModalDialog::open(box, [self = QPointer<OwnYeastsScreen>(this), box, remove,
                            key = tavrin::productKey(product)](int) {
        if (!self || box->clickedButton() != remove)
            return;
        const std::vector<tavrin::YeastProduct>& products = self->state_->products();
        for (std::size_t i = 0; i < products.size(); ++i)
            if (tavrin::productKey(products[i]) == key) {
                self->state_->remove(i);
                break;
            }
        self->list()->setFocus(Qt::OtherFocusReason);
    });
}

QString OwnYeastsScreen::loadProblemText(const QString& problem) const {
    return tr("%1. It is left as it is; mend or move it to change your yeasts.").arg(problem);
}

void OwnYeastsScreen::showDraft() {
    draftHeading()->setText(state_->editedIndex() ? tr("Edit Product") : tr("New Product"));
    FormKit::select(form_, state_->draftForm());
    FormKit::select(fermentation_, state_->draftFermentationType());
}

void OwnYeastsScreen::redrawChosen(std::optional<std::size_t>) { startFrom_->setEnabled(state_->canChange()); }

void OwnYeastsScreen::redrawDraft() {
    const std::size_t cells = std::size_t(ProductField::Cells);
    typedCaption(cells)->setText(state_->cellsLabel());
    typedField(cells)->setAccessibleName(state_->cellsLabel());
    sachetBox_->setVisible(state_->asksSachet());
    ageing_->setText(state_->ageingText());
}
