// A picture that the capability test draws or has read back, and the checks that it makes of it.
#pragma once

#include <cstdint>
#include <vector>

namespace Fw {

struct D3DTestImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels; // 0xAARRGGBB, row after row

    static D3DTestImage Create(int width, int height, uint32_t color = 0);

    uint32_t At(int x, int y) const { return pixels[y * width + x]; }

    // Black in even columns, and white in odd ones.
    void FillStripes();
    // In the top-left 62 x 62 pixels.
    int CountStripeMismatches() const;

    // Whether the top-left 10 x 10 pixels are all exactly alike, and how many of them are far from `expected`.
    bool CheckUniform(uint32_t expected, int& wrongPixels) const;
};

} // namespace Fw
