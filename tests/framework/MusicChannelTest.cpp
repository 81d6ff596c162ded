/*
 * Plays generated tones through the music channel and measures how loud each one is in the sound
 * that comes out. Since every named track has its own frequency, two tracks in a crossfade can be
 * told apart in one recording. Time is simulated: Run lets it pass in small steps and updates the
 * fade after each, and Hear then hands the latest volumes to the device before it listens. A
 * volume that no update has set yet is therefore not heard.
 */
#include "framework/MusicChannel.h"

#include "framework/base/Diagnostics.h"
#include "framework/base/GameClock.h"
#include "tests/support/SoundRig.h"

#include <gtest/gtest.h>

using namespace Testing;

namespace {

constexpr double kLevel = 10000;
// Loudness does not follow the volume in a straight line: each halving leaves about 0.33 of the
// level, so 0.25 gives 10000 * 0.33 * 0.33 = 1089.
constexpr double kHalfLevel = 3300; // at volume 0.5
// Each track is a tone of its own.
constexpr double kMenu = 400, kSearch = 1000, kIntro = 2200;

struct MusicChannelTest : testing::Test, SoundRig {
    // With the category at full volume, the measured levels depend on the track's volume and the
    // fade alone.
    MusicChannelTest() { engine.SetCategoryVolume(SoundCategory::Music, 1); }

    uint16_t Load(const std::string& file, float volume, bool quickFade)
    {
        // Each load overwrites the same file. Tests that load several tones rely on a track
        // keeping the contents it had when it was loaded.
        AddFile("music/track.ogg", file);
        return music.LoadTrack("music\\track.ogg", volume, quickFade);
    }

    uint16_t LoadTone(double hertz, float volume = 1, bool quickFade = false)
    {
        return Load(MakeOgg(MakeTone(hertz, 0.5, kLevel, kStereo), kStereo), volume, quickFade);
    }

    void Run(int milliseconds)
    {
        for (; milliseconds > 0; milliseconds -= 10) {
            Wait(10);
            music.UpdateFade();
        }
    }

    // The level of a tone with the volumes of the last update.
    double Hear(double hertz)
    {
        engine.ServiceDevice();
        return AmplitudeAt(Left(Listen(20)), hertz);
    }

