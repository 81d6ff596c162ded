// A sound card in software: mixes its buffers into 16-bit stereo at 44100 Hz, resampling linearly. Whoever owns it
// moves it on in time by calling Mix, from any thread.
#pragma once

#include "platform/SoundOutput.h"

#include <mutex>
#include <vector>

namespace Os {

class SoundMixer final : public SoundOutput {
public:
    static constexpr SoundFormat kOutputFormat{.sampleRate = 44100, .bitsPerSample = 16, .channels = 2};

    std::unique_ptr<SoundBuffer> CreateBuffer(const SoundFormat& format, uint32_t bytes) override;

    // Fills `out` with the next frames, left and right in turn. Fit for an audio callback: it allocates nothing, and
    // waits only for a buffer operation that is under way.
    void Mix(std::span<int16_t> out);
    // Moves the cursors exactly as Mix would, without working out any samples.
    void Skip(uint32_t frames);

private:
    class Buffer;

    std::mutex m_Mutex; // also guards the buffers' state
    std::vector<Buffer*> m_vBuffers;
};

} // namespace Os
