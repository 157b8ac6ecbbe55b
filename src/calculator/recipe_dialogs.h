// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recipe/recipe.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

// The dialogs through which a recipe comes into the calculator. Injected so
// tests can answer without a dialog. Both open window-modal with open(), so
// no nested event loop blocks accessibility clients, and answer once.
class RecipeDialogs {
public:
    // The file picked, or an empty text when dismissed.
    using PathPicked = std::function<void(const QString& path)>;
    using OpenPath = std::function<void(QWidget* over, PathPicked done)>;
    // The index of the recipe picked, or nothing when dismissed.
    using RecipePicked = std::function<void(std::optional<int> index)>;
    // The recipes of one file to choose from.
    struct Choice {
        QList<Recipe> recipes;
        QString fileName;     // without its folder
        QString batchVolUnit; // the calculator's, for the batch sizes
        // The brewer's gravity unit (a stored unit text) and refractometer
        // factor, for the gravities.
        QString gravityUnit = QStringLiteral("SG");
        double wortCorrection = 1.04;
    };
    using ChooseRecipe = std::function<void(QWidget* over, const Choice& choice, RecipePicked done)>;

    static constexpr auto kFilter = QT_TRANSLATE_NOOP("QObject", "Recipes (*.xml *.beerxml *.json *.beerjson);;All files (*)");

    // The platform's open dialog for BeerXML and BeerJSON files.
    static void askPath(QWidget* over, PathPicked done);
    // A sortable table of the recipes (RecipeChooser); Escape cancels.
    static void askRecipe(QWidget* over, const Choice& choice, RecipePicked done);
};
