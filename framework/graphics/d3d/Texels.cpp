/*
 * Converts rectangles of pixels to texels and back through a temporary buffer, with one conversion
 * function for each texture format. The two templates do the copying and the public functions
 * choose the texel type and the conversion. Uploading adds a repeated edge where the texture has
 * room, and reading leaves it out again by copying only the area asked for.
 */
#include "framework/graphics/d3d/Texels.h"

#include "framework/graphics/SurfaceFormat.h"

namespace Fw {

namespace {

using Os::TextureFormat;

constexpr SurfaceFormat k565 = SurfaceFormat::From(Os::kRgb565);
// The top four bits are left out of the masks. They hold alpha, which the conversions below add
// and read separately.
constexpr SurfaceFormat k444 = SurfaceFormat::From({16, 0x0F00, 0x00F0, 0x000F});

template <class Texel, class Pixels, class Convert>
Os::GraphicsResult Upload(Os::Texture& texture, Os::Size textureSize, Pixels pixels, int pitch, const TRect& area,
                          Convert convert)
{
    const int width = area.width;
    // An area of 100 x 50 in a 128 x 64 texture is sent as 101 x 51, while one of 128 x 64 gets no
    // extra column or row. The area must not be empty or larger than the texture, because the
    // loops below index by its size.
    const Os::Size padded{std::min(width + 1, textureSize.width), std::min(area.height + 1, textureSize.height)};
    const auto texels = std::make_unique_for_overwrite<Texel[]>(size_t(padded.width) * size_t(padded.height));
    for (int y = 0; y < padded.height; ++y) {
        // The pitch counts pixels here, whereas the texture is given one in bytes. Holding y at
        // the last row is what repeats that row.
        const Pixels in = pixels + (ptrdiff_t(area.y + std::min(y, area.height - 1)) * pitch + area.x);
        Texel* out = &texels[size_t(y) * size_t(padded.width)];
        for (int x = 0; x < width; ++x)
            out[x] = Texel(convert(in[x]));
        // Without an extra column this copies the last texel onto itself.
        out[padded.width - 1] = out[width - 1];
    }
    return texture.Upload(padded, texels.get(), padded.width * int(sizeof(Texel)));
}

template <class Texel, class Convert>
Os::GraphicsResult Read(Os::Texture& texture, Os::Size textureSize, uint32_t* bits, int pitch, const TRect& area,
                        Convert convert)
{
    // The buffer holds the whole texture, since Read is given no rectangle.
    const auto texels = std::make_unique<Texel[]>(size_t(textureSize.width) * size_t(textureSize.height));
    const Os::GraphicsResult result = texture.Read(texels.get());
    // After a failed read the loop does not start, and `bits` is left as it was.
    for (int y = 0; y < area.height && result == Os::GraphicsResult::Ok; ++y) {
        const Texel* in = &texels[size_t(y) * size_t(textureSize.width)];
        std::transform(in, in + area.width, bits + ptrdiff_t(area.y + y) * pitch + area.x, convert);
    }
    return result;
}

constexpr auto kUnchanged = [](uint32_t value) { return value; };

} // namespace

Os::GraphicsResult UploadTexels(Os::Texture& texture, Os::Size textureSize, TextureFormat format,
                                const PixelSource& source, const TRect& area)
{
    // Indices are stored as they are, so the source must have them. Their colours reach the
    // texture separately, through its palette.
    if (format == TextureFormat::Palette8)
        return Upload<uint8_t>(texture, textureSize, source.indices, source.pitch, area, kUnchanged);

    Os::GraphicsResult result = Os::GraphicsResult::Ok;
    source.Visit([&](auto pixels) {
        if (format == TextureFormat::A8R8G8B8) {
            result = Upload<uint32_t>(texture, textureSize, pixels, source.pitch, area, kUnchanged);
        } else if (format == TextureFormat::A4R4G4B4) {
            // The top four bits of alpha move to bits 12 to 15, above the three colours. For
            // example, 0x80FF8040 becomes 0x8F84.
            result = Upload<uint16_t>(texture, textureSize, pixels, source.pitch, area,
                                      [](uint32_t argb) { return argb >> 28 << 12 | k444.Pack(argb); });
        } else {
            // This format has no room for alpha, so it is dropped.
            result = Upload<uint16_t>(texture, textureSize, pixels, source.pitch, area,
                                      [](uint32_t argb) { return k565.Pack(argb); });
        }
    });
    return result;
}

Os::GraphicsResult ReadTexels(Os::Texture& texture, Os::Size textureSize, TextureFormat format,
                              const Os::Palette* palette, uint32_t* bits, int pitch, const TRect& area)
{
    switch (format) {
    case TextureFormat::A8R8G8B8: return Read<uint32_t>(texture, textureSize, bits, pitch, area, kUnchanged);
    // Only alpha is scaled up to the full range. Colours come back with low bits of 0, so white
    // returns as 0xFFF0F0F0.
    case TextureFormat::A4R4G4B4:
        // Times 17, so that an opaque pixel comes back opaque.
        return Read<uint16_t>(texture, textureSize, bits, pitch, area,
                              [](uint32_t texel) { return WithAlpha(k444.Unpack(texel), (texel >> 12) * 17); });
    case TextureFormat::R5G6B5:
        return Read<uint16_t>(texture, textureSize, bits, pitch, area,
                              [](uint32_t texel) { return k565.Unpack(texel); });
    // The palette is dereferenced for each texel and must not be null here.
    case TextureFormat::Palette8:
        return Read<uint8_t>(texture, textureSize, bits, pitch, area, [&](uint8_t index) { return (*palette)[index]; });
    case TextureFormat::None: break;
    }
    return Os::GraphicsResult::InvalidArgument;
}

} // namespace Fw
