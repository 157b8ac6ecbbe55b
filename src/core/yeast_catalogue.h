// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/translation.h"
#include "core/vocabulary.h"
#include "core/yeast_ageing.h"
#include "core/yeast_sources.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The yeast products brewers buy, as their makers describe them: the numbers
// the calculator counts with (cells per pack or per gram, the sachet's size,
// how the product ages) and where each number was read. The products
// themselves are data, shipped beside the app and added to by the brewer; this
// is what the app does with them: name them, find them as the brewer types,
// match a recipe's yeast to one, and turn one into a source on hand.

namespace tavrin {

// How a product is packed; each form has the kind of source it becomes, the
// model it ages by and the count it is given when its maker publishes none.
enum class YeastForm { LiquidPack, Vial, Pouch, Dry, Slurry };

struct YeastFormRow {
    YeastForm form;
    std::string_view id; // stored in the catalogue files
    std::string_view displayText;
    YeastSourceKind kind;
    AgeingModel ageing;
    double defaultCells; // billions per pack, per gram for dry yeast, per ml for slurry
    std::string_view defaultNote; // said in a product's row that takes the default
};

inline constexpr std::array<YeastFormRow, 5> kYeastForms{{
    {YeastForm::LiquidPack, "liquidPack", TAVRIN_TEXT("Vocabulary", "Liquid pack"), YeastSourceKind::LiquidPack,
     AgeingModel::LiquidPack, kDefaultCellsPerPack,
     TAVRIN_TEXT("Vocabulary", "The maker publishes no count; a standard pack's 100 billion is used.")},
    {YeastForm::Vial, "vial", TAVRIN_TEXT("Vocabulary", "Vial"), YeastSourceKind::LiquidPack,
     AgeingModel::LiquidPack, kDefaultCellsPerPack,
     TAVRIN_TEXT("Vocabulary", "The maker publishes no count; a standard pack's 100 billion is used.")},
    {YeastForm::Pouch, "pouch", TAVRIN_TEXT("Vocabulary", "Pouch"), YeastSourceKind::LiquidPack, AgeingModel::Pouch,
     kDefaultCellsPerPack,
     TAVRIN_TEXT("Vocabulary", "The maker publishes no count; a standard pack's 100 billion is used.")},
    {YeastForm::Dry, "dry", TAVRIN_TEXT("Vocabulary", "Dry"), YeastSourceKind::DryYeast, AgeingModel::DryYeast,
     kDefaultDryCellsPerGram,
     TAVRIN_TEXT("Vocabulary",
                 "The maker publishes no count; the least dry yeast makers guarantee, 5 billion per gram, is used.")},
    {YeastForm::Slurry, "slurry", TAVRIN_TEXT("Vocabulary", "Slurry"), YeastSourceKind::Slurry, AgeingModel::Slurry,
     kDefaultSlurryDensity,
     TAVRIN_TEXT("Vocabulary", "No count is published; the slurry default of 1 billion per ml is used.")},
}};

const YeastFormRow& yeastFormRow(YeastForm form);
const YeastFormRow* findYeastForm(std::string_view id);

// A maker's rehydration step for dry yeast.
struct Rehydration {
    double waterPerGram = 10.0; // grams (millilitres) of water per gram of yeast
    double lowestCelsius = 0.0;
    double highestCelsius = 0.0;
    double minutes = 0.0;
    std::string source; // where it was read, and when
    bool operator==(const Rehydration&) const = default;
};

// A range a maker gives, lowest to highest.
struct Range {
    double lowest = 0.0;
    double highest = 0.0;
    bool operator==(const Range&) const = default;
};

struct YeastProduct {
    std::string laboratory; // as the catalogue names it: "Wyeast", "White Labs"
    std::string productId;  // "2124", "WLP830", "S-04"; may be empty for a brewer's own
    std::string name;       // "Bohemian Lager"
    YeastForm form = YeastForm::LiquidPack;
    std::string fermentationType; // a FermentationType row's text
    std::optional<Range> attenuation;  // percent, where the maker gives it
    std::optional<Range> temperature;  // degrees Celsius, where the maker gives it
    std::string profileSource;         // where attenuation and temperature were read
    double cells = kDefaultCellsPerPack; // per pack, per gram for dry yeast, per ml for slurry
    std::string cellsSource; // where it was read, or the form's default note
    bool cellsFromDefault = false;
    std::optional<double> sachetGrams; // dry yeast
    std::string sachetSource;
    AgeingModel ageing = AgeingModel::LiquidPack;
    std::string ageingNote; // why this model, when it is not the maker's own figure
    std::optional<Rehydration> rehydration;
    bool own = false; // the brewer's, kept in their data folder

