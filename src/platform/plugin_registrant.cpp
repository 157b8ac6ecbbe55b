// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/plugin_registrant.h"

#include <cstdio>
#include <exception>

QString PluginRegistrant::failureLine(const QString& pluginName, const QString& error) {
    return QLatin1Char('`') + pluginName + QLatin1Char('`') + QStringLiteral(" threw an error: ") + error +
           QStringLiteral(". The app may not function as expected until you remove this plugin from ") +
           QLatin1String(kDependencyManifest);
}

void PluginRegistrant::registerAll(const std::vector<Plugin>& plugins,
                                   const std::function<void(const QString&)>& console) {
    for (const Plugin& plugin : plugins) {
        QString error;
        try {
            plugin.registerPlugin();
            continue;
        } catch (const std::exception& e) {
            error = QString::fromLocal8Bit(e.what());
        } catch (...) {
            error = QStringLiteral("unknown error");
        }
        const QString line = failureLine(plugin.name, error);
        if (console) {
            console(line);
        } else {
            std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
            std::fflush(stderr);
        }
    }
}
