/*
 * Makes plain or striped pictures and measures how far a picture read back strays from what was
 * drawn. Colours are compared with a tolerance, so that rounding in a low-depth format does not
 * count as an error. The checks index the top-left corner without testing bounds, so the picture
 * must be at least as large as the area checked.
 */
#include "framework/graphics/d3d/D3DTestImage.h"

#include <cstddef>

namespace Fw {

namespace {

constexpr int kStripesChecked = 62;
constexpr int kUniformChecked = 10;
// 16 steps in each channel, which leaves room for a 16-bit screen and four-bit textures.
constexpr int kMaxSquaredDistance = 768;

bool IsFarFrom(uint32_t pixel, uint32_t expected)
{
    // Alpha is ignored. Differences of 16, 16 and 16 add up to exactly 768 and still pass, while
    // 17, 16 and 16 give 801 and count as far.
    int squaredDistance = 0;
    for (const int shift : {0, 8, 16}) {
        const int difference = int(pixel >> shift & 0xFF) - int(expected >> shift & 0xFF);
        squaredDistance += difference * difference;
    }
    return squaredDistance > kMaxSquaredDistance;
}

uint32_t StripeColor(int column)
{
    return column % 2 == 0 ? 0xFF000000 : 0xFFFFFFFF;
}

} // namespace

D3DTestImage D3DTestImage::Create(int width, int height, uint32_t color)
{
    // Tested before the casts, because a negative size would turn into a huge size_t.
    if (width <= 0 || height <= 0)
        return {};
    return {width, height, std::vector<uint32_t>(size_t(width) * size_t(height), color)};
}

void D3DTestImage::FillStripes()
{
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = StripeColor(int(i) % width);
}

int D3DTestImage::CountStripeMismatches() const
{
    int mismatches = 0;
    for (int y = 0; y < kStripesChecked; ++y) {
        for (int x = 0; x < kStripesChecked; ++x)
            mismatches += IsFarFrom(At(x, y), StripeColor(x));
    }
    return mismatches;
}

bool D3DTestImage::CheckUniform(uint32_t expected, int& wrongPixels) const
{
    bool uniform = true;
    wrongPixels = 0;
    for (int y = 0; y < kUniformChecked; ++y) {
        for (int x = 0; x < kUniformChecked; ++x) {
            wrongPixels += IsFarFrom(At(x, y), expected);
            // This comparison is exact and includes alpha, unlike IsFarFrom. The loops run on
            // after a difference, so that wrongPixels covers the whole area.
            uniform = uniform && At(x, y) == At(0, 0);
        }
    }
    return uniform;
}

} // namespace Fw
