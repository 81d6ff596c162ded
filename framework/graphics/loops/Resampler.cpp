/*
 * Resizes in two passes, across and then down. Axis turns each direction into a list of taps, each
 * giving one source position a weight in one destination position, and Resample only adds up
 * weighted channels. The first pass brings the touched source rows to the new width in `rows`; the
 * second mixes those rows into the final sums, whose upper halves become the pixel's bytes. Alpha
 * and colours are filtered alike, with no weighting of colour by alpha.
 */
#include "framework/graphics/loops/Resampler.h"

#include "framework/base/Numbers.h"
#include "framework/graphics/loops/Argb.h"

#include <cmath>

namespace Fw {
namespace {

// The whole weight along each axis. Together they take a channel of 255 to just under 256 << 16.
constexpr uint32_t kUnitAcross = 257;
constexpr uint32_t kUnitDown = 256;

// A source column or row's share in a destination column or row.
struct Tap {
    int from;
    int to;
    uint32_t weight;
};

struct Axis {
    double start; // of the area, in source pixels
    double extent;
    int touched;      // how many source pixels the area touches
    int lastReadable; // stands in for those after it
    int size;         // of the destination
    uint32_t unit;

    // Equal sizes take the shrinking path, where a whole-numbered start gives each pixel its full
    // weight in one cell, which amounts to a copy.
    std::vector<Tap> Taps() const { return extent < size ? EnlargingTaps() : ShrinkingTaps(); }
    uint32_t Weight(double share) const { return uint32_t(TruncToInt(share * unit)); }

    std::vector<Tap> EnlargingTaps() const
    {
        // Puts the first pixel on the first and the last on the last: 3 pixels drawn as 5 step by
        // 0.5, through 0, 0.5, 1, 1.5 and 2. A single destination pixel would divide by zero, so
        // it stays at the start.
        const double step = size == 1 || extent < 1 ? 0 : (extent - 1) / (size - 1);
        std::vector<Tap> taps;
        for (int to = 0; to < size; ++to) {
            const double position = to * step + start;
            const int from = TruncToInt(position);
            const uint32_t weight = Weight(1 - (position - from));
            taps.push_back({std::min(from, lastReadable), to, weight});
            // Taking the remainder, not a second truncated share, keeps the pair's sum at exactly
            // `unit`, so a flat colour stays flat.
            taps.push_back({std::min(from + 1, lastReadable), to, unit - weight});
        }
        return taps;
    }

    std::vector<Tap> ShrinkingTaps() const
    {
        const double scale = size / extent;
        std::vector<Tap> taps;
        // Cells count from 1, so that the part of the first pixel that lies before the area falls into cell 0.
        const auto add = [&](int from, int cell, double share) {
            if (cell >= 1 && cell <= size)
                taps.push_back({from, cell - 1, Weight(share)});
        };
        const int first = TruncToInt(start);
        for (int from = first; from < first + touched; ++from) {
            // A pixel is at most one cell wide here, so it meets two cells at most. With 3 drawn
            // as 2, the middle pixel runs from 1.67 to 2.33 and gives 0.33 to cell 1 and 0.67 to
            // cell 2.
            const double begin = (from - start) * scale + 1;
            const double end = begin + scale;
            const int cell = TruncToInt(begin);
            const int border = TruncToInt(end);
            if (cell == border) {
                add(from, cell, scale);
            } else {
                add(from, cell, border - begin);
                add(from, cell + 1, end - border);
            }
        }
        return taps;
    }
};

struct Sums {
    uint32_t alpha = 0;
    uint32_t red = 0;
    uint32_t green = 0;
    uint32_t blue = 0;

    static Sums Of(uint32_t pixel) { return {AlphaOf(pixel), RedOf(pixel), GreenOf(pixel), BlueOf(pixel)}; }
    uint32_t ToPixel() const { return PackArgb(alpha >> 16, red >> 16, green >> 16, blue >> 16); }

    void Add(const Sums& other, uint32_t weight)
    {
        alpha += other.alpha * weight;
        red += other.red * weight;
        green += other.green * weight;
        blue += other.blue * weight;
    }
};

TRect TouchedPixels(const TRectD& area)
{
    const double left = std::floor(area.x);
    const double top = std::floor(area.y);
    return {TruncToInt(left), TruncToInt(top), TruncToInt(std::ceil(area.x - left + area.width)),
            TruncToInt(std::ceil(area.y - top + area.height))};
}

} // namespace

std::vector<uint32_t> Resample(const PixelSource& source, const TRect& bounds, const TRectD& area, int width,
                               int height)
{
    const TRect window = TouchedPixels(area).Intersection(bounds);
    if (window.IsEmpty())
        return {};
    const auto across = Axis{area.x, area.width, window.width, bounds.width - 1, width, kUnitAcross}.Taps();
    // Counts from the window's first row, because that is where `rows` begins; the taps across
    // hold the image's own column numbers.
    const auto down = Axis{area.y - window.y, area.height, window.height, window.height - 1, height, kUnitDown}.Taps();

    const size_t pitch = width;
    std::vector<Sums> rows(pitch * window.height);
    source.Visit([&](auto pixels) {
        for (int y = 0; y < window.height; ++y) {
            for (const Tap& tap : across)
                rows[y * pitch + tap.to].Add(Sums::Of(pixels[source.Offset(tap.from, window.y + y)]), tap.weight);
        }
    });

    std::vector<Sums> sums(pitch * height);
    for (const Tap& tap : down) {
        for (size_t x = 0; x < pitch; ++x)
            sums[tap.to * pitch + x].Add(rows[tap.from * pitch + x], tap.weight);
    }

    std::vector<uint32_t> result(sums.size());
    std::ranges::transform(sums, result.begin(), &Sums::ToPixel);
    return result;
}

} // namespace Fw
