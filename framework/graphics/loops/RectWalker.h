// Walks the pixels of fills, spans and blits at the source's own size, for memory images and surfaces alike. An
// operation gives a pixel's new value from the old one and, in a blit, from the source's. Rectangles must be clipped
// already.
#pragma once

#include "framework/base/TRect.h"
#include "framework/graphics/Span.h"
#include "framework/graphics/loops/Argb.h"
#include "framework/graphics/loops/PixelGrid.h"
#include "framework/graphics/loops/PixelSource.h"

#include <algorithm>
#include <span>

namespace Fw {

struct BlitArea {
    TPoint dest;
    TRect src;
    bool mirror = false;
};

inline constexpr auto kCopyPixel = [](uint32_t /*under*/, uint32_t over) { return over; };

// A part of one row, with the source pixels that land on it.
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

template <class Pixel, class Operation>
void ForEachPixel(PixelGrid<Pixel> grid, const TRect& rect, Operation operation)
{
    for (int y = rect.y; y < rect.Bottom(); ++y) {
        for (Pixel& pixel : std::span(&grid.At(rect.x, y), rect.width))
            pixel = Pixel(operation(pixel));
    }
}

// The operation also gets the pixel's coverage times `alpha`, from 0 to 255. Spans are cut to `bounds` and to the map.
template <class Pixel, class Operation>
void ForEachCoveredPixel(PixelGrid<Pixel> grid, const TRect& bounds, std::span<const Span> spans,
                         const CoverageMap& coverage, uint32_t alpha, Operation operation)
{
    for (const Span& span : spans) {
        const TRect row = span.ToRect().Intersection(bounds).Intersection(coverage.area);
        if (row.IsEmpty())
            continue;
        const uint8_t* covered = coverage.At(row.x, row.y);
        ForEachPixel(grid, row, [&](uint32_t under) { return operation(under, (*covered++ + 1) * alpha >> 8); });
    }
}

// Calls visit(PixelRun, offset of its source) for each row.
template <class Pixel, class Visit>
void ForEachRow(PixelGrid<Pixel> grid, const BlitArea& area, const PixelSource& source, Visit visit)
{
    if (!source)
        return;
    const int firstX = area.mirror ? area.dest.x + area.src.width - 1 : area.dest.x;
    source.Visit([&]<class Source>(Source pixels) {
        for (int row = 0; row < area.src.height; ++row) {
            const ptrdiff_t offset = source.Offset(area.src.x, area.src.y + row);
            Pixel* out = &grid.At(firstX, area.dest.y + row);
            visit(PixelRun<Pixel, Source>{out, area.mirror ? -1 : 1, pixels + offset, area.src.width}, offset);
        }
    });
}

template <class Pixel, class Operation>
void ForEachPixel(PixelGrid<Pixel> grid, const BlitArea& area, const PixelSource& source, Operation operation)
{
    ForEachRow(grid, area, source, [&](const auto& row, ptrdiff_t) { row.Apply(operation); });
}

// Calls visit(PixelRun) for each run. `runs` is from MemoryImage::GetRLAlpha or GetRLAdditive.
template <class Pixel, class Visit>
void ForEachRun(PixelGrid<Pixel> grid, const BlitArea& area, const PixelSource& source, const uint8_t* runs,
                Visit visit)
{
    ForEachRow(grid, area, source, [&](const auto& row, ptrdiff_t offset) {
        for (int first = 0; first < row.length;) {
            const int length = std::min<int>(runs[offset + first], row.length - first);
            visit(row.Part(first, length));
            first += length;
        }
    });
}

// Skips the transparent runs, and has one operation for the opaque ones and another for the rest.
template <class Pixel, class Opaque, class Translucent>
void BlendByAlpha(PixelGrid<Pixel> grid, const BlitArea& area, const PixelSource& source, const uint8_t* runs,
                  Opaque opaque, Translucent translucent)
{
    ForEachRun(grid, area, source, runs, [&](const auto& run) {
        const uint32_t alpha = AlphaOf(run.in[0]);
        if (alpha == 255)
            run.Apply(opaque);
        else if (alpha != 0)
            run.Apply(translucent);
    });
}

} // namespace Fw
