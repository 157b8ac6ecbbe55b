// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/cell_margin.h"

#include "core/number_text.h"
#include "core/translation.h"

#include <cmath>

namespace tavrin {

std::string cellMarginText(double totalCells, double cellsNeeded) {
    const double margin = totalCells - cellsNeeded;
    if (!std::isfinite(margin))
        return {};
    const std::string billions = displayText(std::fabs(margin), 0);
    if (margin >= 0)
        return billions == "0"
                   ? translated("CellMargin", "exactly enough")
                   : withArguments(translated("CellMargin", "%1 billion cells to spare"), {billions});
    return billions == "0" ? translated("CellMargin", "short by less than 1 billion cells")
                           : withArguments(translated("CellMargin", "short by %1 billion cells"), {billions});
}

} // namespace tavrin
