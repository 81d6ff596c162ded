/*
 * Converts a recording between its fields and the bytes of a file. In order, these are the magic
 * number, the version, the seed, the product version, a marker block with its size in front, the
 * length and the records. Parse and ToBytes have to agree on this order and on each width. The
 * records pass through as plain bytes, and Parse checks only that there are some.
 */
#include "framework/app/demo/DemoFile.h"

#include "framework/base/Buffer.h"

#include <algorithm>

namespace Fw {
namespace {

constexpr int32_t kMagic = 0x42BEEF78;
constexpr int32_t kVersionWithMarkers = 2;
constexpr size_t kFixedHeaderSize = 14; // magic, version, seed and the length of the product version
constexpr size_t kMaxProductVersionSize = 255;
constexpr size_t kLongSize = sizeof(int32_t);

size_t BytesLeft(const Buffer& buffer)
{
    return buffer.GetBitsLeft() / 8;
}

std::vector<uint8_t> ReadBytes(Buffer& buffer, size_t count)
{
    std::vector<uint8_t> bytes(count);
    buffer.ReadBytes(bytes);
    return bytes;
}

std::optional<std::string> ReadProductVersion(Buffer& file)
{
    // The size is checked against what is left before anything is allocated or read, so a cut-off
    // file is refused here.
    const size_t size = std::min(size_t(file.ReadNumBits(16, false)), kMaxProductVersionSize);
    if (size > BytesLeft(file))
        return std::nullopt;
    const std::vector<uint8_t> text = ReadBytes(file, size);
    return std::string(text.begin(), text.end());
}

bool ReadMarkers(Buffer& file, std::vector<DemoMarker>& markers)
{
    // Read as unsigned, a negative size becomes a huge one and fails the next test. That test also
    // refuses a block that reaches the end of the file, because the length must still follow.
    const size_t size = uint32_t(file.ReadLong());
    if (size >= BytesLeft(file))
        return false;

    // The markers get a buffer of their own, so a damaged name cannot run on into the length and
    // the records. If the count claims 1000 but the block holds 3, the loop stops when the block
    // is used up and the comparison fails.
    Buffer block(ReadBytes(file, size));
    const size_t count = uint32_t(block.ReadLong());
    while (markers.size() < count && BytesLeft(block) > 0)
        markers.push_back({block.ReadString(), block.ReadLong()});
    return markers.size() == count;
}

} // namespace

std::optional<DemoFile> DemoFile::Parse(std::span<const uint8_t> bytes, std::string_view productVersion,
                                        std::string& error)
{
    const auto refuse = [&](std::string reason = "Invalid demo file.") {
        error = std::move(reason);
        return std::nullopt;
    };

    Buffer file(bytes);
    // The size test comes first and covers the fixed fields, 4 + 4 + 4 + 2 bytes, which are then
    // read without further checks.
    if (bytes.size() < kFixedHeaderSize || file.ReadLong() != kMagic)
        return refuse();

    DemoFile demo;
    const int32_t version = file.ReadLong();
    demo.randomSeed = uint32_t(file.ReadLong());
    const std::optional<std::string> madeFor = ReadProductVersion(file);
    if (!madeFor)
        return refuse();
    if (*madeFor != productVersion)
        return refuse("This demo file appears to be for '" + *madeFor + "'");
    demo.productVersion = *madeFor;

    // Files below version 2 have no marker block, and their length follows the product version
    // directly.
    if (version >= kVersionWithMarkers && !ReadMarkers(file, demo.markers))
        return refuse();
    // Equality is refused too: at least one byte of records must follow the length.
    if (BytesLeft(file) <= kLongSize)
        return refuse();
    demo.length = file.ReadLong();
    demo.records = ReadBytes(file, BytesLeft(file));
    return demo;
}

std::vector<uint8_t> DemoFile::ToBytes() const
{
    // The block is built first, because its size in bytes precedes it in the file. Without markers
    // it still holds the count, 0.
    Buffer markerBlock;
    markerBlock.WriteLong(int32_t(markers.size()));
    for (const DemoMarker& marker : markers) {
        markerBlock.WriteString(marker.name);
        markerBlock.WriteLong(marker.update);
    }

    Buffer file;
    file.WriteLong(kMagic);
    file.WriteLong(kVersionWithMarkers);
    file.WriteLong(int32_t(randomSeed));
    file.WriteString(productVersion);
    file.WriteLong(int32_t(markerBlock.GetData().size()));
    file.WriteBytes(markerBlock.GetData());
    file.WriteLong(length);
    file.WriteBytes(records);
    return {file.GetData().begin(), file.GetData().end()};
}

} // namespace Fw
