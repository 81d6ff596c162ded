/*
 * Drives the sound engine on a simulated platform and judges it by the samples that come out. The
 * tests register generated files, play them by handle, let time pass with Wait or Listen, and
 * compare the level heard with a number worked out beforehand. Many changes reach the output only
 * when the engine is serviced, which is why the Settled helpers wait kServiceDelay first; a plain
 * Level() shows what takes effect at once. Several tests also write straight into the instance
 * that FindHandle returns, to set a priority, category or mute group.
 */
#include "framework/base/Diagnostics.h"
#include "framework/base/GameClock.h"
#include "framework/media/sound/SoundLevels.h"
#include "framework/media/sound/SoundStream.h"
#include "tests/support/SoundRig.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace Testing;

namespace {

constexpr int16_t kLevel = 10000;
// Default flags leave nonPositional off, the opposite of what Loop and Crowd use when no flags are
// passed.
constexpr SoundFlags kPositional{};

// One second at a steady level.
std::string Steady(int16_t level = kLevel)
{
    return MakeWav(Samples(1000, level), {.sampleRate = 1000});
}

// Five seconds in which the level tells the position in milliseconds.
std::string Ramp()
{
    Samples samples(5000);
    std::iota(samples.begin(), samples.end(), int16_t{0});
    // At 1000 Hz one sample lasts a millisecond, so index, value and position coincide: a level of
    // 2500 means 2.5 s into the file.
    return MakeWav(samples, {.sampleRate = 1000});
}

struct SoundEngineTest : testing::Test, SoundRig {
    // Looping keeps the sound from ending during long waits, and the non-positional default keeps
    // distance from changing its level.
    SoundHandle Loop(const std::string& name, const std::string& file,
                     const SoundFlags& flags = {.nonPositional = true})
    {
        const SoundHandle sound = AddEffect(name, file, flags);
        engine.Play(sound, {.loop = true});
        return sound;
    }

    // Twelve silent sounds that take every voice.
    std::vector<SoundHandle> Crowd(int priority, const SoundFlags& flags = {.nonPositional = true})
    {
        std::vector<SoundHandle> crowd;
        for (int i = 0; i < 12; ++i) {
            // Level 0 keeps the crowd out of the mix, so whatever is heard later comes from the
            // sound under test.
            crowd.push_back(Loop("crowd.wav", Steady(0), flags));
            engine.FindHandle(crowd.back())->priority = priority;
        }
        // Gives the engine time to hand out the voices before the caller adds a competitor.
        Wait(kServiceDelay);
        return crowd;
    }

    int Level() { return Listen(1).front(); }

    // Left and right, once the engine has been serviced.
    Samples SettledFrame()
    {
        Wait(kServiceDelay);
        const Samples heard = Listen(1);
        // The output is interleaved stereo, so the first two samples form one frame.
        return {heard[0], heard[1]};
    }

