// SPDX-License-Identifier: GPL-3.0-or-later
#include "binding/kept_list_state.h"

KeptListState::KeptListState(std::size_t typedFields, UnreadFile unread, QObject* parent)
    : QObject(parent)
    , unread_(unread) {
    texts_.reserve(typedFields);
    for (std::size_t i = 0; i < typedFields; ++i) {
        texts_.push_back(std::make_unique<TextController>());
        connect(texts_.back().get(), &TextController::textChanged, this, [this, i] {
            if (filling_)
                return;
            touched_.insert(int(i));
            draftChanged();
        });
    }
}

KeptListState::~KeptListState() = default;

void KeptListState::draftChanged() {
    saveProblem_.clear();
    Q_EMIT changed();
}

void KeptListState::fillText(std::size_t index, const QString& text) {
    filling_ = true;
    texts_.at(index)->setText(text);
    filling_ = false;
}

void KeptListState::startDraft(std::optional<std::size_t> replacing, const std::function<void()>& fill) {
    edited_ = replacing;
    fill();
    touched_.clear();
    tried_ = false;
    saveProblem_.clear();
    editing_ = true;
    Q_EMIT draftStarted();
    Q_EMIT changed();
}

void KeptListState::startNew() {
    if (!canChange())
        return;
    startDraft(std::nullopt, [this] { fillNew(); });
}

void KeptListState::startEditing(std::size_t index) {
    if (!canChange() || index >= count())
        return;
    startDraft(index, [this, index] { fillKept(index); });
}

void KeptListState::cancelDraft() {
    if (!editing_)
        return;
    editing_ = false;
    edited_.reset();
    saveProblem_.clear();
    Q_EMIT changed();
}

bool KeptListState::saveDraft() {
    if (!editing_ || !canChange())
        return false;
    tried_ = true;
    if (const QString refused = refusal(); !refused.isEmpty()) {
        saveProblem_ = refused;
        Q_EMIT changed();
        return false;
    }
    const std::optional<QString> said = writeDraft(edited_);
    if (!said)
        return false;
    editing_ = false;
    edited_.reset();
    saveProblem_.clear();
    if (!said->isEmpty())
        Q_EMIT messageShown(*said);
    Q_EMIT changed();
    return true;
}

bool KeptListState::remove(std::size_t index) {
    if (!canChange() || index >= count())
        return false;
    const std::optional<QString> said = writeWithout(index);
    if (!said)
        return false;
    // The draft stays on the entry it was opened on, wherever that now stands.
    if (edited_ && *edited_ == index)
        cancelDraft();
    else if (edited_ && *edited_ > index)
        edited_ = *edited_ - 1;
    if (!said->isEmpty())
        Q_EMIT messageShown(*said);
    Q_EMIT changed();
    return true;
}
