// Horizontal runs of pixels, and the map that says how much of each pixel a shape covers.
#pragma once

#include "framework/base/TRect.h"

#include <cstddef>
#include <cstdint>

struct Span {
    int y = 0;
    int x = 0;
    int width = 0;

    constexpr TRect ToRect() const { return {x, y, width, 1}; }
    constexpr bool operator==(const Span&) const = default;
};

// One byte for each pixel of `area`, which is in the destination's coordinates.
struct CoverageMap {
    const uint8_t* bytes = nullptr;
    TRect area;

    constexpr const uint8_t* At(int x, int y) const
    {
        return bytes + ptrdiff_t(y - area.y) * area.width + (x - area.x);
    }
};
