/*
 * Shares a fixed array of voices among the playing sounds, in groups that each own a slice of it.
 * A round for a group lists the sounds that want a voice and the voices that may be taken, cuts
 * the ranked sounds to that number and binds those still without one. The lists are members that
 * each step narrows for the next, so the steps must keep their order. After the assignments every
 * bound voice is brought in step with its sound, whether or not its group took part.
 */
#include "framework/media/sound/VoiceAllocator.h"

#include "framework/base/GameClock.h"
#include "framework/media/files/GroupStore.h"
#include "framework/media/sound/SoundDataCache.h"
#include "framework/media/sound/SoundEngine.h"
#include "framework/media/sound/SoundLevels.h"
#include "framework/media/sound/SoundTable.h"
#include "framework/media/sound/VoiceControl.h"
#include "framework/media/sound/device/SoundDevice.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace {

constexpr float kAnyDistance = std::numeric_limits<float>::infinity();

// Within one set the nearer limit must come first, because GetVoiceGroup takes the first group
// that fits. A sound of set 3 that is 2000 away fails the limit of 1500 and falls to the next
// group; in the reverse order the limited group would get no sounds.
struct GroupLayout {
    uint8_t set;
    float limit;
    size_t voices;
};

// The game's sounds are all in set 0.
constexpr GroupLayout kGroupLayout[] = {
    {0, kAnyDistance, 12}, {1, kAnyDistance, 3}, {2, kAnyDistance, 4}, {3, 1500, 3},
    {3, kAnyDistance, 3},  {4, kAnyDistance, 3}, {5, kAnyDistance, 3},
};

// Only here may a sound take the voice of one that can be heard.
constexpr size_t kMainGroup = 0;
// Seconds between two rounds of assignments in one group.
constexpr float kAssignmentInterval = 0.05f;

// Free voices first, then those of the oldest sounds.
auto ReuseOrder(const SoundVoice* voice)
{
    // kNoSound is 0 and so sorts ahead of other handles; among free voices the address decides,
    // which gives the first in the array.
    return std::tuple(voice->GetOwner() ? voice->GetOwner()->handle : kNoSound, voice);
}

} // namespace

VoiceAllocator::VoiceAllocator(const SoundTable& sounds, const SoundLevels& levels, SoundDataCache& cache,
                               SoundDevice& device)
    : m_Sounds(sounds)
    , m_Levels(levels)
    , m_Cache(cache)
    , m_Device(device)
{
    for (const GroupLayout& group : kGroupLayout)
        CreateVoiceGroup(group.set, group.limit, group.voices);
}

void VoiceAllocator::CreateVoiceGroup(uint8_t set, float limit, size_t voiceCount)
{
    const auto ungrouped = std::span(m_vVoices).subspan(m_iGroupedVoices);
    // Slices follow one another without overlap: the first group takes voices 0 to 11, the second
    // 12 to 14. The limit is squared to be compared with squared distances, and infinity stays
    // infinity.
    m_vGroups.push_back({set, limit * limit, ungrouped.first(std::min(voiceCount, ungrouped.size()))});
    m_iGroupedVoices += m_vGroups.back().voices.size();
}

void VoiceAllocator::UpdateVoiceGroup(size_t group)
{
    if (!m_Device.IsReady())
        return;
    AssignVoices(group);
    UpdateVoices();
}

void VoiceAllocator::UpdateVoiceGroups()
{
    if (!m_Device.IsReady())
        return;
    for (size_t group = 0; group < m_vGroups.size(); ++group)
        AssignVoices(group);
    UpdateVoices();
}

size_t VoiceAllocator::GetVoiceGroup(const SoundInstance& sound) const
{
    const float squaredDistance = m_Levels.GetOffset(sound).SquaredLength();
    for (size_t group = 0; group < m_vGroups.size(); ++group) {
        if (m_vGroups[group].set == sound.voiceSet && squaredDistance <= m_vGroups[group].squaredLimit)
            return group;
    }
    return kMainGroup;
}

void VoiceAllocator::ReleaseVoices()
{
    for (SoundVoice& voice : m_vVoices)
        voice.Release();
}

void VoiceAllocator::ForgetAssignmentTimes()
{
    for (VoiceGroup& group : m_vGroups)
        group.lastAssignment = 0;
}

