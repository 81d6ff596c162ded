/*
 * Turns a picture's name into pixels by choosing a decoder from the extension, and merges a second
 * picture into it as the alpha channel. GetImage looks up the picture and its companion separately
 * through the same table of formats, then combines whatever was found. The format readers load the
 * bytes from the file store and pass them to a codec, while the writers encode first and then
 * write. State shared between calls is the JPEG 2000 switch and, for each thread, the colour for
 * pictures that consist of a companion only.
 */
#include "framework/media/images/ImageLib.h"

#include "framework/base/Paths.h"
#include "framework/base/Strings.h"
#include "framework/media/files/GroupFile.h"
#include "framework/media/images/Codecs.h"
#include "platform/Files.h"

#include <algorithm>
#include <atomic>
#include <new>

namespace ImageLib {
namespace {

struct Format {
    std::string_view extension;
    std::unique_ptr<Image> (*read)(std::string_view path);
};

// In the order in which they are tried for a name without extension.
constexpr Format kFormats[] = {
    {".tga", GetTGAImage}, {".jpg", GetJPEGImage}, {".png", GetPNGImage},
    {".gif", GetGIFImage}, {".j2k", GetJ2KImage},  {".jp2", GetJ2KImage},
};

std::atomic<bool> gJ2KCodecLoaded = false;

std::unique_ptr<Image> ReadFile(std::string_view path, std::unique_ptr<Image> (*decode)(std::span<const uint8_t>))
{
    const auto bytes = GroupFileLoad(path);
    return bytes ? decode(*bytes) : nullptr;
}

std::unique_ptr<Image> ReadByExtension(std::string_view path)
{
    // Only the file name is searched for a dot, so one in a folder's name does not count. With an
    // extension, the formats that do not match are passed over, and an unlisted extension gives
    // null.
    const bool hasExtension = Fw::Contains(Fw::GetFileNameWithExtension(path), ".");
    for (const Format& format : kFormats) {
        if (hasExtension && !Fw::EndsWithNoCase(path, format.extension))
            continue;
        // A file that exists but cannot be decoded counts as missing here, and the search goes on
        // with the next format.
        if (auto image = format.read(std::string(path).append(hasExtension ? "" : format.extension)))
            return image;
    }
    return nullptr;
}

std::unique_ptr<Image> ReadCompanion(std::string_view path)
{
    // The underscore goes in front of the name, not the folder: in "images/button" the name starts
    // at 13 - 6 = 7, which gives "images/_button".
    const size_t nameStart = path.size() - Fw::GetFileNameWithExtension(path).size();
    if (auto companion = ReadByExtension(std::string(path).insert(nameStart, "_")))
        return companion;
    // For a path with a listed extension this finds nothing, since "button.png_" ends in none of
    // them.
    return ReadByExtension(std::string(path) + '_');
}

bool WriteFile(std::string_view path, const std::optional<std::vector<uint8_t>>& bytes)
{
    // If encoding failed, the write is not attempted and an existing file stays as it was.
    return bytes && Os::WriteFile(path, *bytes);
}

} // namespace

// A thread that changes this colour affects only its own loading; other threads start from the
// default.
thread_local uint32_t alphaOnlyColor = kDefaultAlphaOnlyColor;

void LoadJ2KCodec()
{
    // This is a switch and not a counter, so a single FreeJ2KCodec undoes any number of calls.
    gJ2KCodecLoaded = true;
}

void FreeJ2KCodec()
{
    gJ2KCodecLoaded = false;
}

std::unique_ptr<Image> NewImage(uint32_t width, uint32_t height)
{
    // The check also makes the casts to int below lossless, as neither side can exceed 8192 *
    // 8192. A side of 0 passes and gives an image without pixels.
    if (!IsSaneSize(width, height))
        return nullptr;
    try {
        return std::make_unique<Image>(Image{int(width), int(height), std::vector<uint32_t>(size_t(width) * height)});
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

std::unique_ptr<Image> GetImage(std::string_view path, bool lookForAlpha)
{
    std::unique_ptr<Image> image = ReadByExtension(path);
    std::unique_ptr<Image> companion = lookForAlpha ? ReadCompanion(path) : nullptr;
    if (!companion)
        return image;

    if (!image) {
        // The companion's own buffer becomes the result. With the default colour, a grey pixel
        // 0xFF808080 turns into 0x80FFFFFF.
        for (uint32_t& pixel : companion->bits)
            pixel = WithAlphaOf(alphaOnlyColor, pixel);
        return companion;
    }
    // The companion's levels replace the alpha that the image had. If the sizes differ, the
    // companion is ignored and the image returned as it was decoded.
    if (image->width == companion->width && image->height == companion->height) {
        std::transform(image->bits.begin(), image->bits.end(), companion->bits.begin(), image->bits.begin(),
                       WithAlphaOf);
    }
    return image;
}

std::unique_ptr<Image> LoadImage(std::string_view path)
{
    return GetImage(path, true);
}

std::unique_ptr<Image> GetTGAImage(std::string_view path)
{
    return ReadFile(path, DecodeTGA);
}

std::unique_ptr<Image> GetJPEGImage(std::string_view path)
{
    return ReadFile(path, DecodeJPEG);
}

std::unique_ptr<Image> GetPNGImage(std::string_view path)
{
    return ReadFile(path, DecodePNG);
}

std::unique_ptr<Image> GetGIFImage(std::string_view path)
{
    return ReadFile(path, DecodeGIF);
}

std::unique_ptr<Image> GetJ2KImage(std::string_view path)
{
    // While the codec is off the file is not even read, and a search without extension finds
    // nothing under these two formats.
    return gJ2KCodecLoaded ? ReadFile(path, DecodeJ2K) : nullptr;
}

bool WriteJPEGImage(std::string_view path, const Image& image, int quality)
{
    return WriteFile(path, EncodeJPEG(image, quality));
}

bool WritePNGImage(std::string_view path, const Image& image)
{
    return WriteFile(path, EncodePNG(image));
}

} // namespace ImageLib
