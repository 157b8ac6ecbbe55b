#include "platform/key_value_store.h"

#include "platform/store_back_end.h"
#include "platform/uncaught_error_handler.h"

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

// Runs `work` on the user-interface thread once the current event is handled,
// unless `context` has been destroyed by then.
void later(QObject* context, std::function<void()> work) {
    QObject* receiver = context ? context : QCoreApplication::instance();
    QTimer::singleShot(0, receiver, std::move(work));
}

} // namespace

void KeyValueStore::open(QObject* context, Ready ready, Failed failed) {
    later(context, [ready = std::move(ready), failed = std::move(failed)] {
        auto& store = instance();
        if (!store) {
            QString error;
            std::optional<QJsonObject> contents;
            if (!StoreBackEnd::isRegistered())
                error = QStringLiteral("the preference store has no back end registered");
            else
                contents = StoreBackEnd::read(&error);
            if (!contents) {
                if (failed)
                    failed(error);
                else
                    UncaughtErrorHandler::report(error);
                return;
            }
            store.reset(new KeyValueStore);
            store->contents_ = *contents;
        }
        ready(*store);
    });
}

std::optional<QString> KeyValueStore::get(const QString& key) const {
    const QJsonValue value = contents_.value(prefixed(key));
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

void KeyValueStore::set(const QString& key, const QString& value, QObject* context, Written done) {
    contents_.insert(prefixed(key), value);
    persist(context, std::move(done));
}

void KeyValueStore::remove(const QString& key, QObject* context, Written done) {
    contents_.remove(prefixed(key));
    persist(context, std::move(done));
}

void KeyValueStore::persist(QObject* context, Written done) {
    // The file is small, so it is rewritten at once and never lags behind
    // memory; the caller still hears back only after it has returned.
    QString error;
    const bool reached = StoreBackEnd::write(contents_, &error);
    if (!reached)
        qWarning().noquote() << "Preferences were not written to disk:" << error;
    later(context, [done = std::move(done), reached] {
        if (done)
            done(reached);
    });
}

void KeyValueStore::resetForTesting() { instance().reset(); }
