// The four kinds of destination pixel that the fillers write. Each can store an opaque colour, and lay a colour that
// is premultiplied by `alpha` (0 to 240) over a pixel. Nothing is rounded: even alpha 0 darkens by one step.
#pragma once

#include "framework/graphics/loops/ArgbBlends.h"
#include "framework/graphics/loops/SpreadForm.h"

namespace Fw::TriFill {

struct Format8888 {
    using Pixel = uint32_t;

    static constexpr Pixel Opaque(uint32_t color) { return color | kAlphaMask; }

    static constexpr Pixel Blend(Pixel under, uint32_t premultiplied, uint32_t alpha)
    {
        const Rgb sums{RedOf(premultiplied) << 8, GreenOf(premultiplied) << 8, BlueOf(premultiplied) << 8};
        return ArgbBlends::CoverPremultiplied(under, sums, alpha);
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

template <const Os::PixelFormat& kMasks>
struct Format16 {
    using Pixel = uint16_t;

    static constexpr SurfaceFormat kFormat = SurfaceFormat::From(kMasks);
    static constexpr SpreadForm kSpread = *SpreadForm::Of(kFormat);

    static constexpr Pixel Opaque(uint32_t color) { return Pixel(kFormat.Pack(color)); }

    static constexpr Pixel Blend(Pixel under, uint32_t premultiplied, uint32_t alpha)
    {
        return Pixel(kSpread.Scale(under, 255 - alpha) + Opaque(premultiplied));
    }
};

using Format565 = Format16<Os::kRgb565>;
using Format555 = Format16<Os::kRgb555>;

} // namespace Fw::TriFill
