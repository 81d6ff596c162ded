// The busiest loops of 2D mode: every plain widget is drawn as a stretch, mostly at its own size.
#include "framework/graphics/loops/Argb.h"
#include "framework/graphics/loops/VectorLoops.h"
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

    uint32_t Normal(uint32_t under, uint32_t native) const
    {
        // The test is on alpha alone, so colour bits in a pixel of alpha 0 are not added.
        return AlphaOf(native) == 0 ? under : BlendNative(layout.format, under, native);
    }
    uint32_t NormalTinted(uint32_t under, uint32_t native) const
    {
        // Fade rounds down, so a faint source can vanish: alpha 1 under tint alpha 128 is 128 /
        // 255 = 0, and the pixel is left alone.
        const uint32_t alpha = tint.Fade(native);
        return alpha == 0 ? under : MixPixels(layout.format, under, 256 - alpha, native, tint.premultiplied);
    }
    uint32_t Additive(uint32_t under, uint32_t native) const
    {
        // Adding does not depend on alpha, so the whole value has to be zero before the pixel may
        // be skipped.
        return native == 0 ? under : AddNative(layout.format, under, native);
    }
    uint32_t AdditiveTinted(uint32_t under, uint32_t native) const
    {
        return native == 0 ? under : AddNativeTinted(layout.format, under, native, tint.premultiplied);
    }
};

// The vector form of one of those blends.
struct VectorBlend {
    decltype(&VectorLoops::BlendNative) loop;
    // Empty for white, which stands for no tint at all.
    std::optional<uint32_t> tint;

    VectorBlend(const Color& color, DrawMode mode)
        : loop(mode == DrawMode::Normal ? &VectorLoops::BlendNative : &VectorLoops::AddNative)
    {
        if (color != Color::White)
            tint = Premultiplied(color.ToArgb());
    }

    // Returns how many pixels from the left are done, so that WalkRow can go on from there. The
    // source position starts at the walker's `u`, just as WalkRow's does.
    int Run(uint32_t* out, const uint32_t* in, const StretchWalker& walker) const
    {
        return (VectorLoops::Get().*loop)(out, {in, walker.u, walker.stepU}, walker.dest.width, tint);
    }
};

// The blend is a template argument, so each of the four gets a loop of its own and none is chosen
// again for each pixel.
template <auto blend, class Layout>
void StretchRows(Surface& surface, const StretchWalker& walker, bool mirror, const PixelSource& native,
                 const StretchBlends<Layout>& blends, const VectorBlend& vector)
{
    // A mirrored row starts at its right end and moves left while the source still moves right: x
    // = 10 and width 4 write columns 13, 12, 11, 10.
    const int firstX = mirror ? walker.dest.x + walker.dest.width - 1 : walker.dest.x;
    native.Visit([&]<class Source>(Source pixels) {
        walker.ForEachRow([&](int y, int sourceY) {
            auto* out = surface.At<PixelOf<Layout>>(firstX, y);
            // This is column 0 of the source row, because the walker's positions count from the
            // image's edge and not from the part that is drawn.
            const Source in = pixels + native.Offset(0, sourceY);
            int done = 0;
            // The vector loop needs 32-bit XRGB pixels and a source that is a real pointer; other
            // combinations must not even be compiled. It writes only forwards, so a mirrored row
            // starts with nothing done.
            if constexpr (kIsXrgb<Layout> && std::is_pointer_v<Source>)
                done = mirror ? 0 : vector.Run(out, in, walker);
            const auto plain = [blends](uint32_t under, uint32_t over) { return (blends.*blend)(under, over); };
            walker.WalkRow(out, mirror ? -1 : 1, in, plain, done);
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
        // All four have the same signature and are picked before any row is walked. Every mode but
        // Normal adds, and VectorBlend makes the same choice, so both parts of a row agree.
        const auto loop =
            mode == DrawMode::Normal
                ? (white ? StretchRows<&Blends::Normal, Layout> : StretchRows<&Blends::NormalTinted, Layout>)
                : (white ? StretchRows<&Blends::Additive, Layout> : StretchRows<&Blends::AdditiveTinted, Layout>);
        loop(surface, walker, mirror, native, Blends{layout, Tint(color)}, VectorBlend(color, mode));
    });
}

} // namespace Fw
