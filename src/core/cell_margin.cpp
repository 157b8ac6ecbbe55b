// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/cell_margin.h"

#include "core/number_text.h"

#include <cmath>

namespace tavrin {

std::string cellMarginText(double totalCells, double cellsNeeded) {
    const double margin = totalCells - cellsNeeded;
    if (!std::isfinite(margin))
        return {};
    const std::string billions = displayText(std::fabs(margin), 0);
    if (margin >= 0)
        return billions == "0" ? "exactly enough" : billions + " billion cells to spare";
    return billions == "0" ? "short by less than 1 billion cells" : "short by " + billions + " billion cells";
}

} // namespace tavrin
