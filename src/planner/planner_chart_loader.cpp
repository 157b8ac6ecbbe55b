// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/planner_chart_loader.h"

#include "planner/planner_chart_factory.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>
#include <QtDebug>

namespace {

PlannerChartFactory* loadFactory() {
    // Installed: <prefix>/lib/orvanel-tavrin beside <prefix>/bin; in the
    // build tree: where the build puts the module.
    const QStringList folders{
        QDir(QCoreApplication::applicationDirPath())
            .filePath(QStringLiteral("../") + QStringLiteral(TAVRIN_CHART_LIBDIR) + QStringLiteral("/orvanel-tavrin")),
        QStringLiteral(TAVRIN_CHART_BUILD_DIR),
    };
    QString problem;
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(QStringLiteral(TAVRIN_CHART_FILE));
        if (!QFileInfo(path).isFile())
            continue;
        // Loaded for the rest of the run: the views it makes live on.
        auto* loader = new QPluginLoader(path, qApp);
        if (auto* factory = qobject_cast<PlannerChartFactory*>(loader->instance()))
            return factory;
        problem = loader->errorString();
    }
    qWarning().noquote() << "The planner's chart could not be loaded:"
                         << (problem.isEmpty() ? QStringLiteral("no chart module found") : problem);
    return nullptr;
}

} // namespace

PlannerChartView* PlannerChartLoader::create(QWidget* parent) {
    static PlannerChartFactory* const factory = loadFactory();
    return factory ? factory->create(parent) : nullptr;
}
