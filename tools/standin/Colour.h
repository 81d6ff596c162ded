// Colours, and the few with names that keep all screens alike.
#pragma once

#include <cstdint>
#include <string>

namespace StandIn {

struct Node;

struct Colour {
    uint32_t argb = 0;

    // The hue in degrees, the others from 0 to 1.
    static Colour FromHsl(double hue, double saturation, double lightness);
    static Colour Read(const Node& node, Colour fallback);

    double Channel(int shift) const { return (argb >> shift & 0xFF) / 255.0; }
    // An alpha is never negative, so adding a half rounds it.
    constexpr Colour WithAlpha(double alpha) const
    {
        return {uint32_t(alpha * 255 + 0.5) << 24 | (argb & 0xFFFFFF)}; // NOLINT(bugprone-incorrect-roundings)
    }
    // As the value of a property.
    std::string ToText() const;
};

inline constexpr Colour kClear{0};
inline constexpr Colour kBlack{0xFF000000};
inline constexpr Colour kWhite{0xFFFFFFFF};
inline constexpr Colour kGold{0xFFC9A55C};
inline constexpr Colour kBone{0xFFEADFC8};
inline constexpr Colour kInk{0xFF17121A};

} // namespace StandIn
