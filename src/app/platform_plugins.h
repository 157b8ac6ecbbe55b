// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/plugin_registrant.h"

#include <vector>

// The two plug-ins the preference store rests on, in the order they must be
// registered: the folder locator first, since the store asks it for its file.
class PlatformPlugins {
public:
    static std::vector<PluginRegistrant::Plugin> all();
    static void registerAll();
};
