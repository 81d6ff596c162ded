/*
 * Lets sound advance only on demand: each buffer operation first brings the mixer up to the
 * virtual clock and then acts, so a change takes effect at the virtual moment it was made. Outputs
 * hand out wrapped mixer buffers and count themselves for IsOpen. Both refer back to the card,
 * which must outlive them.
 */
#include "tests/support/ScriptedSoundCard.h"

#include "tests/support/VirtualClock.h"

#include <utility>

namespace Testing {

// A buffer of the mixer that lets the time before each operation sound first.
class ScriptedSoundCard::Buffer final : public Os::SoundBuffer {
public:
    Buffer(ScriptedSoundCard& card, std::unique_ptr<Os::SoundBuffer> mixed)
        : m_Card(card)
        , m_pMixed(std::move(mixed))
    {
    }

    // m_pMixed is destroyed after this body, so the buffer still sounds for the time up to now.
    ~Buffer() override { m_Card.CatchUp(); }

    void Write(uint32_t offset, std::span<const uint8_t> bytes) override { UpToDate().Write(offset, bytes); }
    void Play(bool loop) override { UpToDate().Play(loop); }
    void Stop() override { UpToDate().Stop(); }
    uint32_t GetPlayPosition() override { return UpToDate().GetPlayPosition(); }
    void SetPlayPosition(uint32_t offset) override { UpToDate().SetPlayPosition(offset); }
    void SetVolume(int level) override { UpToDate().SetVolume(level); }
    void SetPan(int level) override { UpToDate().SetPan(level); }
    void SetPosition(float x, float y, float z) override { UpToDate().SetPosition(x, y, z); }

private:
    Os::SoundBuffer& UpToDate()
    {
        m_Card.CatchUp();
        return *m_pMixed;
    }

    ScriptedSoundCard& m_Card;
    std::unique_ptr<Os::SoundBuffer> m_pMixed;
};

class ScriptedSoundCard::Output final : public Os::SoundOutput {
public:
    explicit Output(ScriptedSoundCard& card)
        : m_Card(card)
    {
        ++m_Card.m_iOpenOutputs;
    }

    ~Output() override { --m_Card.m_iOpenOutputs; }

    std::unique_ptr<Os::SoundBuffer> CreateBuffer(const Os::SoundFormat& format, uint32_t bytes) override
    {
        auto mixed = m_Card.m_Mixer.CreateBuffer(format, bytes);
        // A null from the mixer is passed on unwrapped, because UpToDate dereferences its buffer
        // without a check.
        return mixed ? std::make_unique<Buffer>(m_Card, std::move(mixed)) : nullptr;
    }

private:
    ScriptedSoundCard& m_Card;
};

ScriptedSoundCard::ScriptedSoundCard(const VirtualClock& clock)
    : m_Clock(clock)
    , m_iStart(clock.Nanoseconds())
{
}

std::unique_ptr<Os::SoundOutput> ScriptedSoundCard::Open()
{
    return present ? std::make_unique<Output>(*this) : nullptr;
}

void ScriptedSoundCard::StartCapture()
{
    // Catching up while the flag is still false skips the earlier time instead of recording it.
    CatchUp();
    m_bCapturing = true;
}

std::vector<int16_t> ScriptedSoundCard::StopCapture()
{
    // Here the flag must still be true, or the stretch since the last operation would be missing
    // from the recording.
    CatchUp();
    m_bCapturing = false;
    return std::exchange(m_vCapture, {});
}

void ScriptedSoundCard::CatchUp()
{
    constexpr Os::SoundFormat kFormat = Os::SoundMixer::kOutputFormat;
    const int64_t microseconds = (m_Clock.Nanoseconds() - m_iStart) / 1000;
    // Counted from the start, not step by step, so rounding does not add up: at 44100 Hz ten calls
    // 1 ms apart give 441 frames in all, where ten rounded steps of 44 would give 440.
    const int64_t due = microseconds * kFormat.sampleRate / 1'000'000;
    const auto frames = static_cast<uint32_t>(due - std::exchange(m_iFramesPlayed, due));
    if (!m_bCapturing)
        return m_Mixer.Skip(frames);

    const size_t captured = m_vCapture.size();
    m_vCapture.resize(captured + size_t{frames} * kFormat.channels);
    // Only the newly added tail is handed over, so what was captured before stays.
    m_Mixer.Mix(std::span(m_vCapture).subspan(captured));
}

} // namespace Testing
