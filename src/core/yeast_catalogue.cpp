// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/yeast_catalogue.h"

#include "core/number_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace tavrin {
namespace {

// Letters and digits only, lower case: "Wyeast Labs" and "wyeast-labs"
// compare equal, as do "S-04" and "s04".
std::string folded(std::string_view text) {
    std::string out;
    for (const char c : text)
        if (std::isalnum(static_cast<unsigned char>(c)))
            out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return out;
}

// Words recipe programs add to a maker's name.
constexpr std::array<std::string_view, 8> kLaboratoryWords{"laboratories", "laboratory", "labs", "lab", "yeast",
                                                          "brewing", "inc", "co"};

// A maker's name without the words around it: "Omega Yeast Labs" is "omega".
std::string laboratoryStem(std::string_view name) {
    std::string stem;
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find_first_of(" \t/,.-", start), name.size());
        const std::string word = folded(name.substr(start, end - start));
        if (!word.empty() && std::find(kLaboratoryWords.begin(), kLaboratoryWords.end(), word) == kLaboratoryWords.end())
            stem += word;
        start = end + 1;
    }
    return stem.empty() ? folded(name) : stem;
}

bool laboratoryMatches(const YeastCatalogue::Laboratory& lab, const std::string& stem) {
    if (stem.empty())
        return false;
    if (laboratoryStem(lab.name) == stem || folded(lab.name) == stem)
        return true;
    return std::any_of(lab.aliases.begin(), lab.aliases.end(), [&](const std::string& alias) {
        return laboratoryStem(alias) == stem || folded(alias) == stem;
    });
}

// The id without the letters a maker puts before its numbers ("WLP830" is
// also "830", "WY1056" also "1056"), for files that leave them out.
std::string idDigits(const std::string& foldedId) {
    std::size_t first = 0;
    while (first < foldedId.size() && std::isalpha(static_cast<unsigned char>(foldedId[first])))
        ++first;
    return first < foldedId.size() ? foldedId.substr(first) : foldedId;
}

bool idMatches(const YeastProduct& product, const std::string& foldedId) {
    if (foldedId.empty() || product.productId.empty())
        return false;
    const std::string own = folded(product.productId);
    if (own == foldedId)
        return true;
    // Only numbers are compared without their letters: "S04" is not "04".
    const std::string digits = idDigits(foldedId);
    const bool numeric = !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
    });
    return numeric && digits.size() >= 3 && idDigits(own) == digits;
}

} // namespace

const YeastFormRow& yeastFormRow(YeastForm form) {
    for (const YeastFormRow& row : kYeastForms)
        if (row.form == form)
            return row;
    return kYeastForms.front();
}

const YeastFormRow* findYeastForm(std::string_view id) {
    for (const YeastFormRow& row : kYeastForms)
        if (row.id == id)
            return &row;
    return nullptr;
}

std::string productKey(const YeastProduct& product) {
    return product.laboratory + "|" + (product.productId.empty() ? product.name : product.productId) + "|" +
           std::string(yeastFormRow(product.form).id);
}

std::string productDisplayName(const YeastProduct& product) {
    std::string shown = product.laboratory;
    for (const std::string* part : {&product.productId, &product.name})
        if (!part->empty())
            shown += (shown.empty() ? "" : " ") + *part;
    return shown;
}

std::string removedProductName(std::string_view key) {
    // The key comes from a file: as long as any maker and number are, and
    // no line break or other control survives.
    constexpr std::size_t kMostBytes = 80;
    std::string shown(key.substr(0, key.rfind('|')));
    for (char& c : shown)
        if (c == '|' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = ' ';
    if (shown.size() > kMostBytes) {
        std::size_t cut = kMostBytes;
        // Not inside a character: back to the start of the one cut.
        while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80)
            --cut;
        shown.resize(cut);
    }
    const std::size_t first = shown.find_first_not_of(' ');
    if (first == std::string::npos)
        return translated("YeastProducts", "A removed product");
    shown = shown.substr(first, shown.find_last_not_of(' ') - first + 1);
    return withArguments(translated("YeastProducts", "%1 (removed)"), {shown});
}

const YeastProduct* YeastCatalogue::find(std::string_view key) const {
    for (const YeastProduct& product : products)
        if (productKey(product) == key)
            return &product;
    return nullptr;
}

std::vector<const YeastProduct*> filterProducts(const YeastCatalogue& catalogue, std::string_view query) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start <= query.size()) {
        const std::size_t end = std::min(query.find_first_of(" \t", start), query.size());
        if (std::string word = folded(query.substr(start, end - start)); !word.empty())
            words.push_back(std::move(word));
        start = end + 1;
    }
    std::vector<const YeastProduct*> found;
    for (const YeastProduct& product : catalogue.products) {
        const std::string haystack = folded(product.laboratory + " " + product.productId + " " + product.name);
        if (std::all_of(words.begin(), words.end(),
                        [&](const std::string& word) { return haystack.find(word) != std::string::npos; }))
            found.push_back(&product);
    }
    return found;
}

