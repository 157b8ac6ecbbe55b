// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/kept_list_screen.h"
#include "yeast_bank/yeast_bank_state.h"

#include <functional>

class Navigator;
class QDateEdit;
class QLabel;
class QSpinBox;
class SuffixLineEdit;
class TransientMessage;
class YeastProductChooser;

// The brewer's yeast bank: the jars kept between batches with their cells
// today, one jar at a time to add or change, and a jar put into the batch.
// Everything it shows is drawn from its state.
class YeastBankScreen : public KeptListScreen {
    Q_OBJECT
public:
    // `used` runs after a jar went into the batch (the app shows the planner).
    YeastBankScreen(Navigator& navigator, TavrinState& batch, TransientMessage& message,
                    std::function<void()> used = {}, QWidget* parent = nullptr);

    YeastBankState& state() const { return *state_; }
    QPushButton* useButton() const { return use_; }
    SuffixLineEdit* field(tavrin::JarField field) const;
    QSpinBox* mostGenerationsField() const { return mostGenerations_; }
    YeastProductChooser* productChooser() const { return product_; }
    QDateEdit* dateField() const { return date_; }
    QLabel* chosenCellsLine() const { return chosenCells_; }
    QLabel* chosenWarningLine() const { return chosenWarning_; }

private:
    Row row(std::size_t index) const override;
    QWidget* firstDraftField() const override;
    void redrawChosen(std::optional<std::size_t> chosen) override;
    void redrawDraft() override;
    void showDraft() override;
    QString loadProblemText(const QString& problem) const override;

    std::function<void()> used_;
    YeastBankState* state_;
    QLabel* chosenCells_;
    QLabel* chosenWarning_;
    QPushButton* use_;
    QSpinBox* mostGenerations_;
    YeastProductChooser* product_;
    QDateEdit* date_;
    QLabel* dateProblem_;
    QLabel* draftCells_;
};
