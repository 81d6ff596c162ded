// Finds the nearest source pixel for each pixel of a stretched rectangle, stepping in 16.16 fixed point from the
// source's corner. There is no half-pixel offset, and the steps are rounded down.
#pragma once

#include "framework/base/TRect.h"
#include "framework/graphics/TRectD.h"

#include <cstddef>
#include <cstdint>

namespace Fw {

struct StretchWalker {
    static constexpr int64_t kOne = 0x10000;

    TRect dest;
    int64_t u; // of the first pixel
    int64_t v;
    int64_t stepU;
    int64_t stepV;

    // Neither rectangle may be empty.
    StretchWalker(const TRect& destRect, const TRectD& src)
        : dest(destRect)
        , u(int64_t(src.x * kOne))
        , v(int64_t(src.y * kOne))
        , stepU(int64_t(src.width * kOne / dest.width))
        , stepV(int64_t(src.height * kOne / dest.height))
    {
    }

    // Leaves out the pixels that lie outside `destBounds`, or whose source lies outside `sourceBounds`. The others
    // keep their source.
    void CutTo(const TRect& destBounds, const TRect& sourceBounds);

    // Calls row(y, sourceY) for each row of the destination.
    template <class Row>
    void ForEachRow(Row&& row) const
    {
        for (int i = 0; i < dest.height; ++i)
            row(dest.y + i, int((v + i * stepV) >> 16));
    }

    // Does out = operation(out, source) along a row. `out` is its first pixel, and moves by `direction`. The
    // first `done` pixels are passed over.
    template <class Pixel, class SourceRow, class Operation>
    void WalkRow(Pixel* out, int direction, SourceRow source, Operation operation, int done = 0) const
    {
        const int width = dest.width;
        const int64_t step = stepU;
        int64_t position = u + done * step;
        for (ptrdiff_t i = done; i < width; ++i, position += step)
            out[i * direction] = Pixel(operation(out[i * direction], source[position >> 16]));
    }
};

} // namespace Fw
