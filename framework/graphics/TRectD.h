// A rectangle whose edges may lie between pixels.
#pragma once

#include "framework/base/TRect.h"

#include <algorithm>

struct TRectD {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr TRectD From(const TRect& rect)
    {
        return {double(rect.x), double(rect.y), double(rect.width), double(rect.height)};
    }

    // Also true when a size is not a number.
    constexpr bool IsEmpty() const { return !(width > 0 && height > 0); }

    // Rectangles that lie apart give (0, 0, 0, 0).
    constexpr TRectD Intersection(const TRectD& other) const
    {
        const double left = std::max(x, other.x);
        const double top = std::max(y, other.y);
        const double right = std::min(x + width, other.x + other.width);
        const double bottom = std::min(y + height, other.y + other.height);
        if (!(right >= left && bottom >= top))
            return {};
        return {left, top, right - left, bottom - top};
    }

    constexpr bool operator==(const TRectD&) const = default;
};
