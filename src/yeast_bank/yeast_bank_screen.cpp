// SPDX-License-Identifier: GPL-3.0-or-later
#include "yeast_bank/yeast_bank_screen.h"

#include "catalogue/yeast_catalogue_file.h"
#include "binding/locale_dates.h"
#include "platform/form_kit.h"
#include "platform/panel.h"
#include "platform/suffix_line_edit.h"
#include "binding/translations.h"
#include "platform/yeast_product_chooser.h"
#include "settings/local_day.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using tavrin::JarField;

QString label(JarField field) { return Translations::coreText("YeastBank", tavrin::jarFieldRow(field).label); }
QString about(JarField field) { return Translations::coreText("YeastBank", tavrin::jarFieldRow(field).tooltip); }

std::size_t at(JarField field) {
    const auto& fields = YeastBankState::kTypedFields;
    return std::size_t(std::find(fields.begin(), fields.end(), field) - fields.begin());
}

} // namespace

YeastBankScreen::YeastBankScreen(Navigator& navigator, TavrinState& batch, TransientMessage& message,
                                 std::function<void()> used, QWidget* parent)
    : KeptListScreen(navigator, parent)
    , used_(std::move(used)) {
    setObjectName(QStringLiteral("yeastBankScreen"));
    state_ = new YeastBankState(batch, this);

    Panel* panel = addList(state_,
                           {tr("Yeast Bank"), tr("Jars"),
                            tr("Harvested slurry and opened packs kept between batches. Each counts its cells as of "
                               "today, ageing as its yeast does."),
                            tr("No jars in the bank yet."), tr("Jars in the yeast bank")},
                           {QStringLiteral("yeastBankJars"), QStringLiteral("yeastBankLoadProblem")}, Rows::Wrapped);
    chosenCells_ = FormKit::caption(QString(), panel);
    chosenCells_->setObjectName(QStringLiteral("yeastBankChosenCells"));
    panel->body()->addWidget(chosenCells_);
    chosenWarning_ = FormKit::problemLine(panel);
    chosenWarning_->setObjectName(QStringLiteral("yeastBankChosenWarning"));
    panel->body()->addWidget(chosenWarning_);
    addListButtons(panel, tr("Add Jar"), tr("Edit"), tr("Remove"), tr("Edit the chosen jar"),
                   tr("Remove the chosen jar"));
    use_ = new QPushButton(tr("Use in Batch"), panel);
    addButton()->setAccessibleName(addButton()->text());
    use_->setAccessibleName(tr("Use the chosen jar in the batch"));
    FormKit::describe(use_, tr("Adds the jar to the yeast on hand in the starter planner, counted as slurry from "
                               "its date."));
    // Four buttons do not fit one row of a small window: two rows of two.
    auto* buttons = new QVBoxLayout;
    auto* firstRow = new QHBoxLayout;
    auto* secondRow = new QHBoxLayout;
    firstRow->addWidget(use_);
    firstRow->addWidget(addButton());
    firstRow->addStretch(1);
    secondRow->addWidget(editButton());
    secondRow->addWidget(removeButton());
    secondRow->addStretch(1);
    buttons->addLayout(firstRow);
    buttons->addLayout(secondRow);
    panel->body()->addLayout(buttons);
    panel->body()->addSpacing(8);
    // A whole number in its range, so a spin box: nothing typed there can
    // be wrong, and the keyboard lands on the jars rather than on it.
    auto* mostCaption = FormKit::caption(label(JarField::MostGenerations) + QLatin1Char(':'), panel);
    mostGenerations_ = new QSpinBox(panel);
    mostGenerations_->setRange(1, tavrin::kMostGenerationCount);
    mostGenerations_->setAccessibleName(label(JarField::MostGenerations));
    mostGenerations_->setMinimumHeight(34); // as tall as the fields around it
    mostGenerations_->setMinimumWidth(100);
    FormKit::describe(mostGenerations_, about(JarField::MostGenerations));
    mostCaption->setBuddy(mostGenerations_);
    panel->body()->addWidget(mostCaption);
    panel->body()->addWidget(mostGenerations_, 0, Qt::AlignLeft);

    Panel* draft = addDraft(QStringLiteral("yeastBankDraft"), tr("New Jar"));
    QVBoxLayout* body = draft->body();
    auto* productCaption = FormKit::caption(tr("Product"), draft);
    product_ = new YeastProductChooser(YeastCatalogueFile::shared(), draft);
    product_->setAccessibleName(tr("Product of the jar"));
    productCaption->setBuddy(product_->edit());
    body->addWidget(productCaption);
    body->addWidget(product_);
    const auto addField = [this, draft, body](JarField field, bool number) {
        addTypedField(at(field), draft, body, label(field) + QLatin1Char(':'), label(field), number, number ? 30 : 300,
                      about(field));
    };
    addField(JarField::Generation, true);
    addField(JarField::Volume, true);
    addField(JarField::Density, true);
    addField(JarField::Trub, true);
    auto* dateCaption = FormKit::caption(label(JarField::Date) + QLatin1Char(':'), draft);
    date_ = new QDateEdit(draft);
    date_->setCalendarPopup(true);
    date_->setDisplayFormat(LocaleDates::displayFormat());
    date_->setDateRange(LocalDay::firstPickable(), LocalDay::lastPickable().addDays(-1));
    date_->setMinimumWidth(160);
    date_->setMinimumHeight(34); // as tall as the fields around it
    date_->setAccessibleName(label(JarField::Date));
    date_->setToolTip(about(JarField::Date));
    dateCaption->setBuddy(date_);
    dateProblem_ = FormKit::problemLine(draft);
    dateProblem_->setObjectName(QStringLiteral("yeastBankDateProblem"));
    body->addWidget(dateCaption);
    body->addWidget(date_, 0, Qt::AlignLeft);
    body->addWidget(dateProblem_);
    addField(JarField::Note, false);
    draftCells_ = FormKit::caption(QString(), draft);
    draftCells_->setObjectName(QStringLiteral("yeastBankDraftCells"));
    body->addWidget(draftCells_);
    addDraftButtons(tr("Keep Jar"), tr("Cancel"));
    saveButton()->setAccessibleName(saveButton()->text());
    cancelButton()->setAccessibleName(tr("Cancel the jar"));

    connect(use_, &QPushButton::clicked, state_, [this] {
        if (!onTop())
            return;
        if (const std::optional<std::size_t> row = chosenRow(); row && state_->useInBatch(*row) && used_)
            used_();
    });
    connect(mostGenerations_, &QSpinBox::valueChanged, state_, &YeastBankState::setMostGenerations);
    connect(product_, &YeastProductChooser::productChosen, state_, &YeastBankState::setDraftProduct);
    connect(date_, &QDateEdit::dateChanged, state_, &YeastBankState::setDraftDate);
    finish(message);
}

