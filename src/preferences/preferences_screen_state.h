#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

class KeyValueStore;

// The three unit choices of the preferences screen and the store sequences
// that read, write and remove them. It knows no widgets: the screen hands in
// how to show a confirmation and how to close itself, and redraws on
// changed().
class PreferencesScreenState : public QObject {
    Q_OBJECT
public:
    using ShowMessage = std::function<void(const QString& text)>;
    using Close = std::function<void()>;

    static const QString kBatchVolUnitKey;
    static const QString kStarterVolUnitKey;
    static const QString kStarterDmeUnitKey;

    static const QString kSavedMessage;
    static const QString kClearedMessage;
    static const QString kNotWrittenMessage;

    PreferencesScreenState(ShowMessage showMessage, Close close, QObject* parent = nullptr);

    QString batchVolUnit() const { return _batchVolUnit; }
    QString starterVolUnit() const { return _starterVolUnit; }
    QString starterDmeUnit() const { return _starterDmeUnit; }

    // What each list offers: the regular choices, then the current value when
    // it is none of them (a text put in the store from outside), so that the
    // list always shows what Save will store.
    QStringList batchVolChoices() const;
    QStringList starterVolChoices() const;
    QStringList starterDmeChoices() const;

    void _loadPreferences();
    void _savePreferences();
    void _clearPreferences();

    // A list handler; a change without a value is ignored.
    void _onBatchVolUnitChanged(const std::optional<QString>& value);
    void _onStarterVolUnitChanged(const std::optional<QString>& value);
    void _onStarterDmeUnitChanged(const std::optional<QString>& value);

    // The screen has left the stack. A started Save or Clear still carries
    // out all its writes, but nothing after them runs: the screen may be
    // deleted only on the next turn of the event loop, and a late
    // confirmation or a second close must not reach the screen beneath.
    void _screenClosed() { _closed = true; }

Q_SIGNALS:
    // At most once per event-loop turn, however many changes happened in it.
    void changed();

private:
    using Request = std::function<void(KeyValueStore& store, std::function<void(bool reachedFile)> done)>;

    // Runs `requests` one after the other, each waiting for the previous
    // write to finish, then `finished` with whether all of them reached the
    // data file.
    static void _runInOrder(KeyValueStore& store, std::vector<Request> requests, std::size_t next, bool allReached,
                            std::function<void(bool allReached)> finished);
    void _markChanged();

    ShowMessage _showMessage;
    Close _close;
    bool _closed = false;
    bool _redrawPending = false;

    QString _batchVolUnit;
    QString _starterVolUnit;
    QString _starterDmeUnit;
};
