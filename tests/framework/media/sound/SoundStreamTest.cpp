/*
 * Tests streamed sounds, whose encoded blocks are queued by the caller, and the voice-over player
 * built on them. The fixture queues a one-second sweep between loop marks and plays it;
 * HearPosition then searches for what was heard in an ideal endless loop, so one number tells both
 * where playback stood and whether it was unbroken. The tests disturb playback by deactivating,
 * muting, pausing or starving it, and expect it to return to the position that the elapsed time
 * dictates.
 */
#include "framework/media/sound/SoundStream.h"

#include "framework/base/GameClock.h"
#include "tests/support/SoundRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Testing;

namespace {

// A rising tone: no stretch of it is like another.
std::string MakeSweep(double seconds, const Os::SoundFormat& format)
{
    Samples samples;
    for (int frame = 0; frame < seconds * format.sampleRate; ++frame) {
        const double time = static_cast<double>(frame) / format.sampleRate;
        // The phase t * (2000 + 1000 * t) has the slope 2000 + 2000 * t, so over one second the
        // pitch climbs from about 318 to 637 Hz.
        const auto value = static_cast<int16_t>(10000 * std::sin(time * (2000 + 1000 * time)));
        samples.insert(samples.end(), format.channels, value);
    }
    return MakeOgg(samples, format);
}

// Needs at least one sample, as the index is taken modulo the length.
Samples Repeated(const Samples& samples, size_t size)
{
    Samples repeated(size);
    for (size_t i = 0; i < size; ++i)
        repeated[i] = samples[i % samples.size()];
    return repeated;
}

struct SoundStreamTest : testing::Test, SoundRig {
    // Runs before the member track is destroyed, so the engine has shut down while the queued
    // bytes still exist.
    ~SoundStreamTest() override { engine.Shutdown(); }

    SoundHandle CreateStream() { return engine.CreateSound("TEST", {.nonPositional = true, .stream = kStereo}); }

    void QueueLoop(SoundHandle sound, const std::string& file)
    {
        // The marks must enclose the data: what is queued before the start mark, such as an intro,
        // is heard once.
        engine.QueueLoopStart(sound);
        engine.QueueData(sound, AsBytes(file));
        engine.QueueLoopEnd(sound);
    }

    SoundHandle LoopTrack(double from = 0)
    {
        const SoundHandle sound = CreateStream();
        QueueLoop(sound, track);
        engine.PlayFrom(sound, {.loop = true}, from);
        return sound;
    }

    // Listens for more than a pass of the track, and gives the millisecond of the track at which it began to listen;
    // -1 when anything but the unbroken loop was heard.
    double HearPosition()
    {
        // Longer than the one-second track, so what is heard includes at least one seam of the
        // loop.
        const Samples heard = Listen(1500);
        // Twice the listening time, three seconds, leaves room for a match that starts anywhere in
        // a pass.
        const Samples loop = Repeated(DecodeOgg(track), 2 * heard.size());
        const auto found = std::search(loop.begin(), loop.end(), heard.begin(), heard.end());
        // Dividing by 2 turns samples into stereo frames, and by 44.1 turns frames into
        // milliseconds: index 44100 is 500 ms.
        return found == loop.end() ? -1 : static_cast<double>(found - loop.begin()) / 2 / 44.1;
    }

