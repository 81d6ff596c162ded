/*
 * Draws rectangles, lines and coverage spans in one colour. The colour is turned into a surface
 * pixel once for each call, and an operation then merges it with each pixel that is touched. Plain
 * fills and lines add a premultiplied colour to the scaled surface; antialiased lines and spans
 * instead mix in the full colour by a weight that already holds the alpha; the additive ones
 * saturate. Rectangles are clipped here, while the line and span walkers are given the surface's
 * rectangle to keep to.
 */
#include "framework/graphics/surface/SurfaceShapes.h"

#include "framework/graphics/loops/RectWalker.h"
#include "framework/graphics/loops/SpreadForm.h"
#include "framework/graphics/loops/VectorLoops.h"
#include "framework/graphics/surface/Layouts.h"
#include "framework/graphics/surface/PixelFormulas.h"

namespace Fw {

namespace {

// Three ways from a colour to a pixel.
uint32_t RoundUp(const SurfaceFormat& format, Rgb color)
{
    // Adding one lets a full channel reach the full mask: in five bits 255 gives 256 * 31 >> 8 =
    // 31, where the other two ways give 30.
    return format.Sum(color, [](Channel k, uint32_t c) { return (c + 1) * k.mask >> 8 & k.mask; });
}

uint32_t RoundHalf(const SurfaceFormat& format, Rgb color)
{
    // This counts the colour as half a step higher. In five bits 33 gives (1023 + 15) >> 8 = 4,
    // where RoundDown gives 3.
    return format.Sum(color, [](Channel k, uint32_t c) { return (c * k.mask + k.mask / 2) >> 8 & k.mask; });
}

uint32_t RoundDown(const SurfaceFormat& format, Rgb color)
{
    return format.Sum(color, [](Channel k, uint32_t c) { return c * k.mask >> 8 & k.mask; });
}

// Divides by 256 and not 255, so alpha 255 would darken the colour; callers use the plain rgb when
// opaque. The rounding matters at the edge: 255 at alpha 128 gives 127 with a rounding of 127, and
// 128 with 128.
Rgb Premultiply(const Tint& tint, uint32_t rounding)
{
    const auto scale = [&](uint32_t c) { return (c * tint.alpha + rounding) >> 8; };
    return {scale(tint.rgb.red), scale(tint.rgb.green), scale(tint.rgb.blue)};
}

// ScalePixel, with so many halves of a mask added before the division.
constexpr uint32_t ScaleRounded(const SurfaceFormat& format, uint32_t pixel, uint32_t weight, uint32_t halves)
{
    // In five bits, level 31 at weight 255 is 7905 >> 8 = 30 with no halves, but (7905 + 31) >> 8
    // = 31 with two.
    return format.Sum([=](Channel k) { return ((pixel & k.mask) * weight + k.mask * halves / 2) >> 8 & k.mask; });
}

// The weights add up to 256, so a pixel mixed with its own colour stays as it is, and a coverage
// of 256 gives `over` exactly.
constexpr uint32_t Cover(const SurfaceFormat& format, uint32_t under, uint32_t over, uint32_t coverage)
{
    return MixPixels(format, under, 256 - coverage, over, {coverage, coverage, coverage});
}

template <class Layout>
auto Adding(const Layout& layout, const Color& color)
{
    const uint32_t native = layout.format.Pack(Premultiplied(color.ToArgb()));
    // The capture copies the layout and the packed colour, so the operation may outlive this
    // call's arguments.
    return [=](uint32_t under) { return AddNative(layout.format, under, native); };
}

template <class Pixel, class Operation>
void AlongLine(Surface& surface, const Line& line, Operation operation)
{
    WalkLine(line, surface.GetRect(), StartFraction::Use, [&](int x, int y) {
        Pixel& pixel = *surface.At<Pixel>(x, y);
        pixel = Pixel(operation(pixel));
    });
}

} // namespace

void FillRectNormal(Surface& surface, const TRect& rect, const Color& color)
{
    const Tint tint(color);
    VisitLayout(surface, [&]<class Layout>(const Layout layout) {
        using Pixel = PixelOf<Layout>;
        // 16-bit surfaces round up, lest their few levels drift towards black.
        constexpr bool narrow = sizeof(Pixel) == 2;
        const bool opaque = tint.alpha == 255;
        const uint32_t over = RoundUp(layout.format, opaque ? tint.rgb : Premultiply(tint, narrow ? 128 : 127));
        // With weight 0 the blend formula gives `over` alone, so the vector loop can use the same
        // two numbers for opaque fills.
        const uint32_t weight = opaque ? 0 : 256 - tint.alpha;

        const TRect area = rect.Intersection(surface.GetRect());
        for (int y = area.y; y < area.Bottom(); ++y) {
            Pixel* row = surface.At<Pixel>(area.x, y);
            int done = 0;
            // The vector loop returns how many pixels it has filled from the left, and the plain
            // loop below takes the rest. The count must not exceed the width, or subspan would be
            // out of range.
            if constexpr (kIsXrgb<Layout>)
                done = VectorLoops::Get().Fade(row, area.width, over, weight);
            for (Pixel& pixel : std::span(row, area.width).subspan(done))
                pixel = Pixel(opaque ? over : over + ScaleRounded(layout.format, pixel, weight, narrow ? 2 : 0));
        }
    });
}

void FillRectAdditive(Surface& surface, const TRect& rect, const Color& color)
{
    VisitLayout(surface, [&]<class Layout>(const Layout layout) {
        ForEachPixel(surface.Grid<PixelOf<Layout>>(), rect.Intersection(surface.GetRect()), Adding(layout, color));
    });
}

void DrawLineNormal(Surface& surface, const Line& line, const Color& color)
{
    const Tint tint(color);
    const bool opaque = tint.alpha == 255;
    // The colour is rounded once here and the surface's share again in the loop, each by its own
    // half. An opaque colour skips both the multiplication and the read of the surface's share.
    const uint32_t over = RoundHalf(surface.GetFormat(), opaque ? tint.rgb : Premultiply(tint, 128));
    VisitLayout(surface, [&]<class Layout>(const Layout layout) {
        AlongLine<PixelOf<Layout>>(surface, line, [&](uint32_t under) {
            return opaque ? over : over + ScaleRounded(layout.format, under, 256 - tint.alpha, 1);
        });
    });
}

void DrawLineAdditive(Surface& surface, const Line& line, const Color& color)
{
    VisitLayout(surface, [&]<class Layout>(const Layout layout) {
        AlongLine<PixelOf<Layout>>(surface, line, Adding(layout, color));
    });
}

void DrawLineAANormal(Surface& surface, const Line& line, const Color& color)
{
    const Tint tint(color);
    const uint32_t over = RoundDown(surface.GetFormat(), tint.rgb);
    const std::optional<SpreadForm> spread = SpreadForm::Of(surface.GetFormat());
    VisitLayout(surface, [&]<class Layout>(const Layout layout) {
        // The alpha goes into the walker, so `weight` already includes it. That is why `over` is
        // the full colour; a premultiplied one would be faded twice.
        WalkLineAA(line, surface.GetRect(), int(tint.alpha), [&](int x, int y, uint32_t weight) {
            auto& pixel = *surface.At<PixelOf<Layout>>(x, y);
            pixel = PixelOf<Layout>(spread ? spread->Scale(over, weight) + spread->Scale(pixel, 256 - weight)
                                           : Cover(layout.format, pixel, over, weight));
        });
    });
}

void BlendSpans(Surface& surface, std::span<const Span> spans, const Color& color, const CoverageMap& coverage)
{
    const Tint tint(color);
    const uint32_t over = RoundDown(surface.GetFormat(), tint.rgb);
    VisitLayout(surface, [&]<class Layout>(const Layout layout) {
        // As with antialiased lines, the walker joins the alpha with the coverage, and `over` must
        // stay unfaded.
        ForEachCoveredPixel(surface.Grid<PixelOf<Layout>>(), surface.GetRect(), spans, coverage, tint.alpha,
                            [&](uint32_t under, uint32_t weight) { return Cover(layout.format, under, over, weight); });
    });
}

} // namespace Fw
