// On the real platform, with SDL's dummy audio driver: the main thread, the service thread and the audio callback all
// run at once, which is what the thread sanitizer needs to see.
#include "framework/base/GameClock.h"
#include "framework/media/files/GroupStore.h"
#include "framework/media/sound/SoundStream.h"
#include "platform/sdl/SdlPlatform.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/SoundRig.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Testing;

namespace {

struct SoundThreadsTest : testing::Test {
    // The body runs after platform has been constructed, so the variable takes effect when an
    // output is opened. The last argument replaces a value already set.
    SoundThreadsTest() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    Os::SdlPlatform platform;
    // Declared after platform, so the scope ends before the object it refers to is destroyed.
    Os::PlatformScope scope{platform};
};

TEST_F(SoundThreadsTest, TheAudioCallbackMovesThePlayCursor)
{
    const auto output = platform.OpenSoundOutput();
    ASSERT_TRUE(output);
    const auto buffer = output->CreateBuffer(kStereo, 400000);
    buffer->Play(true);
    // The callback runs on a thread of its own, so the cursor is polled and not read once.
    EXPECT_TRUE(Eventually([&] { return buffer->GetPlayPosition() > 0; }));
}

TEST_F(SoundThreadsTest, AnUnknownDriverMeansNoDevice)
{
    setenv("SDL_AUDIODRIVER", "none of that name", 1);
    EXPECT_FALSE(platform.OpenSoundOutput());
}

TEST_F(SoundThreadsTest, AStreamRunsToItsEndWhileTheMainThreadMeddles)
{
    const TempFolder folder;
    folder.Write("sounds/ping.ogg", MakeOgg(MakeTone(880, 0.1, 5000)));
    folder.Write("speech.ogg", MakeOgg(MakeTone(220, 1, 5000, kStereo), kStereo));
    GroupStoreInit(folder.Path());
    hxStartClock();

    SoundEngine engine;
    // The order of declaration matters: speech goes first, then the service thread, and the engine
    // they both use last.
    const SoundServiceThread service(engine);
    engine.Startup();
    SoundStream speech(engine, "VOICE TRACK", kStereo);
    speech.Play("speech.ogg");

    int turn = 0;
    SoundHandle ping = kNoSound;
    EXPECT_TRUE(Eventually([&] {
        // On turn 0 there is no ping yet, so Free is given kNoSound.
        if (turn % 30 == 0) {
            engine.Free(ping);
            ping = engine.CreateSound("ping.ogg");
            engine.Play(ping, {.loop = true});
        }
        // Turn 40 deactivates the engine and turn 80 activates it again.
        if (turn == 40 || turn == 80)
            engine.SetActive(turn == 80);
        engine.FindHandle(ping)->priority = turn;
        engine.SetPosition3D(ping, static_cast<float>(turn), 0, 100);
        engine.SetCategoryVolume(SoundCategory::Effects, turn % 2 != 0 ? 0.4f : 0.8f);
        engine.SetGroupMuted(0, turn % 7 == 0);
        // The count is raised on every turn, and success needs turn 80 to be over, so the engine
        // is active again by then.
        return ++turn > 80 && !speech.IsPlaying();
    }));
}

} // namespace
