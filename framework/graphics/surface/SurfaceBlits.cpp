/*
 * Draws images at their own size by walking a surface and a source together and giving both pixels
 * to a small operation that returns the new one. The pixel width and format are settled once for
 * each call, outside the loops, through VisitLayout or through a SpreadForm. Copying, blending by
 * runs and adding take premultiplied pixels in the surface's own format, while the volatile blend
 * takes plain ARGB and multiplies by alpha as it goes. BlendRuns tries its special cases first and
 * falls through to the general formula only when none has drawn.
 */
#include "framework/graphics/surface/SurfaceBlits.h"

#include "framework/graphics/NativeDisplay.h"
#include "framework/graphics/loops/SpreadForm.h"
#include "framework/graphics/surface/Layouts.h"
#include "framework/graphics/surface/PixelFormulas.h"
#include "framework/graphics/surface/StretchWalker.h"

namespace Fw {

namespace {

// `mix` takes the pixel beneath, its weight and the source pixel.
template <class Pixel, class Mix>
void BlendTinted(PixelGrid<Pixel> grid, const BlitArea& area, const PixelSource& native, const uint8_t* runs,
                 const Tint& tint, Mix mix)
{
    // An opaque tint must hide what lies beneath, and 256 - 255 would still leave a weight of 1,
    // hence the special 0.
    const uint32_t underOpaque = tint.alpha == 255 ? 0 : 256 - tint.alpha;
    // The first operation has one fixed weight, for opaque source pixels. The second works its
    // weight out for each pixel: source alpha 128 under tint alpha 128 fades to 64, which leaves
    // the surface 192 of 256.
    BlendByAlpha(
        grid, area, native, runs, [=](uint32_t under, uint32_t over) { return mix(under, underOpaque, over); },
        [=](uint32_t under, uint32_t over) { return mix(under, 256 - tint.Fade(over), over); });
}

// Five-bit weights serve white and grey, which scale all channels alike. False for other colours.
bool BlendRunsSpread(Surface& surface, const BlitArea& area, const PixelSource& native, const uint8_t* runs,
                     const Color& color, SpreadForm form)
{
    // White needs no multiplication of the source. The grid is taken as 16-bit without a test, so
    // callers may come here only with a surface whose format has a SpreadForm.
    if (color == Color::White) {
        BlendByAlpha(surface.Grid<uint16_t>(), area, native, runs, kCopyPixel,
                     [=](uint32_t under, uint32_t over) { return over + form.Scale(under, 256 - AlphaOf(over)); });
        return true;
    }
    const Tint tint(color);
    const Rgb factors = tint.premultiplied;
    // One multiplication scales all channels of a spread pixel, so the factors must be equal.
    // Nothing has been drawn yet at this point, which lets the caller go on to another method.
    if (factors.red != factors.green || factors.red != factors.blue)
        return false;
    BlendTinted(
        surface.Grid<uint16_t>(), area, native, runs, tint, [=](uint32_t under, uint32_t weight, uint32_t over) {
            // Both products are added before the one division by 32. A factor and a weight of 128
            // each become 16, half of either pixel; a weight of 256 becomes 32 and keeps the
            // surface whole.
            return form.Fold((form.Spread(over) * (factors.red >> 3) + form.Spread(under) * (weight >> 3)) >> 5);
        });
    return true;
}

// The volatile blends work from plain ARGB pixels. The first two move towards the source by a difference that wraps.
constexpr uint32_t ApproachByLanes(uint32_t under, uint32_t argb)
{
    // A lane may go below zero and wrap; the last mask drops the borrow. Green 200 towards 100 at
    // alpha 128: 0x6400 - 0xC800 wraps to 0xFFFF9C00, times 128 and shifted it is 0x00FFCE00, and
    // adding 0xC800 and masking gives 0x9600, which is 150.
    const auto lanes = [=](uint32_t mask) {
        return ((((argb & mask) - (under & mask)) * AlphaOf(argb) >> 8) + (under & mask)) & mask;
    };
    return lanes(0xFF00FF) | lanes(0x00FF00);
}

// The same approach with a five-bit alpha: 128 becomes 16 and goes half the way, 255 becomes 31
// and goes 31/32 of it, and anything below 8 leaves the pixel as it was.
constexpr uint32_t ApproachSpread(const SurfaceFormat& format, SpreadForm form, uint32_t under, uint32_t argb)
{
    const uint32_t from = form.Spread(under);
    return form.Fold(((form.Spread(format.Pack(argb)) - from) * (AlphaOf(argb) >> 3) >> 5) + from);
}

template <class Pixel>
constexpr uint32_t BlendArgb(const SurfaceFormat& format, uint32_t under, uint32_t argb)
{
    const uint32_t alpha = AlphaOf(argb);
    return format.Sum(Rgb::FromArgb(argb), [=](Channel k, uint32_t c) {
        // The whole product would not fit beside a wide mask.
        const uint32_t over = sizeof(Pixel) == 4 ? (c * alpha >> 8) * k.mask : c * alpha * k.mask >> 8;
        // Half a mask is added before the division. In 8-bit blue, 200 at alpha 128 over 100 is
        // (100 * 128 + 100 * 255 + 127) >> 8 = 150.
        return ((under & k.mask) * (256 - alpha) + over + k.mask / 2) >> 8 & k.mask;
    });
}

} // namespace

void CopyPixels(Surface& surface, const BlitArea& area, const PixelSource& native, bool skipTransparent)
{
    VisitLayout(surface, [&]<class Layout>(const Layout&) {
        if (!skipTransparent)
            return ForEachPixel(surface.Grid<PixelOf<Layout>>(), area, native, kCopyPixel);
        // Only alpha 0 is skipped. A half transparent pixel replaces the one beneath whole,
        // without blending.
        ForEachPixel(surface.Grid<PixelOf<Layout>>(), area, native,
                     [](uint32_t under, uint32_t over) { return AlphaOf(over) != 0 ? over : under; });
    });
}

void BlendRuns(Surface& surface, const BlitArea& area, const PixelSource& native, const uint8_t* runs,
               const Color& color)
{
    const std::optional<SpreadForm> form = SpreadForm::Of(surface.GetFormat());
    if (form && BlendRunsSpread(surface, area, native, runs, color, *form))
        return;
    // Without a tint the stretch has the very same formula, and a vector form of it.
    if (color == Color::White && !area.src.IsEmpty()) {
        // The destination takes the source's size, so both steps come out as exactly kOne: 20 *
        // 65536 / 20 = 65536. An empty source would divide by zero here, and is kept out by the
        // test above.
        const StretchWalker walker({area.dest.x, area.dest.y, area.src.width, area.src.height}, TRectD::From(area.src));
        return BlendStretched(surface, walker, area.mirror, native, color, DrawMode::Normal);
    }

    VisitLayout(surface, [&]<class Layout>(const Layout layout) {
        const Tint tint(color);
        BlendTinted(surface.Grid<PixelOf<Layout>>(), area, native, runs, tint,
                    [=](uint32_t under, uint32_t weight, uint32_t over) {
                        return MixPixels(layout.format, under, weight, over, tint.premultiplied);
                    });
    });
}

void AddRuns(Surface& surface, const BlitArea& area, const PixelSource& native, const uint8_t* runs, const Color& color)
{
    const bool tinted = color != Color::White;
    const Rgb factors = Tint(color).premultiplied;
    VisitLayout(surface, [&]<class Layout>(const Layout layout) {
        // The first pixel decides for its whole run: if its colour bits are zero, the run is
        // passed over, since adding black changes nothing.
        ForEachRun(surface.Grid<PixelOf<Layout>>(), area, native, runs, [&](const auto& run) {
            if ((run.in[0] & kRgbMask) == 0)
                return;
            if (tinted)
                run.Apply(
                    [=](uint32_t under, uint32_t n) { return AddNativeTinted(layout.format, under, n, factors); });
            else
                run.Apply([=](uint32_t under, uint32_t n) { return AddNative(layout.format, under, n); });
        });
    });
}

void BlendVolatile(Surface& surface, const BlitArea& area, const PixelSource& argb)
{
    const SurfaceFormat format = surface.GetFormat();
    const std::optional<SpreadForm> form = SpreadForm::Of(format);
    // ApproachByLanes has its masks written in, so it suits only 32-bit pixels with their channels
    // in ARGB order. The last branch takes its masks from the format and serves whatever the first
    // two do not.
    if (gDisplayRGBOrder && format.depth == 32) {
        ForEachPixel(surface.Grid<uint32_t>(), area, argb,
                     [](uint32_t under, uint32_t over) { return ApproachByLanes(under, over); });
    } else if (gDisplayRGBOrder && form) {
        ForEachPixel(surface.Grid<uint16_t>(), area, argb,
                     [&](uint32_t under, uint32_t over) { return ApproachSpread(format, *form, under, over); });
    } else {
        VisitLayout(surface, [&]<class Layout>(const Layout layout) {
            ForEachPixel(surface.Grid<PixelOf<Layout>>(), area, argb, [=](uint32_t under, uint32_t over) {
                return BlendArgb<PixelOf<Layout>>(layout.format, under, over);
            });
        });
    }
}

} // namespace Fw
