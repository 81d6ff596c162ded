// A pixel format taken apart into its channels, with the arithmetic that treats the three alike.
#pragma once

#include "framework/graphics/loops/Argb.h"
#include "platform/PixelFormat.h"

#include <algorithm>
#include <bit>

namespace Fw {

struct Channel {
    uint32_t mask = 0;
    int bits = 0;
    int shift = 0; // of the mask's lowest bit

    static constexpr Channel FromMask(uint32_t mask)
    {
        const int shift = mask ? std::countr_zero(mask) : 0;
        return {mask, int(std::bit_width(mask >> shift)), shift};
    }

    // The channel's part of a pixel, as a number from 0 up.
    constexpr uint32_t Level(uint32_t pixel) const { return (pixel & mask) >> shift; }
    // A level, or a sum of levels held at the highest, in its place in a pixel.
    constexpr uint32_t Saturate(uint32_t level) const { return std::min(level, mask >> shift) << shift; }

    // From 8 bits to the place in a pixel, by dropping the low bits or by scaling, and back with low bits of 0.
    constexpr uint32_t Truncate(uint32_t byte) const { return byte >> (8 - bits) << shift; }
    constexpr uint32_t Scale(uint32_t byte) const { return mask * byte / 255 & mask; }
    constexpr uint32_t ToByte(uint32_t pixel) const { return Level(pixel) << (8 - bits); }

    constexpr bool operator==(const Channel&) const = default;
};

struct SurfaceFormat {
    int depth = 0; // bits for each pixel
    Channel red;
    Channel green;
    Channel blue;

    static constexpr SurfaceFormat From(const Os::PixelFormat& format)
    {
        return {format.bitsPerPixel, Channel::FromMask(format.redMask), Channel::FromMask(format.greenMask),
                Channel::FromMask(format.blueMask)};
    }
    constexpr Os::PixelFormat ToPixelFormat() const { return {depth, red.mask, green.mask, blue.mask}; }

    constexpr bool IsDrawable() const
    {
        return (depth == 16 || depth == 32) && std::max({red.bits, green.bits, blue.bits}) <= 8;
    }
    constexpr bool IsRgbOrder() const { return blue.mask < green.mask && green.mask < red.mask; }
    // Whether the channels lie where they do in 0xAARRGGBB.
    constexpr bool IsLikeArgb() const { return red.mask == 0xFF0000 && green.mask == 0xFF00 && blue.mask == 0xFF; }

    // Builds a pixel from part(channel), or from part(channel, that channel's value).
    template <class Part>
    constexpr uint32_t Sum(Part part) const
    {
        return part(red) + part(green) + part(blue);
    }
    template <class Part>
    constexpr uint32_t Sum(Rgb values, Part part) const
    {
        return part(red, values.red) + part(green, values.green) + part(blue, values.blue);
    }

    // From 0xAARRGGBB, without the alpha, and back as an opaque pixel.
    constexpr uint32_t Pack(uint32_t argb) const
    {
        return Sum(Rgb::FromArgb(argb), [](Channel channel, uint32_t byte) { return channel.Truncate(byte); });
    }
    constexpr uint32_t Unpack(uint32_t pixel) const
    {
        return PackArgb(255, red.ToByte(pixel), green.ToByte(pixel), blue.ToByte(pixel));
    }

    constexpr bool operator==(const SurfaceFormat&) const = default;
};

} // namespace Fw
