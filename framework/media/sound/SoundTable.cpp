/*
 * Keeps each sound in two lists: a bucket, chosen by handle, owns it, and a voice set only points
 * to it. Add fills both, so Destroy has to clear both. Small handles are reused from 1 to 127,
 * while the others count up from 128.
 */
#include "framework/media/sound/SoundTable.h"

SoundHandle SoundTable::Add(std::unique_ptr<SoundInstance> sound, bool smallHandle)
{
    const SoundHandle handle = smallHandle ? TakeSmallHandle() : m_NextHandle++;
    if (handle == kNoSound)
        return kNoSound;

    sound->handle = handle;
    // Must come before the move below, which empties the pointer. The node is kept so that Destroy
    // can delete it without a search.
    sound->setNode = m_vVoiceSets.at(sound->voiceSet).Append(m_Pools, sound.get());
    m_vBuckets[handle % kBuckets].Append(m_Pools, std::move(sound));
    return handle;
}

SoundInstance* SoundTable::Find(SoundHandle handle) const
{
    const Bucket::Iterator at = Locate(handle);
    return at.node ? &*at : nullptr;
}

void SoundTable::Free(SoundHandle handle)
{
    if (const Bucket::Iterator at = Locate(handle); at.node)
        Destroy(m_vBuckets[handle % kBuckets], at);
}

void SoundTable::FreeAll()
{
    for (Bucket& bucket : m_vBuckets) {
        // Steps on from a node just destroyed, so nodes must stay readable until PurgeDeleted.
        for (Bucket::Iterator at = bucket.begin(); at != bucket.end(); ++at)
            Destroy(bucket, at);
    }
    PooledList::PurgeDeleted(m_Pools);
}

SoundHandle SoundTable::TakeSmallHandle()
{
    for (SoundHandle tried = 0; tried < kSmallHandles; ++tried) {
        // Goes round from 127 to 1, as 127 % 127 + 1 is 1. Starting after the last handle given
        // puts off the reuse of a freed one.
        m_LastSmallHandle = m_LastSmallHandle % kSmallHandles + 1;
        if (!Find(m_LastSmallHandle))
            return m_LastSmallHandle;
    }
    return kNoSound;
}

SoundTable::Bucket::Iterator SoundTable::Locate(SoundHandle handle) const
{
    const Bucket& bucket = m_vBuckets[handle % kBuckets];
    Bucket::Iterator at = bucket.begin();
    while (at != bucket.end() && at->handle != handle)
        ++at;
    return at;
}

void SoundTable::Destroy(Bucket& bucket, Bucket::Iterator at)
{
    // Comes first, because the sound that holds voiceSet and setNode is destroyed with its bucket
    // entry. voiceSet must still name the list that Add chose.
    m_vVoiceSets[at->voiceSet].Delete(*at->setNode);
    bucket.Destroy(at);
}
