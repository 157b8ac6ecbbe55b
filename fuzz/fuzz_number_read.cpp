// SPDX-License-Identifier: GPL-3.0-or-later
// Reading typed numbers from any bytes. Besides "no crash, no undefined
// behaviour", every text is checked against the C library's own reader: a
// text the grammar takes (blanks around, one sign, digits with at most one
// point, an exponent) must read as strtod reads it, and anything else must
// give the fallback. And a number the calculator writes into an input must
// read back as exactly itself.

#include "fuzz_values.h"

#include "core/number_text.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

bool sameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// What strtod makes of the text, when it takes all of it and the text holds
// only the characters of the decimal grammar (which leaves out the hex
// floats, "inf" and "nan" that strtod also knows).
std::optional<double> referenceDecimal(std::string_view text) {
    const std::string s = trimmed(text);
    if (s.empty() || s.find_first_not_of("0123456789.eE+-") != std::string::npos)
        return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size())
        return std::nullopt;
    return value;
}

std::int64_t referenceWhole(std::string_view text) {
    const std::string s = trimmed(text);
    std::size_t digitsFrom = !s.empty() && (s[0] == '+' || s[0] == '-') ? 1 : 0;
    if (s.size() == digitsFrom || s.find_first_not_of("0123456789", digitsFrom) != std::string::npos)
        return 0;
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(s.c_str(), &end, 10);
    return errno == ERANGE ? 0 : value;
}

void checkText(std::string_view text) {
    // Two different fallbacks tell a text that was rejected from one that
    // happens to read as the fallback.
    const double first = tavrin::parseDecimal(text, 1.5);
    const double second = tavrin::parseDecimal(text, -2.5);
    const bool rejected = first == 1.5 && second == -2.5;
    const auto expected = referenceDecimal(text);
    FUZZ_CHECK(rejected == !expected.has_value());
    if (expected)
        FUZZ_CHECK(sameBits(first, *expected) && sameBits(second, *expected));

    FUZZ_CHECK(tavrin::parseWholeNumber(text) == referenceWhole(text));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    checkText(text);

    // The same bytes as a double: what the calculator writes reads back as it.
    if (size >= sizeof(double)) {
        double value = 0.0;
        std::memcpy(&value, bytes, sizeof value);
        const std::string written = tavrin::inputText(value);
        if (std::isfinite(value)) {
            FUZZ_CHECK(sameBits(tavrin::parseDecimal(written, fuzz::kNaN), value));
            FUZZ_CHECK(written.find_first_of(".e") != std::string::npos);
        }
        checkText(written);
    }
    return 0;
}
