#include "preferences/preferences_screen_state.h"

#include "core/vocabulary.h"
#include "platform/key_value_store.h"

#include <QPointer>
#include <QTimer>

#include <array>
#include <memory>

#include <utility>

namespace {

const QString kLiters = QStringLiteral("Liters");
const QString kGrams = QStringLiteral("Grams");

template <typename Rows, typename Offered>
QStringList unitTexts(const Rows& rows, Offered offered) {
    QStringList texts;
    for (const auto& row : rows)
        if (offered(row))
            texts.append(QString::fromUtf8(row.text.data(), static_cast<qsizetype>(row.text.size())));
    return texts;
}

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
    return withCurrent(unitTexts(tavrin::kVolumeUnits, [](const auto& row) { return row.batchUnit; }), _batchVolUnit);
}

QStringList PreferencesScreenState::starterVolChoices() const {
    return withCurrent(unitTexts(tavrin::kVolumeUnits, [](const auto&) { return true; }), _starterVolUnit);
}

QStringList PreferencesScreenState::starterDmeChoices() const {
    return withCurrent(unitTexts(tavrin::kWeightUnits, [](const auto&) { return true; }), _starterDmeUnit);
}

// The read uses this object as its context, so it is dropped once the state
// is gone. Save and Clear are dropped too when the screen is gone before the
// store has opened; but once their first write has started they carry out
// all three even if the screen goes away meanwhile, so the file never ends up
// with a mix of old and new units. Only the confirmation, the redraw and the
// closing need the screen. No `failed` callback is given: an unreadable
// store is nobody's to handle here and goes to the uncaught-error handler.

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
    const QPointer<PreferencesScreenState> self(this);
    // The units as last seen while the screen was there; they stand for the
    // writes that start after it has gone.
    auto units = std::make_shared<std::array<QString, 3>>(
        std::array<QString, 3>{_batchVolUnit, _starterVolUnit, _starterDmeUnit});
    KeyValueStore::open(nullptr, [self, units](KeyValueStore& store) {
        if (!self || self->_closed)
            return;
        // Each value is read when its own write starts, so a choice made while
        // an earlier write is pending still goes into the later ones.
        auto setter = [self, units](const QString& key, std::size_t index) -> Request {
            return [self, units, key, index](KeyValueStore& s, std::function<void(bool)> done) {
                if (self)
                    *units = {self->_batchVolUnit, self->_starterVolUnit, self->_starterDmeUnit};
                s.set(key, (*units)[index], nullptr, std::move(done));
            };
        };
        _runInOrder(store, {setter(kBatchVolUnitKey, 0), setter(kStarterVolUnitKey, 1), setter(kStarterDmeUnitKey, 2)},
                    0, true, [self](bool allReached) {
                        if (!self || self->_closed)
                            return;
                        // The values are in effect in memory either way, so the
                        // screen closes; it just must not claim they were saved.
                        self->_showMessage(allReached ? kSavedMessage : kNotWrittenMessage);
                        self->_closed = true;
                        self->_close();
                    });
    });
}

void PreferencesScreenState::_clearPreferences() {
    const QPointer<PreferencesScreenState> self(this);
    KeyValueStore::open(nullptr, [self](KeyValueStore& store) {
        if (!self || self->_closed)
            return;
        auto remover = [](const QString& key) -> Request {
            return [key](KeyValueStore& s, std::function<void(bool)> done) { s.remove(key, nullptr, std::move(done)); };
        };
        _runInOrder(store, {remover(kBatchVolUnitKey), remover(kStarterVolUnitKey), remover(kStarterDmeUnitKey)}, 0,
                    true, [self](bool allReached) {
                        if (!self || self->_closed)
                            return;
                        self->_batchVolUnit = kLiters;
                        self->_starterVolUnit = kLiters;
                        self->_starterDmeUnit = kGrams;
                        self->_markChanged();
                        self->_showMessage(allReached ? kClearedMessage : kNotWrittenMessage);
                    });
    });
}

void PreferencesScreenState::_runInOrder(KeyValueStore& store, std::vector<Request> requests, std::size_t next,
                                         bool allReached, std::function<void(bool)> finished) {
    if (next == requests.size()) {
        finished(allReached);
        return;
    }
    const Request request = requests[next];
    request(store, [&store, requests = std::move(requests), next, allReached,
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
