/*
 * Turns a sound's own volume, its category and its place relative to the listener into an
 * attenuation and a pan. UpdateOutOfRange stores its verdict in the sound and IsSilent reads it,
 * so after a move the update has to run first. Muting and range count only in IsSilent;
 * GetAttenuation does not look at them.
 */
#include "framework/media/sound/SoundLevels.h"

#include "framework/media/sound/SoundInstance.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kInitialMusicVolume = 0.5f;
constexpr int kMuteGroups = 16;

// A true decibel scale would have 2000 here. With 3200 the amplitude is the volume to the power of 1.6.
constexpr double kAttenuationPerDecade = 3200;
// Keeps the logarithm finite and sets the lowest level: log10(0.01) is -2, which gives -6400.
constexpr float kLeastVolume = 0.01f;

constexpr float kFullPan = 9000;
constexpr float kCentreTolerance = 0.001f;

// The squares of 1, 0.9, 0.8 and so on, one entry for each tenth of the maximum distance.
constexpr std::array kFalloff{1.0f, 0.81f, 0.64f, 0.49f, 0.36f, 0.25f, 0.16f, 0.09f, 0.04f, 0.01f, 0.0f};

unsigned MuteBit(uint8_t muteGroup)
{
    // A group of 16 or more has no bit, so it cannot be muted.
    return muteGroup < kMuteGroups ? 1u << muteGroup : 0;
}

} // namespace

SoundLevels::SoundLevels()
{
    m_vCategoryVolumes.fill(1);
    SetCategoryVolume(SoundCategory::Music, kInitialMusicVolume);
}

float SoundLevels::GetCategoryVolume(SoundCategory category) const
{
    const auto index = static_cast<size_t>(category);
    return index < m_vCategoryVolumes.size() ? m_vCategoryVolumes[index] : 0;
}

void SoundLevels::SetCategoryVolume(SoundCategory category, float volume)
{
    const auto index = static_cast<size_t>(category);
    if (index < m_vCategoryVolumes.size())
        m_vCategoryVolumes[index] = volume > 0 ? std::min(volume, 1.0f) : 0;
}

void SoundLevels::SetGroupMuted(uint8_t muteGroup, bool muted)
{
    m_iMuteMask = static_cast<uint16_t>(muted ? m_iMuteMask | MuteBit(muteGroup) : m_iMuteMask & ~MuteBit(muteGroup));
}

SoundVector SoundLevels::GetOffset(const SoundInstance& sound) const
{
    return sound.position - m_Listener;
}

void SoundLevels::UpdateOutOfRange(SoundInstance& sound) const
{
    if (sound.nonPositional && sound.maxDistance == 0)
        return;
    // A positional sound stays in range up to twice its maximum distance, 2000 for 1000. Comparing
    // squares saves the root.
    const float range = sound.nonPositional ? sound.maxDistance : 2 * sound.maxDistance;
    sound.outOfRange = GetOffset(sound).SquaredLength() > range * range;
}

bool SoundLevels::IsSilent(const SoundInstance& sound) const
{
    return sound.outOfRange || (m_iMuteMask & MuteBit(sound.muteGroup)) != 0 || GetVolume(sound) == 0;
}

int SoundLevels::GetAttenuation(const SoundInstance& sound) const
{
    // For example, a final volume of 0.5 gives 3200 * log10(0.5), about -963.
    float volume = GetVolume(sound);
    if (!sound.nonPositional)
        volume *= DistanceGain(std::sqrt(GetOffset(sound).SquaredLength()), sound.maxDistance);
    // The floor also holds beyond the maximum distance: such a sound is faint, not silent, until it is out of range.
    return static_cast<int>(kAttenuationPerDecade * std::log10(double{std::clamp(volume, kLeastVolume, 1.0f)}));
}

int SoundLevels::GetPan(const SoundInstance& sound) const
{
    const SoundVector offset = GetOffset(sound);
    // Straight above or below the listener there is no side, and at the listener itself the
    // division below would be by 0.
    if (std::abs(offset.x) < kCentreTolerance && std::abs(offset.z) < kCentreTolerance)
        return 0;
    // An offset of (3, 0, 4) has length 5 and pans to 9000 * 3 / 5 = 5400.
    return static_cast<int>(kFullPan * (offset.x / std::sqrt(offset.SquaredLength())));
}

float SoundLevels::DistanceGain(float distance, float maxDistance)
{
    // Also catches a maximum of 0 before the division.
    if (distance >= maxDistance)
        return 0;
    // At 250 of 1000 the place is 2.5, halfway between 0.64 and 0.49, so the gain is 0.565. The
    // step stops at 9 so that step + 1 stays inside the table even if the place rounds up to 10.
    const float place = (kFalloff.size() - 1) * (distance / maxDistance);
    const size_t step = std::min(static_cast<size_t>(place), kFalloff.size() - 2);
    return std::lerp(kFalloff[step], kFalloff[step + 1], place - static_cast<float>(step));
}

float SoundLevels::GetVolume(const SoundInstance& sound) const
{
    return GetCategoryVolume(sound.category) * sound.volume;
}