const YeastProduct* matchProduct(const YeastCatalogue& catalogue, std::string_view laboratory,
                                 std::string_view productId, std::string_view name) {
    // The makers the file may mean: the one it names, or any when it names none.
    const std::string stem = laboratoryStem(laboratory);
    std::vector<const YeastCatalogue::Laboratory*> labs;
    for (const YeastCatalogue::Laboratory& lab : catalogue.laboratories)
        if (stem.empty() || laboratoryMatches(lab, stem))
            labs.push_back(&lab);
    if (labs.empty())
        return nullptr;
    const auto fromLabs = [&](const YeastProduct& product) {
        return std::any_of(labs.begin(), labs.end(),
                           [&](const YeastCatalogue::Laboratory* lab) { return lab->name == product.laboratory; });
    };
    // One strain only: several makers' "1056" or "001" with no maker named
    // is no match. One strain in several forms (a pouch and a vial) is the
    // first the catalogue lists, the form its maker sells today.
    const auto strain = [](const YeastProduct& product) {
        return product.laboratory + "|" + folded(product.productId.empty() ? product.name : product.productId);
    };
    const auto single = [&](const auto& accepts) -> const YeastProduct* {
        const YeastProduct* found = nullptr;
        for (const YeastProduct& product : catalogue.products) {
            if (!fromLabs(product) || !accepts(product))
                continue;
            if (found && strain(*found) != strain(product))
                return nullptr;
            if (!found)
                found = &product;
        }
        return found;
    };
    if (const std::string id = folded(productId); !id.empty())
        if (const YeastProduct* found = single([&](const YeastProduct& p) { return idMatches(p, id); }))
            return found;
    // The name as the catalogue writes it, with or without the id and maker.
    const std::string foldedName = folded(name);
    if (!foldedName.empty()) {
        if (const YeastProduct* found = single([&](const YeastProduct& p) {
                const std::string own = folded(p.name);
                // "Nottingham" and "Danstar Nottingham" are LalBrew Nottingham.
                const auto endsWith = [](const std::string& text, const std::string& end) {
                    return end.size() >= 6 && text.size() >= end.size() &&
                           text.compare(text.size() - end.size(), end.size(), end) == 0;
                };
                return own == foldedName || folded(p.productId + p.name) == foldedName ||
                       folded(productDisplayName(p)) == foldedName || endsWith(own, foldedName) ||
                       endsWith(foldedName, own);
            }))
            return found;
    }
    // An id among the name's words: "Safale US-05", "WLP001 California Ale".
    std::size_t start = 0;
    const std::string_view words = name;
    while (start < words.size()) {
        const std::size_t end = std::min(words.find_first_of(" \t,()/", start), words.size());
        const std::string word = folded(words.substr(start, end - start));
        const bool hasDigit = std::any_of(word.begin(), word.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
        if (hasDigit)
            if (const YeastProduct* found = single([&](const YeastProduct& p) { return idMatches(p, word); }))
                return found;
        start = end + 1;
    }
    return nullptr;
}

YeastSource withProduct(YeastSource source, const YeastProduct& product) {
    const YeastFormRow& form = yeastFormRow(product.form);
    source.kind = form.kind;
    source.product = productKey(product);
    source.ageingModel = std::string(ageingModelRow(product.ageing).id);
    switch (form.kind) {
    case YeastSourceKind::LiquidPack:
        source.cellsPerPack = inputText(product.cells);
        break;
    case YeastSourceKind::DryYeast:
        source.dryCellsPerGram = inputText(product.cells);
        if (product.sachetGrams)
            source.dryGrams = inputText(*product.sachetGrams);
        break;
    case YeastSourceKind::Slurry:
        source.slurryDensity = inputText(product.cells);
        break;
    }
    return source;
}

const ProductBounds& cellBounds(YeastForm form) {
    switch (yeastFormRow(form).kind) {
    case YeastSourceKind::DryYeast:
        return kGramCellBounds;
    case YeastSourceKind::Slurry:
        return kSlurryCellBounds;
    case YeastSourceKind::LiquidPack:
        break;
    }
    return kPackCellBounds;
}

bool rangeWithin(const Range& range, const ProductBounds& bounds) {
    return range.lowest >= bounds.least && range.highest <= bounds.most && range.lowest <= range.highest;
}

namespace {

// A bound or a maker's figure as short as it is: "10", "0.1", "72.5".
std::string shortText(double value, char decimalPoint) {
    return displayText(value, value == std::floor(value) ? 0 : 1, decimalPoint);
}

} // namespace

std::string productProfile(const YeastProduct& product, char decimalPoint) {
    std::string profile;
    const auto add = [&](const std::string& part) { profile += (profile.empty() ? "" : ", ") + part; };
    if (product.attenuation)
        add(withArguments(translated("YeastProducts", "attenuation %1 to %2 %"),
                          {shortText(product.attenuation->lowest, decimalPoint),
                           shortText(product.attenuation->highest, decimalPoint)}));
    if (product.temperature)
        // The degree sign goes in as an argument: translators keep it whole.
        add(withArguments(translated("YeastProducts", "ferments at %1 to %2 %3"),
                          {shortText(product.temperature->lowest, decimalPoint),
                           shortText(product.temperature->highest, decimalPoint), "\u00B0C"}));
    return profile;
}

std::vector<ProductProblem> productProblems(const YeastProduct& product, const std::vector<YeastProduct>& others,
                                            char decimalPoint) {
    const auto shown = [decimalPoint](double bound) { return shortText(bound, decimalPoint); };
    const auto bounded = [&shown](const ProductBounds& bounds) {
        return withArguments(translated("YeastProducts", "Must be from %1 to %2."),
                             {shown(bounds.least), shown(bounds.most)});
    };
    const auto blank = [](const std::string& text) {
        return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
    };
    std::vector<ProductProblem> problems;
    const std::string required = translated("YeastProducts", "Required.");
    if (blank(product.laboratory))
        problems.push_back({ProductField::Laboratory, required});
    if (blank(product.name))
        problems.push_back({ProductField::Name, required});
    const ProductBounds& cells = cellBounds(product.form);
    if (!std::isfinite(product.cells))
        problems.push_back({ProductField::Cells, translated("YeastProducts", "Not a number.")});
    else if (product.cells < cells.least || product.cells > cells.most)
        problems.push_back({ProductField::Cells, bounded(cells)});
    if (blank(product.cellsSource))
        problems.push_back({ProductField::CellsSource,
                            translated("YeastProducts", "Say where the count comes from: a maker's page, your own count.")});
    if (product.sachetGrams && yeastFormRow(product.form).kind == YeastSourceKind::DryYeast) {
        const double grams = *product.sachetGrams;
        const PlausibleRangeRow& plausible = plausibleRange(PlausibleQuantity::CellCount);
        if (!std::isfinite(grams))
            problems.push_back({ProductField::SachetGrams, translated("YeastProducts", "Not a number.")});
        else if (grams < kSachetGramBounds.least || grams > kSachetGramBounds.most)
            problems.push_back({ProductField::SachetGrams, bounded(kSachetGramBounds)});
        else if (std::isfinite(product.cells) && !isPlausible(PlausibleQuantity::CellCount, grams * product.cells))
            problems.push_back({ProductField::SachetGrams,
                                withArguments(translated("YeastProducts", "Holds more than %1 billion cells at this count."),
                                              {displayText(plausible.highest, plausible.decimals, decimalPoint)})});
    }
    // Each end on its own, so both say what they need at once; the order
    // of the ends only once both are numbers in their bounds.
    const auto range = [&](const std::optional<Range>& given, const ProductBounds& bounds, ProductField lowest,
                           ProductField highest) {
        if (!given)
            return;
        bool ends = true;
        for (const auto& [value, field] : {std::pair{given->lowest, lowest}, std::pair{given->highest, highest}}) {
            if (!std::isfinite(value))
                problems.push_back({field, translated("YeastProducts", "Not a number.")});
            else if (value < bounds.least || value > bounds.most)
                problems.push_back({field, bounded(bounds)});
            else
                continue;
            ends = false;
        }
        if (ends && !rangeWithin(*given, bounds))
            problems.push_back({highest, withArguments(translated("YeastProducts", "Must be at least the lowest, %1."),
                                                       {shown(given->lowest)})});
    };
    range(product.attenuation, kAttenuationBounds, ProductField::AttenuationLowest, ProductField::AttenuationHighest);
    range(product.temperature, kCelsiusBounds, ProductField::TemperatureLowest, ProductField::TemperatureHighest);
    if ((product.attenuation || product.temperature) && blank(product.profileSource))
        problems.push_back({ProductField::ProfileSource,
                            translated("YeastProducts", "Say where these figures come from: a maker's page and the day you read it.")});
    const std::string key = productKey(product);
    if (std::any_of(others.begin(), others.end(), [&](const YeastProduct& other) { return productKey(other) == key; }))
        problems.push_back({product.productId.empty() ? ProductField::Name : ProductField::ProductId,
                            translated("YeastProducts", "Already in your list with this maker, number and form.")});
    return problems;
}

} // namespace tavrin

