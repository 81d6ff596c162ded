// The fills, lines and plain blits of MemoryImage.
#include "framework/graphics/MemoryImage.h"

#include "framework/graphics/loops/ArgbBlends.h"
#include "framework/graphics/loops/LineWalker.h"
#include "framework/graphics/loops/PixelGrid.h"
#include "framework/graphics/loops/RunWalker.h"

namespace Fw {
namespace {

// pixel = operation(pixel)
template <class Operation>
void ChangeRect(const PixelGrid& grid, const TRect& rect, Operation operation)
{
    for (int y = rect.y; y < rect.Bottom(); ++y) {
        uint32_t* row = &grid.At(rect.x, y);
        std::transform(row, row + rect.width, row, operation);
    }
}

// Calls row(destination pixels, source pixels, offset of these in the source) for each row of `src`.
template <class Row>
void ForEachRow(const PixelGrid& dest, const PixelSource& source, const TRect& src, Row row)
{
    if (!source)
        return;
    source.Visit([&](auto pixels) {
        for (int y = 0; y < src.height; ++y) {
            const ptrdiff_t offset = source.Offset(src.x, src.y + y);
            row(&dest.At(0, y), pixels + offset, offset);
        }
    });
}

// pixel = blend(pixel, source pixel)
template <class Blend>
void BlendRect(const PixelGrid& dest, const PixelSource& source, const TRect& src, Blend blend)
{
    ForEachRow(dest, source, src, [&](uint32_t* under, auto over, ptrdiff_t) {
        for (int x = 0; x < src.width; ++x)
            under[x] = blend(under[x], over[x]);
    });
}

// No alpha has to be worked out for an opaque destination, so whole runs can be copied or skipped.
void BltOntoOpaque(MemoryImage& source, const PixelGrid& dest, const TRect& src)
{
    const uint8_t* runLengths = source.GetRLAlpha();
    if (!runLengths)
        return;
    ForEachRow(dest, source.GetPixelSource(), src, [&](uint32_t* under, auto over, ptrdiff_t offset) {
        ForEachRun(runLengths + offset, src.width, [&](int first, int length) {
            const uint32_t alpha = AlphaOf(over[first]);
            if (alpha == 0)
                return;
            for (int x = first; x < first + length; ++x)
                under[x] = alpha == 255 ? over[x] : ArgbBlends::BlitOntoOpaque(under[x], over[x]);
        });
    });
}

} // namespace

PixelGrid MemoryImage::GetGrid()
{
    return {GetBits(), m_iWidth};
}

void MemoryImage::Clear()
{
    ClearRect(GetRect());
}

void MemoryImage::ClearRect(const TRect& rect)
{
    const PixelGrid grid = GetGrid();
    if (!grid)
        return;
    ChangeRect(grid, rect.Intersection(GetRect()), [](uint32_t) { return 0u; });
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
    if (AlphaOf(ink) == 255)
        ChangeRect(grid, area, [=](uint32_t) { return ink; });
    else
        ChangeRect(grid, area, [=](uint32_t under) { return ArgbBlends::Cover(under, ink, AlphaOf(ink)); });
    MarkBitsChanged();
}

void MemoryImage::DrawLine(double x1, double y1, double x2, double y2, const Color& color, DrawMode mode)
{
    const Line line{x1, y1, x2, y2};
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
        WalkLine(line, GetRect(), StartFraction::Ignore, [&, light = ArgbBlends::LightOf(ink)](int x, int y) {
            grid.At(x, y) = ArgbBlends::Add(grid.At(x, y), light) | kAlphaMask;
        });
    } else {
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
    for (const Span& span : spans) {
        const TRect run = span.ToRect().Intersection(GetRect());
        for (int x = run.x; !run.IsEmpty() && x < run.Right(); ++x) {
            uint32_t& pixel = grid.At(x, run.y);
            pixel = ArgbBlends::Cover(pixel, ink, AlphaOf(ink) * (*coverage.At(x, run.y) + 1) >> 8);
        }
    }
    MarkBitsChanged();
}

void MemoryImage::DrawImage(Image& source, int x, int y, const TRect& src, const Color& color, DrawMode mode)
{
    source.m_bDrawn = true;
    auto* image = dynamic_cast<MemoryImage*>(&source);
    if (!image || (mode != DrawMode::Normal && mode != DrawMode::Additive))
        return;
    const PixelGrid grid = GetGrid();
    if (!grid)
        return;
    if (mode == DrawMode::Normal)
        BltNormal(*image, grid.From(x, y), src, color);
    else
        BltAdditive(*image, grid.From(x, y), src, color);
    MarkBitsChanged();
}

void MemoryImage::BltNormal(MemoryImage& source, const PixelGrid& dest, const TRect& src, const Color& color)
{
    using namespace ArgbBlends;
    if (color == Color::White && !m_bHasAlpha && !m_bHasTrans)
        return BltOntoOpaque(source, dest, src);

    const PixelSource pixels = source.GetPixelSource();
    const uint32_t tint = color.ToArgb();
    if (color == Color::White)
        BlendRect(dest, pixels, src, [](uint32_t under, uint32_t over) { return Blit(under, over); });
    else if (color.red == color.green && color.green == color.blue)
        BlendRect(dest, pixels, src,
                  [=](uint32_t under, uint32_t over) { return BlitTinted<true>(under, over, tint); });
    else
        BlendRect(dest, pixels, src,
                  [=](uint32_t under, uint32_t over) { return BlitTinted<false>(under, over, tint); });
}

void MemoryImage::BltAdditive(MemoryImage& source, const PixelGrid& dest, const TRect& src, const Color& color)
{
    const bool tinted = color != Color::White;
    const bool hasAlpha = source.m_bHasAlpha;
    const uint32_t tint = ArgbBlends::LightOf(color.ToArgb());
    BlendRect(dest, source.GetPixelSource(), src, [=](uint32_t under, uint32_t over) {
        const auto light = [=](uint32_t channel, uint32_t factor) {
            if (tinted)
                channel = channel * factor >> 8;
            return hasAlpha ? channel * AlphaOf(over) >> 8 : channel;
        };
        return ArgbBlends::Add(under, PerChannel(0, light, over, tint));
    });
}

} // namespace Fw
