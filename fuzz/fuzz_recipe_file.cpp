// SPDX-License-Identifier: GPL-3.0-or-later
// What opening a recipe file does with its contents: the encoding told from
// the byte order mark or the zero bytes, the format from the first
// character, then the reader. Every outcome is a recipe within the ranges or
// one short line that names the file.

#include "recipe_invariants.h"

#include "recipe/recipe_file.h"

#include <cstddef>
#include <cstdint>

namespace {
volatile int sink = 0;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const QByteArray contents(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    const RecipeReadResult result = RecipeFile::parse(contents, QStringLiteral("fuzz.beerxml"));
    sink = fuzz::checkRecipes(result);
    if (!result.ok())
        FUZZ_CHECK(result.error.startsWith(QLatin1String("Could not open \"fuzz.beerxml\": ")));
    return 0;
}
