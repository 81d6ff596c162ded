/*
 * Turns each destination row into one run of columns and the source position of its first pixel.
 * GetRow rotates the row's left end back into the source, then narrows the columns by u and again
 * by v, so that the run left over satisfies both axes and Walk needs no test per pixel.
 */
#include "framework/graphics/loops/RotatedWalker.h"

#include "framework/base/Numbers.h"

#include <algorithm>
#include <cmath>

namespace Fw {
namespace {

constexpr int64_t kOne = 0x10000;
constexpr int64_t kJustUnderHalf = 0x7FFF;

struct Columns {
    int64_t first;
    int64_t last;

    // Keeps those at which start + column * step has a whole pixel after it in a source `extent` pixels long.
    // Stepping backwards ends at `lowEdge`.
    void Narrow(int64_t start, int step, int extent, int64_t lowEdge)
    {
        const int64_t lastPixel = (extent - 1) * kOne;
        if ((step >= 0 && start >= lastPixel) || (step <= 0 && start < 0)) {
            // Marks the row as empty: `first` is never below 0, and narrowing by the other axis
            // cannot raise `last`.
            last = -1;
        } else if (step > 0) {
            // The division rounds down, so aiming at 1 instead of 0 still leaves the position
            // above 0, as a step is at most kOne. Without rotation, a 10-pixel row that starts at
            // u = 0 keeps columns 1 to 8.
            first = std::max(first, (kOne - start) / step);
            last = std::min(last, (lastPixel - kJustUnderHalf - start) / step);
        } else if (step < 0) {
            first = std::max(first, (lastPixel - kOne - kJustUnderHalf - start) / step);
            last = std::min(last, (lowEdge - start) / step);
        }
    }
};

} // namespace

RotatedWalker::RotatedWalker(const TRectD& box, const TRect& src, float x, float y, float centreX, float centreY,
                             double angle)
    : m_Box(box)
    , m_Src(src)
    , m_fX(x)
    , m_fY(y)
    , m_fCentreX(centreX)
    , m_fCentreY(centreY)
    , m_fCos(std::cos(angle))
    , m_fSin(std::sin(angle))
    , m_iStepU(TruncToInt(m_fCos * kOne))
    , m_iStepV(TruncToInt(m_fSin * kOne))
{
}

RotatedWalker::Row RotatedWalker::GetRow(int row) const
{
    const int left = TruncToInt(m_Box.x);
    const int y = TruncToInt(m_Box.y) + row;
    const double fromCentreX = left - m_fCentreX - m_fX;
    const double fromCentreY = y - m_fCentreY - m_fY;
    const int64_t u = TruncToInt((fromCentreX * m_fCos - m_fSin * fromCentreY + m_fCentreX) * kOne);
    const int64_t v = TruncToInt((fromCentreY * m_fCos + m_fCentreY + fromCentreX * m_fSin) * kOne);

    Columns columns{0, TruncToInt(m_Box.width - 1)};
    columns.Narrow(u, m_iStepU, m_Src.width, kJustUnderHalf);
    columns.Narrow(v, m_iStepV, m_Src.height, 0);
    if (columns.first > columns.last)
        return {};
    return {left + int(columns.first), y, int(columns.last - columns.first + 1), u + columns.first * m_iStepU,
            v + columns.first * m_iStepV};
}

} // namespace Fw
