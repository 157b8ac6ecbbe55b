// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/recipe_range.h"

#include "core/batch_formulas.h"
#include "core/number_text.h"

#include <charconv>
#include <cmath>

namespace tavrin {

namespace {

// The shortest fixed text of a bound, with at least `decimals` decimals.
std::string boundText(double value, int decimals) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    (void)ec;
    std::string text(buffer, end);
    if (decimals <= 0)
        return text;
    std::size_t point = text.find('.');
    if (point == std::string::npos) {
        point = text.size();
        text += '.';
    }
    const std::size_t have = text.size() - point - 1;
    if (have < static_cast<std::size_t>(decimals))
        text.append(static_cast<std::size_t>(decimals) - have, '0');
    return text;
}

} // namespace

const RecipeRange& recipeRange(RecipeQuantity quantity) {
    for (const RecipeRange& range : kRecipeRanges)
        if (range.quantity == quantity)
            return range;
    return kRecipeRanges.front(); // unreachable: every quantity has its row
}

bool withinRecipeRange(RecipeQuantity quantity, double value) {
    const RecipeRange& range = recipeRange(quantity);
    return std::isfinite(value) && value >= range.lowest && value <= range.highest;
}

std::string recipeRangeText(RecipeQuantity quantity, char decimalPoint) {
    const RecipeRange& range = recipeRange(quantity);
    const std::string to = translated("RecipeFile", "%1 to %2");
    std::string text = withArguments(to, {localNumberText(boundText(range.lowest, range.decimals), decimalPoint),
                                          localNumberText(boundText(range.highest, range.decimals), decimalPoint)}) +
                       " " + translated("RecipeFile", range.unit);
    if (quantity == RecipeQuantity::OriginalGravity)
        text += " (" +
                withArguments(to, {displayText(platoFromGravity(range.lowest), 1, decimalPoint),
                                   displayText(platoFromGravity(range.highest), 1, decimalPoint)}) +
                " \u00B0P)";
    return text;
}

} // namespace tavrin
