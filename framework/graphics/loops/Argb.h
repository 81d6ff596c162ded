// Takes pixel words, 0xAARRGGBB, apart and puts them together.
#pragma once

#include <cstdint>

namespace Fw {

inline constexpr uint32_t kAlphaMask = 0xFF000000;
inline constexpr uint32_t kRgbMask = 0x00FFFFFF;

constexpr uint32_t AlphaOf(uint32_t pixel)
{
    return pixel >> 24;
}
constexpr uint32_t RedOf(uint32_t pixel)
{
    return pixel >> 16 & 0xFF;
}
constexpr uint32_t GreenOf(uint32_t pixel)
{
    return pixel >> 8 & 0xFF;
}
constexpr uint32_t BlueOf(uint32_t pixel)
{
    return pixel & 0xFF;
}

// One number for each channel.
struct Rgb {
    uint32_t red = 0;
    uint32_t green = 0;
    uint32_t blue = 0;

    static constexpr Rgb FromArgb(uint32_t pixel) { return {RedOf(pixel), GreenOf(pixel), BlueOf(pixel)}; }
};

constexpr uint32_t PackArgb(uint32_t alpha, uint32_t red, uint32_t green, uint32_t blue)
{
    return alpha << 24 | red << 16 | green << 8 | blue;
}

constexpr uint32_t WithAlpha(uint32_t pixel, uint32_t alpha)
{
    return alpha << 24 | (pixel & kRgbMask);
}

// Red, green and blue times factor / 256, for a factor up to 256. The alpha comes out 0.
constexpr uint32_t ScaleRgb(uint32_t pixel, uint32_t factor)
{
    return ((pixel & 0xFF00FF) * factor >> 8 & 0xFF00FF) | ((pixel & 0xFF00) * factor >> 8 & 0xFF00);
}

// A pixel of this alpha whose red is formula(the reds of `pixels`), and likewise its green and blue.
template <class Formula, class... Pixels>
constexpr uint32_t PerChannel(uint32_t alpha, Formula formula, Pixels... pixels)
{
    return PackArgb(alpha, formula(RedOf(pixels)...), formula(GreenOf(pixels)...), formula(BlueOf(pixels)...));
}

// Red, green and blue times alpha / 255, as tints and additive drawing take a colour. The alpha stays.
constexpr uint32_t Premultiplied(uint32_t color)
{
    return PerChannel(
        AlphaOf(color), [=](uint32_t c) { return c * AlphaOf(color) / 255; }, color);
}

} // namespace Fw
