// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "recipe/recipe_read_result.h"

#include <QByteArray>

// Reads the recipes of a BeerXML 1.0 document. Element names and the words
// in values are matched without regard to case, since exporters differ.
// Documents that declare entities are refused rather than expanded, and
// nesting is capped, so a hostile file costs no more than its size.
class BeerXmlReader {
public:
    static constexpr int kMaxDepth = 64;

    static RecipeReadResult read(const QByteArray& document);
};
