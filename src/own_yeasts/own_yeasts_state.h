// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/yeast_catalogue.h"
#include "binding/kept_list_state.h"

#include <QString>

#include <optional>
#include <vector>

// The brewer's own yeast products: a lab's new strain, a pack counted under
// their own microscope. The list is their file in the data folder, changed
// one product at a time through a draft that is checked field by field and
// saved only whole; a file that cannot be read is left as it is and nothing
// can change until the brewer has mended or moved it.
class OwnYeastsState : public KeptListState {
    Q_OBJECT
public:
    static constexpr std::size_t kFieldCount = std::size_t(tavrin::ProductField::ProfileSource) + 1;

    explicit OwnYeastsState(QObject* parent = nullptr);

    void load() override;
    std::size_t count() const override { return products_.size(); }

    const std::vector<tavrin::YeastProduct>& products() const { return products_; }

    // A new product filled from one in the catalogue (shipped or the
    // brewer's), for a count of their own: saved as it is, it takes the
    // shipped product's place.
    void startFrom(const QString& key);

    TextController& draftText(tavrin::ProductField field) { return typedText(std::size_t(field)); }
    const TextController& draftText(tavrin::ProductField field) const { return typedText(std::size_t(field)); }
    void setDraftForm(const QString& id);
    void setDraftFermentationType(const QString& type);
    QString draftForm() const;
    QString draftFermentationType() const;
    // Said under a field once it has been typed in or a save was tried.
    QString draftProblem(tavrin::ProductField field) const;
    QString typedProblem(std::size_t index) const override { return draftProblem(tavrin::ProductField(index)); }
    // The count's caption in the draft's form's unit, and whether it asks
    // for a sachet (dry yeast).
    QString cellsLabel() const;
    bool asksSachet() const;
    // The ageing the draft's form brings, named.
    QString ageingText() const;

private:
    void fillNew() override;
    void fillKept(std::size_t index) override;
    QString refusal() const override;
    std::optional<QString> writeDraft(std::optional<std::size_t> replacing) override;
    std::optional<QString> writeWithout(std::size_t index) override;

    tavrin::YeastProduct draftProduct() const;
    std::vector<tavrin::YeastProduct> others() const;
    std::vector<tavrin::ProductProblem> problems() const;
    void fillDraft(const tavrin::YeastProduct& product);
    bool write(const std::vector<tavrin::YeastProduct>& products);

    std::vector<tavrin::YeastProduct> products_;
    // What the draft started from: what it has no field for (the maker's
    // profile, a dry yeast's rehydration) stays as it was.
    tavrin::YeastProduct base_;
    tavrin::YeastForm form_ = tavrin::YeastForm::LiquidPack;
    std::string fermentationType_;
};
