// SPDX-License-Identifier: GPL-3.0-or-later
// The BeerXML reader with any bytes, as a file would hand them over and
// decoded already: a recipe within the ranges or one short line of error,
// never a crash, a hang or an entity expanded.

#include "recipe_invariants.h"

#include "recipe/beer_xml_reader.h"

#include <cstddef>
#include <cstdint>

namespace {
volatile int sink = 0;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const QByteArray document(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    sink = fuzz::checkRecipes(BeerXmlReader::read(document));
    // The decoded path takes the same document as text, declaration ignored.
    sink = sink + fuzz::checkRecipes(BeerXmlReader::read(QString::fromUtf8(document)));
    return 0;
}
