#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tavrin {

// Reads a typed decimal number: blanks around it, one leading sign and an
// exponent are allowed. Anything else, the empty text included, gives
// `fallback`. Magnitudes beyond the double range read as infinity, those
// below it as zero, as a brewer typing "1e400" would expect.
double parseDecimal(std::string_view text, double fallback);

// Reads a whole number such as a typed viability: blanks around it and one
// leading sign are allowed. Anything else, a decimal point included, and any
// value outside the signed 64-bit range give 0.
std::int64_t parseWholeNumber(std::string_view text);

// The text the calculator writes into an input: the shortest decimal text
// that reads back as the same number, with ".0" behind whole numbers.
std::string inputText(double value);

// A result with a fixed number of decimals, rounded on the exact binary value
// with halves away from zero, without grouping. A negative value keeps its
// sign when it rounds to zero; negative zero is shown as zero. "NaN" for not
// a number, "Infinity" / "-Infinity" for infinities, and values of 1e21 or
// more in magnitude in shortest scientific form ("1.5e+21"), since a 22-digit
// fixed text would not fit a field and reads worse. Decimals below 0 count
// as 0, above 100 as 100.
std::string displayText(double value, int decimals);

} // namespace tavrin
