// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <vector>

// Registers the platform plug-ins one after the other, each in its own guard:
// a plug-in that throws costs its own feature, never start-up.
class PluginRegistrant {
public:
    struct Plugin {
        QString name;
        std::function<void()> registerPlugin;
    };

    // Named in the console line so the user knows where to remove a plug-in.
    static constexpr auto kDependencyManifest = "CMakeLists.txt";

    // `console` receives one line per failed registration; by default stderr.
    static void registerAll(const std::vector<Plugin>& plugins,
                            const std::function<void(const QString&)>& console = {});

    static QString failureLine(const QString& pluginName, const QString& error);
};
