// A point, or an offset, in whole pixels.
#pragma once

struct TPoint {
    int x = 0;
    int y = 0;

    constexpr TPoint operator+(TPoint other) const { return {x + other.x, y + other.y}; }
    constexpr TPoint operator-(TPoint other) const { return {x - other.x, y - other.y}; }
    constexpr bool operator==(const TPoint&) const = default;
};
