/*
 * Tests how voices are shared out within a set, using an allocator wired to its own table, levels,
 * cache and device. Play adds a looping sound directly to the table and runs one round of
 * assignment, after which the sound's voice pointer tells whether it got one. Order matters, since
 * earlier sounds already hold voices when later ones arrive.
 */
#include "framework/media/sound/VoiceAllocator.h"

#include "framework/media/sound/SoundDataCache.h"
#include "framework/media/sound/SoundLevels.h"
#include "framework/media/sound/SoundTable.h"
#include "framework/media/sound/device/SoundDevice.h"
#include "tests/support/SoundRig.h"

#include <gtest/gtest.h>

using namespace Testing;

namespace {

// The engine puts every sound in set 0, so the other sets are tried on an allocator of their own.
struct VoiceAllocatorTest : testing::Test, SoundRig {
    VoiceAllocatorTest()
    {
        AddFile("hum.wav", MakeWav(Samples(100)));
        device.Create();
    }

    SoundInstance& Play(uint8_t set, float distance, int priority = 0, const char* name = "hum.wav")
    {
        auto sound = std::make_unique<SoundInstance>();
        sound->name = name;
        sound->voiceSet = set;
        sound->position.z = distance;
        sound->maxDistance = 5000;
        sound->priority = priority;
        sound->playing = sound->loop = true;
        // The table takes ownership, so the sound is looked up again to get a reference.
        SoundInstance& added = *sounds.Find(sounds.Add(std::move(sound), false));
        Update();
        return added;
    }

    void Update()
    {
        // Rounds are spaced in time; 60 ms is enough for the next one to be due.
        Wait(60);
        voices.UpdateVoiceGroups();
    }

    SoundDevice device;
    SoundDataCache cache;
    SoundLevels levels;
    SoundTable sounds;
    // Comes last because it is built from the members above.
    VoiceAllocator voices{sounds, levels, cache, device};
};

TEST_F(VoiceAllocatorTest, OutsideTheMainGroupAnAudibleSoundKeepsItsVoice)
{
    SoundInstance& first = Play(1, 0);
    SoundInstance& second = Play(1, 0);
    Play(1, 0);
    const SoundInstance& urgent = Play(1, 0, 9);
    // Priority 9 does not help here: the voices are held by sounds that are still audible.
    EXPECT_FALSE(urgent.voice);

    // A stopped sound gives up its voice only when another needs it, so second still has one
    // afterwards.
    first.Stop();
    second.Stop();
    Update();
    EXPECT_TRUE(urgent.voice && second.voice);
    EXPECT_FALSE(first.voice); // the oldest gives way
}

TEST_F(VoiceAllocatorTest, ABandedSetKeepsVoicesForFarSounds)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Play(3, 1500).voice);
    // With three sounds at 1500, a nearer one is refused while a farther one still finds a voice.
    EXPECT_FALSE(Play(3, 1400).voice);
    EXPECT_TRUE(Play(3, 1600).voice);
}

TEST_F(VoiceAllocatorTest, ASoundThatHasLeftTheStoreIsStopped)
{
    // Play marks the sound as playing, and the round clears that because no such file exists.
    EXPECT_FALSE(Play(0, 0, 0, "gone.wav").playing);
}

} // namespace
