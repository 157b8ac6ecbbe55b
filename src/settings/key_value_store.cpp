// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/key_value_store.h"

#include "settings/store_back_end.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>

#include <memory>

namespace {

std::unique_ptr<KeyValueStore>& instance() {
    static std::unique_ptr<KeyValueStore> store;
    return store;
}

QString prefixed(const QString& key) { return QLatin1String(KeyValueStore::kKeyPrefix) + key; }

} // namespace

void KeyValueStore::open(QObject* context, Ready ready, Failed failed) {
    QObject* receiver = context ? context : QCoreApplication::instance();
    QTimer::singleShot(0, receiver, [ready = std::move(ready), failed = std::move(failed)] {
        QString error;
        KeyValueStore* store = openNow(&error);
        if (store)
            ready(*store);
        else
            failed(error);
    });
}

KeyValueStore* KeyValueStore::openNow(QString* error) {
    auto& store = instance();
    if (store)
        return store.get();
    if (!StoreBackEnd::isRegistered()) {
        *error = QStringLiteral("the preference store has no back end registered");
        return nullptr;
    }
    StoreBackEnd::removeStaleTemporaries();
    std::optional<QJsonObject> contents = StoreBackEnd::read(error);
    if (!contents)
        return nullptr;
    store.reset(new KeyValueStore);
    store->contents_ = std::move(*contents);
    return store.get();
}

std::optional<QString> KeyValueStore::get(const QString& key) const {
    const QJsonValue value = contents_.value(prefixed(key));
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

bool KeyValueStore::update(const Changes& changes) {
    QJsonObject changed = contents_;
    for (const auto& [key, value] : changes) {
        if (value)
            changed.insert(prefixed(key), *value);
        else
            changed.remove(prefixed(key));
    }
    QString error;
    const QByteArray bytes = StoreBackEnd::encode(changed);
    if (!StoreBackEnd::fits(bytes, &error)) {
        qWarning().noquote() << "Preferences were not written to disk:" << error;
        return false;
    }
    contents_ = std::move(changed);
    const bool reached = StoreBackEnd::writeBytes(bytes, &error);
    if (!reached)
        qWarning().noquote() << "Preferences were not written to disk:" << error;
    return reached;
}

void KeyValueStore::resetForTesting() { instance().reset(); }
