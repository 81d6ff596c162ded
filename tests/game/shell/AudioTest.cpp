/*
 * Writes pure tones into the data folder as the game's sound files, runs the game, and measures
 * which frequencies reach the scripted sound card. Within a test each file has a frequency of its
 * own, so one capture tells the sounds apart. Listening itself moves the game on, so the lengths
 * of the tones and the order of the checks belong together.
 */
#include "game/audio/AmbientSounds.h"
#include "game/audio/GameSounds.h"
#include "game/audio/Voice.h"
#include "game/profile/Profiles.h"
#include "tests/game/shell/ShellTest.h"
#include "tests/support/SoundFiles.h"

namespace Testing {
namespace {

class Audio : public ShellTest {
protected:
    void WriteTone(std::string_view file, double hertz, double seconds, const Os::SoundFormat& format = kMono)
    {
        data.Write(file, MakeOgg(MakeTone(hertz, seconds, 8000, format), format));
    }

    // Each call takes 350 ms of game time: 250 ms for the last change to take effect, then 100 ms
    // of capture. Only the left channel is measured.
    bool Hears(double hertz)
    {
        ScriptedSoundCard& card = Player().Platform().GetSoundCard();
        Player().Wait(250);
        card.StartCapture();
        Player().Wait(100);
        return AmplitudeAt(Left(card.StopCapture()), hertz) > 200;
    }
};

TEST_F(Audio, LeavingASceneStopsOnlyItsLoopsAndASoundLoopsOnlyWhenAsked)
{
    WriteTone("sounds/amb/house.ogg", 400, 0.5);
    WriteTone("sounds/click/changescreen.ogg", 1000, 2);
    StartNewGame();
    GetSounds().PlaySound(Sound::House, true);
    GetSounds().PlaySound(Sound(500));
    Player().Wait(1000);
    EXPECT_TRUE(Hears(400));

    PlaySound(Sound::ChangeScreen);
    GetApp().SetState(kBarn);
    EXPECT_FALSE(Hears(400));
    EXPECT_TRUE(Hears(1000));

    // Played without the loop flag, the half-second tone is heard from 250 to 350 ms. The second
    // capture starts at 600 ms, after its end, and finds silence; a loop would still sound.
    PlaySound(Sound::House);
    EXPECT_TRUE(Hears(400));
    EXPECT_FALSE(Hears(400));
}

TEST_F(Audio, EachVolumeGovernsItsOwnSoundsAndMuteAllOfThem)
{
    WriteTone("sounds/amb/owl.ogg", 400, 1);
    WriteTone("sounds/objects/river.ogg", 1000, 1);
    WriteTone("music/search.ogg", 2000, 1);
    StartNewGame();
    GetSounds().PlaySound(Sound::Owl, true);
    GetSounds().PlaySound(Sound::River, true);

    const auto heardWith = [this](const PlayerSettings& settings) {
        GetProfiles().Settings() = settings;
        GetApp().ApplyPlayerSettings();
        return std::array{Hears(400), Hears(1000), Hears(2000)};
    };
    EXPECT_EQ(heardWith({.musicVolume = 1, .ambientVolume = 0}), (std::array{false, true, true}));
    EXPECT_EQ(heardWith({.musicVolume = 1, .soundVolume = 0}), (std::array{true, false, true}));
    EXPECT_EQ(heardWith({.musicVolume = 0}), (std::array{true, true, false}));
    EXPECT_EQ(heardWith({.musicVolume = 1, .muteAll = true}), (std::array{false, false, false}));
}

TEST_F(Audio, AQuickReturnFromTheMenuBringsTheScenesMusicBack)
{
    WriteTone("music/menu.ogg", 400, 1);
    WriteTone("music/search.ogg", 1000, 1);
    WriteProfile("Ann.ini", "[Game]\nMusic Volume=1");
    StartNewGame();
    Player().Wait(6000);
    GetApp().SetState(GameState::MainMenu);
    Player().Click("menu_play");
    Player().Wait(11'000);
    EXPECT_TRUE(Hears(1000));
    EXPECT_FALSE(Hears(400));
}

TEST_F(Audio, AnAmbientGroupPlaysAfterItsDelaysAndTheExtraOneCountsOnce)
{
    WriteTone("sounds/amb/owl.ogg", 400, 0.2);
    StartNewGame();
    TAmbientSounds ambient;
    ambient.AddSound(Sound::Owl, 1, 2, 3);
    ambient.Start();
    onUpdate = [&] { ambient.Update(); };

    const auto playsWithin = [this](uint32_t milliseconds) {
        return Player().Run().WaitUntil([] { return GetSounds().IsPlaying(Sound::Owl); }, milliseconds);
    };
    // The first play comes after a delay of 1 to 2 s plus the extra 3 s, so between 4 and 5 s: not
    // by 3950 ms, but by 5050. The next lacks the extra: not by 500 + 450 = 950 ms, but by 2050.
    EXPECT_FALSE(playsWithin(3950));
    EXPECT_TRUE(playsWithin(1100));
    Player().Wait(500);
    EXPECT_FALSE(playsWithin(450));
    EXPECT_TRUE(playsWithin(1100));
    // The hook refers to the local ambient, so it must go before that does; the player outlives
    // the test body.
    onUpdate = nullptr;
}

TEST_F(Audio, TheVoiceComesFromTheFolderOfTheLanguage)
{
    data.Write("game.ini", "[Game]\nLanguage=10\n");
    WriteTone("sounds/voices/LANG010/hello.ogg", 400, 2, kStereo);
    StartNewGame();
    GetVoice().Play("hello");
    EXPECT_TRUE(Hears(400));
    // The first tone lasts 2 s and would still sound here, so the silence shows that asking for a
    // missing voice stops the one before.
    GetVoice().Play("missing");
    EXPECT_FALSE(Hears(400));
}

} // namespace
} // namespace Testing
