/*
 * Times the mixing of one second of sound from twelve looping voices and reports it as a
 * percentage of one processor core.
 */
#include "bench/Figures.h"
#include "platform/SoundMixer.h"
#include "tests/support/SoundFiles.h"

#include <benchmark/benchmark.h>

namespace {

// One second of all twelve voices, in assorted formats, in the blocks that the audio callback asks for.
void MixTwelveVoices(benchmark::State& state)
{
    constexpr Os::SoundFormat kFormats[] = {{44100, 16, 2}, {44100, 16, 1}, {22050, 16, 1}, {48000, 16, 2}};
    constexpr size_t kBlockSamples = 1024;

    Os::SoundMixer mixer;
    std::vector<std::unique_ptr<Os::SoundBuffer>> voices;
    for (int i = 0; i < 12; ++i) {
        // Twelve voices over four formats give three voices to each, and the tones differ, running
        // from 200 to 750 in steps of 50.
        const Os::SoundFormat& format = kFormats[i % std::size(kFormats)];
        const std::string file = Testing::MakeWav(Testing::MakeTone(200 + 50 * i, 0.7, 8000, format), format);
        const auto samples = WavHeader::FindSamples(Testing::AsBytes(file));
        auto& voice = *voices.emplace_back(mixer.CreateBuffer(format, static_cast<uint32_t>(samples.size())));
        voice.Write(0, samples);
        voice.SetVolume(-100 * i);
        // Looping keeps all voices sounding, so later passes have as much to mix as the first.
        voice.Play(true);
    }

    // Samples of the channels are interleaved, so one second needs the rate times the channels.
    std::vector<int16_t> second(Os::SoundMixer::kOutputFormat.sampleRate * Os::SoundMixer::kOutputFormat.channels);
    for (auto _ : state) {
        // The last block is cut to what remains when the second isn't a multiple of 1024 samples.
        for (size_t at = 0; at < second.size(); at += kBlockSamples)
            mixer.Mix(std::span(second).subspan(at, std::min(kBlockSamples, second.size() - at)));
        benchmark::DoNotOptimize(second.data());
    }
}
BENCHMARK(MixTwelveVoices);

// A pass yields one second of sound, so 0.003 s of processor time is 0.3 percent.
const Bench::Time kFigure("mix_12_voices", "MixTwelveVoices", "percent_of_core", 100);

} // namespace
