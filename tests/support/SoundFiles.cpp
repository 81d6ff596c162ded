/*
 * Makes test sounds as interleaved 16-bit samples, packs them into file contents held in a
 * std::string, and measures captured sound. A tone goes through MakeWav or MakeOgg to become a
 * file, and DecodeOgg gives back the samples that a listener should expect from the latter. A
 * stereo capture is split by Left and Right before AmplitudeAt measures a frequency in one
 * channel. The functions share no state.
 */
#include "tests/support/SoundFiles.h"

#include "framework/media/sound/OggMemory.h"
#include "platform/SoundMixer.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace Testing {

namespace {

constexpr double kFullTurn = 2 * std::numbers::pi;

Samples Channel(const Samples& stereo, size_t channel)
{
    Samples samples;
    // With channel 1, {L0, R0, L1, R1} gives {R0, R1}.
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
        // One value is inserted once per channel, so a stereo frame gets two equal samples. The
        // amplitude has to stay within 32767 to fit the sample type.
        samples.insert(samples.end(), format.channels, static_cast<int16_t>(std::lround(value)));
    }
    return samples;
}

std::string MakeWav(const Samples& samples, const Os::SoundFormat& format)
{
    const size_t bytes = std::span(samples).size_bytes();
    return BytesOf(MakeWavHeader(format, bytes)).append(reinterpret_cast<const char*>(samples.data()), bytes);
}

std::string MakeOgg(const Samples& samples, const Os::SoundFormat& format)
{
    return Encoders::MakeOgg(samples, format);
}

std::span<const uint8_t> AsBytes(const std::string& file)
{
    return {reinterpret_cast<const uint8_t*>(file.data()), file.size()};
}

Samples DecodeOgg(const std::string& file)
{
    // The header in front of the Ogg stream gives the decoded size in bytes, so the buffer can be
    // made before decoding; 8 bytes are 4 samples.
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
    // Widening to int first lets the lowest sample, -32768, have the absolute value 32768.
    for (const int sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

long FirstDifference(const Samples& heard, Samples expected)
{
    // Resizing pads with zeros or cuts the end, and gives std::mismatch two ranges of equal
    // length. Heard {5, 0} against expected {5} therefore gives -1.
    expected.resize(heard.size());
    const auto at = std::mismatch(heard.begin(), heard.end(), expected.begin()).first;
    return at == heard.end() ? -1 : at - heard.begin();
}

double AmplitudeAt(const Samples& channel, double hertz)
{
    // The channel must be at the mixer's output rate. A sine of amplitude A over N samples, in
    // whole periods, sums to a magnitude of A * N / 2, hence the factor 2 / N below.
    const double step = kFullTurn * hertz / Os::SoundMixer::kOutputFormat.sampleRate;
    std::complex<double> sum;
    for (size_t i = 0; i < channel.size(); ++i)
        sum += static_cast<double>(channel[i]) * std::polar(1.0, step * static_cast<double>(i));
    return 2 * std::abs(sum) / static_cast<double>(channel.size());
}

} // namespace Testing
