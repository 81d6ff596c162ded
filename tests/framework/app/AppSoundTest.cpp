// The whole way from the window's messages, through the music channel and the service thread, to the sound card.
#include "framework/MusicChannel.h"
#include "framework/base/GameClock.h"
#include "framework/media/files/GroupStore.h"
#include "platform/Keys.h"
#include "tests/support/SoundFiles.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

using namespace Testing;

namespace {

TEST(AppSound, MusicStopsInTheBackgroundAndOutlivesEveryWindow)
{
    constexpr double kHertz = 400;
    constexpr double kHeard = 3300; // at the music category's volume of 0.5
    ScriptedPlatform platform;
    ScriptedSoundCard& card = platform.GetSoundCard();
    platform.Files().Write("menu.ogg", MakeOgg(MakeTone(kHertz, 0.5, 10000)));
    // The clock must run and the group store must know its folder before the app starts, because
    // the track is then loaded by its bare name.
    hxStartClock();
    GroupStoreInit(platform.Files().Path());

    AppRun run(platform);
    // Half a second passes before the recording, so that a fade or a change of window is over and
    // only the lasting level is measured.
    const auto settledLevel = [&] {
        run.Wait(500);
        card.StartCapture();
        run.Wait(100);
        return AmplitudeAt(Left(card.StopCapture()), kHertz);
    };
    MusicChannel& music = run.App().GetMusicChannel();
    music.PlayTrack(music.LoadTrack("menu.ogg", 1, true));
    EXPECT_NEAR(settledLevel(), kHeard, 100);

    platform.GetDesktop().LoseFocus();
    EXPECT_EQ(settledLevel(), 0);
    EXPECT_FALSE(card.IsOpen());
    // No second PlayTrack is needed: the channel remembers its track while the card is closed.
    platform.GetDesktop().GainFocus();
    EXPECT_NEAR(settledLevel(), kHeard, 100);

    // The run starts in a window, so the first Alt+Return goes to full screen and the second comes
    // back. The music must be heard again after both.
    for (const bool fullScreen : {true, false}) {
        run.Window().PressKey(Os::Key::Alt, Os::Key::Return);
        EXPECT_NEAR(settledLevel(), kHeard, 100) << fullScreen;
        EXPECT_EQ(run.Window().IsFullScreen(), fullScreen);
    }
}

} // namespace
