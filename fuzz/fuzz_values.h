// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Ways of turning fuzz bytes into the values the formulas meet: mostly the
// edges (zero, signs, infinities, NaN, the ends of the double range) and
// typical brewing values, sometimes any bit pattern at all.

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

namespace fuzz {

inline constexpr double kInfinity = std::numeric_limits<double>::infinity();
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

inline constexpr std::array<double, 24> kEdgeValues{
    0.0, -0.0, 1.0, -1.0, kNaN, kInfinity, -kInfinity,
    std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
    std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(),
    -std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::epsilon(),
    1e308, 1e-308, 9.223372036854775807e18, -9.223372036854775808e18,
    1.037, 1.054, 0.99, 2.0, 21.0, 97.0, 1e21};

// Units, fermentation types and aeration methods as the screens offer them,
// and near misses that must take each table's last row.
inline constexpr std::array<std::string_view, 20> kWords{
    "Liters", "ml", "Gallons", "Quarts", "Grams", "Ounces",
    "Ale", "Hybrid", "Lager",
    "None C.White", "Intermittent Shaking (J.Zainasheff)", "Stirplate (J.Zainasheff)",
    "Stirplate (K. Troester)", "Intermittent Shaking",
    "", "liters", "Liters ", "Stirplate (K.Troester)", "NaN", "\xff\xfe"};

// Any double: an edge value, a value in a brewer's range, or raw bits.
inline double anyDouble(FuzzedDataProvider& data) {
    switch (data.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
        return data.PickValueInArray(kEdgeValues);
    case 1:
        return data.ConsumeFloatingPointInRange<double>(-10.0, 10.0);
    case 2:
        return data.ConsumeFloatingPointInRange<double>(0.0, 5000.0);
    default:
        return std::bit_cast<double>(data.ConsumeIntegral<std::uint64_t>());
    }
}

// A word the domain knows, or any bytes.
inline std::string anyWord(FuzzedDataProvider& data) {
    if (data.ConsumeBool())
        return std::string(data.PickValueInArray(kWords));
    return data.ConsumeRandomLengthString(64);
}

// Relative closeness for sums that may have been rounded a few times.
inline bool near(double a, double b, double relative = 1e-9) {
    return std::fabs(a - b) <= relative * std::fmax(std::fabs(a), std::fabs(b)) + 1e-300;
}

// A broken property: say which and abort, so libFuzzer keeps the input.
[[noreturn]] inline void fail(const char* what) {
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

#define FUZZ_CHECK(condition)                                                                                          \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            ::fuzz::fail(#condition);                                                                                  \
    } while (false)

} // namespace fuzz
