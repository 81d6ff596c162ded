// Bilinear samples laid onto a surface. A sample's channels are premultiplied, and in 256ths.
#include "framework/graphics/NativeDisplay.h"
#include "framework/graphics/loops/RotatedWalker.h"
#include "framework/graphics/surface/Layouts.h"
#include "framework/graphics/surface/PixelFormulas.h"
#include "framework/graphics/surface/SurfaceBlits.h"

namespace Fw {

namespace {

uint32_t ToPixel(const SurfaceFormat& format, const BilinearSample& sample)
{
    return format.Sum({sample.RedSum(), sample.GreenSum(), sample.BlueSum()},
                      [](Channel k, uint32_t sum) { return k.Truncate(sum >> 8); });
}

uint32_t BlendTinted(const SurfaceFormat& format, uint32_t under, BilinearSample sample, const Tint& tint)
{
    sample.Fade(tint.alpha);
    // Blue loses its fraction before it is tinted.
    const Rgb tinted{sample.RedSum() * (tint.rgb.red + 1), sample.GreenSum() * (tint.rgb.green + 1),
                     (sample.BlueSum() & ~0xFFu) * (tint.rgb.blue + 1)};
    return format.Sum(tinted, [](Channel k, uint32_t value) { return k.Truncate(value >> 16); })
           + ScalePixel(format, under, 256 - sample.Alpha());
}

uint32_t Add(const SurfaceFormat& format, uint32_t under, const BilinearSample& sample, Rgb factors)
{
    // Red is cut to the surface's levels before it is tinted, and so may lose a step.
    const int redFraction = 16 - format.red.bits;
    const Rgb tinted{(sample.RedSum() >> redFraction << redFraction) * factors.red, sample.GreenSum() * factors.green,
                     sample.BlueSum() * factors.blue};
    return format.Sum(tinted,
                      [=](Channel k, uint32_t value) { return k.Saturate(k.Level(under) + (value >> (24 - k.bits))); });
}

template <class Pixel, class Operation>
void ForEachSample(Surface& surface, const RotatedWalker& walker, const PixelSource& argb, Operation operation)
{
    walker.Walk(argb, [&](int x, int y, const BilinearSample& sample) {
        Pixel& pixel = *surface.At<Pixel>(x, y);
        pixel = Pixel(operation(pixel, sample));
    });
}

} // namespace

void BlendRotated(Surface& surface, const RotatedWalker& walker, const PixelSource& argb, const Color& color,
                  DrawMode mode)
{
    const Tint tint(color);
    const Rgb factors = tint.Premultiplied();
    const std::optional<SpreadForm> form = gDisplayRGBOrder ? SpreadForm::Of(surface.GetFormat()) : std::nullopt;

    VisitLayout(surface, [&]<class Layout>(const Layout layout) {
        const auto draw = [&](auto operation) { ForEachSample<PixelOf<Layout>>(surface, walker, argb, operation); };
        if (mode != DrawMode::Normal) {
            draw([=](uint32_t under, const BilinearSample& over) { return Add(layout.format, under, over, factors); });
        } else if (color != Color::White) {
            draw([=](uint32_t under, const BilinearSample& over) {
                return BlendTinted(layout.format, under, over, tint);
            });
        } else {
            draw([=](uint32_t under, const BilinearSample& over) {
                const uint32_t weight = 256 - over.Alpha();
                return ToPixel(layout.format, over)
                       + (form ? form->Scale(under, weight) : ScalePixel(layout.format, under, weight));
            });
        }
    });
}

} // namespace Fw
