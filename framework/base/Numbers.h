// Conversions and sums that stay defined for every input. Data files can put any number anywhere, and a plain cast
// of a huge or not-a-number float is undefined behaviour.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Fw {

// Truncates toward zero. Values out of range give the nearest int, and not-a-number gives 0.
constexpr int TruncToInt(double value)
{
    if (value >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return value == value ? int(value) : 0;
}

// Do the arithmetic in 64 bits, and narrow the result with this.
constexpr int SaturateToInt(int64_t value)
{
    return int(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int ClampToByte(int value)
{
    return std::clamp(value, 0, 255);
}

struct Ratio {
    int numerator = 0;
    int denominator = 0;

    constexpr bool operator==(const Ratio&) const = default;
};

// a : b in lowest terms, such as 4 : 3 for 1024 and 768. Two zeros give 0 : 0.
Ratio IntGcd(int a, int b);

} // namespace Fw
