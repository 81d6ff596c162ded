// Decides which of the playing sounds are heard. The voices are divided into groups, each of which serves the sounds of
// one voice set up to some distance; within a group sounds compete by priority, and then by nearness.
#pragma once

#include "framework/media/sound/device/SoundVoice.h"

#include <array>

class SoundDataCache;
class SoundLevels;
class SoundTable;

class VoiceAllocator {
public:
    VoiceAllocator(const SoundTable& sounds, const SoundLevels& levels, SoundDataCache& cache, SoundDevice& device);
    ~VoiceAllocator() { ReleaseVoices(); }
    VoiceAllocator(const VoiceAllocator&) = delete;
    VoiceAllocator& operator=(const VoiceAllocator&) = delete;

    // Gives voices to the winners of one group, or of all, and then brings every voice up to date. Nothing happens
    // without a device.
    void UpdateVoiceGroup(size_t group);
    void UpdateVoiceGroups();
    size_t GetVoiceGroup(const SoundInstance& sound) const;

    void ReleaseVoices();
    // Lets every group assign again at once.
    void ForgetAssignmentTimes();

private:
    static constexpr size_t kVoices = 32;

    struct VoiceGroup {
        uint8_t set;
        float squaredLimit;
        std::span<SoundVoice> voices;
        float lastAssignment = 0; // system time
    };

    void CreateVoiceGroup(uint8_t set, float limit, size_t voiceCount);

    void AssignVoices(size_t group);
    void ListCandidates(size_t group);
    void ListAvailableVoices(size_t group);
    void BindWinners(VoiceGroup& group);
    bool CompareVoicePriority(const SoundInstance& a, const SoundInstance& b) const;
    void UpdateVoices();

    const SoundTable& m_Sounds;
    const SoundLevels& m_Levels;
    SoundDataCache& m_Cache;
    SoundDevice& m_Device;

    std::array<SoundVoice, kVoices> m_vVoices;
    size_t m_iGroupedVoices = 0;
    std::vector<VoiceGroup> m_vGroups;

    // Members only so that an update need not allocate.
    std::vector<SoundInstance*> m_vCandidates;
    std::vector<SoundVoice*> m_vAvailable;
};
