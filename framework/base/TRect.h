// A rectangle in whole pixels. It covers the columns x to x + width - 1 and the rows y to y + height - 1.
#pragma once

#include "framework/base/TPoint.h"

#include <algorithm>
#include <cstdint>

struct TRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // One past the last column and row. Wide, because layouts and animations can put any number into a rectangle.
    constexpr int64_t Right() const { return int64_t(x) + width; }
    constexpr int64_t Bottom() const { return int64_t(y) + height; }

    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool Contains(int px, int py) const { return px >= x && py >= y && px < Right() && py < Bottom(); }
    constexpr bool Contains(TPoint point) const { return Contains(point.x, point.y); }
    constexpr bool Contains(const TRect& other) const
    {
        return other.x >= x && other.y >= y && other.Right() <= Right() && other.Bottom() <= Bottom();
    }
    constexpr bool Intersects(const TRect& other) const
    {
        return other.Right() > x && other.Bottom() > y && other.x < Right() && other.y < Bottom();
    }

    // Rectangles that only touch give an empty one on their common edge; those that lie apart give (0, 0, 0, 0).
    constexpr TRect Intersection(const TRect& other) const
    {
        const int left = std::max(x, other.x);
        const int top = std::max(y, other.y);
        const int64_t right = std::min(Right(), other.Right());
        const int64_t bottom = std::min(Bottom(), other.Bottom());
        if (right < left || bottom < top)
            return {};
        return {left, top, int(right - left), int(bottom - top)};
    }

    constexpr bool operator==(const TRect&) const = default;
};
