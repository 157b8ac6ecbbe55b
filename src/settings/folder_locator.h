// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// The plug-in that answers where the user's standard folders are. Until it is
// registered nobody can ask, so the store cannot find its file.
class FolderLocator {
public:
    static void registerPlugin();
    static bool isRegistered();
    // The per-user folder for this application's data, when registered.
    static std::optional<QString> applicationDataFolder();

    static void unregisterForTesting();
};
