// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/folder_locator.h"
#include "settings/key_value_store.h"
#include "settings/store_back_end.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

// Points the user's data and config folders at a fresh temporary folder for
// the whole test run, registers the store's plug-ins and forgets any store
// read by an earlier test.
class TemporaryStorage {
public:
    TemporaryStorage() {
        qputenv("XDG_DATA_HOME", dir_.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", dir_.filePath(QStringLiteral("config")).toUtf8());
        FolderLocator::registerPlugin();
        StoreBackEnd::registerPlugin();
    }

    // Empties the store on disk and in memory.
    void reset() {
        KeyValueStore::resetForTesting();
        QFile::remove(filePath());
    }

    QString filePath() const { return StoreBackEnd::dataFilePath().value_or(QString()); }

    // Writes the data file as another program might have left it.
    void writeFile(const QByteArray& contents) {
        KeyValueStore::resetForTesting();
        QDir().mkpath(QFileInfo(filePath()).absolutePath());
        QFile file(filePath());
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(contents);
    }

    QByteArray readFile() const {
        QFile file(filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir dir_;
};
