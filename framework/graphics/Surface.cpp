/*
 * Holds pixels in a display's own format and converts them from and to ARGB, with transparency
 * reduced to one reserved colour. WriteArgb picks that key and stores it with the surface,
 * ReadArgb turns it back into 0, and a keyed Blit leaves the target alone wherever the source has
 * it. Code that depends on the pixel size is instantiated for each layout or pixel type, and Blit
 * copies stored values unconverted between surfaces of equal depth.
 */
#include "framework/graphics/Surface.h"

#include "framework/graphics/loops/VectorLoops.h"
#include "framework/graphics/surface/Layouts.h"
#include "framework/graphics/surface/StretchWalker.h"

#include <cstring>
#include <span>

namespace Fw {

namespace {

constexpr int kRowAlignment = 16;
// Also keeps the pitch calculation within an int: 1,048,576 pixels of 32 bits make 33,554,432
// bits.
constexpr int kMaxExtent = 1 << 20;

constexpr bool IsOpaque(uint32_t argb)
{
    return AlphaOf(argb) == 255;
}

// The lowest stored value that no visible pixel has.
template <class Layout>
std::optional<uint32_t> FindUnusedColor(const Layout& layout, std::span<const uint32_t> bits)
{
    // Only the colour bits count, so at a depth of 32 the top byte is masked off and 24 bits
    // remain.
    const uint32_t colors = layout.format.depth == 16 ? 1 << 16 : 1 << 24;
    std::vector<bool> used(colors);
    for (const uint32_t argb : bits) {
        if (AlphaOf(argb) != 0)
            used[layout.format.Pack(argb) & (colors - 1)] = true;
    }
    const auto unused = std::find(used.begin(), used.end(), false);
    return unused == used.end() ? std::nullopt : std::optional(uint32_t(unused - used.begin()));
}

// The first transparent pixel lends its colour, unless an opaque one would be taken for it.
template <class Layout>
uint32_t ChooseColorKey(const Layout& layout, std::span<const uint32_t> bits)
{
    const auto transparent = std::find_if_not(bits.begin(), bits.end(), IsOpaque);
    const uint32_t lent = transparent == bits.end() ? 0 : *transparent;
    const uint32_t candidate = layout.format.depth == 16 ? layout.format.Pack(lent) : lent;
    // An opaque pixel stored with the key's value would vanish in keyed blits, so such a clash
    // starts the search for a free colour. If every colour is in use, the candidate is kept.
    const bool taken = std::any_of(bits.begin(), bits.end(), [&](uint32_t argb) {
        return IsOpaque(argb) && layout.format.Pack(argb) == candidate;
    });
    return taken ? FindUnusedColor(layout, bits).value_or(candidate) : candidate;
}

template <class Pixel>
void BlitRows(Surface& target, const Surface& source, const StretchWalker& walker, std::optional<uint32_t> key)
{
    walker.ForEachRow([&](int y, int sourceY) {
        Pixel* out = target.At<Pixel>(walker.dest.x, y);
        const Pixel* in = source.At<Pixel>(0, sourceY);
        // The source position has 16 fractional bits, so 196608 means column 3. At a step of one
        // and without a key, the row is a plain copy, even if the height is stretched.
        if (!key && walker.stepU == StretchWalker::kOne) {
            std::memcpy(out, in + (walker.u >> 16), walker.dest.width * sizeof(Pixel));
            return;
        }
        int done = 0;
        if constexpr (sizeof(Pixel) == sizeof(uint32_t))
            done = VectorLoops::Get().CopyKeyed(out, {in, walker.u, walker.stepU}, walker.dest.width, key);
        // Continues after the columns that the vector loop finished. Without a key the comparison
        // is false for every pixel, so all are copied.
        walker.WalkRow(
            out, 1, in, [key](Pixel under, Pixel over) { return over == key ? under : over; }, done);
    });
}

} // namespace

std::unique_ptr<Surface> Surface::Create(int width, int height, const SurfaceFormat& format)
{
    if (std::min(width, height) <= 0 || std::max(width, height) > kMaxExtent || !format.IsDrawable())
        return nullptr;
    return std::unique_ptr<Surface>(new Surface(width, height, format));
}

// The pitch is rounded up to a multiple of 16 bytes: 5 pixels of 16 bits take 10 bytes and get a
// row of 16.
Surface::Surface(int width, int height, const SurfaceFormat& format)
    : m_iWidth(width)
    , m_iHeight(height)
    , m_iPitch((width * format.depth / 8 + kRowAlignment - 1) / kRowAlignment * kRowAlignment)
    , m_Format(format)
    , m_vBytes(size_t(m_iPitch) * size_t(height))
{
}

void Surface::Clear()
{
    std::memset(m_vBytes.data(), 0, m_vBytes.size());
}

void Surface::WriteArgb(const uint32_t* bits, bool keyed)
{
    VisitLayout(*this, [&]<class Layout>(const Layout layout) {
        const int width = m_iWidth;
        const uint32_t key = keyed ? ChooseColorKey(layout, {bits, size_t(width) * size_t(m_iHeight)}) : 0;
        // Writing without a key drops the one from an earlier write.
        m_ColorKey = keyed ? std::optional(key) : std::nullopt;
        for (int y = 0; y < m_iHeight; ++y) {
            const uint32_t* in = bits + ptrdiff_t(y) * width;
            auto* out = At<PixelOf<Layout>>(0, y);
            int x = 0;
            if constexpr (kIsXrgb<Layout>)
                x = VectorLoops::Get().Upload(out, in, width, m_ColorKey);
            for (; x < width; ++x)
                out[x] = PixelOf<Layout>(keyed && !IsOpaque(in[x]) ? key : layout.format.Pack(in[x]));
        }
    });
}

void Surface::ReadArgb(uint32_t* bits) const
{
    VisitLayout(*this, [&]<class Layout>(const Layout layout) {
        for (int y = 0; y < m_iHeight; ++y) {
            for (const uint32_t pixel : std::span(At<PixelOf<Layout>>(0, y), m_iWidth))
                *bits++ = pixel == m_ColorKey ? 0 : layout.format.Unpack(pixel);
        }
    });
}

void Surface::Blit(const TRect& dest, const Surface& source, const TRect& src, bool keyed)
{
    if (dest.IsEmpty() || src.IsEmpty() || source.m_Format.depth != m_Format.depth)
        return;
    // A surface blitted onto itself is copied first, so that overlapping areas do not read pixels
    // already overwritten.
    if (&source == this)
        return Blit(dest, Surface(source), src, keyed);

    StretchWalker walker(dest, TRectD::From(src));
    walker.CutTo(GetRect(), source.GetRect());
    const std::optional<uint32_t> key = keyed ? source.m_ColorKey : std::nullopt;
    if (m_Format.depth == 32)
        BlitRows<uint32_t>(*this, source, walker, key);
    else
        BlitRows<uint16_t>(*this, source, walker, key);
}

} // namespace Fw