void VoiceAllocator::AssignVoices(size_t group)
{
    ListCandidates(group);
    ListAvailableVoices(group);
    // A sound whose voice is not at stake must not take up a winner's place, or a free voice would go unused.
    std::erase_if(m_vCandidates, [this](const SoundInstance* sound) {
        // This also covers a sound that has moved to this group while still holding a voice of
        // another.
        return sound->voice && std::ranges::find(m_vAvailable, sound->voice) == m_vAvailable.end();
    });

    std::ranges::sort(m_vCandidates, [this](const auto* a, const auto* b) { return CompareVoicePriority(*a, *b); });
    m_vCandidates.resize(std::min(m_vCandidates.size(), m_vAvailable.size()));
    // A winner that holds a voice keeps it. With 12 available voices and 12 winners, 9 of them
    // holding one, 3 voices remain for the other 3, so BindWinners cannot run out.
    for (const SoundInstance* winner : m_vCandidates)
        std::erase(m_vAvailable, winner->voice);
    std::ranges::sort(m_vAvailable, {}, ReuseOrder);

    BindWinners(m_vGroups[group]);
}

// Muted sounds are candidates like any other, so they keep their voices.
void VoiceAllocator::ListCandidates(size_t group)
{
    const double now = SoundEngine::Now();
    m_vCandidates.clear();
    for (SoundInstance& sound : m_Sounds.GetVoiceSet(m_vGroups[group].set)) {
        if (!sound.playing || GetVoiceGroup(sound) != group)
            continue;
        // Checked here because UpdateVoices reaches only bound sounds, and one without a voice
        // must end on time too.
        if (sound.HasRunOut(now)) {
            sound.StopNow();
            continue;
        }
        if (sound.volume == 0)
            continue;
        m_Levels.UpdateOutOfRange(sound);
        if (sound.outOfRange)
            continue;

        if (sound.IsStream() || GroupFileFind(sound.name) >= 0)
            m_vCandidates.push_back(&sound);
        else
            sound.StopNow();
    }
}

void VoiceAllocator::ListAvailableVoices(size_t group)
{
    m_vAvailable.clear();
    for (SoundVoice& voice : m_vGroups[group].voices) {
        const SoundInstance* owner = voice.GetOwner();
        // Outside the main group an audible owner is left alone, whatever the priority of the
        // newcomer.
        if (group == kMainGroup || !owner || !owner->playing || m_Levels.IsSilent(*owner))
            m_vAvailable.push_back(&voice);
    }
}

void VoiceAllocator::BindWinners(VoiceGroup& group)
{
    const float systemTime = hxGetSystemTime();
    // Worked out once before the loop, so one round may bind several winners although each bind
    // sets lastAssignment.
    const bool tooSoon = systemTime - group.lastAssignment < kAssignmentInterval;

    auto nextVoice = m_vAvailable.begin();
    for (SoundInstance* winner : m_vCandidates) {
        if (winner->voice)
            continue;

        const SoundData* data = nullptr;
        if (!winner->IsStream()) {
            // Loading comes before the interval check, so data can be asked for while the group
            // still has to wait. A winner whose data cannot be found is passed over and uses up no
            // voice.
            m_Cache.LoadSoundData(winner->name, SoundEngine::Now());
            data = m_Cache.Find(winner->name, SoundEngine::Now());
            if (!data)
                continue;
        }
        if (tooSoon)
            return;

        SoundVoice& voice = **nextVoice++;
        voice.Bind(*winner);
        if (data)
            voice.LoadWavData(m_Device, *data);
        else
            voice.CreateStreamBuffer(m_Device, winner->format);
        // Set only by a real bind: after one at 10.00 s, a round at 10.02 s binds nothing and one
        // at 10.06 s may bind again.
        group.lastAssignment = systemTime;
    }
}

// True when `a` has the better claim. Of equals the one that has a voice keeps it, and then the older one wins.
bool VoiceAllocator::CompareVoicePriority(const SoundInstance& a, const SoundInstance& b) const
{
    const auto rank = [this](const SoundInstance& sound) {
        // Compared from left to right, the smaller value first: priority 20 becomes -20 and beats
        // priority 5 at any distance.
        return std::tuple(-int64_t{sound.priority}, !sound.nonPositional, m_Levels.GetOffset(sound).SquaredLength(),
                          sound.voice == nullptr, sound.handle);
    };
    return rank(a) < rank(b);
}

void VoiceAllocator::UpdateVoices()
{
    const double now = SoundEngine::Now();
    for (SoundVoice& voice : m_vVoices) {
        if (SoundInstance* owner = voice.GetOwner())
            UpdateVoiceParams(*owner, m_Levels, now);
    }
}
