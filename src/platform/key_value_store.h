#pragma once

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

// The per-user store of texts behind the unit preferences. The first open in
// the process reads the whole data file; later opens share that memory copy.
// Every request completes on the user-interface thread after its caller has
// returned, and a callback whose `context` is gone by then is dropped, so a
// screen closed mid-request is never touched.
class KeyValueStore {
public:
    using Ready = std::function<void(KeyValueStore&)>;
    using Failed = std::function<void(const QString& error)>;
    // `reachedFile` is false when the memory copy changed but the file could
    // not be written.
    using Written = std::function<void(bool reachedFile)>;

    // Our keys live behind this prefix so the file can be shared safely.
    static constexpr auto kKeyPrefix = "tavrin.";

    // Without `failed`, an error goes to the uncaught-error handler.
    static void open(QObject* context, Ready ready, Failed failed = {});

    // Answered from memory at once. A value that is not a JSON string reads
    // as absent.
    std::optional<QString> get(const QString& key) const;

    void set(const QString& key, const QString& value, QObject* context, Written done = {});
    void remove(const QString& key, QObject* context, Written done = {});

    // Drops the memory copy so the next open reads the file again.
    static void resetForTesting();

private:
    KeyValueStore() = default;
    void persist(QObject* context, Written done);

    QJsonObject contents_;
};
