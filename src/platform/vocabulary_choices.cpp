// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/vocabulary_choices.h"

#include "core/vocabulary.h"

namespace {

QString text(std::string_view word) { return QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size())); }

} // namespace

QList<FormKit::Choice> VocabularyChoices::fermentationTypes() {
    QList<FormKit::Choice> choices;
    for (const tavrin::FermentationTypeRow& row : tavrin::kFermentationTypes)
        choices.append({text(row.text), text(row.text), {}});
    return choices;
}

QList<FormKit::Choice> VocabularyChoices::pitchRates() {
    QList<FormKit::Choice> choices;
    for (const tavrin::PitchRatePresetRow& row : tavrin::kPitchRatePresets)
        choices.append({text(row.displayText), text(row.id), text(row.tooltip)});
    return choices;
}

QList<FormKit::Choice> VocabularyChoices::aerationMethods() {
    QList<FormKit::Choice> choices;
    for (const tavrin::AerationMethodRow& row : tavrin::kAerationMethods)
        choices.append({text(row.displayText), text(row.id), text(row.description)});
    return choices;
}

QList<FormKit::Choice> VocabularyChoices::betweenSteps() {
    QList<FormKit::Choice> choices;
    for (const tavrin::BetweenStepsRow& row : tavrin::kBetweenStepsChoices)
        choices.append({text(row.displayText), int(row.choice), text(row.tooltip)});
    return choices;
}

QList<FormKit::Choice> VocabularyChoices::yeastSourceKinds() {
    QList<FormKit::Choice> choices;
    for (const tavrin::YeastSourceKindRow& row : tavrin::kYeastSourceKinds)
        choices.append({text(row.displayText), int(row.kind), {}});
    return choices;
}

QList<FormKit::Choice> VocabularyChoices::stepCounts() {
    QList<FormKit::Choice> choices;
    for (std::size_t steps = 1; steps <= tavrin::kGrowthStepCount; ++steps)
        choices.append({QString::number(steps), int(steps), {}});
    return choices;
}
