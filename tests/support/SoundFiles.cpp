#include "tests/support/SoundFiles.h"

#include "framework/media/sound/OggMemory.h"
#include "platform/SoundMixer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <numbers>
#include <stdexcept>

namespace Testing {

namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;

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
        ogg_stream_init(&m_Stream, 1);
    }

    ~VorbisEncoder()
    {
        ogg_stream_clear(&m_Stream);
        vorbis_block_clear(&m_Block);
        vorbis_dsp_clear(&m_State);
        vorbis_info_clear(&m_Info);
    }

    std::string Encode(const Samples& samples)
    {
        WriteHeaders();
        const size_t frames = samples.size() / m_iChannels;
        float** channels = vorbis_analysis_buffer(&m_State, static_cast<int>(frames));
        for (size_t i = 0; i < samples.size(); ++i)
            channels[i % m_iChannels][i / m_iChannels] = samples[i] / 32768.0f;
        vorbis_analysis_wrote(&m_State, static_cast<int>(frames));
        vorbis_analysis_wrote(&m_State, 0);

        while (vorbis_analysis_blockout(&m_State, &m_Block) == 1) {
            ogg_packet packet;
            vorbis_analysis(&m_Block, &packet);
            ogg_stream_packetin(&m_Stream, &packet);
        }
        FlushPages();
        return m_strPages;
    }

private:
    void WriteHeaders()
    {
        vorbis_comment comment{};
        ogg_packet packets[3];
        vorbis_analysis_headerout(&m_State, &comment, &packets[0], &packets[1], &packets[2]);
        for (ogg_packet& packet : packets)
            ogg_stream_packetin(&m_Stream, &packet);
        FlushPages();
    }

    // Small pages, so that even a short sound has several.
    void FlushPages()
    {
        for (ogg_page page; ogg_stream_flush_fill(&m_Stream, &page, 512) != 0;) {
            m_strPages.append(page.header, page.header + page.header_len);
            m_strPages.append(page.body, page.body + page.body_len);
        }
    }

    size_t m_iChannels;
    vorbis_info m_Info;
    vorbis_dsp_state m_State;
    vorbis_block m_Block;
    ogg_stream_state m_Stream;
    std::string m_strPages;
};

uint32_t Tag(const char* text)
{
    uint32_t tag = 0;
    std::memcpy(&tag, text, sizeof(tag));
    return tag;
}

Samples Channel(const Samples& stereo, size_t channel)
{
    Samples samples;
    for (size_t i = channel; i < stereo.size(); i += 2)
        samples.push_back(stereo[i]);
    return samples;
}

} // namespace

Samples MakeTone(double hertz, double seconds, double amplitude, const Os::SoundFormat& format)
{
    Samples samples;
    for (long frame = 0; frame < std::lround(seconds * format.sampleRate); ++frame) {
        const double value = amplitude * std::sin(kFullTurn * hertz * static_cast<double>(frame) / format.sampleRate);
        samples.insert(samples.end(), format.channels, static_cast<int16_t>(std::lround(value)));
    }
    return samples;
}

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

std::string MakeWav(const Samples& samples, const Os::SoundFormat& format)
{
    const size_t bytes = std::span(samples).size_bytes();
    return BytesOf(MakeWavHeader(format, bytes)).append(reinterpret_cast<const char*>(samples.data()), bytes);
}

std::string MakeOgg(const Samples& samples, const Os::SoundFormat& format)
{
    return BytesOf(MakeWavHeader(format, std::span(samples).size_bytes())) + VorbisEncoder(format).Encode(samples);
}

std::span<const uint8_t> AsBytes(const std::string& file)
{
    return {reinterpret_cast<const uint8_t*>(file.data()), file.size()};
}

Samples DecodeOgg(const std::string& file)
{
    Samples samples(WavHeader::Parse(AsBytes(file)).dataSize / sizeof(int16_t));
    OggMemory::Open(AsBytes(file).subspan(WavHeader::kSize))
        ->Read({reinterpret_cast<uint8_t*>(samples.data()), std::span(samples).size_bytes()});
    return samples;
}

Samples Left(const Samples& stereo)
{
    return Channel(stereo, 0);
}

Samples Right(const Samples& stereo)
{
    return Channel(stereo, 1);
}

int Peak(const Samples& samples)
{
    int peak = 0;
    for (const int sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

long FirstDifference(const Samples& heard, Samples expected)
{
    expected.resize(heard.size());
    const auto at = std::mismatch(heard.begin(), heard.end(), expected.begin()).first;
    return at == heard.end() ? -1 : at - heard.begin();
}

double AmplitudeAt(const Samples& channel, double hertz)
{
    const double step = kFullTurn * hertz / Os::SoundMixer::kOutputFormat.sampleRate;
    std::complex<double> sum;
    for (size_t i = 0; i < channel.size(); ++i)
        sum += static_cast<double>(channel[i]) * std::polar(1.0, step * static_cast<double>(i));
    return 2 * std::abs(sum) / static_cast<double>(channel.size());
}

} // namespace Testing
