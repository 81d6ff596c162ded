// The pixels that a loop draws into: the ARGB words of a memory image, or the 16- or 32-bit words of a surface.
#pragma once

#include <cstddef>

namespace Fw {

template <class Pixel>
struct PixelGrid {
    Pixel* pixels = nullptr;
    int pitch = 0; // in pixels

    explicit operator bool() const { return pixels != nullptr; }
    Pixel& At(int x, int y) const { return pixels[ptrdiff_t(y) * pitch + x]; }
};

} // namespace Fw
