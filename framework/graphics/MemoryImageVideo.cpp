// How a MemoryImage takes in video frames.
#include "framework/graphics/MemoryImage.h"

#include "framework/graphics/ChromaKey.h"
#include "framework/graphics/YuvFrame.h"
#include "framework/graphics/loops/Argb.h"
#include "framework/graphics/loops/VectorLoops.h"
#include "framework/graphics/loops/YuvFactors.h"

#include <algorithm>
#include <cstdlib>

namespace Fw {
namespace {

// What two neighbouring pixels have in common.
struct Pair {
    int u; // Cb and Cr, about 0
    int v;
    int alpha = 255;
    int darkening = 0; // taken off the luma

    uint32_t ToPixel(int luma) const
    {
        if (alpha < 1)
            return 0;
        const int grey = std::max(luma - darkening, 0) * 256;
        const auto channel = [](int value) { return uint32_t(std::clamp(value >> 8, 0, 255)); };
        return PackArgb(alpha, channel(grey + Yuv::kRedPerV * v),
                        channel(grey + Yuv::kGreenPerU * u + Yuv::kGreenPerV * v), channel(grey + Yuv::kBluePerU * u));
    }
};

// Inside the key's cone of hues, the part of a colour that is the key is taken out of it and becomes transparency.
Pair RemoveKey(const Pair& pair, const ChromaKey& key)
{
    const int along = (key.cbDirection * pair.u + key.crDirection * pair.v) >> 7;
    const int across = (key.cbDirection * pair.v - key.crDirection * pair.u) >> 7;
    if ((key.tangentThreshold * along >> 8) < std::abs(across))
        return pair;

    const int coneEdge = std::abs(key.cotangentThreshold * across >> 8);
    const int keyed = std::max(along - coneEdge, 0);
    return {.u = (key.cbDirection * coneEdge - key.crDirection * across) >> 7,
            .v = (key.crDirection * coneEdge + key.cbDirection * across) >> 7,
            .alpha = 255 - (key.alphaGain * keyed >> 8),
            .darkening = key.lumaReduction * keyed >> 7};
}

// An odd last column has no chroma sample, and is left alone.
void ConvertFrame(uint32_t* pixels, const YuvFrame& frame, const ChromaKey* key)
{
    const VectorLoops& vector = VectorLoops::Get();
    for (int y = 0; y < frame.height && frame.width > 0; ++y, pixels += frame.width) {
        const VectorLoops::YuvRow row{frame.luma.Row(y), frame.cb.Row(y / 2), frame.cr.Row(y / 2)};
        int x =
            key ? vector.ConvertYuvKeyed(pixels, row, frame.width, *key) : vector.ConvertYuv(pixels, row, frame.width);
        for (; x + 1 < frame.width; x += 2) {
            Pair pair{row.cb[x / 2] - Yuv::kNoChroma, row.cr[x / 2] - Yuv::kNoChroma};
            if (key)
                pair = RemoveKey(pair, *key);
            pixels[x] = pair.ToPixel(row.luma[x]);
            pixels[x + 1] = pair.ToPixel(row.luma[x + 1]);
        }
    }
}

// Lowers each alpha to the mean of itself and its two neighbours.
void SoftenAlpha(uint32_t* pixels, const uint32_t* before, const uint32_t* after, int count)
{
    for (int i = VectorLoops::Get().SoftenAlpha(pixels, before, after, count); i < count; ++i) {
        const uint32_t mean = (AlphaOf(before[i]) + AlphaOf(pixels[i]) + AlphaOf(after[i])) * Yuv::kOneThird >> 8;
        pixels[i] = WithAlpha(pixels[i], std::min(AlphaOf(pixels[i]), mean));
    }
}

} // namespace

void MemoryImage::SetBitsFromYUV(const YuvFrame& frame)
{
    ConvertFrame(PrepareForNewPixels(frame.width, frame.height), frame, nullptr);
    MarkBitsChanged();
}

void MemoryImage::SetBitsFromYUVChromaKey(const YuvFrame& frame, ChromaKey& key)
{
    key.Prepare();
    const bool keepsPixels = HasBits() && frame.width == m_iWidth && frame.height == m_iHeight;
    uint32_t* pixels = PrepareForNewPixels(frame.width, frame.height);
    m_bHasTrans = true;
    if (frame.width % 2 == 0) {
        ConvertFrame(pixels, frame, &key);
        SoftenAlphaEdges();
    } else if (keepsPixels) {
        return;
    }
    MarkBitsChanged();
}

void MemoryImage::SoftenAlphaEdges()
{
    constexpr int kSmallest = 4;
    if (m_iWidth % 2 != 0 || m_iHeight % 2 != 0 || m_iWidth < kSmallest || m_iHeight < kSmallest)
        return;
    uint32_t* pixels = GetBits();
    if (!pixels)
        return;
    const auto row = [&](int y) { return pixels + ptrdiff_t(y) * m_iWidth; };

    // Each pass looks at the alphas as they were before it, so it works from copies.
    std::vector<uint32_t> copy;
    for (int y = 0; y < m_iHeight; ++y) {
        copy.assign(row(y), row(y + 1));
        SoftenAlpha(row(y) + 1, &copy[0], &copy[2], m_iWidth - 2);
    }
    std::vector<uint32_t> above(row(0), row(1));
    for (int y = 1; y + 1 < m_iHeight; ++y) {
        copy.assign(row(y), row(y + 1));
        SoftenAlpha(row(y), above.data(), row(y + 1), m_iWidth);
        above.swap(copy);
    }
}

} // namespace Fw
