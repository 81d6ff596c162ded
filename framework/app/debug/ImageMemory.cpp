/*
 * Works out the memory of an image from its pixel count and from the forms it says it has. Only
 * the texture reports its own use; the other figures are calculated. The forms are added up,
 * because an image can hold several at once.
 */
#include "framework/app/debug/ImageMemory.h"

#include "framework/base/Numbers.h"
#include "framework/base/Strings.h"
#include "framework/graphics/DDImage.h"
#include "framework/graphics/d3d/TextureData.h"

namespace Fw {

ImageMemory ImageMemory::Of(const MemoryImage& image)
{
    constexpr int64_t kPaletteBytes = 256 * sizeof(uint32_t);
    const auto pixels = int64_t(image.GetPixelCount());
    const int64_t words = pixels * int64_t(sizeof(uint32_t));
    // Only a DDImage can have a surface. For any other image the cast gives null and the surface
    // counts as 0.
    const auto* surfaceImage = dynamic_cast<const DDImage*>(&image);
    const TextureData* texture = TextureData::Of(image);

    // A palettised image of 100 by 100 counts 10000 + 1024 = 11024 bytes for its palettised form.
    // Its native alpha adds only another 1024, where an image without a palette would need 40000.
    return {.bits = image.HasBits() ? words : 0,
            .palettised = image.IsPalettised() ? pixels + kPaletteBytes : 0,
            .surface = surfaceImage && surfaceImage->HasSurface() ? words : 0,
            .texture = texture ? texture->GetMemoryUse() : 0,
            .nativeAlpha = image.HasNativeAlpha() ? (image.IsPalettised() ? kPaletteBytes : words) : 0,
            .runLengthAlpha = image.HasRLAlpha() ? pixels : 0,
            .runLengthAdditive = image.HasRLAdditive() ? pixels : 0,
            .textureFormat = texture ? texture->GetFormat() : Os::TextureFormat::None};
}

int64_t ImageMemory::Total() const
{
    return bits + palettised + surface + texture + nativeAlpha + runLengthAlpha + runLengthAdditive;
}

ImageMemory& ImageMemory::operator+=(const ImageMemory& other)
{
    // A new byte field belongs here and in Total. The format is left out, since a sum over several
    // images has none.
    bits += other.bits;
    palettised += other.palettised;
    surface += other.surface;
    texture += other.texture;
    nativeAlpha += other.nativeAlpha;
    runLengthAlpha += other.runLengthAlpha;
    runLengthAdditive += other.runLengthAdditive;
    return *this;
}

const char* TextureFormatName(Os::TextureFormat format)
{
    switch (format) {
    case Os::TextureFormat::A8R8G8B8: return "A8R8G8B8";
    case Os::TextureFormat::A4R4G4B4: return "A4R4G4B4";
    case Os::TextureFormat::R5G6B5: return "R5G6B5";
    case Os::TextureFormat::Palette8: return "Palette8";
    default: return "";
    }
}

std::string FormatCount(int64_t count)
{
    // Counts beyond the range of int stop at its limit: 3000000000 is shown as 2,147,483,647.
    return CommaSeparate(SaturateToInt(count));
}

} // namespace Fw
