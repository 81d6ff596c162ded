// A block of pixels in a display's own format, 16 or 32 bits each. It is plain memory, and starts black.
#pragma once

#include "framework/base/TRect.h"
#include "framework/graphics/SurfaceFormat.h"
#include "framework/graphics/loops/PixelGrid.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace Fw {

class Surface {
public:
    // Null for an empty size, or for a format that cannot be drawn on.
    static std::unique_ptr<Surface> Create(int width, int height, const SurfaceFormat& format);

    int GetWidth() const { return m_iWidth; }
    int GetHeight() const { return m_iHeight; }
    TRect GetRect() const { return {0, 0, m_iWidth, m_iHeight}; }
    const SurfaceFormat& GetFormat() const { return m_Format; }

    int GetPitch() const { return m_iPitch; } // in bytes
    void* GetPixels() { return m_vBytes.data(); }
    const void* GetPixels() const { return m_vBytes.data(); }

    // Pixel is uint16_t or uint32_t, to suit the format.
    template <class Pixel>
    PixelGrid<Pixel> Grid()
    {
        return {static_cast<Pixel*>(GetPixels()), m_iPitch / int(sizeof(Pixel))};
    }
    template <class Pixel>
    Pixel* At(int x, int y)
    {
        return &Grid<Pixel>().At(x, y);
    }
    template <class Pixel>
    const Pixel* At(int x, int y) const
    {
        return reinterpret_cast<const Pixel*>(m_vBytes.data() + ptrdiff_t(y) * m_iPitch) + x;
    }

    // The stored word that stands for a transparent pixel.
    std::optional<uint32_t> GetColorKey() const { return m_ColorKey; }

    void Clear();

    // From and to width x height words 0xAARRGGBB. With `keyed`, every pixel that is not fully opaque is stored as a
    // colour key that no opaque pixel has. Such pixels are read back as 0, and all others as opaque.
    void WriteArgb(const uint32_t* bits, bool keyed);
    void ReadArgb(uint32_t* bits) const;

    // Stretches `src` onto `dest` by nearest pixels, leaving out what lies outside either surface and, with `keyed`,
    // the source's transparent pixels. Does nothing when the depths differ.
    void Blit(const TRect& dest, const Surface& source, const TRect& src, bool keyed = false);

private:
    Surface(int width, int height, const SurfaceFormat& format);

    int m_iWidth;
    int m_iHeight;
    int m_iPitch;
    SurfaceFormat m_Format;
    std::optional<uint32_t> m_ColorKey;
    std::vector<std::byte> m_vBytes;
};

} // namespace Fw
