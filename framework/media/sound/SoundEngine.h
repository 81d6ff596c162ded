// Plays every sound of the game: short effects, and streams for music and speech. A sound is created once and then
// addressed by its handle. Callers only say what should play; the engine decides in ServiceDevice which sounds get one
// of its few voices, and the others run on in silence.
//
// Every operation is thread-safe, and does nothing (or gives 0) for a handle that is not live.
#pragma once

#include "framework/media/sound/SoundInstance.h"
#include "framework/media/sound/SoundTypes.h"
#include "platform/Threads.h"

#include <memory>
#include <span>
#include <string_view>

class SoundEngine {
public:
    // A pointer to an instance, or null, that holds the engine's lock for as long as it lives. Keep it briefly.
    class LockedInstance {
    public:
        explicit operator bool() const { return m_pInstance != nullptr; }
        SoundInstance* operator->() const { return m_pInstance; }
        SoundInstance& operator*() const { return *m_pInstance; }

    private:
        friend class SoundEngine;

        std::unique_lock<Os::Lock> m_Lock;
        SoundInstance* m_pInstance = nullptr;
    };

    SoundEngine();
    ~SoundEngine();

    // Starts afresh and opens the device. Without one the engine works all the same, but nothing sounds or ends.
    void Startup();
    // Frees every sound, the device, the data cache and the pooled lists' memory.
    void Shutdown();

    // Binds voices, passes on volumes and refills streams; drops or reopens the device as the application loses or
    // regains the foreground. Due ten times a second.
    void ServiceDevice();
    // In seconds of hxGetSystemTime.
    float GetLastServiceTime() const;
    // To be called when the application is activated or deactivated. It counts as active at first.
    void SetActive(bool active);
    // Closes the device until the application has next been deactivated and activated.
    void ReleaseDevice();

    // An effect is named by its file below "sounds\"; a stream's name is only a label. Creating does not play.
    // kNoSound for a missing file, an unusable format, or when no small handle is left.
    SoundHandle CreateSound(std::string_view name, const SoundFlags& flags = {});
    void Free(SoundHandle handle);
    //     if (auto sound = engine.FindHandle(handle))
    //         sound->priority = 5;
    LockedInstance FindHandle(SoundHandle handle);

    // A sound that is playing is neither restarted nor moved. Once played with `loop` a sound loops ever after; a
    // stream must be played with it, and ends when its data does.
    void Play(SoundHandle handle, PlayFlags flags = {}) { PlayFrom(handle, flags, 0); }
    void PlayFrom(SoundHandle handle, PlayFlags flags, double seconds);
    void Stop(SoundHandle handle);
    bool IsPlaying(SoundHandle handle);

    void SetVolume(SoundHandle handle, float volume);
    void SetPosition3D(SoundHandle handle, float x, float y, float z);
    void SetMaxDistance(SoundHandle handle, float distance);
    double GetLength(SoundHandle handle);
    // 0 until an effect of that name has been played.
    int GetChannelCount(std::string_view name);

    // A stream plays its blocks in the order queued, and repeats those between a loop's start and end. A block is a
    // WAV header followed by Ogg Vorbis; it is decoded in place, so it must live until the sound is freed.
    void QueueLoopStart(SoundHandle handle);
    void QueueData(SoundHandle handle, std::span<const uint8_t> block);
    void QueueLoopEnd(SoundHandle handle);

    // From 0 to 1. Music starts at 0.5, the others at 1.
    float GetCategoryVolume(SoundCategory category) const;
    void SetCategoryVolume(SoundCategory category, float volume);
    // Bit n silences the sounds of mute group n.
    uint16_t GetMuteMask() const;
    void SetMuteMask(uint16_t mask);
    void SetGroupMuted(uint8_t muteGroup, bool muted);
    // Distances and sides are measured from `position`. The listener never turns.
    void SetListener(const SoundVector& position, const SoundVector& orientation);

    // Engine time: the game clock, which stands still while the game is paused.
    static double Now();

private:
    struct State;

    void ServiceLostDevice(float now);
    void FreeAllSounds();

    mutable Os::Lock m_Lock;
    std::unique_ptr<State> m_pState;
    bool m_bHasSoundCard = false; // Startup could open the device
    bool m_bActive = true;
    bool m_bDeviceLost = false;
    float m_fActivationTime = 0;
    float m_fLastServiceTime = 0;
};
