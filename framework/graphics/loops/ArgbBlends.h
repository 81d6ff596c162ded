// The formulas by which a memory image lays a colour over one of its pixels, which has an alpha of its own. Several
// differ only in where they round; each is kept as it is, because the art was made to look right with them.
#pragma once

#include "framework/graphics/loops/Argb.h"
#include "framework/graphics/loops/BilinearSample.h"

#include <algorithm>

namespace Fw::ArgbBlends {

// What a source that covers 1 to 255 of a pixel makes of its alpha, and how the two colours share 256.
struct Shares {
    uint32_t alpha;
    uint32_t over;
    uint32_t under;

    static constexpr Shares Of(uint32_t underPixel, uint32_t coverage)
    {
        const uint32_t alpha = AlphaOf(underPixel) + (255 - AlphaOf(underPixel)) * coverage / 255;
        const uint32_t over = coverage * 255 / alpha;
        return {alpha, over, 256 - over};
    }

    constexpr uint32_t Mix(uint32_t d, uint32_t s) const { return (d * under + s * over) >> 8; }
    constexpr uint32_t MixRoundedApart(uint32_t d, uint32_t s) const { return (d * under >> 8) + (s * over >> 8); }

    // Blits round the two parts of blue separately.
    constexpr uint32_t MixPixels(uint32_t d, uint32_t s) const
    {
        return PackArgb(alpha, Mix(RedOf(d), RedOf(s)), Mix(GreenOf(d), GreenOf(s)),
                        MixRoundedApart(BlueOf(d), BlueOf(s)));
    }

    constexpr uint32_t MixTinted(uint32_t d, uint32_t s, uint32_t tint) const
    {
        return (d * under + (s * over * tint >> 8)) >> 8;
    }
};

// Fills, spans and antialiased lines.
constexpr uint32_t Cover(uint32_t under, uint32_t color, uint32_t coverage)
{
    if (coverage == 0)
        return under;
    const Shares shares = Shares::Of(under, coverage);
    return PerChannel(
        shares.alpha, [&](uint32_t d, uint32_t s) { return shares.Mix(d, s); }, under, color);
}

constexpr uint32_t BlitOntoOpaque(uint32_t under, uint32_t over)
{
    return Shares{255, AlphaOf(over), 256 - AlphaOf(over)}.MixPixels(under, over);
}

constexpr uint32_t Blit(uint32_t under, uint32_t over)
{
    return AlphaOf(over) == 0 ? under : Shares::Of(under, AlphaOf(over)).MixPixels(under, over);
}

// With a grey tint red and blue are tinted before they are weighted, which rounds differently.
template <bool kGrey>
constexpr uint32_t BlitTinted(uint32_t under, uint32_t over, uint32_t tint)
{
    const uint32_t coverage = AlphaOf(over) * AlphaOf(tint) / 255;
    if (coverage == 0)
        return under;
    const Shares shares = Shares::Of(under, coverage);
    const uint32_t green = shares.MixTinted(GreenOf(under), GreenOf(over), GreenOf(tint));
    if constexpr (kGrey) {
        return PackArgb(shares.alpha, shares.Mix(RedOf(under), RedOf(over) * RedOf(tint) >> 8), green,
                        shares.MixRoundedApart(BlueOf(under), BlueOf(over) * BlueOf(tint) >> 8));
    }
    return PackArgb(shares.alpha, shares.MixTinted(RedOf(under), RedOf(over), RedOf(tint)), green,
                    (BlueOf(under) * shares.under >> 8) + (BlueOf(over) * shares.over * BlueOf(tint) >> 16));
}

// Keeps the alpha of `under`.
constexpr uint32_t Add(uint32_t under, uint32_t light)
{
    return PerChannel(
        AlphaOf(under), [](uint32_t d, uint32_t s) { return std::min(d + s, 255u); }, under, light);
}

constexpr uint32_t SolidLine(uint32_t under, uint32_t color)
{
    const uint32_t alpha = AlphaOf(color);
    const auto ink = [](uint32_t c) { return (c * 255 + 127) >> 8; };
    if (alpha == 255)
        return PerChannel(255, ink, color);
    const auto mix = [&](uint32_t d, uint32_t c) {
        return ((d * (256 - alpha) + 127) >> 8) + ink((c * alpha + 128) >> 8);
    };
    return PerChannel(255, mix, under, color);
}

constexpr uint32_t FilteredStretch(uint32_t under, uint32_t over)
{
    const uint32_t alpha = AlphaOf(over);
    if (alpha == 0)
        return under;
    const Shares shares{Shares::Of(under, alpha).alpha, alpha, 256 - alpha};
    return PerChannel(
        shares.alpha, [&](uint32_t d, uint32_t s) { return shares.MixRoundedApart(d, s); }, under, over);
}

// Rotated blits and triangles. `sums` is the colour, premultiplied by `alpha` and in 256ths; the result is not
// premultiplied. Nothing is rounded, so even alpha 0 darkens by one step.
constexpr uint32_t CoverPremultiplied(uint32_t under, Rgb sums, uint32_t alpha)
{
    const uint32_t uncovered = 256 - alpha;
    const uint32_t covered = 256 - ((256 - AlphaOf(under)) * uncovered >> 8);
    if (covered == 0)
        return under;
    const auto mix = [&](uint32_t d, uint32_t sum) {
        return std::min(((d * AlphaOf(under) >> 8) * uncovered + sum) / covered, 255u);
    };
    return PackArgb(covered - 1, mix(RedOf(under), sums.red), mix(GreenOf(under), sums.green),
                    mix(BlueOf(under), sums.blue));
}

// `tint` is white when the blit has no colour.
inline uint32_t Rotated(uint32_t under, BilinearSample sample, uint32_t tint, bool additive)
{
    if (tint != 0xFFFFFFFF)
        sample.Fade(AlphaOf(tint));
    const uint32_t alpha = sample.Alpha();
    if (alpha == 0)
        return under;
    const Rgb plain = sample.Sums();
    const Rgb sums{plain.red * (RedOf(tint) + 1) >> 8, plain.green * (GreenOf(tint) + 1) >> 8,
                   plain.blue * (BlueOf(tint) + 1) >> 8};

    constexpr uint32_t kAsGoodAsOpaque = 251;
    const uint32_t opaque = PackArgb(255, sums.red >> 8, sums.green >> 8, sums.blue >> 8);
    if (additive)
        return Add(under, opaque);
    return alpha >= kAsGoodAsOpaque ? opaque : CoverPremultiplied(under, sums, alpha);
}

} // namespace Fw::ArgbBlends
