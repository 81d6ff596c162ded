/*
 * Feeds a block of memory to libvorbisfile through callbacks that imitate a file. Open builds the
 * decoder, Read and SeekTime drive it, and the destructor releases what the library holds.
 * DecodeAll runs the whole course for a stream behind a WAV header.
 */
#include "framework/media/sound/OggMemory.h"

#include "framework/media/sound/WavHeader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <climits>

namespace {

struct Source {
    std::span<const uint8_t> data;
    size_t position = 0;
};

size_t ReadSource(void* out, size_t elementSize, size_t count, void* context)
{
    Source& source = *static_cast<Source*>(context);
    // The subtraction cannot wrap, because SeekSource clamps the position to the size of the data.
    const size_t bytes = std::min(elementSize * count, source.data.size() - source.position);
    std::copy_n(source.data.data() + source.position, bytes, static_cast<uint8_t*>(out));
    source.position += bytes;
    return bytes;
}

int SeekSource(void* context, ogg_int64_t offset, int origin)
{
    Source& source = *static_cast<Source*>(context);
    const auto size = static_cast<ogg_int64_t>(source.data.size());
    if (origin == SEEK_CUR)
        offset += static_cast<ogg_int64_t>(source.position);
    else if (origin == SEEK_END)
        offset = size;
    source.position = static_cast<size_t>(std::clamp<ogg_int64_t>(offset, 0, size));
    return 0;
}

long TellSource(void* context)
{
    return static_cast<long>(static_cast<Source*>(context)->position);
}

} // namespace

// The library keeps a pointer to the source, so both live together on the heap and stay put when
// ownership moves.
struct OggMemory::Decoder {
    Source source;
    OggVorbis_File file{};
};

std::unique_ptr<OggMemory> OggMemory::Open(std::span<const uint8_t> data)
{
    auto decoder = std::make_unique<Decoder>();
    decoder->source.data = data;
    // There is no close callback, as the memory belongs to the caller.
    const ov_callbacks callbacks{ReadSource, SeekSource, nullptr, TellSource};
    if (ov_open_callbacks(&decoder->source, &decoder->file, nullptr, 0, callbacks) < 0)
        return nullptr;
    return std::unique_ptr<OggMemory>(new OggMemory(std::move(decoder)));
}

void OggMemory::DecodeAll(std::span<const uint8_t> image, std::span<uint8_t> output)
{
    std::copy_n(image.begin(), WavHeader::kSize, output.begin());
    const auto reader = Open(image.subspan(WavHeader::kSize));
    if (!reader)
        return;

    // A read that stopped at a damaged page can be followed by one that gets past it.
    auto rest = output.subspan(WavHeader::kSize);
    // This also ends once the output is full, since Read gives 0 for an empty span.
    while (const size_t bytes = reader->Read(rest))
        rest = rest.subspan(bytes);
}

OggMemory::OggMemory(std::unique_ptr<Decoder> decoder)
    : m_pDecoder(std::move(decoder))
{
}

OggMemory::~OggMemory()
{
    ov_clear(&m_pDecoder->file);
}

size_t OggMemory::Read(std::span<uint8_t> out)
{
    constexpr int kLittleEndian = 0;
    constexpr int kSigned = 1;

    size_t delivered = 0;
    // One ov_read usually delivers far less than was asked for, so it is repeated until the span
    // is full. Zero means the end of the stream and a negative result an error; both stop the
    // loop, and what was already decoded still counts.
    while (delivered < out.size()) {
        const auto wanted = static_cast<int>(std::min<size_t>(out.size() - delivered, INT_MAX));
        const long bytes = ov_read(&m_pDecoder->file, reinterpret_cast<char*>(&out[delivered]), wanted, kLittleEndian,
                                   sizeof(int16_t), kSigned, nullptr);
        if (bytes <= 0)
            break;
        delivered += static_cast<size_t>(bytes);
    }
    return delivered;
}

bool OggMemory::SeekTime(double seconds)
{
    return ov_time_seek(&m_pDecoder->file, seconds) == 0;
}
