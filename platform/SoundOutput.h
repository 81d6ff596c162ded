// The sound card: buffers of PCM that play side by side, each with its own cursor, volume and place.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace Os {

// 8-bit samples are unsigned, 16-bit samples signed and little-endian.
struct SoundFormat {
    uint32_t sampleRate = 44100;
    uint32_t bitsPerSample = 16;
    uint32_t channels = 1;

    uint32_t BytesPerFrame() const { return channels * (bitsPerSample / 8); }
    uint8_t SilentByte() const { return bitsPerSample == 8 ? 0x80 : 0; }
    bool IsPlayable() const
    {
        return sampleRate != 0 && (bitsPerSample == 8 || bitsPerSample == 16) && (channels == 1 || channels == 2);
    }
};

// A new buffer is silent, stopped, at full volume and in the centre. Offsets are in bytes, levels in hundredths of a
// decibel. Every operation may be used while the buffer plays.
class SoundBuffer {
public:
    virtual ~SoundBuffer() = default;

    // Wraps round at the end of the buffer.
    virtual void Write(uint32_t offset, std::span<const uint8_t> bytes) = 0;

    // Plays from the cursor. Without `loop` the buffer stops and rewinds when it reaches its end.
    virtual void Play(bool loop) = 0;
    // Leaves the cursor where it is.
    virtual void Stop() = 0;
    virtual uint32_t GetPlayPosition() = 0;
    // Rounded down to a whole frame inside the buffer.
    virtual void SetPlayPosition(uint32_t offset) = 0;

    // 0 is full volume; -2000 is a tenth of the amplitude.
    virtual void SetVolume(int level) = 0;
    // A positive pan turns the left channel down by that much, a negative one the right.
    virtual void SetPan(int level) = 0;
    // Pans a mono buffer by its direction from the origin (x runs to the right). Distance has no effect.
    virtual void SetPosition(float x, float y, float z) = 0;
};

// An open sound card. It must outlive its buffers.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // Null when the format is not playable or the size is less than a frame. Only whole frames of the size count.
    virtual std::unique_ptr<SoundBuffer> CreateBuffer(const SoundFormat& format, uint32_t bytes) = 0;
};

} // namespace Os
