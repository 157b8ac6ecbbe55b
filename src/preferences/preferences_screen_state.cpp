#include "preferences/preferences_screen_state.h"

#include "platform/key_value_store.h"

#include <QTimer>

#include <utility>

namespace {

const QString kLiters = QStringLiteral("Liters");
const QString kGrams = QStringLiteral("Grams");

QStringList withCurrent(QStringList choices, const QString& current) {
    if (!choices.contains(current))
        choices.append(current);
    return choices;
}

} // namespace

const QString PreferencesScreenState::kBatchVolUnitKey = QStringLiteral("batchVolUnit");
const QString PreferencesScreenState::kStarterVolUnitKey = QStringLiteral("starterVolUnit");
const QString PreferencesScreenState::kStarterDmeUnitKey = QStringLiteral("starterDmeUnit");

const QString PreferencesScreenState::kSavedMessage = QStringLiteral("Preferences saved successfully!");
const QString PreferencesScreenState::kClearedMessage = QStringLiteral("Preferences cleared successfully!");
const QString PreferencesScreenState::kNotWrittenMessage =
    QStringLiteral("Preferences could not be written to disk. They apply until you close the app.");

PreferencesScreenState::PreferencesScreenState(ShowMessage showMessage, Close close, QObject* parent)
    : QObject(parent)
    , _showMessage(std::move(showMessage))
    , _close(std::move(close))
    , _batchVolUnit(kLiters)
    , _starterVolUnit(kLiters)
    , _starterDmeUnit(kGrams) {
}

QStringList PreferencesScreenState::batchVolChoices() const {
    return withCurrent({kLiters, QStringLiteral("Gallons")}, _batchVolUnit);
}

QStringList PreferencesScreenState::starterVolChoices() const {
    return withCurrent({kLiters, QStringLiteral("ml"), QStringLiteral("Gallons"), QStringLiteral("Quarts")},
                       _starterVolUnit);
}

QStringList PreferencesScreenState::starterDmeChoices() const {
    return withCurrent({kGrams, QStringLiteral("Ounces")}, _starterDmeUnit);
}

// Every store callback below uses this object as its context, so once the
// state is deleted (the screen went away) the rest of a sequence is dropped.
// No `failed` callback is given: an unreadable store is nobody's to handle
// here and goes to the uncaught-error handler.

void PreferencesScreenState::_loadPreferences() {
    KeyValueStore::open(this, [this](KeyValueStore& store) {
        if (_closed)
            return;
        _batchVolUnit = store.get(kBatchVolUnitKey).value_or(kLiters);
        _starterVolUnit = store.get(kStarterVolUnitKey).value_or(kLiters);
        _starterDmeUnit = store.get(kStarterDmeUnitKey).value_or(kGrams);
        _markChanged();
    });
}

void PreferencesScreenState::_savePreferences() {
    KeyValueStore::open(this, [this](KeyValueStore& store) {
        // Each value is read when its own write starts, so a choice made while
        // an earlier write is pending still goes into the later ones.
        auto setter = [this](const QString& key, const QString PreferencesScreenState::*field) -> Request {
            return [this, key, field](KeyValueStore& s, std::function<void(bool)> done) {
                s.set(key, this->*field, this, std::move(done));
            };
        };
        _runInOrder(store,
                    {setter(kBatchVolUnitKey, &PreferencesScreenState::_batchVolUnit),
                     setter(kStarterVolUnitKey, &PreferencesScreenState::_starterVolUnit),
                     setter(kStarterDmeUnitKey, &PreferencesScreenState::_starterDmeUnit)},
                    0, true, [this](bool allReached) {
                        // The values are in effect in memory either way, so the
                        // screen closes; it just must not claim they were saved.
                        _showMessage(allReached ? kSavedMessage : kNotWrittenMessage);
                        _closed = true;
                        _close();
                    });
    });
}

void PreferencesScreenState::_clearPreferences() {
    KeyValueStore::open(this, [this](KeyValueStore& store) {
        auto remover = [this](const QString& key) -> Request {
            return [this, key](KeyValueStore& s, std::function<void(bool)> done) {
                s.remove(key, this, std::move(done));
            };
        };
        _runInOrder(store,
                    {remover(kBatchVolUnitKey), remover(kStarterVolUnitKey), remover(kStarterDmeUnitKey)}, 0,
                    true, [this](bool allReached) {
                        _batchVolUnit = kLiters;
                        _starterVolUnit = kLiters;
                        _starterDmeUnit = kGrams;
                        _markChanged();
                        _showMessage(allReached ? kClearedMessage : kNotWrittenMessage);
                    });
    });
}

void PreferencesScreenState::_runInOrder(KeyValueStore& store, std::vector<Request> requests,
                                         std::size_t next, bool allReached,
                                         std::function<void(bool)> finished) {
    if (_closed)
        return;
    if (next == requests.size()) {
        finished(allReached);
        return;
    }
    const Request request = requests[next];
    request(store, [this, &store, requests = std::move(requests), next, allReached,
                    finished = std::move(finished)](bool reachedFile) mutable {
        _runInOrder(store, std::move(requests), next + 1, allReached && reachedFile, std::move(finished));
    });
}

void PreferencesScreenState::_onBatchVolUnitChanged(const std::optional<QString>& value) {
    if (!value)
        return;
    _batchVolUnit = *value;
    _markChanged();
}

void PreferencesScreenState::_onStarterVolUnitChanged(const std::optional<QString>& value) {
    if (!value)
        return;
    _starterVolUnit = *value;
    _markChanged();
}

void PreferencesScreenState::_onStarterDmeUnitChanged(const std::optional<QString>& value) {
    if (!value)
        return;
    _starterDmeUnit = *value;
    _markChanged();
}

void PreferencesScreenState::_markChanged() {
    if (_redrawPending)
        return;
    _redrawPending = true;
    QTimer::singleShot(0, this, [this] {
        _redrawPending = false;
        Q_EMIT changed();
    });
}
