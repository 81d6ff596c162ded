// Plays the sounds of the game's table. Each sound has one instance, so playing it again restarts it.
#pragma once

#include "game/audio/Sound.h"

#include <array>
#include <cstdint>

class SoundEngine;

class TGameSounds {
public:
    explicit TGameSounds(SoundEngine& engine);

    // Once the sound engine has started. A sound without a file stays silent.
    void Load();

    void PlaySound(Sound sound, bool loop = false);
    void PlayTaskDoneSound();
    void StopSound(Sound sound);
    // Stops those that loop; the others end by themselves.
    void StopAll();
    bool IsPlaying(Sound sound) const;

    // From 0 to 1.
    void SetVolumes(float music, float effects, float ambient);
    void SetMuted(bool muted);

private:
    static constexpr int kSoundCount = 130;

    struct Slot {
        uint32_t handle = 0;
        bool positional = false;
        bool looping = false;
    };

    static bool IsInTable(Sound sound) { return int(sound) >= 0 && int(sound) < kSoundCount; }
    void PlaceAtRandom(const Slot& slot);

    SoundEngine& m_Engine;
    std::array<Slot, kSoundCount> m_vSlots{};
};
