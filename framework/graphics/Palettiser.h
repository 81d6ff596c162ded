// Turns pixels of few colours into a palette and one byte for each pixel, without loss.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace Fw {

inline constexpr size_t kPaletteSize = 256;

// The palette gets the colours in the order in which they first appear; its other entries are left alone. False, with
// both results unusable, when there are too many colours.
bool PalettiseExact(std::span<const uint32_t> pixels, std::span<uint8_t> indices,
                    std::span<uint32_t, kPaletteSize> palette);

} // namespace Fw
