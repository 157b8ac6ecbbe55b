// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "own_yeasts/own_yeasts_state.h"
#include "platform/kept_list_screen.h"

class Navigator;
class QComboBox;
class QLabel;
class SuffixLineEdit;
class TransientMessage;
class YeastProductChooser;

// The brewer's own yeast products, beside the shipped ones in every product
// field: the list, and one product at a time to add or change. Everything
// it shows is drawn from its state.
class OwnYeastsScreen : public KeptListScreen {
    Q_OBJECT
public:
    OwnYeastsScreen(Navigator& navigator, TransientMessage& message, QWidget* parent = nullptr);

    OwnYeastsState& state() const { return *state_; }
    YeastProductChooser* startFrom() const { return startFrom_; }
    SuffixLineEdit* field(tavrin::ProductField field) const { return typedField(std::size_t(field)); }
    QComboBox* formList() const { return form_; }
    QComboBox* fermentationList() const { return fermentation_; }

private:
    Row row(std::size_t index) const override;
    QWidget* firstDraftField() const override;
    // Asks before a product goes, since nothing brings it back.
    void removeChosen(std::size_t row) override;
    void redrawChosen(std::optional<std::size_t> chosen) override;
    void redrawDraft() override;
    void showDraft() override;
    QString loadProblemText(const QString& problem) const override;

    OwnYeastsState* state_;
    YeastProductChooser* startFrom_;
    QWidget* sachetBox_;
    QComboBox* form_;
    QComboBox* fermentation_;
    QLabel* ageing_;
};
