// The arithmetic that more than one kind of surface drawing uses. `under` is the surface's pixel, and `native` a source
// pixel from MemoryImage::GetNativeAlpha: premultiplied, in the surface's format, with its alpha in the top byte.
#pragma once

#include "framework/base/Color.h"
#include "framework/graphics/SurfaceFormat.h"

namespace Fw {

// The colour of a drawing operation, taken apart.
struct Tint {
    Rgb rgb;
    Rgb premultiplied;
    uint32_t alpha;

    explicit constexpr Tint(const Color& color)
        : rgb(Rgb::FromArgb(color.ToArgb()))
        , premultiplied(Rgb::FromArgb(Premultiplied(color.ToArgb())))
        , alpha(AlphaOf(color.ToArgb()))
    {
    }

    // The alpha of a source pixel once it is tinted.
    constexpr uint32_t Fade(uint32_t native) const { return AlphaOf(native) * alpha / 255; }
};

// pixel x weight / 256.
constexpr uint32_t ScalePixel(const SurfaceFormat& format, uint32_t pixel, uint32_t weight)
{
    return format.Sum([=](Channel k) { return (pixel & k.mask) * weight >> 8 & k.mask; });
}

// The whole native value is added, so a 32-bit surface gets the source's alpha in its top byte.
constexpr uint32_t BlendNative(const SurfaceFormat& format, uint32_t under, uint32_t native)
{
    return native + ScalePixel(format, under, 256 - AlphaOf(native));
}

// (under x underWeight + over x that channel's weight) / 256.
constexpr uint32_t MixPixels(const SurfaceFormat& format, uint32_t under, uint32_t underWeight, uint32_t over,
                             Rgb overWeights)
{
    return format.Sum(overWeights, [=](Channel k, uint32_t weight) {
        return ((under & k.mask) * underWeight + (over & k.mask) * weight) >> 8 & k.mask;
    });
}

constexpr uint32_t AddNative(const SurfaceFormat& format, uint32_t under, uint32_t native)
{
    return format.Sum([=](Channel k) { return k.Saturate(k.Level(under) + k.Level(native)); });
}

constexpr uint32_t AddNativeTinted(const SurfaceFormat& format, uint32_t under, uint32_t native, Rgb factors)
{
    return format.Sum(factors, [=](Channel k, uint32_t factor) {
        return k.Saturate(k.Level(under) + (k.Level(native) * factor >> 8));
    });
}

} // namespace Fw
