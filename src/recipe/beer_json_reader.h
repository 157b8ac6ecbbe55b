// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recipe/recipe_read_result.h"

#include <QByteArray>

// Reads the recipes of a BeerJSON 1.0 document. Gravities in Plato are
// converted to specific gravity; Brix and units the format does not define
// are refused.
class BeerJsonReader {
public:
    static RecipeReadResult read(const QByteArray& document);
};
