// libpng reports errors by a long jump, which runs no destructors. So the functions that set the jump create no
// objects that have one; those belong to their callers.
#include "framework/media/images/Codecs.h"

#include "framework/base/Diagnostics.h"
#include "framework/media/files/ByteReader.h"

#include <png.h>

#include <bit>

namespace ImageLib {
namespace {

// In memory the pixel 0xFF102030 is the bytes 30 20 10 FF, which is why both directions ask libpng
// for BGR order with alpha last.
static_assert(std::endian::native == std::endian::little, "pixels are read and written as blue, green, red, alpha");
constexpr int kChannelBits = 8;

void OnWarning(png_structp, const char* message)
{
    Fw::OutputDebug("PNG: %s\n", message);
}

// libpng must not get control back from its error handler. The jump lands in the setjmp of Read or
// Write, whichever is running.
[[noreturn]] void OnError(png_structp png, const char* message)
{
    OnWarning(png, message);
    png_longjmp(png, 1);
}

void ReadData(png_structp png, png_bytep destination, size_t count)
{
    const std::span<const uint8_t> bytes = static_cast<Fw::ByteReader*>(png_get_io_ptr(png))->ReadBytes(count);
    // A short read would leave part of the destination unset, so it counts as an error. png_error
    // ends up in OnError and does not return.
    if (bytes.size() < count)
        png_error(png, "Read Error");
    std::copy(bytes.begin(), bytes.end(), destination);
}

void WriteData(png_structp png, png_bytep source, size_t count)
{
    auto& bytes = *static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    bytes.insert(bytes.end(), source, source + count);
}

bool Read(png_structp png, png_infop info, std::unique_ptr<Image>& image)
{
    if (setjmp(png_jmpbuf(png)))
        return false;

    png_read_info(png, info);
    // These conversions bring the various PNG formats to four 8-bit channels: palettes and shallow
    // grey are expanded, 16-bit samples are cut to 8, grey becomes RGB, and images without alpha
    // get 0xFF.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(png);
    const int passes = png_set_interlace_handling(png);
    // Fixes the row layout that results from the conversions, so it must follow them and come
    // before the first row is read.
    png_read_update_info(png, info);

    image = NewImage(png_get_image_width(png, info), png_get_image_height(png, info));
    if (!image)
        return false;
    // An interlaced file takes seven passes, others one. Each pass adds its pixels to those
    // already in the rows, so all passes must read into the same image.
    for (int pass = 0; pass < passes; ++pass) {
        for (size_t y = 0; y < size_t(image->height); ++y)
            png_read_row(png, reinterpret_cast<png_bytep>(&image->bits[y * image->width]), nullptr);
    }
    png_read_end(png, nullptr);
    return true;
}

bool Write(png_structp png, png_infop info, const Image& image)
{
    if (setjmp(png_jmpbuf(png)))
        return false;

    png_set_IHDR(png, info, image.width, image.height, kChannelBits, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    const png_color_8 significantBits{
        .red = kChannelBits, .green = kChannelBits, .blue = kChannelBits, .alpha = kChannelBits};
    png_set_sBIT(png, info, &significantBits);
    png_set_bgr(png);
    // Writes the chunks that precede the pixels, so the header and the significant bits must be
    // set by now.
    png_write_info(png, info);
    for (size_t y = 0; y < size_t(image.height); ++y)
        png_write_row(png, reinterpret_cast<png_const_bytep>(&image.bits[y * image.width]));
    png_write_end(png, info);
    return true;
}

} // namespace

std::unique_ptr<Image> DecodePNG(std::span<const uint8_t> bytes)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    // With a null png this returns null as well, so testing info below covers both failures.
    png_infop info = png_create_info_struct(png);
    Fw::ByteReader reader(bytes);
    png_set_read_fn(png, &reader, ReadData);

    std::unique_ptr<Image> image;
    // An error midway leaves a partly filled image, which is dropped here.
    if (!info || !Read(png, info, image))
        image.reset();
    png_destroy_read_struct(&png, &info, nullptr);
    return image;
}

std::optional<std::vector<uint8_t>> EncodePNG(const Image& image)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
    png_infop info = png_create_info_struct(png);
    std::vector<uint8_t> bytes;
    // The empty flush function is needed: given null, libpng would use its own, which takes the io
    // pointer for a FILE.
    png_set_write_fn(png, &bytes, WriteData, [](png_structp) {});

    const bool written = info && Write(png, info, image);
    png_destroy_write_struct(&png, &info);
    return written ? std::optional(std::move(bytes)) : std::nullopt;
}

} // namespace ImageLib
