// The pixels that a blit reads: words, or indices into a palette. A loop is written once over `pixels[offset]`, and
// Visit picks its form once for the whole call.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Fw {

struct PalettePixels {
    const uint8_t* indices;
    const uint32_t* palette;

    uint32_t operator[](ptrdiff_t offset) const { return palette[indices[offset]]; }
    PalettePixels operator+(ptrdiff_t offset) const { return {indices + offset, palette}; }
};

struct PixelSource {
    const uint32_t* words = nullptr; // the pixels, or the palette when there are indices
    const uint8_t* indices = nullptr;
    int pitch = 0; // in pixels

    explicit operator bool() const { return words != nullptr; }
    ptrdiff_t Offset(int x, int y) const { return ptrdiff_t(y) * pitch + x; }

    // Calls `loop` with a PalettePixels or a const uint32_t*.
    template <class Loop>
    void Visit(Loop&& loop) const
    {
        if (indices)
            loop(PalettePixels{indices, words});
        else
            loop(words);
    }
};

} // namespace Fw
