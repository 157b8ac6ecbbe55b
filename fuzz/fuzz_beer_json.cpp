// SPDX-License-Identifier: GPL-3.0-or-later
// The BeerJSON reader with any bytes: a recipe within the ranges or one
// short line of error, never a crash or a value the calculator could not
// take.

#include "recipe_invariants.h"

#include "recipe/beer_json_reader.h"

#include <cstddef>
#include <cstdint>

namespace {
volatile int sink = 0;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const QByteArray document(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    sink = fuzz::checkRecipes(BeerJsonReader::read(document));
    return 0;
}
