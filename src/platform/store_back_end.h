// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

// Keeps the store's data file: one JSON object in UTF-8. Reading takes only a
// regular file (a symlink to one is followed) of bounded size and never waits
// on what sits in its place; writing replaces the file in one rename, so a
// crash or a full disk leaves the old file or the new one, never a mix.
class StoreBackEnd {
public:
    static constexpr auto kFileName = "preferences.json";
    // A preferences file holds a few short texts; anything this big is not
    // ours to load into memory.
    static constexpr qint64 kMaxFileSize = 1024 * 1024;

    static void registerPlugin();
    static bool isRegistered();
    static void unregisterForTesting();

    // The data file, or nothing while no folder can be located.
    static std::optional<QString> dataFilePath();

    // A missing or empty file (a symlink to nowhere included) is an empty
    // store. Anything unreadable fails with a message in `error` and is left
    // as it is.
    static std::optional<QJsonObject> read(QString* error);
    // False, with a message in `error`, unless every byte reached the new
    // file and it replaced the old one; on failure the old file is untouched.
    static bool write(const QJsonObject& contents, QString* error);

    // The file's bytes as a store: any bytes at all give the object or an
    // error, never anything else.
    static std::optional<QJsonObject> parse(const QByteArray& bytes, QString* error);
};
