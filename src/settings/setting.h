// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/number_text.h"
#include "settings/key_value_store.h"

#include <QLatin1String>
#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

// How values of one type are kept as the store's texts: `toText` for writing,
// `fromText` for reading, giving nothing for a text that is no such value.
// One specialization per type, so every setting of that type is read and
// written the same way; types only one store uses specialize it there.
template <typename T>
struct SettingText;

template <>
struct SettingText<std::string> {
    static QString toText(const std::string& value) { return QString::fromStdString(value); }
    static std::optional<std::string> fromText(const QString& text) { return text.toStdString(); }
};

template <>
struct SettingText<std::size_t> {
    static QString toText(std::size_t value) { return QString::number(value); }
    static std::optional<std::size_t> fromText(const QString& text) {
        const std::optional<std::int64_t> whole = tavrin::readWholeNumber(text.toStdString());
        if (!whole || *whole < 0)
            return std::nullopt;
        return static_cast<std::size_t>(*whole);
    }
};

// One value kept in the store: its key, declared once beside the code that
// uses it, with the value that stands in when nothing usable is stored and
// the test of whether a stored value is one this app would have written. A
// value that fails it (out of its range, not in the vocabulary) reads as if
// it were absent, so a hand-edited or foreign entry never reaches a screen.
template <typename T>
class Setting {
public:
    using Accepts = bool (*)(const T&);

    Setting(const char* key, T fallback, Accepts accepts = nullptr)
        : key_(key)
        , fallback_(std::move(fallback))
        , accepts_(accepts) {}

    QString key() const { return QLatin1String(key_); }
    const T& fallback() const { return fallback_; }

    // The stored value, or nothing when it is absent or not ours.
    std::optional<T> stored(const KeyValueStore& store) const {
        const std::optional<QString> text = store.get(key());
        if (!text)
            return std::nullopt;
        std::optional<T> value = SettingText<T>::fromText(*text);
        if (value && accepts_ && !accepts_(*value))
            return std::nullopt;
        return value;
    }
    T read(const KeyValueStore& store) const { return read(store, fallback_); }
    // With the caller's own value standing in for what is not stored.
    T read(const KeyValueStore& store, T fallback) const { return stored(store).value_or(std::move(fallback)); }

    // The changes that store `value` and that remove the key; several go
    // into one KeyValueStore::update, so they reach the file together.
    KeyValueStore::Change write(const T& value) const { return {key(), SettingText<T>::toText(value)}; }
    KeyValueStore::Change removal() const { return {key(), std::nullopt}; }

private:
    const char* key_;
    T fallback_;
    Accepts accepts_;
};
