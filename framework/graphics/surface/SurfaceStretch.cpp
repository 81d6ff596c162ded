// The busiest loops of 2D mode: every plain widget is drawn as a stretch, mostly at its own size.
#include "framework/graphics/surface/Layouts.h"
#include "framework/graphics/surface/PixelFormulas.h"
#include "framework/graphics/surface/StretchWalker.h"
#include "framework/graphics/surface/SurfaceBlits.h"

namespace Fw {

namespace {

// A pixel that is skipped keeps its top byte, which the formulas would clear.
template <class Layout>
struct StretchBlends {
    Layout layout;
    Tint tint;
    Rgb factors = tint.Premultiplied();

    uint32_t Normal(uint32_t under, uint32_t native) const
    {
        return native >> 24 == 0 ? under : BlendNative(layout.format, under, native);
    }
    uint32_t NormalTinted(uint32_t under, uint32_t native) const
    {
        const uint32_t alpha = tint.Fade(native);
        return alpha == 0 ? under : MixPixels(layout.format, under, 256 - alpha, native, factors);
    }
    uint32_t Additive(uint32_t under, uint32_t native) const
    {
        return native == 0 ? under : AddNative(layout.format, under, native);
    }
    uint32_t AdditiveTinted(uint32_t under, uint32_t native) const
    {
        return native == 0 ? under : AddNativeTinted(layout.format, under, native, factors);
    }
};

template <auto blend, class Layout>
void StretchRows(Surface& surface, const StretchWalker& walker, bool mirror, const PixelSource& native,
                 const StretchBlends<Layout>& blends)
{
    const int firstX = mirror ? walker.dest.x + walker.dest.width - 1 : walker.dest.x;
    native.Visit([&](auto pixels) {
        walker.ForEachRow([&](int y, int sourceY) {
            walker.WalkRow(surface.At<PixelOf<Layout>>(firstX, y), mirror ? -1 : 1, pixels + native.Offset(0, sourceY),
                           [blends](uint32_t under, uint32_t over) { return (blends.*blend)(under, over); });
        });
    });
}

} // namespace

void BlendStretched(Surface& surface, const StretchWalker& walker, bool mirror, const PixelSource& native,
                    const Color& color, DrawMode mode)
{
    const bool white = color == Color::White;
    VisitLayout(surface, [&]<class Layout>(const Layout layout) {
        using Blends = StretchBlends<Layout>;
        const auto loop =
            mode == DrawMode::Normal
                ? (white ? StretchRows<&Blends::Normal, Layout> : StretchRows<&Blends::NormalTinted, Layout>)
                : (white ? StretchRows<&Blends::Additive, Layout> : StretchRows<&Blends::AdditiveTinted, Layout>);
        loop(surface, walker, mirror, native, Blends{layout, Tint(color)});
    });
}

} // namespace Fw
