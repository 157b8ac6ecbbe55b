// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "binding/kept_list_state.h"

#include <QStringList>

#include <algorithm>

namespace test_support {

// Names kept in memory, one typed field, and a file that refuses a write
// when told to: the smallest list that shows the order of a change.
class KeptNames : public KeptListState {
public:
    explicit KeptNames(QStringList names, UnreadFile unread = UnreadFile::StopsChanges)
        : KeptListState(1, unread, nullptr)
        , names_(std::move(names)) {}

    void load() override { Q_EMIT changed(); }
    std::size_t count() const override { return std::size_t(names_.size()); }
    QString typedProblem(std::size_t) const override {
        return showsProblem(0) && typedText(0).text().isEmpty() ? QStringLiteral("Required.") : QString();
    }

    const QStringList& names() const { return names_; }
    // A row's second line, changed without touching the name.
    QString note(std::size_t index) const { return notes_.value(qsizetype(index)); }
    void setNote(std::size_t index, const QString& note) {
        notes_.resize(std::max(notes_.size(), qsizetype(index) + 1));
        notes_[qsizetype(index)] = note;
        Q_EMIT changed();
    }
    bool refuseWrites = false;
    void unread(const QString& problem) { setLoadProblem(problem); }

private:
    void fillNew() override { fillText(0, QString()); }
    void fillKept(std::size_t index) override { fillText(0, names_.at(qsizetype(index))); }
    QString refusal() const override {
        return typedText(0).text().isEmpty() ? QStringLiteral("Not kept.") : QString();
    }
    std::optional<QString> writeDraft(std::optional<std::size_t> replacing) override {
        if (refuseWrites) {
            setSaveProblem(QStringLiteral("The disk is full."));
            Q_EMIT changed();
            return std::nullopt;
        }
        if (replacing)
            names_[qsizetype(*replacing)] = typedText(0).text();
        else
            names_.append(typedText(0).text());
        return QStringLiteral("Kept.");
    }
    std::optional<QString> writeWithout(std::size_t index) override {
        if (refuseWrites)
            return std::nullopt;
        names_.removeAt(qsizetype(index));
        return QStringLiteral("Removed.");
    }

    QStringList names_;
    QStringList notes_;
};

} // namespace test_support
