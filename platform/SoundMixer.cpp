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

struct Stereo {
    float left;
    float right;
};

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

    void SetVolume(int level) override { Set(m_fGain, GainOf(level)); }
    void SetPan(int level) override { Set(m_Balance, {GainOf(-level), GainOf(level)}); }

    void SetPosition(float x, float y, float z) override
    {
        if (m_Format.channels != 1)
            return;
        const float distance = std::hypot(x, y, z);
        const float side = std::isnormal(distance) ? x / distance : 0;
        Set(m_Balance, {std::min(1 - side, 1.0f), std::min(1 + side, 1.0f)});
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

    template <class Sample, size_t kChannels>
    void Resample(std::span<float> sum) const
    {
        const Stereo gain{m_fGain * m_Balance.left, m_fGain * m_Balance.right};
        const uint64_t afterLast = m_bLoop ? 0 : m_iFrames - 1;
        uint64_t cursor = m_iCursor;
        for (size_t i = 0; i < sum.size(); i += 2, cursor += m_Format.sampleRate) {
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
