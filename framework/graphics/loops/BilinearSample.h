// Four neighbouring pixels mixed by position and by their own alphas, so that a transparent pixel lends no colour.
#pragma once

#include "framework/graphics/loops/Argb.h"

#include <array>

namespace Fw {

class BilinearSample {
public:
    // The pixels are top-left, top-right, bottom-left, bottom-right. Of the 16.16 position only the fractions count.
    BilinearSample(const std::array<uint32_t, 4>& pixels, uint32_t u, uint32_t v)
        : m_Pixels(pixels)
    {
        // Odd fractions are never 0 or 1, which keeps the products within 32 bits.
        const uint32_t right = (u & 0xFFFE) + 1;
        const uint32_t below = (v & 0xFFFE) + 1;
        const uint32_t left = 0x10000 - right;
        const uint32_t above = 0x10000 - below;
        m_Weights = {left * above, right * above, left * below, right * below};
        for (int i = 0; i < 4; ++i)
            m_Weights[i] = (m_Weights[i] >> 16) * AlphaOf(m_Pixels[i]) >> 16;
    }

    // Multiplies each pixel's weight by alpha / 256.
    void Fade(uint32_t alpha)
    {
        for (uint32_t& weight : m_Weights)
            weight = weight * alpha >> 8;
    }

    // 0 to 254.
    uint32_t Alpha() const { return m_Weights[0] + m_Weights[1] + m_Weights[2] + m_Weights[3]; }

    // The premultiplied channels in 256ths: below 65536.
    Rgb Sums() const { return {Sum(16), Sum(8), Sum(0)}; }
    // The whole sample as a premultiplied pixel.
    uint32_t ToPixel() const { return PackArgb(Alpha(), Sum(16) >> 8, Sum(8) >> 8, Sum(0) >> 8); }

private:
    uint32_t Sum(int shift) const
    {
        uint32_t sum = 0;
        for (int i = 0; i < 4; ++i)
            sum += (m_Pixels[i] >> shift & 0xFF) * m_Weights[i];
        return sum;
    }

    std::array<uint32_t, 4> m_Pixels;
    std::array<uint32_t, 4> m_Weights;
};

} // namespace Fw
