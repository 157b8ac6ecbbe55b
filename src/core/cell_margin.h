// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tavrin {

// How far a step's total lies from the cells the batch needs, in the words a
// screen reader or a tooltip says it: "short by 195 billion cells",
// "5 billion cells to spare" or "exactly enough". Rounded to whole billions
// like the totals shown, and judged on the unrounded values like the green
// tint, so a total a hair short says "short by less than 1 billion cells"
// rather than "exactly enough". Empty when either value is not a finite
// number: there is no margin to tell.
std::string cellMarginText(double totalCells, double cellsNeeded);

} // namespace tavrin
