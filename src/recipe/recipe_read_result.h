// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recipe/recipe.h"
#include "recipe/recipe_text.h"

#include <QList>
#include <QString>

// The recipes of one file, or what is wrong with it. A file with any recipe
// that cannot be read yields no recipes, so a brewer never applies a recipe
// read halfway.
struct RecipeReadResult {
    QList<Recipe> recipes;
    // One line of at most RecipeText::kMaxMessage characters, empty on
    // success. The readers say what is wrong ("no batch size in recipe
    // \"IPA\""); reading from a path adds the file's name.
    QString error;

    bool ok() const { return error.isEmpty(); }

    // Every message passes here, so none can carry a file's line breaks or
    // its length to the screen, whoever built it.
    static RecipeReadResult failure(const QString& error) { return {{}, RecipeText::message(error)}; }
};
