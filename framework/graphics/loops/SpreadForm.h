// A 565 or 555 pixel with its green moved to the upper half of a word. That leaves room above every channel, so one
// multiplication by a five-bit weight scales all three: a little coarser than the general formulas, and much cheaper.
#pragma once

#include "framework/graphics/SurfaceFormat.h"

#include <optional>

namespace Fw {

struct SpreadForm {
    uint32_t mask;

    // Goes by the green mask alone, which is all that matters to a formula that treats red and blue alike.
    static constexpr std::optional<SpreadForm> Of(const SurfaceFormat& format)
    {
        if (format.depth == 16 && format.green.mask == Os::kRgb565.greenMask)
            return SpreadForm{0x07E0F81F};
        if (format.depth == 16 && format.green.mask == Os::kRgb555.greenMask)
            return SpreadForm{0x03E07C1F};
        return std::nullopt;
    }

    constexpr uint32_t Spread(uint32_t pixel) const { return (pixel << 16 | (pixel & 0xFFFF)) & mask; }
    constexpr uint32_t Fold(uint32_t spread) const { return ((spread & mask) >> 16 | (spread & mask)) & 0xFFFF; }

    // pixel x weight / 256, with the weight cut to five bits.
    constexpr uint32_t Scale(uint32_t pixel, uint32_t weight) const { return Fold(Spread(pixel) * (weight >> 3) >> 5); }
};

} // namespace Fw
