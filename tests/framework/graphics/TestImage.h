// A memory image that is quick to make and to look at in a test.
#pragma once

#include "framework/graphics/MemoryImage.h"

#include <ostream>
#include <string>
#include <vector>

inline void PrintTo(const TRect& rect, std::ostream* out)
{
    *out << '(' << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << ')';
}

namespace Testing {

using Words = std::vector<uint32_t>;
using Rows = std::vector<std::string>;

inline constexpr uint32_t kBlack = 0xFF000000;
inline constexpr uint32_t kWhite = 0xFFFFFFFF;

// One string for each row, with '#' where a pixel differs from `background`.
inline Rows Sketch(const Words& pixels, int width, uint32_t background)
{
    Rows rows(pixels.size() / width);
    for (size_t i = 0; i < pixels.size(); ++i)
        rows[i / width] += pixels[i] == background ? '.' : '#';
    return rows;
}

class TestImage : public Fw::MemoryImage {
public:
    TestImage(int width, const Words& pixels, Fw::ImageHost* host = nullptr)
        : MemoryImage(host)
    {
        SetBits(pixels.data(), width, int(pixels.size()) / width);
    }

    TestImage(int width, int height, uint32_t fill)
        : TestImage(width, Words(size_t(width) * height, fill))
    {
    }

    uint32_t At(int x, int y) { return GetBits()[y * m_iWidth + x]; }
    Words Pixels() { return {GetBits(), GetBits() + GetPixelCount()}; }
    Rows Sketch(uint32_t background = kBlack) { return Testing::Sketch(Pixels(), m_iWidth, background); }
};

} // namespace Testing
