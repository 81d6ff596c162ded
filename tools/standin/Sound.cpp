/*
 * Mixes bells, drones and air into one buffer of doubles, whose length is fixed beforehand by
 * "seconds". Each layer adds to what is there, so its strength counts only in relation to the
 * others. Sounds that do not loop then get soft ends, and at last the loudest value is scaled to
 * the wanted peak and the result is encoded as Ogg.
 */
#include "tools/standin/Sound.h"

#include "tools/encoders/SoundFile.h"
#include "tools/standin/Dice.h"

namespace StandIn {

namespace {

constexpr int kRate = 44100;
constexpr double kFullTurn = 2 * std::numbers::pi;

using Wave = std::vector<double>;

double SecondsOf(size_t samples)
{
    return double(samples) / kRate;
}

// Notes are numbered as in MIDI.
double HertzOf(const Node& note)
{
    // Note 69 is 440 Hz and twelve notes double the pitch, so 81 gives 880 and 57 gives 220.
    return 440 * std::exp2((note.Number() - 69) / 12);
}

// The notes are struck at even steps. In a loop the last ones ring on into the beginning.
void AddBells(Wave& wave, std::span<const Node> notes, bool loops)
{
    constexpr double kAttack = 0.004;
    // There must be at least one note, or a loop would divide by zero. Without a loop two spare
    // steps let the last note fade: four notes in 60000 samples are 10000 apart, and the last has
    // 30000 left.
    const size_t step = wave.size() / (notes.size() + (loops ? 0 : 2));
    const double decay = SecondsOf(step) * (loops ? 1.2 : 0.6);
    for (size_t index = 0; index < notes.size(); ++index) {
        // A rest: it makes no sound but keeps its step.
        if (notes[index].Text() == ".")
            continue;
        const double speed = kFullTurn * HertzOf(notes[index]);
        const size_t start = index * step;
        // In a loop a bell is cut after eight steps, when about a thousandth of it is left, or
        // after one full round. Otherwise it stops at the end of the wave, and the index below
        // does not wrap.
        const size_t length = loops ? std::min(8 * step, wave.size()) : wave.size() - start;
        for (size_t i = 0; i < length; ++i) {
            const double time = SecondsOf(i);
            const double ring = std::exp(-time / decay);
            // The overtone carries the decay twice, here and in the sum below, so it fades faster
            // than the note itself.
            const double tone = std::sin(speed * time) + 0.3 * ring * std::sin(2 * speed * time);
            wave[(start + i) % wave.size()] += tone * ring * std::min(time / kAttack, 1.0);
        }
    }
}

// A whole number of cycles, so that a loop has no seam.
void AddDrone(Wave& wave, const Node& note)
{
    // 440 Hz over 1.001 seconds would be 440.44 cycles and becomes 440. The second tone has two
    // cycles more, also a whole number, and makes the drone swell twice in the wave.
    const double cycles = std::round(HertzOf(note) * SecondsOf(wave.size()));
    for (size_t i = 0; i < wave.size(); ++i) {
        const double phase = kFullTurn * double(i) / double(wave.size());
        wave[i] += 0.22 * std::sin(cycles * phase) + 0.1 * std::sin((cycles + 2) * phase);
    }
}

// Noise below a pitch. In a loop it comes in gusts; else it dies away.
void AddAir(Wave& wave, double hertz, bool loops, Dice dice)
{
    // The share of the gap to its input that each of the two filters closes per sample. Above 1
    // they would overshoot.
    const double follow = std::min(kFullTurn * hertz / kRate, 1.0);
    double rough = 0;
    double smooth = 0;
    for (size_t i = 0; i < wave.size(); ++i) {
        rough += follow * (dice.Between(-1, 1) - rough);
        smooth += follow * (rough - smooth);
        const double progress = double(i) / double(wave.size());
        // A loop starts and ends at 0.3 and reaches 1 in the middle, so the gusts meet at the
        // seam.
        const double strength = loops ? 0.65 - 0.35 * std::cos(kFullTurn * progress) : std::exp(-4 * progress);
        wave[i] += smooth * strength / std::sqrt(follow);
    }
}

void SoftenEnds(Wave& wave)
{
    // The rise takes 5 ms and the fall the last quarter. A loop must not pass through here, or it
    // would pause at its seam.
    constexpr double kRise = 0.005 * kRate;
    const double fall = double(wave.size()) / 4;
    for (size_t i = 0; i < wave.size(); ++i)
        wave[i] *= std::min({double(i) / kRise, double(wave.size() - i) / fall, 1.0});
}

std::vector<int16_t> ToSamples(const Wave& wave, double peak, size_t channels)
{
    // Not 0, so that silence can be divided by it.
    double loudest = 1e-9;
    for (const double value : wave)
        loudest = std::max(loudest, std::abs(value));
    std::vector<int16_t> samples;
    // Each value is repeated for every channel, so both sides of a stereo sound are alike. A peak
    // of 0.2 puts the loudest sample at 6553.
    for (const double value : wave)
        samples.insert(samples.end(), channels, int16_t(value / loudest * peak * INT16_MAX));
    return samples;
}

} // namespace

Files MakeSound(const Node& description)
{
    description.AllowOnly({"seconds", "bells", "drone", "air", "loops", "peak", "stereo"});
    const Node& seconds = description.Require("seconds");
    // This also keeps the wave from being empty, as 0.01 seconds are 441 samples.
    if (seconds.Number() < 0.01)
        seconds.Fail("that is too short to hear");
    const bool loops = description["loops"].Flag();

    Wave wave(size_t(seconds.Number() * kRate));
    if (const auto notes = description["bells"].Items(); !notes.empty())
        AddBells(wave, notes, loops);
    for (const Node& note : description["drone"].Items())
        AddDrone(wave, note);
    if (description["air"])
        AddAir(wave, description["air"].Number(), loops, Dice(description.key));
    if (!loops)
        SoftenEnds(wave);

    const Os::SoundFormat format{.sampleRate = kRate, .channels = description["stereo"].Flag() ? 2u : 1u};
    const double peak = std::clamp(description["peak"].Number(0.2), 0.0, 1.0);
    return {{FilePath(description.key) + ".ogg", Encoders::MakeOgg(ToSamples(wave, peak, format.channels), format)}};
}

} // namespace StandIn
