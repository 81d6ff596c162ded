// Points and rectangles in the pixels of the scene or of a picture, and the scene's own measures.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace StandIn {

struct Point {
    double x = 0;
    double y = 0;

    // Degrees run clockwise from the east, as they do on a screen.
    static Point Polar(double radius, double degrees)
    {
        const double radians = degrees * std::numbers::pi / 180;
        return {radius * std::cos(radians), radius * std::sin(radians)};
    }

    double Length() const { return std::hypot(x, y); }
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    // On whole pixels.
    static Rect Around(Point centre, Point size)
    {
        return {std::floor(centre.x - size.x / 2), std::floor(centre.y - size.y / 2), size.x, size.y};
    }

    double Right() const { return x + width; }
    double Bottom() const { return y + height; }
    Point Corner() const { return {x, y}; }
    Point Size() const { return {width, height}; }
    Point Centre() const { return Corner() + Size() * 0.5; }
    Rect Grown(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }

    bool Overlaps(const Rect& other) const
    {
        return x < other.Right() && other.x < Right() && y < other.Bottom() && other.y < Bottom();
    }

    Rect Union(const Rect& other) const
    {
        const Point corner{std::min(x, other.x), std::min(y, other.y)};
        return {corner.x, corner.y, std::max(Right(), other.Right()) - corner.x,
                std::max(Bottom(), other.Bottom()) - corner.y};
    }
};

inline constexpr Rect kWidestScene{-168, 0, 1360, 768};
inline constexpr double kBarTop = 630;

} // namespace StandIn
