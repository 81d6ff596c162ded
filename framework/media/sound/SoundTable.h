// Owns the live sounds, gives them their handles, and lists them by voice set.
#pragma once

#include "framework/media/sound/SoundInstance.h"

#include <array>

class SoundTable {
public:
    static constexpr size_t kVoiceSets = 128;

    // Gives the sound's handle; kNoSound when it wants a small one and all are taken.
    SoundHandle Add(std::unique_ptr<SoundInstance> sound, bool smallHandle);
    SoundInstance* Find(SoundHandle handle) const;
    void Free(SoundHandle handle);
    // Also reclaims the list nodes of every sound freed so far.
    void FreeAll();

    const PooledListOf<SoundInstance>& GetVoiceSet(uint8_t set) const { return m_vVoiceSets.at(set); }
    PooledList::Pools& GetPools() { return m_Pools; }

private:
    using Bucket = OwningPooledList<SoundInstance>;

    static constexpr size_t kBuckets = 256;
    static constexpr SoundHandle kSmallHandles = 127;

    SoundHandle TakeSmallHandle();
    Bucket::Iterator Locate(SoundHandle handle) const;
    void Destroy(Bucket& bucket, Bucket::Iterator at);

    PooledList::Pools m_Pools;
    std::array<Bucket, kBuckets> m_vBuckets;
    std::array<PooledListOf<SoundInstance>, kVoiceSets> m_vVoiceSets;
    SoundHandle m_NextHandle = kSmallHandles + 1;
    SoundHandle m_LastSmallHandle = kNoSound;
};
