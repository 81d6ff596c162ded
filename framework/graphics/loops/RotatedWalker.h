// Finds the destination pixels of a rotated blit, and the source sample for each. Every row is narrowed once, so that
// all four pixels of a sample lie inside the source; the price is that its outermost columns and last row are not
// drawn.
#pragma once

#include "framework/base/TRect.h"
#include "framework/graphics/TRectD.h"
#include "framework/graphics/loops/BilinearSample.h"
#include "framework/graphics/loops/PixelGrid.h"
#include "framework/graphics/loops/PixelSource.h"

#include <cstdint>

namespace Fw {

class RotatedWalker {
public:
    // `box` comes from MemoryImage::DrawImageRotatedHelper for the same arguments.
    RotatedWalker(const TRectD& box, const TRect& src, float x, float y, float centreX, float centreY, double angle);

    // Does pixel = operation(pixel, BilinearSample) for each destination pixel.
    template <class Pixel, class Operation>
    void Walk(PixelGrid<Pixel> grid, const PixelSource& source, Operation operation) const
    {
        source.Visit([&](auto pixels) {
            for (int row = 0; row < m_Box.height; ++row) {
                auto [x, y, count, u, v] = GetRow(row);
                for (; count > 0; --count, ++x, u += m_iStepU, v += m_iStepV) {
                    const auto above = pixels + source.Offset(m_Src.x + int(u >> 16), m_Src.y + int(v >> 16));
                    const auto below = above + source.pitch;
                    const BilinearSample sample({above[0], above[1], below[0], below[1]}, uint32_t(u), uint32_t(v));
                    grid.At(x, y) = Pixel(operation(grid.At(x, y), sample));
                }
            }
        });
    }

private:
    struct Row {
        int x = 0;
        int y = 0;
        int count = 0;
        int64_t u = 0; // 16.16, from the corner of the source rectangle
        int64_t v = 0;
    };

    Row GetRow(int row) const;

    TRectD m_Box;
    TRect m_Src;
    double m_fX;
    double m_fY;
    double m_fCentreX;
    double m_fCentreY;
    double m_fCos;
    double m_fSin;
    int m_iStepU;
    int m_iStepV;
};

} // namespace Fw
