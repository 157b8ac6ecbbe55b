// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/folder_locator.h"

#include <QStandardPaths>

namespace {
bool registered = false;
}

void FolderLocator::registerPlugin() { registered = true; }

bool FolderLocator::isRegistered() { return registered; }

std::optional<QString> FolderLocator::applicationDataFolder() {
    if (!registered)
        return std::nullopt;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        return std::nullopt;
    return folder;
}

void FolderLocator::unregisterForTesting() { registered = false; }
