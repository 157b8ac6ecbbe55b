// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The per-user store of texts behind the app's settings. The first open in
// the process reads the whole data file; later opens share that memory copy.
// Writing is synchronous: a set of changes is one rewrite of the file, which
// lands whole or not at all.
class KeyValueStore {
public:
    using Ready = std::function<void(KeyValueStore&)>;
    using Failed = std::function<void(const QString& error)>;
    // A key with the text to store under it, or with nothing to remove it.
    using Change = std::pair<QString, std::optional<QString>>;
    using Changes = std::vector<Change>;

    // Our keys live behind this prefix so the file can be shared safely.
    static constexpr auto kKeyPrefix = "tavrin.";

    // The one way in: the store, or nullptr with the reason in `error`. The
    // first successful open in the process removes what killed writers left
    // beside the file, then reads it; later opens share that memory copy.
    static KeyValueStore* openNow(QString* error);
    // openNow, answered on the user-interface thread once the caller has
    // returned, so a screen can be drawn before the file is read; dropped
    // when `context` is gone by then. Each caller says where a failure goes.
    static void open(QObject* context, Ready ready, Failed failed);

    // Answered from memory at once. A value that is not a JSON string reads
    // as absent.
    std::optional<QString> get(const QString& key) const;

    // Changes the memory copy, then rewrites the file once with all the
    // changes. Returns whether they reached the file; when they did not, the
    // file keeps what it held and the memory copy keeps the changes, except
    // when the file would have grown past what a read accepts: then the
    // changes are refused whole and the memory copy stays as the file is,
    // since no later write could carry them either.
    bool update(const Changes& changes);
    bool set(const QString& key, const QString& value) { return update({{key, value}}); }
    bool remove(const QString& key) { return update({{key, std::nullopt}}); }

    // Drops the memory copy so the next open reads the file again.
    static void resetForTesting();

private:
    KeyValueStore() = default;

    QJsonObject contents_;
};
