// One of the few sounds that can be heard at a time: a buffer of the device, and what was last sent to it. A voice
// whose buffer could not be made stays bound, and silent.
#pragma once

#include "framework/media/sound/SoundTypes.h"

#include <vector>

class SoundDevice;
struct SoundData;
struct SoundInstance;

class SoundVoice {
public:
    // About 0.45 s of CD quality.
    static constexpr uint32_t kRingBytes = 80000;

    // Takes the voice from its present owner. The two point at each other until Release.
    void Bind(SoundInstance& owner);
    void Release();
    SoundInstance* GetOwner() const { return m_pOwner; }

    // The buffer is either a copy of a whole effect or an empty ring for a stream.
    void LoadWavData(SoundDevice& device, const SoundData& sound);
    void CreateStreamBuffer(SoundDevice& device, const Os::SoundFormat& format);

    void Play(bool loop);
    // Also rewinds.
    void Stop();
    // From Play until Stop, even when the buffer has reached its end. If this were the device's state, an effect
    // played while the game clock is paused would start over and over.
    bool IsPlaying() const { return m_bPlaying; }

    uint32_t GetPlayPosition() const;
    // Clamped to the buffer.
    void SetPlayPosition(int64_t offset);

    // In hundredths of a decibel.
    void SetAttenuation(int attenuation);
    void SetPan(int pan);
    void SetPosition3D(const SoundVector& position);

    // Moves both the play cursor and the write position to the start of the ring.
    void RewindStream();
    // The bytes that have been written and not yet played.
    uint32_t GetBytesAhead() const;
    // A refill: what is written between locking and unlocking reaches the ring in one piece, at the write position.
    // LockStream is false without a buffer.
    bool LockStream();
    void WriteStream(std::span<const uint8_t> bytes);
    void FillStream(uint8_t fill, size_t count);
    void UnlockBuffer();

private:
    void CreateBuffer(SoundDevice& device, const Os::SoundFormat& format, uint32_t bytes);

    SoundInstance* m_pOwner = nullptr;
    std::unique_ptr<Os::SoundBuffer> m_pBuffer;
    uint32_t m_iBufferSize = 0;
    bool m_bPlaying = false;
    int m_iAttenuation = 0;
    SoundVector m_LastPosition;
    uint32_t m_iWritePosition = 0;
    std::vector<uint8_t> m_vRefill;
};
