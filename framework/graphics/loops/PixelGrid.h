// The ARGB pixels that a memory image draws into.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Fw {

struct PixelGrid {
    uint32_t* pixels = nullptr;
    int pitch = 0; // in pixels

    explicit operator bool() const { return pixels != nullptr; }
    uint32_t& At(int x, int y) const { return pixels[ptrdiff_t(y) * pitch + x]; }
    // The same pixels, counted from (x, y).
    PixelGrid From(int x, int y) const { return {&At(x, y), pitch}; }
};

} // namespace Fw