    const std::string track = MakeSweep(1, kStereo);
};

TEST_F(SoundStreamTest, AnIntroLeadsIntoALoopWithoutGapOrClick)
{
    const std::string intro = MakeSweep(0.31, kStereo);
    // One loop is longer than the ring, the other shorter than a refill.
    for (const std::string& loop : {MakeSweep(0.777, kStereo), MakeSweep(0.043, kStereo)}) {
        const SoundHandle sound = CreateStream();
        engine.QueueData(sound, AsBytes(intro));
        QueueLoop(sound, loop);
        engine.Play(sound, {.loop = true});
        const Samples heard = Listen(4000);
        engine.Free(sound);

        Samples expected = DecodeOgg(intro);
        const Samples looped = Repeated(DecodeOgg(loop), heard.size() - expected.size());
        expected.insert(expected.end(), looped.begin(), looped.end());
        // Guards against a match between two silences.
        EXPECT_GT(Peak(heard), 9000);
        EXPECT_EQ(FirstDifference(heard, expected), -1);
    }
}

TEST_F(SoundStreamTest, StartsAtAnyPositionOfAnyPass)
{
    // 41.6 s is 0.6 s into the 42nd pass, so 600 ms is expected. An effect started past its first
    // pass begins at 0 instead.
    for (const double from : {0.25, 41.6}) {
        const SoundHandle sound = LoopTrack(from);
        EXPECT_NEAR(HearPosition(), std::fmod(from, 1) * 1000, 0.1);
        engine.Free(sound);
    }
}

TEST_F(SoundStreamTest, ResumesAtTheCurrentTimeAfterLosingItsVoice)
{
    LoopTrack();
    Wait(300);
    engine.SetActive(false);
    Wait(kServiceDelay);
    EXPECT_EQ(Peak(Listen(1000 - kServiceDelay)), 0);
    engine.SetActive(true);
    Wait(400);
    // 300 ms before, 1000 inactive and 400 after make 1700, which is 700 ms into the second pass.
    EXPECT_NEAR(HearPosition(), 700, 2);
}

TEST_F(SoundStreamTest, TheLoopStaysSeamlessAfterARestartCloseToWhereTheDecoderStood)
{
    LoopTrack(); // decodes the first 0.18 s
    // Bit 0 mutes group 0, to which the stream belongs by default.
    engine.SetMuteMask(1);
    Wait(kServiceDelay);
    EXPECT_EQ(Peak(Listen(140 - kServiceDelay)), 0);
    engine.SetMuteMask(0);
    engine.ServiceDevice();
    // 140 ms lies just before the 180 ms already decoded, so playback has to resume behind the
    // decoder's position.
    EXPECT_NEAR(HearPosition(), 140, 1);
}

TEST_F(SoundStreamTest, RestartsAtTheCurrentTimeWhenTheRingRanDry)
{
    LoopTrack();
    // Moves the clock in a single jump, so nothing refills the ring on the way.
    platform.GetClock().Advance(650);
    engine.ServiceDevice();
    EXPECT_NEAR(HearPosition(), 650, 1);
}

TEST_F(SoundStreamTest, RunsOnWhileTheGameClockIsPaused)
{
    LoopTrack();
    Wait(200);
    hxPauseTime(true);
    EXPECT_NEAR(HearPosition(), 200, 1);
    hxPauseTime(false);
    // The 1500 ms heard during the pause count: 200 + 1500 is 700 ms into the second pass.
    EXPECT_NEAR(HearPosition(), 700, 1);
}

TEST_F(SoundStreamTest, WhatCannotBeDecodedIsSilence)
{
    const std::string cut = track.substr(0, track.size() * 3 / 4);
    // 88200 samples are one second of stereo. Their level of 1234 would be noticed if the block
    // were played as it is.
    const std::string noise = MakeWav(Samples(88200, 1234), kStereo);
    const SoundHandle sound = CreateStream();
    for (const std::string* block : {&cut, &noise, &track})
        engine.QueueData(sound, AsBytes(*block));
    engine.Play(sound, {.loop = true});

    EXPECT_GT(Peak(Listen(950)), 9000);
    // Silence from 950 to 1995 ms and sound again by 2005 ms show that the two bad blocks still
    // take up two seconds, which keeps the third on time.
    EXPECT_EQ(Peak(Listen(1045)), 0);
    EXPECT_GT(Peak(Listen(10)), 9000);
    engine.Free(sound);
}

TEST_F(SoundStreamTest, UnusableFormatsAndBlocksAreRefused)
{
    EXPECT_EQ(engine.CreateSound("", {.stream = Os::SoundFormat{.sampleRate = 0}}), kNoSound);
    EXPECT_EQ(engine.CreateSound("", {.stream = Os::SoundFormat{.bitsPerSample = 4}}), kNoSound);

    const SoundHandle sound = CreateStream();
    // One byte short of a header, the block is not queued, which leaves Play nothing to start.
    engine.QueueData(sound, AsBytes(track).first(WavHeader::kSize - 1));
    engine.Play(sound, {.loop = true});
    EXPECT_FALSE(engine.IsPlaying(sound));
}

TEST_F(SoundStreamTest, AVoiceOverIsHeardToItsEndAndStopsItself)
{
    const std::string speech = MakeSweep(1.5, kMono);
    AddFile("hello.ogg", speech);
    SoundStream voice(engine, "VOICE TRACK", kMono);
    ASSERT_TRUE(voice.Play("hello.ogg"));

    EXPECT_EQ(FirstDifference(Left(Listen(2000)), DecodeOgg(speech)), -1);
    // The speech ended at 1.5 s, but the stream notices this only later, somewhere between 2.0 and
    // 2.4 s.
    EXPECT_TRUE(voice.IsPlaying());
    EXPECT_EQ(Peak(Listen(400)), 0);
    EXPECT_FALSE(voice.IsPlaying());

    voice.Play("hello.ogg");
    EXPECT_GT(Peak(Listen(100)), 9000);
    EXPECT_FALSE(voice.Play("missing.ogg"));
    // A failed Play still ends the speech that was running.
    EXPECT_EQ(Peak(Listen(100)), 0);
}

} // namespace
