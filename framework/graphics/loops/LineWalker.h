// Finds the pixels of plain and antialiased lines. What is done to each pixel is the caller's business.
#pragma once

#include "framework/base/Numbers.h"
#include "framework/base/TRect.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Fw {

struct Line {
    double x1;
    double y1;
    double x2;
    double y2;

    Line Reversed() const { return {x2, y2, x1, y1}; }
    Line Transposed() const { return {y1, x1, y2, x2}; }

    // The rectangle that a horizontal or vertical line fills.
    std::optional<TRect> AsRect() const
    {
        if (x1 != x2 && y1 != y2)
            return std::nullopt;
        const int left = TruncToInt(std::min(x1, x2));
        const int top = TruncToInt(std::min(y1, y2));
        return TRect{left, top, SaturateToInt(int64_t(TruncToInt(std::max(x1, x2))) - left + 1),
                     SaturateToInt(int64_t(TruncToInt(std::max(y1, y2))) - top + 1)};
    }
};

// Whether the position of a line's start inside its pixel moves the steps.
enum class StartFraction { Use, Ignore };

// Calls plot(x, y) for the pixels of a slanted line that lie in `bounds`.
template <class Plot>
void WalkLine(Line line, const TRect& bounds, StartFraction startFraction, Plot&& plot)
{
    // From here on x is the longer axis, and grows.
    const bool steep = !(std::abs(line.x2 - line.x1) > std::abs(line.y2 - line.y1));
    if (steep)
        line = line.Transposed();
    if (line.x2 < line.x1)
        line = line.Reversed();

    const auto visit = [&](int x, int y) {
        const TPoint pixel = steep ? TPoint{y, x} : TPoint{x, y};
        if (bounds.Contains(pixel))
            plot(pixel.x, pixel.y);
    };
    const double run = line.x2 - line.x1;
    const double rise = std::abs(line.y2 - line.y1);
    const int yStep = line.y2 < line.y1 ? -1 : 1;
    const int straight = TruncToInt(2 * rise);
    const int diagonal = TruncToInt(2 * (rise - run));

    int x = TruncToInt(line.x1);
    int y = TruncToInt(line.y1);
    const double fraction = startFraction == StartFraction::Use ? line.y1 - y : 0;
    int64_t error = TruncToInt(TruncToInt(2 * rise - run) + fraction * straight);
    visit(x, y);
    for (const int last = TruncToInt(line.x2); x < last;) {
        ++x;
        if (error > 0) {
            y += yStep;
            if (y < std::min(line.y1, line.y2) || y > std::max(line.y1, line.y2))
                return;
        }
        error += error > 0 ? diagonal : straight;
        visit(x, y);
    }
}

// Calls plot(x, y, weight) for the pixels of an antialiased slanted line that lie in `bounds`. The weight, 0 to 255,
// is the line's coverage of the pixel times `alpha`.
template <class Plot>
void WalkLineAA(Line line, const TRect& bounds, int alpha, Plot&& plot)
{
    if (TruncToInt(line.y2) < TruncToInt(line.y1))
        line = line.Reversed();
    const TPoint start{TruncToInt(line.x1), TruncToInt(line.y1)};
    const TPoint end{TruncToInt(line.x2), TruncToInt(line.y2)};
    const TPoint sideways{end.x < start.x ? -1 : 1, 0};
    const TPoint down{0, 1};
    const int columns = std::abs(end.x - start.x);
    const int rows = end.y - start.y;
    const bool steep = columns < rows;
    const TPoint along = steep ? down : sideways;
    const TPoint across = steep ? sideways : down;

    constexpr int kOne = 0x10000;
    const double run = std::abs(line.x2 - line.x1);
    const double rise = line.y2 - line.y1;
    const int step = TruncToInt((steep ? run / rise : rise / run) * kOne);
    // How far the line has strayed from the main pixel towards its neighbour.
    int64_t stray = TruncToInt(std::abs(line.x1 - start.x) * std::abs(line.y1 - start.y) * kOne);

    const auto neighbourCoverage = [&] { return int(stray >> 8 & 0xFF); };
    const auto visit = [&](TPoint pixel, int coverage) {
        if (bounds.Contains(pixel))
            plot(pixel.x, pixel.y, (alpha + 1) * coverage >> 8);
    };
    TPoint pixel = start;
    visit(pixel, 255 - neighbourCoverage());
    for (int i = std::max(columns, rows) - 1; i > 0; --i) {
        pixel = pixel + along;
        stray += step;
        if (stray >= kOne) {
            stray &= kOne - 1;
            pixel = pixel + across;
        }
        visit(pixel, 255 - neighbourCoverage());
        visit(pixel + across, neighbourCoverage());
    }
    if (end != start)
        visit(end, 255 - neighbourCoverage());
}

} // namespace Fw
