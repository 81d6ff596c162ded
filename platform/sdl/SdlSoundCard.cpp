/*
 * Plays sound by letting SDL's audio thread pull mixed blocks out of a SoundMixer.
 * SdlSoundCard::Open hands the caller an output that owns both the mixer and the device, and the
 * output's buffers are made by that mixer.
 */
#include "platform/sdl/SdlSoundCard.h"

#include "platform/SoundMixer.h"

namespace Os {

namespace {

// 12 ms. Streams are written little more than 0.1 s ahead, so a block must be far shorter than that.
constexpr Uint16 kBlockFrames = 512;

class SdlSoundOutput final : public SoundOutput {
public:
    SdlSoundOutput()
    {
        SDL_AudioSpec wanted{};
        wanted.freq = SoundMixer::kOutputFormat.sampleRate;
        wanted.channels = SoundMixer::kOutputFormat.channels;
        wanted.format = AUDIO_S16SYS;
        wanted.samples = kBlockFrames;
        wanted.callback = FillBlock;
        wanted.userdata = &m_Mixer;
        // The final 0 allows SDL no change of format, so SDL converts for the hardware and
        // FillBlock can count on 16-bit samples. The device opens paused and calls nothing until
        // it is released below.
        m_Device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &wanted, nullptr, 0);
        if (IsOpen())
            SDL_PauseAudioDevice(m_Device, SDL_FALSE);
    }

    // Closing the device ends the callbacks. That must happen before m_Mixer is destroyed, since
    // FillBlock works on it.
    ~SdlSoundOutput() override
    {
        if (IsOpen())
            SDL_CloseAudioDevice(m_Device);
    }

    bool IsOpen() const { return m_Device != 0; }

    std::unique_ptr<SoundBuffer> CreateBuffer(const SoundFormat& format, uint32_t bytes) override
    {
        return m_Mixer.CreateBuffer(format, bytes);
    }

private:
    static void FillBlock(void* mixer, Uint8* block, int bytes)
    {
        const size_t samples = static_cast<size_t>(bytes) / sizeof(int16_t);
        static_cast<SoundMixer*>(mixer)->Mix({reinterpret_cast<int16_t*>(block), samples});
    }

    SoundMixer m_Mixer;
    SDL_AudioDeviceID m_Device = 0;
};

} // namespace

std::unique_ptr<SoundOutput> SdlSoundCard::Open()
{
    // A failed start is remembered as well, so later calls return null without another try.
    if (!m_Audio)
        m_Audio.emplace(SDL_INIT_AUDIO);
    if (!*m_Audio)
        return nullptr;

    auto output = std::make_unique<SdlSoundOutput>();
    return output->IsOpen() ? std::move(output) : nullptr;
}

} // namespace Os
