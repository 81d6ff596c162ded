// Bilinear samples laid onto a surface. A sample's channels are premultiplied, and in 256ths.
#include "framework/graphics/NativeDisplay.h"
#include "framework/graphics/loops/RotatedWalker.h"
#include "framework/graphics/loops/SpreadForm.h"
#include "framework/graphics/surface/Layouts.h"
#include "framework/graphics/surface/PixelFormulas.h"
#include "framework/graphics/surface/SurfaceBlits.h"

namespace Fw {

namespace {

// Takes the sample by value, because fading changes it. The tint's alpha enters through that fade,
// so the plain rgb is used here and not the premultiplied one.
uint32_t BlendTinted(const SurfaceFormat& format, uint32_t under, BilinearSample sample, const Tint& tint)
{
    // This must come before both Sums and Alpha, so that the colour and the weight of the surface
    // fade together.
    sample.Fade(tint.alpha);
    const Rgb sums = sample.Sums();
    // Blue loses its fraction before it is tinted.
    const Rgb tinted{sums.red * (tint.rgb.red + 1), sums.green * (tint.rgb.green + 1),
                     (sums.blue & ~0xFFu) * (tint.rgb.blue + 1)};
    // The factors are one higher than the tint, so 255 changes nothing: level 200 is 51200 in
    // 256ths, and 51200 * 256 >> 16 is 200 again.
    return format.Sum(tinted, [](Channel k, uint32_t value) { return k.Truncate(value >> 16); })
           + ScalePixel(format, under, 256 - sample.Alpha());
}

uint32_t Add(const SurfaceFormat& format, uint32_t under, const BilinearSample& sample, Rgb factors)
{
    const Rgb sums = sample.Sums();
    // Red is cut to the surface's levels before it is tinted, and so may lose a step.
    const int redFraction = 16 - format.red.bits;
    const Rgb tinted{(sums.red >> redFraction << redFraction) * factors.red, sums.green * factors.green,
                     sums.blue * factors.blue};
    // A 16-bit sum times an 8-bit factor fills 24 bits, of which the top k.bits are the level to
    // add. For five bits, 0x8000 * 128 >> 19 = 8.
    return format.Sum(tinted,
                      [=](Channel k, uint32_t value) { return k.Saturate(k.Level(under) + (value >> (24 - k.bits))); });
}

} // namespace

void BlendRotated(Surface& surface, const RotatedWalker& walker, const PixelSource& argb, const Color& color,
                  DrawMode mode)
{
    const Tint tint(color);
    const Rgb factors = tint.premultiplied;
    // Without a form the untinted blend below falls back to ScalePixel, which follows the format's
    // masks.
    const std::optional<SpreadForm> form = gDisplayRGBOrder ? SpreadForm::Of(surface.GetFormat()) : std::nullopt;

    VisitLayout(surface, [&]<class Layout>(const Layout layout) {
        const auto draw = [&](auto operation) { walker.Walk(surface.Grid<PixelOf<Layout>>(), argb, operation); };
        if (mode != DrawMode::Normal) {
            draw([=](uint32_t under, const BilinearSample& over) { return Add(layout.format, under, over, factors); });
        } else if (color != Color::White) {
            draw([=](uint32_t under, const BilinearSample& over) {
                return BlendTinted(layout.format, under, over, tint);
            });
        } else {
            draw([=](uint32_t under, const BilinearSample& over) {
                // Alpha 255 leaves a weight of 1, which ScalePixel cuts to nothing, so opaque
                // samples need no case of their own.
                const uint32_t weight = 256 - over.Alpha();
                return layout.format.Pack(over.ToPixel())
                       + (form ? form->Scale(under, weight) : ScalePixel(layout.format, under, weight));
            });
        }
    });
}

} // namespace Fw
