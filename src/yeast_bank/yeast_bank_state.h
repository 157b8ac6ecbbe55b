// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/tavrin_state.h"
#include "core/yeast_bank.h"
#include "binding/kept_list_state.h"

#include <QDate>
#include <QPointer>
#include <QString>

#include <array>
#include <optional>
#include <vector>

// The brewer's yeast bank: the list of jars kept between batches, one jar
// at a time changed through a draft that is checked field by field and kept
// only whole, and a jar put into the batch as yeast on hand. The list is the
// bank's file; a file that does not read is refused in one line, never
// written over, and moved aside by the first change after it.
class YeastBankState : public KeptListState {
    Q_OBJECT
public:
    // The draft's typed fields, in the order of their controllers.
    static constexpr std::array<tavrin::JarField, 5> kTypedFields{
        tavrin::JarField::Generation, tavrin::JarField::Volume, tavrin::JarField::Density, tavrin::JarField::Trub,
        tavrin::JarField::Note};

    explicit YeastBankState(TavrinState& batch, QObject* parent = nullptr);

    void load() override;
    std::size_t count() const override { return bank_.jars.size(); }

    const std::vector<tavrin::YeastJar>& jars() const { return bank_.jars; }
    int mostGenerations() const { return bank_.mostGenerations; }

    // A jar as the list shows it, its cells today and its warning when it
    // is past the bank's generations.
    QString jarHeading(std::size_t index) const;
    QString jarCells(std::size_t index) const;
    QString jarWarning(std::size_t index) const;

    // The jar becomes one more source of yeast on hand in the batch.
    bool useInBatch(std::size_t index);

    TextController& draftText(tavrin::JarField field);
    const TextController& draftText(tavrin::JarField field) const;
    const QString& draftProduct() const { return product_; }
    void setDraftProduct(const QString& key);
    QDate draftDate() const { return date_; }
    void setDraftDate(QDate date);
    // Said under a field once it has been typed in or a save was tried.
    QString draftProblem(tavrin::JarField field) const;
    QString typedProblem(std::size_t index) const override { return draftProblem(kTypedFields.at(index)); }
    // The draft's cells today and the model it ages by, or why not yet.
    QString draftCells() const;

    // The generation past which a jar says so, kept with the bank; one
    // outside 1 to kMostGenerationCount changes nothing.
    void setMostGenerations(int generations);

    // Today as the batch counts it, and a day as every screen shows it.
    std::int64_t today() const;
    static QString dayShown(std::int64_t microseconds);

private:
    void fillNew() override;
    void fillKept(std::size_t index) override;
    QString refusal() const override;
    std::optional<QString> writeDraft(std::optional<std::size_t> replacing) override;
    std::optional<QString> writeWithout(std::size_t index) override;

    std::optional<tavrin::YeastJar> draftJar(std::vector<tavrin::JarProblem>* problems) const;
    void fillDraft(const tavrin::YeastJar& jar);
    bool write(const tavrin::YeastBank& bank);
    // `message` with what became of an unread file, when one was moved
    // aside since; shown by say().
    QString withKeptAside(const QString& message);
    void say(const QString& message);

    QPointer<TavrinState> batch_;
    tavrin::YeastBank bank_;
    QString product_;
    QDate date_;
    QString keptAside_;
};