    bool operator==(const YeastProduct&) const = default;
};

// The product's key in batch files and the yeast bank: laboratory, id (or
// name when there is none) and form ("Wyeast|2124|liquidPack").
std::string productKey(const YeastProduct& product);
// "Wyeast 2124 Bohemian Lager", "Fermentis S-04 SafAle English Ale".
std::string productDisplayName(const YeastProduct& product);
// A product no catalogue holds any more (a brewer's own, removed since a
// batch named it), by what its key itself says: its maker and number, or
// name, on one line ("Wyeast 2124 (removed)"), in the language in use.
std::string removedProductName(std::string_view key);

struct YeastCatalogue {
    struct Laboratory {
        std::string name;
        std::vector<std::string> aliases; // other spellings recipe programs write
    };
    int version = 0;
    std::vector<Laboratory> laboratories;
    std::vector<YeastProduct> products;

    const YeastProduct* find(std::string_view key) const;
};

// The products whose laboratory, id or name hold every word of `query`,
// ignoring case, spaces and punctuation ("s04" finds "S-04"); all of them
// for an empty query, in catalogue order.
std::vector<const YeastProduct*> filterProducts(const YeastCatalogue& catalogue, std::string_view query);

// The product a recipe's yeast names, or nothing. Tolerant of how recipe
// programs spell makers and ids: "Wyeast Labs" is Wyeast, "830" is WLP830 at
// White Labs, an id inside the name ("Safale US-05") counts as the id. A
// laboratory that names no known maker matches nothing, so a number never
// lands on another maker's strain.
const YeastProduct* matchProduct(const YeastCatalogue& catalogue, std::string_view laboratory,
                                 std::string_view productId, std::string_view name);

// `source` made into `product`: its kind, counts and ageing, the rest of the
// source (amounts, dates) as it was. A dry product counts one sachet.
YeastSource withProduct(YeastSource source, const YeastProduct& product);

// ---- Checking a product -------------------------------------------------

// Where a product's numbers may lie, in the shipped file and the brewer's
// own alike: wide enough for every real product, narrow enough to catch a
// slipped decimal point. The counts lie within a source's plausible count.
struct ProductBounds {
    double least;
    double most;
};
inline constexpr ProductBounds kPackCellBounds{10.0, 1000.0}; // billions in one pack, vial or pouch
inline constexpr ProductBounds kGramCellBounds{1.0, 30.0};    // billions per gram of dry yeast
inline constexpr ProductBounds kSlurryCellBounds{0.1, 10.0};  // billions per ml
inline constexpr ProductBounds kSachetGramBounds{5.0, 500.0};
inline constexpr ProductBounds kAttenuationBounds{40.0, 100.0};
inline constexpr ProductBounds kCelsiusBounds{0.0, 45.0};
inline constexpr ProductBounds kWaterPerGramBounds{5.0, 20.0};
inline constexpr ProductBounds kRehydrationMinuteBounds{5.0, 60.0};
static_assert(kPackCellBounds.least >= kPlausibleRanges[std::size_t(PlausibleQuantity::CellCount)].lowest &&
                  kPackCellBounds.most <= kPlausibleRanges[std::size_t(PlausibleQuantity::CellCount)].highest,
              "a pack's count is a plausible count");

// The bounds of a product's count in its form's unit.
const ProductBounds& cellBounds(YeastForm form);

// A range a maker gives is plausible when both ends lie within `bounds`,
// the lowest first: the one rule for the shipped file, the brewer's file
// and the brewer's typing.
bool rangeWithin(const Range& range, const ProductBounds& bounds);

// The attenuation and fermentation temperatures a product's maker gives, as
// a product's description names them ("attenuation 74 to 82 %, ferments at
// 15 to 20 °C"), numbers written with `decimalPoint`; empty for a product
// without them.
std::string productProfile(const YeastProduct& product, char decimalPoint = '.');

// The fields of a product the brewer types.
enum class ProductField {
    Laboratory,
    ProductId,
    Name,
    Cells,
    CellsSource,
    SachetGrams,
    AttenuationLowest,
    AttenuationHighest,
    TemperatureLowest,
    TemperatureHighest,
    ProfileSource
};

struct ProductProblem {
    ProductField field;
    std::string text; // in the language in use
    bool operator==(const ProductProblem&) const = default;
};

// What keeps `product` out of the brewer's own list, field by field: a
// missing maker, name or count's source, a count or sachet outside its
// bounds (numbers written with `decimalPoint`), a sachet holding more than a
// plausible source, an attenuation or temperature range that is no number,
// lies outside its bounds or runs the wrong way, such a range without its
// source, or a key already taken by another of `others` (the list it joins,
// without itself). Nothing for a product that can be saved.
std::vector<ProductProblem> productProblems(const YeastProduct& product, const std::vector<YeastProduct>& others,
                                            char decimalPoint = '.');

} // namespace tavrin
