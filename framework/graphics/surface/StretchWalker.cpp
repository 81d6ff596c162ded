#include "framework/graphics/surface/StretchWalker.h"

namespace Fw {

namespace {

// One axis of a stretch: `count` pixels from `first`, whose sources start at `position`.
struct Axis {
    int& first;
    int& count;
    int64_t& position;
    int64_t step;

    // How many pixels come before the first whose source is `index` or beyond.
    int64_t PixelsBefore(int64_t index) const
    {
        const int64_t distance = index * StretchWalker::kOne - position;
        if (distance <= 0)
            return 0;
        return step > 0 ? (distance + step - 1) / step : count;
    }

    void CutTo(int64_t destLow, int64_t destHigh, int64_t sourceLow, int64_t sourceHigh) const
    {
        const int64_t begin = std::max(destLow - first, PixelsBefore(sourceLow));
        const int64_t end = std::min({int64_t(count), destHigh - first, PixelsBefore(sourceHigh)});
        if (begin >= end) {
            count = 0;
            return;
        }
        first = int(first + begin);
        count = int(end - begin);
        position += begin * step;
    }
};

} // namespace

void StretchWalker::CutTo(const TRect& destBounds, const TRect& sourceBounds)
{
    Axis{dest.x, dest.width, u, stepU}.CutTo(destBounds.x, destBounds.Right(), sourceBounds.x, sourceBounds.Right());
    Axis{dest.y, dest.height, v, stepV}.CutTo(destBounds.y, destBounds.Bottom(), sourceBounds.y, sourceBounds.Bottom());
    if (dest.IsEmpty())
        dest = {};
}

} // namespace Fw
