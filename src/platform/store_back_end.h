#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

// Keeps the store's data file: one JSON object in UTF-8. Reading takes the
// whole file; writing replaces it atomically, so a crash mid-write leaves the
// old file or the new one, never a mix.
class StoreBackEnd {
public:
    static constexpr auto kFileName = "preferences.json";

    static void registerPlugin();
    static bool isRegistered();
    static void unregisterForTesting();

    // The data file, or nothing while no folder can be located.
    static std::optional<QString> dataFilePath();

    // A missing or empty file is an empty store. Anything unreadable fails
    // with a message in `error` and leaves the file as it is.
    static std::optional<QJsonObject> read(QString* error);
    static bool write(const QJsonObject& contents, QString* error);
};
