/*
 * Checks TProfiles on real files in temporary folders. A test saves through one object and then
 * looks at the folder itself, or at a second object opened on it, as the next run of the game
 * would be. Settings and games belong to the chosen player, so ChoosePlayer comes before the
 * writing.
 */
#include "game/profile/Profiles.h"

#include "platform/Files.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TempFolder.h"

#include <csignal>
#include <gmock/gmock.h>
#include <sys/time.h>

namespace {

using testing::ElementsAre;

TEST(Profiles, NamesThatAreNoSafeFileNamesAreRefusedAlsoAsTheLastPlayer)
{
    const std::string refused[] = {
        "", "a/b", "a\\b", "..", "a..b", ".hidden", "game", "GaMe", "tab\tbed", "a\x7F", std::string(300, 'a')};
    for (const std::string& name : refused) {
        const Testing::TempFolder folder;
        folder.Write("game.ini", "[Game]\nPlayerName=" + name + "\n");
        EXPECT_FALSE(TProfiles::IsValidName(name)) << name;
        EXPECT_EQ(TProfiles(folder.Path()).GetPlayerName(), "") << name;
    }
    // Characters with a meaning in an ini file, or a single dot inside the name, are no reason to
    // refuse it.
    for (const char* name : {"Ann", "Dr. No", "gamer", "a=b", "[Game]", "Zoë"})
        EXPECT_TRUE(TProfiles::IsValidName(name)) << name;
}

TEST(Profiles, ANewPlayerIsListedAndRememberedAndKeepsOneSpelling)
{
    const Testing::TempFolder home;
    TProfiles profiles(home.Path("not/there/yet"));
    profiles.ChoosePlayer("Bob");
    profiles.Settings().musicVolume = 0.25f;
    ASSERT_TRUE(profiles.WriteSettings());
    profiles.ChoosePlayer("a=b");
    profiles.Settings().musicVolume = 1;
    ASSERT_TRUE(profiles.WriteSettings());

    TProfiles nextRun(home.Path("not/there/yet"));
    EXPECT_EQ(nextRun.GetPlayerName(), "a=b");
    EXPECT_THAT(nextRun.ListPlayers(), ElementsAre("a=b", "Bob"));
    // Another spelling finds the existing player, so the name stays "Bob" and the volume saved for
    // it comes back.
    nextRun.ChoosePlayer("BOB");
    EXPECT_EQ(nextRun.GetPlayerName(), "Bob");
    EXPECT_EQ(nextRun.Settings().musicVolume, 0.25f);
}

TEST(Profiles, SettingsEditedByHandAreReadLeniently)
{
    const PlayerSettings settings =
        PlayerSettings::Parse("\xEF\xBB\xBF[Other]\r\nMuteAll=1\r\n[GAME]\r\n music volume = 7 \r\n"
                              "Sound Volume=loud\r\nAmbient Volume=0.25\r\nWINDOWED=1\r\nWindowed=0");
    // The volume 7 is cut to 1, "loud" leaves the default, and the first of two entries for a key
    // wins. Case and blanks around keys do not matter, and MuteAll stands in another section, so
    // it is ignored.
    EXPECT_EQ(settings, (PlayerSettings{.musicVolume = 1, .ambientVolume = 0.25f, .windowed = true}));
}

TEST(Profiles, AGameThatWasNotLoadedIsSetAsideAndNeverOverwritten)
{
    const Testing::TempFolder folder;
    for (const char* game : {"first", "", "second"}) {
        folder.Write("Ann.xml", game);
        TProfiles profiles(folder.Path());
        profiles.ChoosePlayer("Ann");
        // The file was there already and no loading was noted, so it is set aside first. The next
        // write replaces this object's own "new" directly. Three rounds leave only two files set
        // aside.
        ASSERT_TRUE(profiles.WriteGame("new"));
        ASSERT_TRUE(profiles.WriteGame("newer"));
    }
    EXPECT_EQ(Os::ReadFile(folder.Path("Ann.xml")), "newer");
    EXPECT_EQ(Os::ReadFile(folder.Path("Ann.bad")), "first");
    EXPECT_EQ(Os::ReadFile(folder.Path("Ann.bad2")), "second");
    EXPECT_EQ(Os::ListFolder(folder.Path()).size(), 3u);
}

TEST(Profiles, AFailedWriteKeepsTheOldFileAndTheNewGameInMemory)
{
    const Testing::TempFolder folder;
    TProfiles profiles(folder.Path());
    profiles.ChoosePlayer("Ann");
    ASSERT_TRUE(profiles.WriteGame("old"));
    EXPECT_FALSE(Testing::WithFullDisk(4, [&] { return profiles.WriteGame("much longer"); }));
    EXPECT_EQ(Os::ReadFile(folder.Path("Ann.xml")), "old");
    EXPECT_EQ(profiles.ReadGame(), "much longer");

    // The unsaved game is Ann's and must not pass to the next player.
    profiles.ChoosePlayer("Bob");
    EXPECT_EQ(profiles.ReadGame(), "");
}

// The alarm ends the process as abruptly as a kill, at a later moment of the saving in each round.
TEST(Profiles, AKillAtAnyMomentOfASaveLeavesTheOldOrTheNewGameWhole)
{
    const Testing::TempFolder folder;
    // The two differ in letter and length, so a cut or mixed file equals neither.
    const std::string games[] = {std::string(1 << 18, 'a'), std::string(1 << 17, 'b')};
    const auto play = [&] {
        TProfiles profiles(folder.Path());
        profiles.ChoosePlayer("Ann");
        profiles.NoteGameLoaded(true);
        return profiles;
    };
    ASSERT_TRUE(play().WriteGame(games[0]));

    const auto saveUntilKilled = [&](int round) {
        TProfiles profiles = play();
        // The delay grows from 500 microseconds to 500 + 23 * 700 = 16600 in the last round. With
        // no interval the timer fires once.
        const itimerval alarm{.it_interval = {}, .it_value = {.tv_sec = 0, .tv_usec = 500 + round * 700}};
        setitimer(ITIMER_REAL, &alarm, nullptr);
        for (int save = 1;; ++save)
            (void)profiles.WriteGame(games[save % 2]);
    };
    for (int round = 0; round < 24; ++round) {
        // The saving runs in a child process but on the same folder, so each round also starts
        // from whatever the last kill left there.
        EXPECT_EXIT(saveUntilKilled(round), testing::KilledBySignal(SIGALRM), "");
        const std::optional<std::string> saved = Os::ReadFile(folder.Path("Ann.xml"));
        ASSERT_TRUE(saved == games[0] || saved == games[1])
            << "round " << round << ": " << saved.value_or("(none)").size();
    }
}

} // namespace
