// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/platform_plugins.h"

#include "settings/folder_locator.h"
#include "settings/store_back_end.h"

std::vector<PluginRegistrant::Plugin> PlatformPlugins::all() {
    return {
        {QStringLiteral("folder_locator"), &FolderLocator::registerPlugin},
        {QStringLiteral("store_back_end"), &StoreBackEnd::registerPlugin},
    };
}

void PlatformPlugins::registerAll() { PluginRegistrant::registerAll(all()); }
