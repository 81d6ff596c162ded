// The fills, lines and plain blits of MemoryImage.
#include "framework/graphics/MemoryImage.h"

#include "framework/graphics/loops/ArgbBlends.h"
#include "framework/graphics/loops/LineWalker.h"
#include "framework/graphics/loops/RectWalker.h"

namespace Fw {

PixelGrid<uint32_t> MemoryImage::GetGrid()
{
    // Rows lie one after another without padding, so the image's width also serves as the distance
    // from one row to the next.
    return {GetBits(), m_iWidth};
}

void MemoryImage::Clear()
{
    ClearRect(GetRect());
}

void MemoryImage::ClearRect(const TRect& rect)
{
    // The grid is tested before any pixel is touched, and the rectangle is cut to the image
    // because the walk writes straight into its memory. Clearing writes 0 to the alpha as well, so
    // the area becomes transparent and not black.
    const PixelGrid grid = GetGrid();
    if (!grid)
        return;
    ForEachPixel(grid, rect.Intersection(GetRect()), [](uint32_t) { return 0u; });
    MarkBitsChanged();
}

// Fills are always normal, whatever the mode.
void MemoryImage::FillRect(const TRect& rect, const Color& color, DrawMode)
{
    const PixelGrid grid = GetGrid();
    if (!grid)
        return;
    const TRect area = rect.Intersection(GetRect());
    const uint32_t ink = color.ToArgb();
    // With an alpha of 255 the ink simply replaces each pixel. Any other alpha, such as 128,
    // becomes the weight with which Cover lays the ink over what is there.
    if (AlphaOf(ink) == 255)
        ForEachPixel(grid, area, [=](uint32_t) { return ink; });
    else
        ForEachPixel(grid, area, [=](uint32_t under) { return ArgbBlends::Cover(under, ink, AlphaOf(ink)); });
    MarkBitsChanged();
}

void MemoryImage::DrawLine(double x1, double y1, double x2, double y2, const Color& color, DrawMode mode)
{
    const Line line{x1, y1, x2, y2};
    // A line that can be expressed as a rectangle is handed to FillRect, which ignores the mode,
    // so such a line comes out normal even when additive was asked for. FillRect tests the grid
    // and marks the bits itself.
    if (const auto rect = line.AsRect())
        return FillRect(*rect, color, mode);
    const PixelGrid grid = GetGrid();
    if (!grid)
        return;

    const uint32_t ink = color.ToArgb();
    if (mode == DrawMode::Normal) {
        WalkLine(line, GetRect(), StartFraction::Use,
                 [&](int x, int y) { grid.At(x, y) = ArgbBlends::SolidLine(grid.At(x, y), ink); });
    } else if (mode == DrawMode::Additive) {
        // The ink is premultiplied once, ahead of the walk, so each pixel needs only an addition.
        // The mask then sets the alpha to full, whatever it was before.
        WalkLine(line, GetRect(), StartFraction::Ignore, [&, light = Premultiplied(ink)](int x, int y) {
            grid.At(x, y) = ArgbBlends::Add(grid.At(x, y), light) | kAlphaMask;
        });
    } else {
        // Other modes change no pixel, so they leave before the bits are marked as changed.
        return;
    }
    MarkBitsChanged();
}

void MemoryImage::DrawLineAA(double x1, double y1, double x2, double y2, const Color& color, DrawMode mode)
{
    const Line line{x1, y1, x2, y2};
    if (const auto rect = line.AsRect())
        return FillRect(*rect, color, mode);
    const PixelGrid grid = GetGrid();
    if (!grid || mode != DrawMode::Normal)
        return;

    const uint32_t ink = color.ToArgb();
    // The walker is given the ink's alpha and returns a weight for each pixel, which takes the
    // place that the plain alpha has in FillRect.
    WalkLineAA(line, GetRect(), int(AlphaOf(ink)),
               [&](int x, int y, int weight) { grid.At(x, y) = ArgbBlends::Cover(grid.At(x, y), ink, weight); });
    MarkBitsChanged();
}

void MemoryImage::FillSpansWithCoverage(std::span<Span> spans, const Color& color, DrawMode,
                                        const CoverageMap& coverage)
{
    const PixelGrid grid = GetGrid();
    if (!grid)
        return;
    const uint32_t ink = color.ToArgb();
    ForEachCoveredPixel(grid, GetRect(), spans, coverage, AlphaOf(ink),
                        [=](uint32_t under, uint32_t weight) { return ArgbBlends::Cover(under, ink, weight); });
    MarkBitsChanged();
}

void MemoryImage::DrawImage(Image& source, int x, int y, const TRect& src, const Color& color, DrawMode mode)
{
    // The flag is set ahead of the tests, so a source counts as drawn even if its type or the mode
    // makes the call return early.
    source.m_bDrawn = true;
    auto* image = dynamic_cast<MemoryImage*>(&source);
    if (!image || (mode != DrawMode::Normal && mode != DrawMode::Additive) || !GetBits())
        return;
    if (mode == DrawMode::Normal)
        BltNormal(*image, {{x, y}, src}, color);
    else
        BltAdditive(*image, {{x, y}, src}, color);
    MarkBitsChanged();
}

void MemoryImage::BltNormal(MemoryImage& source, const BlitArea& area, const Color& color)
{
    using namespace ArgbBlends;
    const PixelSource pixels = source.GetPixelSource();
    const uint32_t tint = color.ToArgb();
    const auto blend = [&](auto operation) { ForEachPixel(GetGrid(), area, pixels, operation); };

    // These cases run from the cheapest to the most general, so their order matters: white has
    // equal channels too, and would otherwise end up in the grey case below.
    if (color == Color::White && !m_bHasAlpha && !m_bHasTrans) {
        // No alpha has to be worked out for an opaque destination, so whole runs can be copied or skipped.
        BlendByAlpha(GetGrid(), area, pixels, source.GetRLAlpha(), kCopyPixel,
                     [](uint32_t under, uint32_t over) { return BlitOntoOpaque(under, over); });
    } else if (color == Color::White) {
        blend([](uint32_t under, uint32_t over) { return Blit(under, over); });
    } else if (color.red == color.green && color.green == color.blue) {
        // A grey tint, such as 128, 128, 128, has the same factor for all three channels, which
        // the `true` variant is told through its template argument.
        blend([=](uint32_t under, uint32_t over) { return BlitTinted<true>(under, over, tint); });
    } else {
        blend([=](uint32_t under, uint32_t over) { return BlitTinted<false>(under, over, tint); });
    }
}

void MemoryImage::BltAdditive(MemoryImage& source, const BlitArea& area, const Color& color)
{
    const bool tinted = color != Color::White;
    const bool hasAlpha = source.m_bHasAlpha;
    const uint32_t tint = Premultiplied(color.ToArgb());
    ForEachPixel(GetGrid(), area, source.GetPixelSource(), [=](uint32_t under, uint32_t over) {
        // Each factor is a fraction of 256. A channel of 200 under a factor of 128 gives 200 * 128
        // >> 8 = 100, and a source alpha of 128 then halves that to 50. Even a factor of 255 would
        // turn 255 into 254, so white skips the step and leaves the channel exact.
        const auto light = [=](uint32_t channel, uint32_t factor) {
            if (tinted)
                channel = channel * factor >> 8;
            return hasAlpha ? channel * AlphaOf(over) >> 8 : channel;
        };
        return ArgbBlends::Add(under, PerChannel(0, light, over, tint));
    });
}

} // namespace Fw
