// A colour of four integers. Channels are normally 0..255; nothing here clamps them.
#pragma once

#include <cstdint>

struct Color {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 255;

    constexpr Color() = default;
    constexpr Color(int r, int g, int b, int a = 255)
        : red(r)
        , green(g)
        , blue(b)
        , alpha(a)
    {
    }

    // From and to a pixel word, 0xAARRGGBB.
    static constexpr Color FromArgb(uint32_t word)
    {
        return {int(word >> 16 & 0xFF), int(word >> 8 & 0xFF), int(word & 0xFF), int(word >> 24)};
    }
    constexpr uint32_t ToArgb() const
    {
        return uint32_t(alpha) << 24 | uint32_t(red) << 16 | uint32_t(green) << 8 | uint32_t(blue);
    }

    constexpr bool operator==(const Color&) const = default;

    static const Color White;
    static const Color Black;
};

inline constexpr Color Color::White{255, 255, 255};
inline constexpr Color Color::Black{0, 0, 0};
