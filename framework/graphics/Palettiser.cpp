/*
 * Looks each pixel up by binary search among the colours met so far, which are kept sorted by
 * value. The caller must supply at least as many indices as pixels.
 */
#include "framework/graphics/Palettiser.h"

#include <algorithm>
#include <vector>

namespace Fw {

bool PalettiseExact(std::span<const uint32_t> pixels, std::span<uint8_t> indices,
                    std::span<uint32_t, kPaletteSize> palette)
{
    struct Entry {
        uint32_t color;
        uint8_t index;
    };
    std::vector<Entry> sorted;

    for (size_t i = 0; i < pixels.size(); ++i) {
        auto entry = std::ranges::lower_bound(sorted, pixels[i], {}, &Entry::color);
        if (entry == sorted.end() || entry->color != pixels[i]) {
            if (sorted.size() == kPaletteSize)
                return false;
            palette[sorted.size()] = pixels[i];
            // The size is read before the insertion, so it matches the palette slot just filled.
            entry = sorted.insert(entry, {pixels[i], uint8_t(sorted.size())});
        }
        indices[i] = entry->index;
    }
    return true;
}

} // namespace Fw
