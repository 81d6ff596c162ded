#include "platform/SoundMixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace Os {

namespace {

// Cursors count in 44100ths of a frame. One frame of output then moves a cursor by exactly its buffer's sample rate,
// so that no rate ever drifts.
constexpr uint64_t kStepsPerFrame = SoundMixer::kOutputFormat.sampleRate;
constexpr size_t kBlockSamples = 1024;
// A change of volume, pan or direction while a buffer plays is spread over this many frames (about 6 ms). The engine
// moves a fade on in steps, ten a second, and each step taken at once would be heard as a click.
constexpr float kRampFrames = 256;

struct Stereo {
    float left;
    float right;
};

// One channel's gain, `frames` frames after it was `from` and heading for `to` by `step` a frame.
float Approach(float from, float to, float step, uint64_t frames)
{
    const float moved = from + step * static_cast<float>(frames);
    return step > 0 ? std::min(moved, to) : step < 0 ? std::max(moved, to) : to;
}

float GainOf(int level)
{
    return std::pow(10.0f, static_cast<float>(std::min(level, 0)) / 2000.0f);
}

template <class Sample>
float ReadSample(const uint8_t* bytes)
{
    Sample sample;
    std::memcpy(&sample, bytes, sizeof(sample));
    if constexpr (sizeof(Sample) == 1)
        return static_cast<float>((sample - 0x80) * 0x100);
    return sample;
}

template <class Sample, size_t kChannels>
Stereo ReadFrame(const uint8_t* samples, uint64_t index)
{
    const uint8_t* frame = samples + index * kChannels * sizeof(Sample);
    return {ReadSample<Sample>(frame), ReadSample<Sample>(frame + (kChannels - 1) * sizeof(Sample))};
}

int16_t RoundAndClip(float sample)
{
    return static_cast<int16_t>(std::clamp(sample + std::copysign(0.5f, sample), -32768.0f, 32767.0f));
}

} // namespace

class SoundMixer::Buffer final : public SoundBuffer {
public:
    Buffer(SoundMixer& mixer, const SoundFormat& format, uint32_t frames)
        : m_Mixer(mixer)
        , m_Format(format)
        , m_iFrames(frames)
        , m_vSamples(m_iFrames * format.BytesPerFrame(), format.SilentByte())
    {
        const std::lock_guard lock(m_Mixer.m_Mutex);
        m_Mixer.m_vBuffers.push_back(this);
    }

    ~Buffer() override
    {
        const std::lock_guard lock(m_Mixer.m_Mutex);
        std::erase(m_Mixer.m_vBuffers, this);
    }

    void Write(uint32_t offset, std::span<const uint8_t> bytes) override
    {
        const std::lock_guard lock(m_Mixer.m_Mutex);
        for (size_t at = offset % m_vSamples.size(); !bytes.empty(); at = 0) {
            const size_t count = std::min(bytes.size(), m_vSamples.size() - at);
            std::memcpy(&m_vSamples[at], bytes.data(), count);
            bytes = bytes.subspan(count);
        }
    }

    void Play(bool loop) override
    {
        const std::lock_guard lock(m_Mixer.m_Mutex);
        if (!m_bPlaying) {
            m_Applied = GetTarget();
            m_Step = {};
        }
        m_bPlaying = true;
        m_bLoop = loop;
    }

    void Stop() override { Set(m_bPlaying, false); }

    uint32_t GetPlayPosition() override
    {
        const std::lock_guard lock(m_Mixer.m_Mutex);
        return static_cast<uint32_t>(m_iCursor / kStepsPerFrame) * m_Format.BytesPerFrame();
    }

    void SetPlayPosition(uint32_t offset) override
    {
        Set(m_iCursor, std::min<uint64_t>(offset / m_Format.BytesPerFrame(), m_iFrames - 1) * kStepsPerFrame);
    }

    void SetVolume(int level) override { SetGain(m_fGain, GainOf(level)); }
    void SetPan(int level) override { SetGain(m_Balance, {GainOf(-level), GainOf(level)}); }

    void SetPosition(float x, float y, float z) override
    {
        if (m_Format.channels != 1)
            return;
        const float distance = std::hypot(x, y, z);
        const float side = std::isnormal(distance) ? x / distance : 0;
        SetGain(m_Balance, Stereo{std::min(1 - side, 1.0f), std::min(1 + side, 1.0f)});
    }

    // The mixer holds its lock around these two.
    void AddTo(std::span<float> sum) const
    {
        if (!m_bPlaying)
            return;
        const bool stereo = m_Format.channels == 2;
        if (m_Format.bitsPerSample == 16)
            stereo ? Resample<int16_t, 2>(sum) : Resample<int16_t, 1>(sum);
        else
            stereo ? Resample<uint8_t, 2>(sum) : Resample<uint8_t, 1>(sum);
    }

