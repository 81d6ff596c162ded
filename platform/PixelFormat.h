// How a pixel of the screen is stored: as a word of so many bits, in the machine's byte order.
#pragma once

#include <cstdint>

namespace Os {

struct PixelFormat {
    int bitsPerPixel = 0;
    uint32_t redMask = 0;
    uint32_t greenMask = 0;
    uint32_t blueMask = 0;

    constexpr bool operator==(const PixelFormat&) const = default;
};

inline constexpr PixelFormat kXrgb8888{32, 0xFF0000, 0x00FF00, 0x0000FF};
inline constexpr PixelFormat kRgb565{16, 0xF800, 0x07E0, 0x001F};
inline constexpr PixelFormat kRgb555{16, 0x7C00, 0x03E0, 0x001F};

} // namespace Os
