#include "framework/graphics/surface/SurfaceBlits.h"

#include "framework/graphics/NativeDisplay.h"
#include "framework/graphics/loops/RunWalker.h"
#include "framework/graphics/surface/Layouts.h"
#include "framework/graphics/surface/PixelFormulas.h"
#include "framework/graphics/surface/StretchWalker.h"

namespace Fw {

namespace {

constexpr auto kCopy = [](uint32_t /*under*/, uint32_t over) { return over; };

// A stretch of one row, with the source pixels that land on it.
template <class Pixel, class Source>
struct PixelRun {
    Pixel* out;
    ptrdiff_t direction;
    Source in;
    int length;

    PixelRun Part(int first, int count) const { return {out + first * direction, direction, in + first, count}; }

    template <class Operation>
    void Apply(Operation operation) const
    {
        const PixelRun run = *this; // so that the stores cannot be taken to change it
        for (ptrdiff_t i = 0; i < run.length; ++i)
            run.out[i * run.direction] = Pixel(operation(run.out[i * run.direction], run.in[i]));
    }
};

// Calls visit(PixelRun, offset of its source) for each row.
template <class Pixel, class Visit>
void ForEachRow(Surface& surface, const BlitArea& area, const PixelSource& source, Visit visit)
{
    const int firstX = area.mirror ? area.dest.x + area.src.width - 1 : area.dest.x;
    source.Visit([&]<class Source>(Source pixels) {
        for (int row = 0; row < area.src.height; ++row) {
            const ptrdiff_t offset = source.Offset(area.src.x, area.src.y + row);
            Pixel* out = surface.At<Pixel>(firstX, area.dest.y + row);
            visit(PixelRun<Pixel, Source>{out, area.mirror ? -1 : 1, pixels + offset, area.src.width}, offset);
        }
    });
}

template <class Pixel, class Operation>
void ForEachPixel(Surface& surface, const BlitArea& area, const PixelSource& source, Operation operation)
{
    ForEachRow<Pixel>(surface, area, source, [&](const auto& row, ptrdiff_t) { row.Apply(operation); });
}

template <class Pixel, class Visit>
void ForEachRun(Surface& surface, const BlitArea& area, const PixelSource& source, const uint8_t* runs, Visit visit)
{
    ForEachRow<Pixel>(surface, area, source, [&](const auto& row, ptrdiff_t offset) {
        Fw::ForEachRun(runs + offset, row.length, [&](int first, int length) { visit(row.Part(first, length)); });
    });
}

// Skips the transparent runs, and has one operation for the opaque ones and another for the rest.
template <class Pixel, class Opaque, class Translucent>
void BlendByAlpha(Surface& surface, const BlitArea& area, const PixelSource& native, const uint8_t* runs, Opaque opaque,
                  Translucent translucent)
{
    ForEachRun<Pixel>(surface, area, native, runs, [&](const auto& run) {
        const uint32_t alpha = run.in[0] >> 24;
        if (alpha == 255)
            run.Apply(opaque);
        else if (alpha != 0)
            run.Apply(translucent);
    });
}

// `mix` takes the pixel beneath, its weight and the source pixel.
template <class Pixel, class Mix>
void BlendTinted(Surface& surface, const BlitArea& area, const PixelSource& native, const uint8_t* runs,
                 const Tint& tint, Mix mix)
{
    const uint32_t underOpaque = tint.alpha == 255 ? 0 : 256 - tint.alpha;
    BlendByAlpha<Pixel>(
        surface, area, native, runs, [=](uint32_t under, uint32_t over) { return mix(under, underOpaque, over); },
        [=](uint32_t under, uint32_t over) { return mix(under, 256 - tint.Fade(over), over); });
}

// Five-bit weights serve white and grey, which scale all channels alike. False for other colours.
bool BlendRunsSpread(Surface& surface, const BlitArea& area, const PixelSource& native, const uint8_t* runs,
                     const Color& color, SpreadForm form)
{
    if (color == Color::White) {
        BlendByAlpha<uint16_t>(surface, area, native, runs, kCopy, [=](uint32_t under, uint32_t over) {
            return over + form.Scale(under, 256 - (over >> 24));
        });
        return true;
    }
    const Tint tint(color);
    const Rgb factors = tint.Premultiplied();
    if (factors.red != factors.green || factors.red != factors.blue)
        return false;
    BlendTinted<uint16_t>(surface, area, native, runs, tint, [=](uint32_t under, uint32_t weight, uint32_t over) {
        return form.Fold((form.Spread(over) * (factors.red >> 3) + form.Spread(under) * (weight >> 3)) >> 5);
    });
    return true;
}

// The volatile blends work from plain ARGB pixels. The first two move towards the source by a difference that wraps.
constexpr uint32_t ApproachByLanes(uint32_t under, uint32_t argb)
{
    const auto lanes = [=](uint32_t mask) {
        return ((((argb & mask) - (under & mask)) * (argb >> 24) >> 8) + (under & mask)) & mask;
    };
    return lanes(0xFF00FF) | lanes(0x00FF00);
}

constexpr uint32_t ApproachSpread(const SurfaceFormat& format, SpreadForm form, uint32_t under, uint32_t argb)
{
    const uint32_t from = form.Spread(under);
    return form.Fold(((form.Spread(format.Pack(argb)) - from) * (argb >> 27) >> 5) + from);
}

template <class Pixel>
constexpr uint32_t BlendArgb(const SurfaceFormat& format, uint32_t under, uint32_t argb)
{
    const uint32_t alpha = argb >> 24;
    return format.Sum(Rgb::FromArgb(argb), [=](Channel k, uint32_t c) {
        // The whole product would not fit beside a wide mask.
        const uint32_t over = sizeof(Pixel) == 4 ? (c * alpha >> 8) * k.mask : c * alpha * k.mask >> 8;
        return ((under & k.mask) * (256 - alpha) + over + k.mask / 2) >> 8 & k.mask;
    });
}

} // namespace

void CopyPixels(Surface& surface, const BlitArea& area, const PixelSource& native, bool skipTransparent)
{
    VisitLayout(surface, [&]<class Layout>(const Layout&) {
        if (!skipTransparent)
            return ForEachPixel<PixelOf<Layout>>(surface, area, native, kCopy);
        ForEachPixel<PixelOf<Layout>>(surface, area, native,
                                      [](uint32_t under, uint32_t over) { return over >> 24 ? over : under; });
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
        const StretchWalker walker({area.dest.x, area.dest.y, area.src.width, area.src.height}, TRectD::From(area.src));
        return BlendStretched(surface, walker, area.mirror, native, color, DrawMode::Normal);
    }

    VisitLayout(surface, [&]<class Layout>(const Layout layout) {
        using Pixel = PixelOf<Layout>;
        const Tint tint(color);
        const Rgb factors = tint.Premultiplied();
        BlendTinted<Pixel>(surface, area, native, runs, tint, [=](uint32_t under, uint32_t weight, uint32_t over) {
            return MixPixels(layout.format, under, weight, over, factors);
        });
    });
}

void AddRuns(Surface& surface, const BlitArea& area, const PixelSource& native, const uint8_t* runs, const Color& color)
{
    const bool tinted = color != Color::White;
    const Rgb factors = Tint(color).Premultiplied();
    VisitLayout(surface, [&]<class Layout>(const Layout layout) {
        ForEachRun<PixelOf<Layout>>(surface, area, native, runs, [&](const auto& run) {
            if ((run.in[0] & 0xFFFFFF) == 0)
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
    if (gDisplayRGBOrder && format.depth == 32) {
        ForEachPixel<uint32_t>(surface, area, argb,
                               [](uint32_t under, uint32_t over) { return ApproachByLanes(under, over); });
    } else if (gDisplayRGBOrder && form) {
        ForEachPixel<uint16_t>(surface, area, argb, [&](uint32_t under, uint32_t over) {
            return ApproachSpread(format, *form, under, over);
        });
    } else {
        VisitLayout(surface, [&]<class Layout>(const Layout layout) {
            ForEachPixel<PixelOf<Layout>>(surface, area, argb, [=](uint32_t under, uint32_t over) {
                return BlendArgb<PixelOf<Layout>>(layout.format, under, over);
            });
        });
    }
}

} // namespace Fw
