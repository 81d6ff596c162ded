#include "engine/video/hxVideoDecoder.h"

#include "engine/video/hxVideoStream.h"
#include "framework/graphics/ChromaKey.h"
#include "framework/graphics/MemoryImage.h"
#include "framework/graphics/YuvFrame.h"

#include <theora/theora.h>

namespace {

constexpr size_t kReadSize = 65536;
constexpr int kHeaderPackets = 3;
constexpr uint32_t kLargestSide = 8192; // a damaged header can ask for a million

// A record of one of the two libraries. Their clearing functions accept one that is still all zero.
template <class Record, auto Clear>
struct Owned : Record {
    Owned()
        : Record{}
    {
    }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() { Clear(this); }
};

} // namespace

struct hxVideoDecoder::Codec {
    Owned<ogg_sync_state, ogg_sync_clear> sync;
    Owned<ogg_stream_state, ogg_stream_clear> stream;
    Owned<theora_info, theora_info_clear> info;
    Owned<theora_comment, theora_comment_clear> comment;
    Owned<theora_state, theora_clear> state;
};

hxVideoDecoder::hxVideoDecoder(const hxVideoStream& input)
    : m_Input(input)
    , m_pCodec(std::make_unique<Codec>())
{
    ogg_sync_init(&m_pCodec->sync);
    theora_info_init(&m_pCodec->info);
    theora_comment_init(&m_pCodec->comment);

    FindTheoraStream();
    ReadRemainingHeaders();
    CheckPictureSize();
    if (theora_decode_init(&m_pCodec->state, &m_pCodec->info) != 0)
        throw "Error parsing Theora stream headers; corrupt stream?";
}

hxVideoDecoder::~hxVideoDecoder() = default;

float hxVideoDecoder::GetFrameRate() const
{
    return float(m_pCodec->info.fps_numerator) / float(m_pCodec->info.fps_denominator);
}

int hxVideoDecoder::GetFrameWidth() const
{
    return int(m_pCodec->info.frame_width);
}

int hxVideoDecoder::GetFrameHeight() const
{
    return int(m_pCodec->info.frame_height);
}

int hxVideoDecoder::GetOffsetX() const
{
    return int(m_pCodec->info.offset_x);
}

int hxVideoDecoder::GetOffsetY() const
{
    return int(m_pCodec->info.offset_y);
}

int hxVideoDecoder::DecodeFrames(int count, Fw::MemoryImage& image, const ChromaKey* key)
{
    int decoded = 0;
    while (decoded < count && DecodePacket())
        ++decoded;
    if (decoded > 0)
        Convert(image, key);
    m_iFrameNumber += decoded;
    return decoded;
}

bool hxVideoDecoder::ReadData()
{
    char* buffer = ogg_sync_buffer(&m_pCodec->sync, kReadSize);
    const size_t count = buffer ? m_Input.ReadAt(m_iPosition, {buffer, kReadSize}) : 0;
    ogg_sync_wrote(&m_pCodec->sync, long(count));
    m_iPosition += count;
    return count > 0;
}

// False when no page is complete. The Theora stream drops the pages of other streams.
bool hxVideoDecoder::QueuePage()
{
    ogg_page page;
    int result = 0;
    do {
        result = ogg_sync_pageout(&m_pCodec->sync, &page); // negative after skipping damaged bytes
    } while (result < 0);
    if (result > 0)
        ogg_stream_pagein(&m_pCodec->stream, &page);
    return result > 0;
}

// Every stream of a file has its first page before any stream has a second.
void hxVideoDecoder::FindTheoraStream()
{
    Codec& codec = *m_pCodec;
    for (ogg_page page;;) {
        const int result = ogg_sync_pageout(&codec.sync, &page);
        if (result < 0 || (result == 0 && ReadData()))
            continue;
        if (result == 0 || !ogg_page_bos(&page))
            throw "No Theora stream found in Ogg file";

        ogg_stream_init(&codec.stream, ogg_page_serialno(&page));
        ogg_stream_pagein(&codec.stream, &page);
        ogg_packet packet;
        if (ogg_stream_packetout(&codec.stream, &packet) == 1
            && theora_decode_header(&codec.info, &codec.comment, &packet) >= 0)
            return;
        ogg_stream_clear(&codec.stream);
    }
}

// There is one more step after the last header, so a file that ends with it is refused.
void hxVideoDecoder::ReadRemainingHeaders()
{
    Codec& codec = *m_pCodec;
    for (int headers = 1; headers < kHeaderPackets;) {
        ogg_packet packet;
        for (int result = 0; headers < kHeaderPackets && (result = ogg_stream_packetout(&codec.stream, &packet));
             ++headers) {
            if (result < 0 || theora_decode_header(&codec.info, &codec.comment, &packet) != 0)
                throw "Error parsing Theora stream headers; corrupt stream?";
        }
        if (!QueuePage() && !ReadData())
            throw "End of file reached while searching for Theora headers.";
    }
}

void hxVideoDecoder::CheckPictureSize() const
{
    const theora_info& info = m_pCodec->info;
    if ((info.frame_width | info.offset_x | info.offset_y) & 1)
        throw "The decoder doesn't support odd picture size or offset.";
    if (info.width > kLargestSide || info.height > kLargestSide)
        throw "The picture is too large.";
}

bool hxVideoDecoder::DecodePacket()
{
    ogg_packet packet;
    for (int result = 0; (result = ogg_stream_packetout(&m_pCodec->stream, &packet)) != 1;) {
        // A negative result only reports a gap.
        if (result == 0 && !QueuePage() && !ReadData())
            return false;
    }
    theora_decode_packetin(&m_pCodec->state, &packet);
    return true;
}

void hxVideoDecoder::Convert(Fw::MemoryImage& image, const ChromaKey* key)
{
    yuv_buffer planes{};
    if (theora_decode_YUVout(&m_pCodec->state, &planes) != 0 || !planes.y)
        return; // no packet so far could be decoded

    const Fw::YuvFrame frame{GetFrameWidth(),
                             GetFrameHeight(),
                             {planes.y, planes.y_stride},
                             {planes.u, planes.uv_stride},
                             {planes.v, planes.uv_stride}};
    // Softening leaves no inner pixel of a keyed frame quite opaque, and a colour-keyed surface would show none of
    // them.
    image.SetImageMode(key != nullptr, key != nullptr);
    if (key) {
        ChromaKey prepared = *key;
        image.SetBitsFromYUVChromaKey(frame, prepared);
    } else {
        image.SetBitsFromYUV(frame);
    }
}
