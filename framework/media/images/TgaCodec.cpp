/*
 * Decodes TGA data of 32-bit pixels with one fixed descriptor byte, copying the pixels in file
 * order, and refuses the rest.
 */
#include "framework/media/images/Codecs.h"

#include "framework/media/files/ByteReader.h"

namespace ImageLib {
namespace {

constexpr size_t kIgnoredHeaderBytes = 12; // identifier length, colour map, image type and origin
constexpr uint8_t kPixelDepth = 32;
constexpr uint8_t kTopLeftWithAlpha = 0x28;

} // namespace

std::unique_ptr<Image> DecodeTGA(std::span<const uint8_t> bytes)
{
    Fw::ByteReader reader(bytes);
    reader.Skip(kIgnoredHeaderBytes);
    const auto width = reader.Read<uint16_t>();
    const auto height = reader.Read<uint16_t>();
    if (reader.Read<uint8_t>() != kPixelDepth || reader.Read<uint8_t>() != kTopLeftWithAlpha)
        return nullptr;

    std::unique_ptr<Image> image = NewImage(width, height);
    // Null from NewImage skips the loop and is returned. If the reader gives out early, the pixels
    // read so far are still returned.
    for (size_t i = 0; image && reader && i < image->bits.size(); ++i)
        image->bits[i] = reader.Read<uint32_t>();
    return image;
}

} // namespace ImageLib
