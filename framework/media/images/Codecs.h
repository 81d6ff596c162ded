// The picture formats, between bytes in memory and pixels. ImageLib.h adds the files. A decoder gives null for bytes
// that it cannot make a picture of.
#pragma once

#include "framework/media/images/ImageLib.h"

#include <optional>
#include <span>

namespace ImageLib {

inline constexpr uint32_t kOpaque = 0xFF000000;

constexpr uint32_t OpaquePixel(uint8_t red, uint8_t green, uint8_t blue)
{
    return kOpaque | uint32_t(red) << 16 | uint32_t(green) << 8 | blue;
}

// A few bytes of header can claim any size. The limit is 8192 by 8192 pixels, in whatever shape.
constexpr bool IsSaneSize(uint64_t width, uint64_t height)
{
    constexpr uint64_t kMaxPixels = 8192 * 8192;
    return width <= kMaxPixels && height <= kMaxPixels && width * height <= kMaxPixels;
}

// A transparent picture; null if the size is not sane or there is no memory for it.
std::unique_ptr<Image> NewImage(uint32_t width, uint32_t height);

// Only uncompressed 32-bit files with the origin at the top left.
std::unique_ptr<Image> DecodeTGA(std::span<const uint8_t> bytes);
// The first frame.
std::unique_ptr<Image> DecodeGIF(std::span<const uint8_t> bytes);
std::unique_ptr<Image> DecodePNG(std::span<const uint8_t> bytes);
// Grey or colour. A file that is cut short still decodes.
std::unique_ptr<Image> DecodeJPEG(std::span<const uint8_t> bytes);
// A JP2 file or a bare code stream; always opaque.
std::unique_ptr<Image> DecodeJ2K(std::span<const uint8_t> bytes);

std::optional<std::vector<uint8_t>> EncodePNG(const Image& image);
std::optional<std::vector<uint8_t>> EncodeJPEG(const Image& image, int quality);

} // namespace ImageLib
