/*
 * Checks the mixer's output sample by sample. Tests load short buffers into the fixture's mixer,
 * start them and compare the interleaved left and right samples from Mix with numbers worked out
 * by hand. A buffer keeps its place from one Mix to the next, so the order and the frame counts of
 * the calls matter.
 */
#include "platform/SoundMixer.h"

#include "tests/support/SoundFiles.h"

#include <gtest/gtest.h>

#include <utility>

using namespace Testing;

// Part of every sanitizer's runtime, and null without one.
extern "C" [[gnu::weak]] int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, size_t),
                                                                       void (*onFree)(const volatile void*));

namespace {

// Counted per thread, so that heap use on other threads does not disturb the count.
thread_local int gHeapCalls = 0;

struct SoundMixerTest : testing::Test {
    template <class Sample = int16_t>
    std::unique_ptr<Os::SoundBuffer> Load(const std::vector<Sample>& samples, const Os::SoundFormat& format = kMono)
    {
        const std::span bytes(reinterpret_cast<const uint8_t*>(samples.data()), samples.size() * sizeof(Sample));
        auto buffer = mixer.CreateBuffer(format, static_cast<uint32_t>(bytes.size()));
        buffer->Write(0, bytes);
        return buffer;
    }

    Samples Mix(size_t frames)
    {
        // Filled with 1 rather than 0, so that silence has to be written by the mixer.
        Samples out(2 * frames, 1);
        mixer.Mix(out);
        return out;
    }

