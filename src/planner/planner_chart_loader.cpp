// SPDX-License-Identifier: GPL-3.0-or-later
#include "planner/planner_chart_loader.h"

#include "planner/planner_chart_factory.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>
#include <QtDebug>

namespace {

PlannerChartFactory* loadFactory() {
    // Only the module's install folder, found from the program's own: the
    // build tree mirrors the installed layout, so this holds there too.
    const QString path = QDir::cleanPath(QDir(QCoreApplication::applicationDirPath())
                                             .filePath(QStringLiteral(TAVRIN_CHART_RELATIVE_DIR "/" TAVRIN_CHART_FILE)));
    QString problem = QStringLiteral("no chart module at ") + path;
    if (QFileInfo(path).isFile()) {
        // Loaded for the rest of the run: the views it makes live on.
        auto* loader = new QPluginLoader(path, qApp);
        if (auto* factory = qobject_cast<PlannerChartFactory*>(loader->instance()))
            return factory;
        problem = loader->errorString();
    }
    qWarning().noquote() << "The planner's chart could not be loaded:" << problem;
    return nullptr;
}

} // namespace

PlannerChartView* PlannerChartLoader::create(QWidget* parent) {
    static PlannerChartFactory* const factory = loadFactory();
    return factory ? factory->create(parent) : nullptr;
}
