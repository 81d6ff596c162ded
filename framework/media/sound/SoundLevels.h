// How loud a sound is and on which side it is heard: the category volumes, the mute mask, the listener, and the laws
// that turn them into levels for the device.
#pragma once

#include "framework/media/sound/SoundTypes.h"

#include <array>

struct SoundInstance;

class SoundLevels {
public:
    SoundLevels();

    // Categories from 16 on have no volume: they read as 0.
    float GetCategoryVolume(SoundCategory category) const;
    void SetCategoryVolume(SoundCategory category, float volume);

    uint16_t GetMuteMask() const { return m_iMuteMask; }
    void SetMuteMask(uint16_t mask) { m_iMuteMask = mask; }
    void SetGroupMuted(uint8_t muteGroup, bool muted);

    void SetListener(const SoundVector& position) { m_Listener = position; }
    // Where the sound is, seen from the listener.
    SoundVector GetOffset(const SoundInstance& sound) const;

    void UpdateOutOfRange(SoundInstance& sound) const;
    bool IsSilent(const SoundInstance& sound) const;

    // In hundredths of a decibel: from -6400 to 0, and from -9000 (left) to 9000.
    int GetAttenuation(const SoundInstance& sound) const;
    int GetPan(const SoundInstance& sound) const;

    // From 1 at the listener to 0 at `maxDistance` and beyond.
    static float DistanceGain(float distance, float maxDistance);

private:
    float GetVolume(const SoundInstance& sound) const;

    std::array<float, 16> m_vCategoryVolumes;
    uint16_t m_iMuteMask = 0;
    SoundVector m_Listener;
};
