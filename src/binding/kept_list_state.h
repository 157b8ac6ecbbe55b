// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "binding/text_controller.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// A list the brewer keeps in a file of their own (their yeast products, the
// jars of their bank), changed one entry at a time through a draft. The
// draft's fields say what they need once typed in or once a save was tried;
// the list is written only whole, and the draft stays on the screen when
// the file refuses it, so nothing typed is lost. What is kept, its fields,
// its checks and its file are the subclass's; the order of every change is
// this class's, so each list keeps it alike.
class KeptListState : public QObject {
    Q_OBJECT
public:
    // What a file that does not read allows: nothing until the brewer has
    // mended or moved it, or a change that starts the list anew and moves
    // the unread file aside.
    enum class UnreadFile { StopsChanges, GivesWay };

    ~KeptListState() override;

    // Reads the list's file again.
    virtual void load() = 0;
    virtual std::size_t count() const = 0;

    // One line saying why the file was refused; empty while it reads.
    const QString& loadProblem() const { return loadProblem_; }
    bool canChange() const { return unread_ == UnreadFile::GivesWay || loadProblem_.isEmpty(); }

    bool editing() const { return editing_; }
    // The entry the draft replaces; none for a new one.
    std::optional<std::size_t> editedIndex() const { return edited_; }
    void startNew();
    void startEditing(std::size_t index);
    void cancelDraft();
    // Takes the draft into the list and writes the list; false, with the
    // reason in saveProblem(), when a field or the file stops it.
    bool saveDraft();
    // Takes an entry out of the list and writes the list.
    bool remove(std::size_t index);

    // The draft's typed fields, by their place in the subclass's order.
    std::size_t typedCount() const { return texts_.size(); }
    TextController& typedText(std::size_t index) { return *texts_.at(index); }
    const TextController& typedText(std::size_t index) const { return *texts_.at(index); }
    // Said under a typed field once it has been typed in or a save was tried.
    virtual QString typedProblem(std::size_t index) const = 0;
    const QString& saveProblem() const { return saveProblem_; }

Q_SIGNALS:
    void changed();
    // The draft's fields were filled anew, so the screen shows them.
    void draftStarted();
    void messageShown(const QString& message);

protected:
    KeptListState(std::size_t typedFields, UnreadFile unread, QObject* parent);

    // Fill the draft's fields (through fillText) for a new entry, or from
    // the kept one at `index`.
    virtual void fillNew() = 0;
    virtual void fillKept(std::size_t index) = 0;
    // Why the draft cannot be kept as it stands; empty when it can.
    virtual QString refusal() const = 0;
    // Write the list with the draft in the place of entry `replacing`, or
    // added, and without entry `index`; each gives what is said once the
    // file has it, or nothing when the file refused (saying why through
    // setSaveProblem).
    virtual std::optional<QString> writeDraft(std::optional<std::size_t> replacing) = 0;
    virtual std::optional<QString> writeWithout(std::size_t index) = 0;

    // Opens the draft on entry `replacing` (none for a new one), filled by `fill`.
    void startDraft(std::optional<std::size_t> replacing, const std::function<void()>& fill);
    // A typed field's text set by the state, not by the brewer: it marks
    // nothing as typed in.
    void fillText(std::size_t index, const QString& text);
    // A field other than the typed ones counts as typed in under `key`
    // (past the typed fields' places).
    void touch(int key) { touched_.insert(key); }
    bool touched(int key) const { return touched_.contains(key); }
    // Whether the field under `key` says its problem yet.
    bool showsProblem(int key) const { return editing_ && (tried_ || touched_.contains(key)); }
    // The brewer changed the draft: an earlier refusal no longer stands.
    void draftChanged();
    void setLoadProblem(const QString& problem) { loadProblem_ = problem; }
    void setSaveProblem(const QString& problem) { saveProblem_ = problem; }

private:
    UnreadFile unread_;
    QString loadProblem_;
    bool editing_ = false;
    std::optional<std::size_t> edited_;
    std::vector<std::unique_ptr<TextController>> texts_;
    QSet<int> touched_;
    bool tried_ = false;
    bool filling_ = false;
    QString saveProblem_;
};