    int SettledLevel() { return SettledFrame().front(); }
    // The handle must be live, since FindHandle gives null for a freed one.
    bool HasVoice(SoundHandle sound) { return engine.FindHandle(sound)->voice != nullptr; }
};

TEST_F(SoundEngineTest, HandlesCountUpAndDeadOnesAreHarmless)
{
    const SoundHandle first = AddEffect("door.wav", Steady());
    // Ordinary handles start at 128, just above the range 1 to 127 that the small ones use.
    EXPECT_EQ(first, 128u);
    EXPECT_EQ(engine.GetLength(first), 1.0);
    engine.Play(first);
    engine.Free(first);
    EXPECT_EQ(Level(), 0);

    // A freed handle may still be passed in: Free and Play ignore it, and its length reads as 0.
    engine.Free(first);
    engine.Play(first);
    EXPECT_FALSE(engine.FindHandle(first));
    EXPECT_EQ(engine.GetLength(first), 0);
    // The name is matched without regard to case, but the extension counts.
    EXPECT_EQ(engine.CreateSound("DOOR.WAV"), 129u);
    EXPECT_EQ(engine.CreateSound("door.ogg"), kNoSound);
    EXPECT_EQ(AddEffect("norate.wav", MakeWav({1}, {.sampleRate = 0})), kNoSound);
}

TEST_F(SoundEngineTest, SmallHandlesRotateAndRunOut)
{
    const SoundFlags small{.smallHandle = true, .stream = kMono};
    // Handle 1 is free again, yet the next one given is 2: numbering moves on and comes back to 1
    // only after 127. Once the range is full, a freed number such as 50 is the one found.
    engine.Free(engine.CreateSound("", small));
    for (SoundHandle expected = 2; expected <= 127; ++expected)
        ASSERT_EQ(engine.CreateSound("", small), expected);
    EXPECT_EQ(engine.CreateSound("", small), 1u);
    EXPECT_EQ(engine.CreateSound("", small), kNoSound);
    engine.Free(50);
    EXPECT_EQ(engine.CreateSound("", small), 50u);
}

TEST_F(SoundEngineTest, AnEffectIsHeardSampleForSampleAndThenEnds)
{
    const Samples tone = MakeTone(440, 0.2, kLevel, kStereo);
    const std::string ogg = MakeOgg(tone, kStereo);
    // Ogg is lossy, so the packed file is compared with its own decoded samples and not with the
    // tone it was made from.
    for (const auto& [name, file, expected] :
         {std::tuple("plain.wav", MakeWav(tone, kStereo), tone), std::tuple("packed.ogg", ogg, DecodeOgg(ogg))}) {
        const SoundHandle sound = AddEffect(name, file);
        // The count is 0 until the first Play, which shows that creating a sound does not yet make
        // its data known.
        EXPECT_EQ(engine.GetChannelCount(name), 0);
        engine.Play(sound);
        const Samples heard = Listen(400);

        EXPECT_EQ(FirstDifference(heard, expected), -1) << name;
        // The tone fills 200 of the 400 ms heard, so its amplitude measured over the whole stretch
        // is half of kLevel.
        EXPECT_NEAR(AmplitudeAt(Left(heard), 440), kLevel / 2, 200) << name;
        EXPECT_FALSE(engine.IsPlaying(sound));
        EXPECT_EQ(engine.GetChannelCount(name), 2);
    }
}

TEST_F(SoundEngineTest, PlayNeitherRestartsNorMovesAPlayingSound)
{
    const SoundHandle sound = AddEffect("ramp.wav", Ramp());
    engine.PlayFrom(sound, {}, 2.5);
    EXPECT_NEAR(Level(), 2500, 1);
    Wait(500);
    // Playing a sound that already plays is ignored: the ramp goes on to 3000 instead of falling
    // back to 0. Only after Stop does Play begin anew.
    engine.Play(sound);
    EXPECT_NEAR(Level(), 3000, 2);

    engine.Stop(sound);
    engine.Play(sound);
    EXPECT_EQ(Level(), 0);
    Wait(300);
    EXPECT_NEAR(Level(), 300, 2);
    engine.Stop(sound);
    EXPECT_EQ(SettledLevel(), 0);
}

TEST(SoundLevelsTest, VolumeAndDistanceBecomeAttenuation)
{
    // Attenuation is in hundredths of a decibel. Volume 0.5 gives 2000 * 1.6 * log10(0.5), about
    // -963, and half the maximum distance costs twice that, -1926. Volume 0.01 lands exactly on
    // the floor of -6400, where quieter and farther sounds are held.
    const struct {
        float volume, distance;
        int attenuation;
    } cases[] = {{1, 0, 0},       {7, 0, 0},      {0.5f, 0, -963}, {0.01f, 0, -6400}, {0.001f, 0, -6400},
                 {1, 500, -1926}, {1, 250, -793}, {1, 950, -6400}, {1, 1500, -6400}};
    for (const auto& c : cases) {
        SoundInstance sound;
        sound.volume = c.volume;
        sound.maxDistance = 1000;
        sound.position.z = c.distance;
        EXPECT_EQ(SoundLevels().GetAttenuation(sound), c.attenuation) << c.volume << " at " << c.distance;
    }
}

TEST_F(SoundEngineTest, VolumeAndCategoryMultiply)
{
    const SoundHandle sound = Loop("hum.wav", Steady());
    engine.SetVolume(sound, 0.5f);
    EXPECT_EQ(SettledLevel(), 3300); // 0.5 to the power of 1.6
    engine.FindHandle(sound)->category = SoundCategory::Music;
    // Music starts at a category volume that acts like another factor of 0.5: 0.25 to the power of
    // 1.6 leaves 1089 of 10000.
    EXPECT_EQ(SettledLevel(), 1089);
    // Volumes above 1 count as 1, so only the sound's own 0.5 remains; below zero they count as
    // silence.
    engine.SetCategoryVolume(SoundCategory::Music, 4);
    EXPECT_EQ(SettledLevel(), 3300);
    engine.SetVolume(sound, -1);
    EXPECT_EQ(SettledLevel(), 0);
}

TEST_F(SoundEngineTest, ANonPositionalSoundIsPannedButNeverFar)
{
    const SoundHandle sound = Loop("hum.wav", Steady());
    engine.SetPosition3D(sound, 20000, 0, 0);
    EXPECT_EQ(SettledFrame(), (Samples{0, kLevel}));
    // The distance is 25, so the right side drops by 7/25 of 90 dB, or 25.2 dB, which leaves 5.5
    // percent of the level.
    engine.SetPosition3D(sound, -7, 0, 24);
    EXPECT_EQ(SettledFrame(), (Samples{kLevel, 550})); // 7/25 of 90 dB
}

TEST_F(SoundEngineTest, APositionalSoundFadesWithDistanceAndDropsOutAtTwiceItsRange)
{
    const SoundHandle sound = Loop("hum.wav", Steady(), kPositional);
    // The distance is 500, half the default range, so the nearer right side has 1089; the pan
    // lowers the left further.
    engine.SetPosition3D(sound, 300, 0, 400);
    EXPECT_EQ(SettledFrame(), (Samples{436, 1089}));
    // Beyond its range but within twice that, the sound stays at the floor of -64 dB, which turns
    // 10000 into 6. At 2100 it is past 2000 and falls silent.
    engine.SetPosition3D(sound, 0, 0, 1900);
    EXPECT_EQ(SettledFrame(), (Samples{6, 6}));
    engine.SetPosition3D(sound, 0, 0, 2100);
    EXPECT_EQ(SettledFrame(), (Samples{0, 0}));
    // With the range at 4200 the distance of 2100 is half of it again, hence the same 1089 as
    // before.
    engine.SetMaxDistance(sound, 4200);
    EXPECT_EQ(Level(), 1089); // at once
    engine.SetListener({0, 0, 2100}, {});
    EXPECT_EQ(SettledLevel(), kLevel);
}

TEST_F(SoundEngineTest, AMutedSoundKeepsItsVoiceAndItsTime)
{
    const SoundHandle sound = Loop("ramp.wav", Ramp());
    engine.FindHandle(sound)->muteGroup = 9;
    // 0xFDFF has every bit but bit 9 set, so group 9 alone is audible.
    engine.SetMuteMask(0xFDFF);
    EXPECT_NEAR(SettledLevel(), kServiceDelay, 1);
    engine.SetGroupMuted(9, true);
    EXPECT_EQ(SettledLevel(), 0);
    EXPECT_TRUE(HasVoice(sound));
    engine.SetGroupMuted(9, false);
    // Three settling waits have passed, and the muted one counts too, because the position ran on.
    EXPECT_NEAR(SettledLevel(), 3 * kServiceDelay, 4);
    EXPECT_EQ(engine.GetMuteMask(), 0xFDFF);
}

TEST_F(SoundEngineTest, TheThirteenthSoundRunsOnSilentlyAndComesInWhereItWouldBe)
{
    const auto crowd = Crowd(0);
    const SoundHandle late = Loop("ramp.wav", Ramp());
    EXPECT_EQ(Peak(Listen(1000)), 0);
    engine.Stop(crowd[5]);
    // The late sound takes over the freed voice at the position it would have reached, not at its
    // beginning.
    EXPECT_NEAR(SettledLevel(), 1000 + kServiceDelay, 2);

    engine.FindHandle(crowd[5])->priority = 1;
    engine.FindHandle(late)->priority = -1;
    engine.Play(crowd[5]);
    EXPECT_EQ(SettledLevel(), 0);
    EXPECT_TRUE(HasVoice(crowd[5]));
}

TEST_F(SoundEngineTest, AtEqualPriorityNonPositionalAndThenNearerSoundsWin)
{
    const auto crowd = Crowd(0, kPositional);
    // The other ten stay at distance 0, which makes crowd[3] the farthest and crowd[7] the next to
    // give way.
    engine.SetPosition3D(crowd[3], 0, 0, 20);
    engine.SetPosition3D(crowd[7], 0, 0, 10);

    const SoundHandle flat = Loop("flat.wav", Steady());
    // Even at 500 the non-positional sound beats a positional one at 20, so kind is compared
    // before distance.
    engine.SetPosition3D(flat, 0, 0, 500);
    Wait(kServiceDelay);
    EXPECT_TRUE(HasVoice(flat) && HasVoice(crowd[7]));
    EXPECT_FALSE(HasVoice(crowd[3]));

    const SoundHandle near = Loop("near.wav", Steady(), kPositional);
    Wait(kServiceDelay);
    EXPECT_TRUE(HasVoice(flat) && HasVoice(near));
    EXPECT_FALSE(HasVoice(crowd[7]));
}

TEST_F(SoundEngineTest, ASecondSoundWaitsForTheNextRoundOfAssignments)
{
    Loop("quiet.wav", Steady(0));
    const SoundHandle second = Loop("ramp.wav", Ramp());
    // Voices are assigned in rounds: 40 ms after the first sound none is due yet, at 60 ms one is.
    Wait(40);
    engine.ServiceDevice();
    EXPECT_FALSE(HasVoice(second));

    Wait(20);
    engine.ServiceDevice();
    Wait(10);
    // The voice came 60 ms late, but the level is 10 and not 70.
    EXPECT_NEAR(Level(), 10, 1); // it was not late enough to skip its beginning
}

TEST_F(SoundEngineTest, ALoopJoinedAfterItsFirstPassStartsOver)
{
    // Seven seconds lie beyond the five of the ramp. The loop then begins at 0, not at 7 - 5 = 2
    // s, so 100 ms later the level is 100 and not 2100.
    engine.PlayFrom(AddEffect("ramp.wav", Ramp()), {.loop = true}, 7);
    Wait(100);
    EXPECT_NEAR(Level(), 100, 2);
}

TEST_F(SoundEngineTest, AClickDuringAPauseIsHeardOnce)
{
    hxPauseTime(true);
    const SoundHandle click = AddEffect("click.wav", Steady());
    engine.Play(click);
    EXPECT_EQ(Peak(Listen(1001)), kLevel);
    EXPECT_EQ(Peak(Listen(2000)), 0);
    // The samples have run out, but the game clock has not moved, so the sound still counts as
    // playing.
    EXPECT_TRUE(engine.IsPlaying(click));
}

TEST_F(SoundEngineTest, TheDeviceIsGivenUpInTheBackgroundAndSoundsResume)
{
    Loop("ramp.wav", Ramp());
    Wait(1000);
    hxPauseTime(true);
    engine.SetActive(false);
    EXPECT_EQ(SettledLevel(), 0);
    EXPECT_FALSE(platform.GetSoundCard().IsOpen());

    Wait(2000);
    hxPauseTime(false);
    engine.SetActive(true);
    Wait(95);
    engine.ServiceDevice();
    // The card is not taken back at once; 95 ms after activation it is still closed.
    EXPECT_FALSE(platform.GetSoundCard().IsOpen());
    Wait(305);
    // 1000 ms before the pause plus 95 and 305 after it; the time spent paused does not count.
    EXPECT_NEAR(Level(), 1400, 2);
}

TEST_F(SoundEngineTest, AReleasedDeviceReturnsOnlyWithTheNextActivation)
{
    Loop("hum.wav", Steady());
    engine.ReleaseDevice();
    EXPECT_EQ(Peak(Listen(1000)), 0);
    engine.SetActive(false);
    engine.SetActive(true);
    EXPECT_EQ(Peak(Listen(400)), kLevel);
}

TEST_F(SoundEngineTest, WithoutASoundCardNothingSoundsOrEnds)
{
    const SoundHandle earlier = Loop("hum.wav", Steady());
    platform.GetSoundCard().present = false;
    // Starting up again discards the sounds created before.
    engine.Startup();
    EXPECT_FALSE(engine.FindHandle(earlier));

    const SoundHandle sound = engine.CreateSound("hum.wav");
    engine.Play(sound);
    EXPECT_EQ(Peak(Listen(2000)), 0);
    // The file lasts one second, yet after two the sound still plays, as there is no device on
    // which it could end.
    EXPECT_TRUE(engine.IsPlaying(sound));
}

TEST_F(SoundEngineTest, DamagedEffectsPlayWhatTheyHaveAndEnd)
{
    WavHeader misaligned = MakeWavHeader({.sampleRate = 1000}, 2000);
    misaligned.blockAlign = 3;
    const struct {
        std::string name, file;
        int peak;
    } cases[] = {
        {"cut.wav", Steady().substr(0, 101), kLevel},
        {"empty.wav", Steady().substr(0, WavHeader::kSize), 0},
        {"misaligned.wav", BytesOf(misaligned) + std::string(2000, 'x'), 0},
        {"deep.wav", MakeWav(Samples(300, kLevel), {.bitsPerSample = 24}), 0},
        {"noise.ogg", Steady(), 0},
    };
    for (const auto& c : cases) {
        const SoundHandle sound = AddEffect(c.name, c.file);
        ASSERT_NE(sound, kNoSound) << c.name;
        engine.Play(sound);
        EXPECT_EQ(Peak(Listen(1200)), c.peak) << c.name;
        EXPECT_FALSE(engine.IsPlaying(sound)) << c.name;
    }
}

TEST_F(SoundEngineTest, AMissingFileIsReportedOnceForEachName)
{
    Fw::ForgetMissing();
    SoundStream voice(engine, "VOICE TRACK", kStereo);
    AddFile("sounds/here.wav", Steady());
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(engine.CreateSound("gone.ogg"), kNoSound);
        EXPECT_NE(engine.CreateSound("here.wav"), kNoSound);
        EXPECT_FALSE(voice.Play("sounds\\voices\\gone.ogg"));
    }
    const std::string& text = platform.GetSystem().debugText;
    // If nothing was reported, find returns npos and substr throws, which also fails the test.
    EXPECT_EQ(text.substr(text.find("Missing")),
              "Missing sound: sounds\\gone.ogg\nMissing sound: sounds\\voices\\gone.ogg\n");
}

} // namespace