    void Advance(uint32_t frames)
    {
        if (!m_bPlaying)
            return;
        m_Applied = GainAfter(frames);
        if (m_Applied.left == GetTarget().left && m_Applied.right == GetTarget().right)
            m_Step = {};
        m_iCursor += uint64_t{frames} * m_Format.sampleRate;
        if (m_iCursor < GetEnd())
            return;
        m_iCursor = m_bLoop ? m_iCursor % GetEnd() : 0;
        m_bPlaying = m_bLoop;
    }

private:
    uint64_t GetEnd() const { return m_iFrames * kStepsPerFrame; }

    template <class T>
    void Set(T& member, const T& value)
    {
        const std::lock_guard lock(m_Mixer.m_Mutex);
        member = value;
    }

    // A buffer that is not playing takes the new gain at once; one that plays glides to it.
    template <class T>
    void SetGain(T& member, const T& value)
    {
        const std::lock_guard lock(m_Mixer.m_Mutex);
        member = value;
        const Stereo target = GetTarget();
        if (!m_bPlaying)
            m_Applied = target;
        m_Step = {(target.left - m_Applied.left) / kRampFrames, (target.right - m_Applied.right) / kRampFrames};
    }

    Stereo GetTarget() const { return {m_fGain * m_Balance.left, m_fGain * m_Balance.right}; }

    Stereo GainAfter(uint64_t frames) const
    {
        const Stereo target = GetTarget();
        return {Approach(m_Applied.left, target.left, m_Step.left, frames),
                Approach(m_Applied.right, target.right, m_Step.right, frames)};
    }

    template <class Sample, size_t kChannels>
    void Resample(std::span<float> sum) const
    {
        const bool isGliding = m_Step.left != 0 || m_Step.right != 0;
        Stereo gain = GetTarget();
        const uint64_t afterLast = m_bLoop ? 0 : m_iFrames - 1;
        uint64_t cursor = m_iCursor;
        for (size_t i = 0; i < sum.size(); i += 2, cursor += m_Format.sampleRate) {
            if (isGliding)
                gain = GainAfter(i / 2);
            if (cursor >= GetEnd()) {
                if (!m_bLoop)
                    return;
                cursor %= GetEnd();
            }
            const uint64_t index = cursor / kStepsPerFrame;
            const float weight = static_cast<float>(cursor % kStepsPerFrame) * (1.0f / kStepsPerFrame);
            const Stereo from = ReadFrame<Sample, kChannels>(m_vSamples.data(), index);
            const Stereo to =
                ReadFrame<Sample, kChannels>(m_vSamples.data(), index + 1 < m_iFrames ? index + 1 : afterLast);
            sum[i] += gain.left * (from.left + weight * (to.left - from.left));
            sum[i + 1] += gain.right * (from.right + weight * (to.right - from.right));
        }
    }

    SoundMixer& m_Mixer;
    const SoundFormat m_Format;
    const uint64_t m_iFrames;
    std::vector<uint8_t> m_vSamples;
    uint64_t m_iCursor = 0;
    bool m_bPlaying = false;
    bool m_bLoop = false;
    float m_fGain = 1;
    Stereo m_Balance{1, 1};
    Stereo m_Applied{1, 1}; // the gain of the last frame mixed
    Stereo m_Step{0, 0};    // by which it moves on in each frame
};

std::unique_ptr<SoundBuffer> SoundMixer::CreateBuffer(const SoundFormat& format, uint32_t bytes)
{
    if (!format.IsPlayable() || bytes < format.BytesPerFrame())
        return nullptr;
    return std::make_unique<Buffer>(*this, format, bytes / format.BytesPerFrame());
}

void SoundMixer::Mix(std::span<int16_t> out)
{
    const std::lock_guard lock(m_Mutex);
    while (out.size() >= kOutputFormat.channels) {
        const size_t frames = std::min(out.size(), kBlockSamples) / kOutputFormat.channels;
        std::array<float, kBlockSamples> block{};
        const auto sum = std::span(block).first(frames * kOutputFormat.channels);
        for (Buffer* buffer : m_vBuffers) {
            buffer->AddTo(sum);
            buffer->Advance(static_cast<uint32_t>(frames));
        }
        std::transform(sum.begin(), sum.end(), out.begin(), RoundAndClip);
        out = out.subspan(sum.size());
    }
}

void SoundMixer::Skip(uint32_t frames)
{
    const std::lock_guard lock(m_Mutex);
    for (Buffer* buffer : m_vBuffers)
        buffer->Advance(frames);
}

} // namespace Os