    Os::SoundMixer mixer;
};

TEST_F(SoundMixerTest, PlaysOnceOrRoundAndRound)
{
    const auto buffer = Load({1, -1, 2, -2, 3, -3}, kStereo);
    EXPECT_EQ(Mix(1), (Samples{0, 0}));
    buffer->Play(false);
    EXPECT_EQ(Mix(4), (Samples{1, -1, 2, -2, 3, -3, 0, 0}));
    EXPECT_EQ(Mix(1), (Samples{0, 0}));

    // A position inside a frame falls back to that frame's start: byte 11 lies in the third
    // four-byte frame, so 3 comes first. Five frames on, 2 + 5 = 7 wraps to frame 1, which is byte
    // 4.
    buffer->SetPlayPosition(11); // the last byte
    buffer->Play(true);
    EXPECT_EQ(Left(Mix(5)), (Samples{3, 1, 2, 3, 1}));
    buffer->Stop();
    EXPECT_EQ(Mix(1), (Samples{0, 0}));
    EXPECT_EQ(buffer->GetPlayPosition(), 4u);
}

TEST_F(SoundMixerTest, StartsSilentAndWrapsWrites)
{
    const auto buffer = mixer.CreateBuffer({.bitsPerSample = 8}, 4);
    buffer->Play(true);
    EXPECT_EQ(Peak(Mix(4)), 0);
    buffer->Write(3, std::vector<uint8_t>{0xFF, 0x00});
    // The write at 3 wraps to byte 0. Eight-bit samples are unsigned around 128: 0x00 gives -128 *
    // 256 = -32768 and 0xFF gives 127 * 256 = 32512.
    EXPECT_EQ(Right(Mix(4)), (Samples{-32768, 0, 0, 32512}));
}

TEST_F(SoundMixerTest, InterpolatesAcrossTheSeamOfALoopOnly)
{
    const auto buffer = Load({0, 100, 400}, {.sampleRate = 22050});
    buffer->Play(false);
    // At half the output rate every second frame lies between two samples. Played once, the last
    // sample is held at 400; looping, it blends into the first, (400 + 0) / 2 = 200.
    EXPECT_EQ(Left(Mix(7)), (Samples{0, 50, 100, 250, 400, 400, 0}));
    buffer->Play(true);
    EXPECT_EQ(Left(Mix(7)), (Samples{0, 50, 100, 250, 400, 200, 0}));
}

TEST_F(SoundMixerTest, AppliesVolumePanAndDirection)
{
    const auto buffer = Load({10000});
    // A change while playing glides over 256 frames, so those are mixed away before a frame is
    // read.
    const auto settled = [this] {
        Mix(256);
        return Mix(1);
    };
    buffer->SetVolume(-2000);
    buffer->Play(true);
    // Levels are hundredths of a decibel: -2000 is -20 dB, a tenth of 10000.
    EXPECT_EQ(Mix(1), (Samples{1000, 1000}));
    buffer->SetPan(2000);
    EXPECT_EQ(settled(), (Samples{100, 1000}));
    buffer->SetPan(-4000);
    EXPECT_EQ(settled(), (Samples{1000, 10}));
    buffer->SetPosition(-300, 0, 400);
    // -300 of a distance of 500 leaves the right side 1 - 0.6 = 0.4 of the level, and the distance
    // itself lowers nothing.
    EXPECT_EQ(settled(), (Samples{1000, 400}));
    buffer->SetPosition(0, 0, 0);
    EXPECT_EQ(settled(), (Samples{1000, 1000}));
}

// The engine fades in steps ten times a second; a step taken at once would click.
TEST_F(SoundMixerTest, GlidesToANewLevelWhilePlayingButStartsAtIt)
{
    const auto buffer = Load({10000});
    buffer->Play(true);
    buffer->SetVolume(-2000);
    const Samples glide = Left(Mix(300));
    EXPECT_EQ(glide.front(), 10000);
    for (size_t frame = 1; frame < 256; ++frame)
        EXPECT_NEAR(glide[frame - 1] - glide[frame], 9000 / 256, 1) << frame;
    EXPECT_EQ(glide[256], 1000);
    EXPECT_EQ(glide.back(), 1000);

    // Halfway down, the way turns and leads back up from where it stands.
    buffer->SetVolume(0);
    Mix(128);
    buffer->SetVolume(-2000);
    EXPECT_NEAR(Left(Mix(1)).front(), 5500, 40);

    buffer->Stop();
    buffer->SetVolume(0);
    buffer->Play(true);
    EXPECT_EQ(Left(Mix(1)).front(), 10000);
}

TEST_F(SoundMixerTest, AddsBuffersUpAndClips)
{
    const auto first = Load({100, 30000, -30000});
    auto second = Load({23, 30000, -30000});
    first->Play(true);
    second->Play(true);
    EXPECT_EQ(Left(Mix(3)), (Samples{123, 32767, -32768}));
    second.reset();
    EXPECT_EQ(Left(Mix(1)), Samples{100});
}

TEST_F(SoundMixerTest, SkippingAndMixingKeepTimeExactly)
{
    const auto buffer = Load(Samples(7000), {.sampleRate = 48000});
    buffer->Play(true);
    Mix(44100);
    EXPECT_EQ(buffer->GetPlayPosition(), 48000u % 7000 * 2);
    mixer.Skip(44100 * 3599);
    // An hour in all: 172,800,000 source frames leave 5000 after whole rounds of 7000, which is
    // byte 10000. Even a tiny rounding error in each frame's step would add up and show here.
    EXPECT_EQ(buffer->GetPlayPosition(), 48000u * 3600 % 7000 * 2);
}

TEST_F(SoundMixerTest, MixingNeverTouchesTheHeap)
{
    if (!__sanitizer_install_malloc_and_free_hooks)
        GTEST_SKIP() << "Only a sanitizer can watch the heap.";
    __sanitizer_install_malloc_and_free_hooks([](const volatile void*, size_t) { ++gHeapCalls; },
                                              [](const volatile void*) { ++gHeapCalls; });

    // Every kind of sample, both looping and running out.
    std::vector<std::unique_ptr<Os::SoundBuffer>> buffers;
    for (const Os::SoundFormat format : {kMono, kStereo, {22050, 8, 1}, {48000, 8, 2}}) {
        for (const bool loop : {false, true})
            buffers.emplace_back(Load(Samples(500, 100), format))->Play(loop);
    }
    Samples out(10000);
    // Shows that the hooks do count, and sets the count back to zero before the mixing.
    ASSERT_GT(std::exchange(gHeapCalls, 0), 0);

    mixer.Mix(out);
    EXPECT_EQ(gHeapCalls, 0);
    EXPECT_GT(Peak(out), 0);
}

TEST_F(SoundMixerTest, RefusesWhatItCannotPlay)
{
    EXPECT_FALSE(mixer.CreateBuffer({.sampleRate = 0}, 100));
    EXPECT_FALSE(mixer.CreateBuffer({.bitsPerSample = 24}, 100));
    EXPECT_FALSE(mixer.CreateBuffer({.channels = 6}, 100));
    EXPECT_FALSE(mixer.CreateBuffer(kStereo, 3));
}

} // namespace