SuffixLineEdit* YeastBankScreen::field(JarField field) const { return typedField(at(field)); }

KeptListScreen::Row YeastBankScreen::row(std::size_t index) const {
    QString text = state_->jarHeading(index);
    if (const QString warning = state_->jarWarning(index); !warning.isEmpty())
        text += QLatin1Char('\n') + warning;
    const QString cells = state_->jarCells(index);
    return {text, cells, cells};
}

QWidget* YeastBankScreen::firstDraftField() const { return product_->edit(); }

QString YeastBankScreen::loadProblemText(const QString& problem) const {
    return tr("%1. The file is left as it is; a jar kept now starts a new bank and moves it aside.").arg(problem);
}

void YeastBankScreen::showDraft() {
    draftHeading()->setText(state_->editedIndex() ? tr("Edit Jar") : tr("New Jar"));
    product_->showProduct(state_->draftProduct());
    const QSignalBlocker quiet(date_);
    date_->setDate(state_->draftDate());
}

void YeastBankScreen::redrawChosen(std::optional<std::size_t> chosen) {
    chosenCells_->setText(chosen ? state_->jarCells(*chosen) : QString());
    chosenCells_->setAccessibleName(chosenCells_->text());
    chosenCells_->setVisible(chosen.has_value());
    const QString warning = chosen ? state_->jarWarning(*chosen) : QString();
    chosenWarning_->setText(warning);
    chosenWarning_->setAccessibleName(warning);
    chosenWarning_->setVisible(!warning.isEmpty());
    use_->setEnabled(chosen.has_value());
    const QSignalBlocker quiet(mostGenerations_);
    mostGenerations_->setValue(state_->mostGenerations());
}

void YeastBankScreen::redrawDraft() {
    const QString dateProblem = state_->draftProblem(JarField::Date);
    dateProblem_->setText(dateProblem);
    dateProblem_->setVisible(!dateProblem.isEmpty());
    draftCells_->setText(state_->draftCells());
    draftCells_->setAccessibleName(draftCells_->text());
}
