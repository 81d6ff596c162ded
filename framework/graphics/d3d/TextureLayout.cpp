/*
 * Chooses texture sizes that cover an image as a grid, weighing the number of pieces against
 * unused texels. Compute settles the regular piece first, then fits the last column, the last row
 * and the corner where they meet to what the image leaves over. TextureSize tells which of these
 * four sizes a place in the grid takes.
 */
#include "framework/graphics/d3d/TextureLayout.h"

#include "framework/graphics/MemoryImage.h"

#include <bit>

namespace Fw {

namespace {

constexpr int kSmallPiece = 64;
constexpr int kTolerableWaste = 64; // texels along one axis

int NextPowerOfTwo(int extent)
{
    return int(std::bit_ceil(unsigned(std::max(extent, 1))));
}

// The next power of two if that wastes little; else a smaller one that leaves a remainder which wastes little.
int BestExtent(int extent)
{
    int piece = NextPowerOfTwo(extent);
    if (piece - extent <= kTolerableWaste)
        return piece;
    // Ends at 64 at the latest, where the remainder is below the limit. An extent of 300 would
    // waste 212 texels of 512, so it takes 256 and leaves 44; 384 also takes 256, because its
    // remainder of 128 is itself a power of two.
    do
        piece /= 2;
    while (extent % piece >= kTolerableWaste && !std::has_single_bit(unsigned(extent % piece)));
    return piece;
}

} // namespace

Os::Size GetBestTextureDimensions(Os::Size area, bool exact, int flags, const Os::DeviceCaps& caps)
{
    if (flags & MemoryImage::kTexturePieces64)
        return {kSmallPiece, kSmallPiece};

    const auto choose = exact || flags & MemoryImage::kTextureMinSubdivide ? NextPowerOfTwo : BestExtent;
    const auto fit = [&](int extent, int least, int most) {
        return std::max(extent < most ? choose(extent) : most, least);
    };
    Os::Size size{fit(area.width, caps.minTextureSize.width, caps.maxTextureSize.width),
                  fit(area.height, caps.minTextureSize.height, caps.maxTextureSize.height)};

    // Grows the shorter side until the device accepts the shape: with a limit of 8, 1024 by 16
    // becomes 1024 by 128.
    const int longer = std::max(size.width, size.height);
    int& shorter = size.width < size.height ? size.width : size.height;
    while (longer > int64_t(caps.maxTextureAspect) * shorter)
        shorter *= 2;
    return size;
}

TextureLayout TextureLayout::Compute(Os::Size image, int flags, const Os::DeviceCaps& caps)
{
    const auto exactly = [&](int width, int height) {
        return GetBestTextureDimensions({width, height}, true, flags, caps);
    };
    const Os::Size piece = GetBestTextureDimensions(image, false, flags, caps);
    const Os::Size rest{image.width % piece.width, image.height % piece.height};
    const Os::Size right = rest.width > 0 ? exactly(rest.width, piece.height) : piece;
    const Os::Size bottom = rest.height > 0 ? exactly(piece.width, rest.height) : piece;
    return {.columns = (image.width + piece.width - 1) / piece.width,
            .rows = (image.height + piece.height - 1) / piece.height,
            .piece = piece,
            .right = right,
            .bottom = bottom,
            .corner = exactly(right.width, bottom.height)};
}

Os::Size TextureLayout::TextureSize(int column, int row) const
{
    // The last row is tested first, so a grid of one row takes bottom and corner, not piece and
    // right.
    if (row == rows - 1)
        return column == columns - 1 ? corner : bottom;
    return column == columns - 1 ? right : piece;
}

} // namespace Fw
