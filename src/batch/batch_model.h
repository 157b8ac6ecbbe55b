// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/batch_document.h"
#include "batch/batch_history.h"
#include "binding/change_batcher.h"
#include "core/batch.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// The brewer's one batch and what follows from it: the batch as a plain
// value, its figures from the one evaluation, and the history of its
// changes. Every view reads it; it changes only through its intents, each of
// which evaluates the batch once, however many parts of it the intent sets.
// The history is its own rather than Qt's undo stack, which lives in Qt Gui:
// the batch is a value that compares whole, so whole-batch snapshots are all
// a step needs.
class BatchModel : public QObject {
    Q_OBJECT
public:
    using Contents = BatchDocument::Contents;

    BatchModel(const tavrin::Batch& batch, const tavrin::BatchClock& clock, QObject* parent = nullptr);

    const tavrin::Batch& batch() const { return contents_.batch; }
    const tavrin::BatchFigures& figures() const { return figures_; }
    // The zone and the hours the batch is evaluated with.
    const tavrin::BatchClock& clock() const { return clock_; }
    // The batch with where it came from: everything Save writes.
    const Contents& document() const { return contents_; }
    const QString& recipeName() const { return contents_.recipeName; }
    const QString& recipeLine() const { return contents_.recipeLine; }
    const QString& recipeNote() const { return contents_.recipeNote; }

    // The one way the batch changes: `edit` sets what it sets, then the
    // batch is evaluated once and the views hear of it after this turn. A
    // change made while another is under way is part of that one, which
    // evaluates once for both.
    void change(const std::function<void(tavrin::Batch& batch)>& edit);
    bool changing() const { return depth_ > 0; }
    // The recipe the batch's values started from; they stay when the brewer
    // edits the values afterwards, and the next recipe replaces them.
    void setOrigin(const QString& name, const QString& line, const QString& note);
    void setScheduleTimes(const tavrin::ScheduleTimes& times);
    // The views draw the batch again though it did not change, as a date
    // box that offered a refused date shows the batch's own again.
    void redraw() { changes_.markChanged(); }
    // Whether a change waits for the end of its turn.
    bool pending() const { return changes_.pending(); }
    // The views hear now of a change that waits for the end of its turn.
    void settle() { changes_.flush(); }

    // What the change under way is called in the Edit menu; the outermost
    // intent names it. Changes with the same key in a row (the keys typed
    // into one field) are one step.
    void nameStep(const QString& name, const void* mergeKey = nullptr);
    const BatchHistory& history() const { return history_; }
    // Until this is called every change moves the start of the history
    // along: the batch as the app first settles it is where undo ends.
    void startHistory();
    void forgetHistory();
    // The batch to go back to, or on to; a change still waiting for the end
    // of its turn is a step first.
    std::optional<Contents> undo();
    std::optional<Contents> redo();
    // Puts back a batch from the history through `replace`; the history
    // takes it as where it stands, not as a new step.
    void restore(const std::function<void()>& replace);

    // The batch as it is now is the one last saved or opened.
    void markSaved();
    bool modified() const { return contents_ != saved_; }

    // How often the batch has been evaluated, for tests that count.
    int evaluations() const { return evaluations_; }

Q_SIGNALS:
    // Once per event-loop turn in which the batch changed, after its step
    // is in the history.
    void changed();

private:
    void evaluate();
    void recordStep();

    Contents contents_;
    tavrin::BatchFigures figures_;
    tavrin::BatchClock clock_;
    Contents saved_;
    ChangeBatcher changes_{this};
    BatchHistory history_;
    QString stepName_;
    const void* stepKey_ = nullptr;
    bool historyStarted_ = false;
    bool restoring_ = false;
    int depth_ = 0;
    int evaluations_ = 0;
};
