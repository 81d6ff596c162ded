/*
 * Collects the figures of the display and of all registered images into one text and shows it in a
 * box. ShowVideoStats writes the general part, and DescribeTextures adds the texture memory, in
 * total and by format.
 */
#include "framework/app/debug/VideoStats.h"

#include "framework/app/AppParts.h"
#include "framework/app/debug/ImageMemory.h"
#include "framework/base/Strings.h"
#include "framework/graphics/DDInterface.h"

namespace Fw {
namespace {

std::string Kilobytes(uint64_t bytes)
{
    // The division drops the remainder, so the lines need not add up to the total: two formats of
    // 1536 bytes each show 1 KB, but together they show 3.
    return FormatCount(int64_t(bytes / 1024));
}

std::string DescribeTextures(const std::vector<MemoryImage*>& images)
{
    struct Tally {
        int count = 0;
        int64_t bytes = 0;
    };
    std::map<Os::TextureFormat, Tally> byFormat;
    int64_t total = 0;
    for (const MemoryImage* image : images) {
        const ImageMemory memory = ImageMemory::Of(*image);
        // Images without a texture are tallied under None, which is not listed below. They add no
        // bytes, but the listed counts can come to less than the number of images.
        Tally& tally = byFormat[memory.textureFormat];
        ++tally.count;
        tally.bytes += memory.texture;
        total += memory.texture;
    }

    using enum Os::TextureFormat;
    std::string text = "Texture Memory: " + Kilobytes(total) + " KB\r\n";
    for (const Os::TextureFormat format : {A8R8G8B8, A4R4G4B4, R5G6B5, Palette8}) {
        // The lookup creates an empty tally for a format that no image uses, so its line still
        // appears, with zeros.
        const Tally& tally = byFormat[format];
        text += StrFormat("%s: %d - %s KB\r\n", TextureFormatName(format), tally.count, Kilobytes(tally.bytes).c_str());
    }
    return text;
}

} // namespace

void ShowVideoStats(AppBase& app)
{
    const DDInterface* display = app.GetDisplay();
    // Without a display there are no figures to show, and no box appears.
    if (!display)
        return;

    const std::vector<MemoryImage*> images = app.Parts().images.GetImages();
    const Os::VideoMemory video = display->GetVideoMemory();
    std::string text = StrFormat("3D-Mode is %s (3D is %s on this system)\r\n\r\n", display->Is3D() ? "On" : "Off",
                                 display->GetTester() ? "Recommended" : "Unsupported");
    text += StrFormat("Num Images: %zu\r\n", images.size());
    text += "Video Memory: " + Kilobytes(video.total - video.free) + "/" + Kilobytes(video.total) + " KB\r\n";
    app.MsgBox(text + DescribeTextures(images), "Video Stats");
}

} // namespace Fw
