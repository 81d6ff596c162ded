/*
 * Builds a sound file from 16-bit samples: a WAV header that gives the size of the decoded sound,
 * then the Ogg Vorbis stream. The encoder writes its headers, takes the whole sound in one piece,
 * and then drains the finished blocks into Ogg pages.
 */
#include "tools/encoders/SoundFile.h"

#include "tools/encoders/OggPages.h"

#include <vorbis/vorbisenc.h>

#include <cstring>
#include <stdexcept>

namespace Encoders {

namespace {

class VorbisEncoder {
public:
    explicit VorbisEncoder(const Os::SoundFormat& format)
        : m_iChannels(format.channels)
    {
        vorbis_info_init(&m_Info);
        if (vorbis_encode_init_vbr(&m_Info, format.channels, format.sampleRate, 0.5f) != 0)
            throw std::invalid_argument("Vorbis cannot encode this format");
        vorbis_analysis_init(&m_State, &m_Info);
        vorbis_block_init(&m_State, &m_Block);
    }

    ~VorbisEncoder()
    {
        // Cleared in the reverse order of their set-up, as the block refers to the state and the
        // state to the info.
        vorbis_block_clear(&m_Block);
        vorbis_dsp_clear(&m_State);
        vorbis_info_clear(&m_Info);
    }

    // Good for one call per encoder, since it writes the headers at the start and ends the stream.
    std::string Encode(std::span<const int16_t> samples)
    {
        WriteHeaders();
        const size_t frames = samples.size() / m_iChannels;
        float** channels = vorbis_analysis_buffer(&m_State, static_cast<int>(frames));
        // Takes the interleaved samples apart: in stereo, sample 5 goes to channel 1, frame 2. The
        // division maps -32768 to -1.0 and keeps the largest value just below 1.0.
        for (size_t i = 0; i < samples.size(); ++i)
            channels[i % m_iChannels][i / m_iChannels] = samples[i] / 32768.0f;
        vorbis_analysis_wrote(&m_State, static_cast<int>(frames));
        // A count of zero tells the encoder that the sound is over, so that it releases the last
        // blocks.
        vorbis_analysis_wrote(&m_State, 0);

        while (vorbis_analysis_blockout(&m_State, &m_Block) == 1) {
            ogg_packet packet;
            vorbis_analysis(&m_Block, &packet);
            m_Pages.Add(packet);
        }
        m_Pages.Flush();
        return m_Pages.GetFile();
    }

private:
    void WriteHeaders()
    {
        vorbis_comment comment{};
        ogg_packet packets[3];
        vorbis_analysis_headerout(&m_State, &comment, &packets[0], &packets[1], &packets[2]);
        for (ogg_packet& packet : packets)
            m_Pages.Add(packet);
        // The flush makes the audio begin on a page of its own, as Ogg Vorbis requires.
        m_Pages.Flush();
    }

    size_t m_iChannels;
    vorbis_info m_Info;
    vorbis_dsp_state m_State;
    vorbis_block m_Block;
    OggPages m_Pages;
};

uint32_t Tag(const char* text)
{
    uint32_t tag = 0;
    // Copying the bytes keeps the letters in order in the file, whatever the machine's byte order.
    std::memcpy(&tag, text, sizeof(tag));
    return tag;
}

} // namespace

// RIFF sizes leave out the tag and the size field themselves, hence the 8 taken off. The data size
// is that of the raw samples, not of the compressed stream.
WavHeader MakeWavHeader(const Os::SoundFormat& format, size_t dataBytes)
{
    return {
        .riffTag = Tag("RIFF"),
        .riffSize = static_cast<uint32_t>(dataBytes + WavHeader::kSize - 8),
        .waveTag = Tag("WAVE"),
        .formatChunkTag = Tag("fmt "),
        .formatChunkSize = 16,
        .formatTag = 1,
        .channels = static_cast<uint16_t>(format.channels),
        .sampleRate = format.sampleRate,
        .byteRate = format.sampleRate * format.BytesPerFrame(),
        .blockAlign = static_cast<uint16_t>(format.BytesPerFrame()),
        .bitsPerSample = static_cast<uint16_t>(format.bitsPerSample),
        .dataTag = Tag("data"),
        .dataSize = static_cast<uint32_t>(dataBytes),
    };
}

std::string BytesOf(const WavHeader& header)
{
    return {reinterpret_cast<const char*>(&header), sizeof(header)};
}

std::string MakeOgg(std::span<const int16_t> samples, const Os::SoundFormat& format)
{
    return BytesOf(MakeWavHeader(format, samples.size_bytes())) + VorbisEncoder(format).Encode(samples);
}

} // namespace Encoders
