/*
 * Puts files into the platform's folder and enters them into the global file store, from which
 * Served and the image calls then read. Fonts and resources get their images here through the
 * MediaHost calls, with shared ones kept in a map for the life of the rig. The destructor resets
 * the store, since it is global and would outlast the folder.
 */
#include "tests/support/MediaRig.h"

#include "framework/graphics/MemoryImage.h"
#include "framework/media/files/GroupFormat.h"
#include "framework/media/files/GroupStore.h"
#include "framework/media/images/Codecs.h"
#include "platform/Files.h"

namespace Testing {

MediaRig::MediaRig()
{
    Scan();
}

MediaRig::~MediaRig()
{
    GroupStoreReset();
}

void MediaRig::Scan()
{
    GroupStoreInit(platform.Files().Path());
}

void MediaRig::Write(std::string_view name, std::string_view contents, int64_t time)
{
    // The time is set before the store is told of the file, so that the entry is made from its
    // final state.
    Os::SetModifiedTime(platform.Files().Write(name, contents), time);
    GroupStoreFileInfo(name);
}

void MediaRig::WriteImage(std::string_view name, const ImageLib::Image& image)
{
    const std::vector<uint8_t> bytes = ImageLib::EncodePNG(image).value();
    Write(name, std::string(bytes.begin(), bytes.end()));
}

void MediaRig::WriteGroup(std::string_view name, const std::map<std::string, std::string>& members, int64_t time)
{
    std::vector<GroupFileEntry> entries;
    std::string data;
    for (const auto& [member, contents] : members) {
        // Entries carry sizes and no offsets, so the data must follow in the same order. Members a
        // = "xy" and b = "z" give sizes 2 and 1, and "xyz" after the head.
        entries.push_back({.name = member, .size = uint32_t(contents.size()), .time = ToStoreTime(time)});
        data += contents;
    }
    const std::vector<uint8_t> head = MakeGroupHead(entries).value();
    Write(name, std::string(head.begin(), head.end()) + data);
}

std::optional<std::string> MediaRig::Served(std::string_view name)
{
    const auto bytes = GroupFileLoad(name);
    // Keeps a missing file (nothing) apart from an empty one (an empty string).
    return bytes ? std::optional(std::string(bytes->begin(), bytes->end())) : std::nullopt;
}

Fw::SharedImageRef MediaRig::GetSharedImage(std::string_view fileName, std::string_view variant, bool* created)
{
    // A new key inserts a null pointer, which marks the first request. An image that fails to load
    // is kept as well: later requests get the same empty SharedImage, with `created` false, even
    // if the file has been written since.
    std::shared_ptr<Fw::SharedImage>& shared = m_SharedImages[{std::string(fileName), std::string(variant)}];
    if (created)
        *created = !shared;
    if (!shared) {
        shared = std::make_shared<Fw::SharedImage>();
        shared->image = GetUnsharedImage(fileName);
    }
    return Fw::SharedImageRef(shared);
}

std::unique_ptr<Fw::MemoryImage> MediaRig::GetUnsharedImage(std::string_view fileName)
{
    const std::unique_ptr<ImageLib::Image> decoded = ImageLib::LoadImage(fileName);
    if (!decoded)
        return nullptr;
    auto image = std::make_unique<Fw::MemoryImage>();
    image->SetBits(decoded->bits.data(), decoded->width, decoded->height);
    return image;
}

ImageLib::Image PlainImage(int width, int height, uint32_t pixel)
{
    return {width, height, std::vector<uint32_t>(size_t(width) * height, pixel)};
}

std::string LittleEndian(uint64_t value, size_t size)
{
    std::string bytes;
    // Takes the lowest byte first: 0x1234 in 4 bytes is 34 12 00 00. Higher bytes that do not fit
    // in `size` are dropped.
    for (; bytes.size() < size; value >>= 8)
        bytes += char(value);
    return bytes;
}

} // namespace Testing
