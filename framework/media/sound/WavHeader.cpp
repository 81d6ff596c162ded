#include "framework/media/sound/WavHeader.h"

#include <algorithm>
#include <array>

namespace {

constexpr uint64_t kFormatChunkBody = 20;
constexpr int kMostChunksExamined = 4;

struct ChunkHead {
    uint32_t tag;
    uint32_t size;
};

struct Layout {
    WavHeader header;
    uint64_t samplesOffset = 0; // 0 when the search ran off the end of the file
};

template <class T>
bool ReadValue(const WavHeader::Reader& read, uint64_t offset, T& value)
{
    std::array<uint8_t, sizeof(T)> bytes{};
    if (!read(offset, bytes))
        return false;
    value = std::bit_cast<T>(bytes);
    return true;
}

Layout ReadLayout(const WavHeader::Reader& read)
{
    Layout layout;
    if (!ReadValue(read, 0, layout.header))
        return layout;

    // These say what the search found, not what the file holds there: when the first chunk head lies beyond the
    // end, they would otherwise pass for a data chunk whose size nobody checked.
    layout.header.dataTag = layout.header.dataSize = 0;
    uint64_t offset = kFormatChunkBody + layout.header.formatChunkSize;
    ChunkHead chunk{};
    for (int i = 0; i < kMostChunksExamined; ++i) {
        if (!ReadValue(read, offset, chunk))
            return {layout.header, 0};
        layout.header.dataTag = chunk.tag;
        layout.header.dataSize = chunk.size;
        layout.samplesOffset = offset + sizeof(chunk);
        if (chunk.tag == WavHeader::kDataTag)
            break;
        offset = layout.samplesOffset + chunk.size;
    }
    return layout;
}

WavHeader::Reader ReaderOf(std::span<const uint8_t> image)
{
    return [image](uint64_t offset, std::span<uint8_t> out) {
        if (offset + out.size() > image.size())
            return false;
        std::copy_n(image.data() + offset, out.size(), out.data());
        return true;
    };
}

} // namespace

WavHeader WavHeader::Parse(std::span<const uint8_t> image)
{
    return Parse(ReaderOf(image));
}

WavHeader WavHeader::Parse(const Reader& read)
{
    return ReadLayout(read).header;
}

std::span<const uint8_t> WavHeader::FindSamples(std::span<const uint8_t> image)
{
    const Layout layout = ReadLayout(ReaderOf(image));
    if (layout.samplesOffset == 0)
        return {};
    const auto rest = image.subspan(layout.samplesOffset);
    return rest.first(std::min<size_t>(rest.size(), layout.header.dataSize));
}