    MusicChannel music{engine};
};

TEST_F(MusicChannelTest, MissingAndShortFilesTakeNoNumber)
{
    Fw::ForgetMissing();
    EXPECT_EQ(music.LoadTrack("music\\missing.ogg", 1, false), 0);
    // 43 bytes are too few for a track, whereas the 100 zero bytes of a later test are accepted.
    // Both failures return 0 and use up no number, so the first good track is number 1, at entry
    // 0.
    EXPECT_EQ(Load(std::string(43, 'x'), 1, false), 0);
    EXPECT_EQ(LoadTone(kMenu), 1);
    EXPECT_EQ(music.GetTrackCount(), 1u);
    EXPECT_EQ(music.GetTrackEntry(0).duration, 0.5f);
    const std::string& text = platform.GetSystem().debugText;
    EXPECT_EQ(text.substr(0, text.find('\n') + 1), "Missing sound: music\\missing.ogg\n");
    EXPECT_EQ(text.find("Missing", 1), std::string::npos) << "a short file is no miss";
}

TEST_F(MusicChannelTest, TheFirstTrackNeedsNoFadeAndIgnoresIdleRequests)
{
    music.PlayTrack(LoadTone(kMenu, 0.5f));
    // PlayTrack only chooses the track. It becomes audible with the next UpdateFade.
    EXPECT_EQ(Hear(kMenu), 0);
    Run(10);
    EXPECT_NEAR(Hear(kMenu), kHalfLevel, 100);

    // No track, the one already playing and a number that was not loaded: none of them may start a
    // fade or stop the music.
    for (const uint16_t track : {0, 1, 2})
        music.PlayTrack(track);
    Run(2000);
    EXPECT_NEAR(Hear(kMenu), kHalfLevel, 100);

    engine.SetGroupMuted(kStreamMuteGroup, true);
    EXPECT_EQ(Hear(kMenu), 0);
    engine.SetGroupMuted(kStreamMuteGroup, false);
    music.Release();
    EXPECT_EQ(Hear(kMenu), 0);
}

TEST_F(MusicChannelTest, CrossfadesLinearlyOverFiveSeconds)
{
    const uint16_t menu = LoadTone(kMenu, 0.5f);
    const uint16_t search = LoadTone(kSearch);
    music.PlayTrack(menu);
    Run(200);
    music.PlayTrack(search);
    Run(2500);
    EXPECT_NEAR(Hear(kMenu), 1089, 60); // volume 0.25
    EXPECT_NEAR(Hear(kSearch), kHalfLevel, 100);

    // Asking for the incoming or the outgoing track during a fade must not restart or reverse it.
    // The search tone still reaches its full level and the menu tone still dies away.
    music.PlayTrack(search);
    music.PlayTrack(menu);
    Run(2470);
    EXPECT_LT(Hear(kMenu), 20);
    EXPECT_NEAR(Hear(kSearch), kLevel, 300);
    EXPECT_FALSE(engine.FindHandle(1));
}

TEST_F(MusicChannelTest, AThirdTrackCutsTheCrossfadeShort)
{
    music.PlayTrack(LoadTone(kMenu));
    music.PlayTrack(LoadTone(kSearch));
    Run(1000);
    // The first fade is dropped at a fifth of its way and the menu tone ends at once. The new fade
    // takes one second, so after 500 ms the search tone is at half of its full volume, not at half
    // of what it had reached.
    music.PlayTrack(LoadTone(kIntro, 1, true));
    Run(500);
    EXPECT_LT(Hear(kMenu), 20);
    EXPECT_NEAR(Hear(kSearch), kHalfLevel, 100);
    EXPECT_NEAR(Hear(kIntro), kHalfLevel, 100);
}

TEST_F(MusicChannelTest, TheOutgoingTrackNeverJumpsBackUp)
{
    // So late in the run that successive readings of the clock are equal, and one of them equals the fade's end.
    platform.GetClock().Advance(100'000'000);
    music.PlayTrack(LoadTone(kMenu));
    music.PlayTrack(LoadTone(kIntro, 1, true));
    // At about 100,000 seconds neighbouring float values are 1/128 second apart, nearly 8 ms, so
    // steps of 1 ms often read the same. The single update then comes exactly at the end of the
    // fade, where the outgoing track must be silent.
    const float fadeEnd = hxGetSystemTime() + 1;
    while (hxGetSystemTime() < fadeEnd)
        Wait(1);
    ASSERT_EQ(hxGetSystemTime(), fadeEnd);

    music.UpdateFade();
    EXPECT_LT(Hear(kMenu), 50);
    EXPECT_NEAR(Hear(kIntro), kLevel, 300);
}

TEST_F(MusicChannelTest, OnlyQuickTracksStartAtTheirBeginning)
{
    Samples halves = MakeTone(kMenu, 1, kLevel);
    const Samples second = MakeTone(kSearch, 1, kLevel);
    halves.insert(halves.end(), second.begin(), second.end());

    for (const bool quickFade : {false, true}) {
        music.Release();
        const uint16_t track = Load(MakeOgg(halves), 1, quickFade);
        // The track is a loop of two seconds, and 125.3 seconds leave 1.3 after whole loops, which
        // is in its second half. The quick track is started two seconds further on, so it would be
        // in that half as well if it followed the clock.
        Wait(quickFade ? 2000 : 125'300);
        music.PlayTrack(track);
        Run(10);
        EXPECT_NEAR(Hear(quickFade ? kMenu : kSearch), kLevel, 300) << quickFade;
    }
}

TEST_F(MusicChannelTest, ATrackWithAnEmptyHeaderIsSilence)
{
    music.PlayTrack(LoadTone(kMenu));
    // Zero bytes long enough to be taken as a track still get a number. Fading to them and back
    // must work like any other change, and 5100 ms cover the whole five seconds.
    music.PlayTrack(Load(std::string(100, '\0'), 1, false));
    Run(5100);
    EXPECT_EQ(Peak(Listen(100)), 0);
    music.PlayTrack(1);
    Run(5100);
    EXPECT_NEAR(Hear(kMenu), kLevel, 300);
}

TEST_F(MusicChannelTest, TheServiceThreadKeepsAwayWhileItsLockIsHeldOrOnceStopped)
{
    // Tells from the time of the last service whether the thread did any work within one delay.
    const auto isServiced = [this] {
        const float before = engine.GetLastServiceTime();
        Wait(kServiceDelay);
        return engine.GetLastServiceTime() != before;
    };
    {
        const auto lock = service.Lock();
        EXPECT_FALSE(isServiced());
    }
    EXPECT_TRUE(isServiced());
    service.Stop();
    EXPECT_FALSE(isServiced());
}

} // namespace
