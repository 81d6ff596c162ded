// The four kinds of destination pixel that the fillers write. Each can store an opaque colour, and lay a colour that
// is premultiplied by `alpha` (0 to 240) over a pixel. Nothing is rounded: even alpha 0 darkens by one step.
#pragma once

#include "framework/graphics/loops/Argb.h"

#include <algorithm>

namespace Fw::TriFill {

struct Format8888 {
    using Pixel = uint32_t;

    static constexpr Pixel Opaque(uint32_t color) { return color | kAlphaMask; }

    static constexpr Pixel Blend(Pixel under, uint32_t premultiplied, uint32_t alpha)
    {
        const uint32_t uncovered = 256 - alpha;
        const uint32_t covered = 256 - ((256 - AlphaOf(under)) * uncovered >> 8);
        if (covered == 0)
            return under;
        const auto mix = [&](uint32_t d, uint32_t s) {
            return std::min(((d * AlphaOf(under) >> 8) * uncovered + s * 256) / covered, 255u);
        };
        return PerChannel(covered - 1, mix, under, premultiplied);
    }
};

struct Format888 {
    using Pixel = uint32_t;

    static constexpr Pixel Opaque(uint32_t color) { return color | kAlphaMask; }

    static constexpr Pixel Blend(Pixel under, uint32_t premultiplied, uint32_t alpha)
    {
        return Opaque(ScaleRgb(under, 255 - alpha) + premultiplied);
    }
};

template <int kGreenBits>
struct Format16 {
    using Pixel = uint16_t;

    static constexpr int kRedShift = 5 + kGreenBits;
    static constexpr uint32_t kRedAndBlue = 0x1F << kRedShift | 0x1F;
    static constexpr uint32_t kGreen = ((1 << kGreenBits) - 1) << 5;

    static constexpr Pixel Opaque(uint32_t color)
    {
        return Pixel(RedOf(color) >> 3 << kRedShift | GreenOf(color) >> (8 - kGreenBits) << 5 | BlueOf(color) >> 3);
    }

    static constexpr Pixel Blend(Pixel under, uint32_t premultiplied, uint32_t alpha)
    {
        const uint32_t weight = (255 - alpha) >> 3;
        const auto scaled = [&](uint32_t fields) { return (under & fields) * weight >> 5 & fields; };
        return Pixel(scaled(kRedAndBlue) + scaled(kGreen) + Opaque(premultiplied));
    }
};

using Format565 = Format16<6>;
using Format555 = Format16<5>;

} // namespace Fw::TriFill
