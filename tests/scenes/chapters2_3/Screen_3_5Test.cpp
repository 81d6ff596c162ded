#include "framework/base/GameClock.h"
#include "game/play/HOFoundWindow.h"
#include "game/play/Inventory.h"
#include "game/play/Play.h"
#include "tests/support/ScenePlayer.h"

#include <algorithm>

namespace Testing {
namespace {

constexpr const char* kFragment = "inventory_puzzle2_02_girl";

const FieldValue kMended{Screen_3_5G1, "m_iCurState", 1};

constexpr TAnimationRef kFlashes[] = {TAnimationRef("screen\\Screen3_5\\lightning_1.xml"),
                                      TAnimationRef("screen\\Screen3_5\\lightning_2.xml"),
                                      TAnimationRef("screen\\Screen3_5\\lightning_3.xml")};

bool IsFlashing()
{
    return std::ranges::any_of(kFlashes, [](TAnimationRef flash) { return flash.IsPlaying(); });
}

const char* const kBrokenSet[] = {"back_up_1",   "light_candle_l1", "lightning_1",
                                  "lightning_2", "lightning_3",     "light_up"};
const char* const kMendedSet[] = {"back_made",    "b_up_3",       "back_up_1z", "lightning_1z",
                                  "lightning_2z", "lightning_3z", "light_upz"};

void ExpectTombstones(bool mended)
{
    for (const char* widget : kBrokenSet)
        EXPECT_EQ(Widget(widget).IsShown(), !mended) << widget;
    for (const char* widget : kMendedSet)
        EXPECT_EQ(Widget(widget).IsShown(), mended) << widget;
}

TEST(Screen_3_5, TheBrokenTombstonesLeadIntoTheirPuzzleAndSparkleOnTheEasiestDifficultyOnly)
{
    for (const Difficulty difficulty : {Difficulty::Casual, Difficulty::Advanced, Difficulty::Professional}) {
        SCOPED_TRACE(int(difficulty));
        ScenePlayer player(Screen_3_5, {.difficulty = difficulty, .without = {Screen_3_3}});
        ExpectTombstones(false);
        EXPECT_EQ(Widget("particle_game").IsShown(), difficulty == Difficulty::Casual);
        EXPECT_TRUE(player.HasWork(Screen_3_5));
        EXPECT_TRUE(player.Hints("Target_Screen_MG", kFree));
        if (difficulty == Difficulty::Casual)
            player.Go("Target_Screen_MG", Screen_3_5G1);
    }
}

TEST(Screen_3_5, TheMendedTombstonesTellTheirStoryOnceAndLeaveAFragment)
{
    ScenePlayer player(Screen_3_5, {.fields = {kMended}, .without = {Screen_3_3}});
    ExpectTombstones(true);
    EXPECT_FALSE(Widget("particle_game").IsShown());
    EXPECT_TRUE(GetInventory().IsHudHidden());

    // The trailer is not saved: a game left before its end tells it again.
    player.Restart();
    EXPECT_TRUE(GetInventory().IsHudHidden());
    EXPECT_FALSE(FlagOf(Screen_3_5, "m_bTrailerPlayed"));
    player.SkipTrailer();
    EXPECT_FALSE(GetInventory().IsHudHidden());
    EXPECT_TRUE(HasTask("task_loc2_14_p2"));
    player.TakeReward();
    EXPECT_TRUE(Has(kFragment));
    EXPECT_NE(player.CursorOver("Target_Screen_MG"), CursorKind::Zoom);

    player.Restart();
    EXPECT_FALSE(GetInventory().IsHudHidden());
    EXPECT_FALSE(player.HasWork(Screen_3_5));
    EXPECT_TRUE(player.HintsNothingToDo());
    EXPECT_EQ(player.Items(), std::vector<std::string>{kFragment});
    EXPECT_EQ(player.SavedNames(), "m_bTrailerPlayed");
}

// The window of the fragment covers the scene and the menu, so the player can only close the game while it is up.
// That is no state to go on from: the last autosave stands, and the story is told again, and its fragment given once.
TEST(Screen_3_5, ClosingTheGameWithTheFragmentUnconfirmedTellsTheStoryAgainAndGivesItOnce)
{
    ScenePlayer player(Screen_3_5, {.fields = {kMended}, .without = {Screen_3_3}});
    player.SkipTrailer();
    ASSERT_TRUE(GetFoundWindow().IsShown());
    player.Restart();
    EXPECT_FALSE(GetFoundWindow().IsShown());
    EXPECT_TRUE(player.Items().empty());
    player.SkipTrailer();

    // A change of scene that was under way closes the window, which must leave the menu and the save working.
    ScenePlayer::JumpTo(Screen_3_3);
    player.Settle();
    EXPECT_FALSE(GetFoundWindow().IsShown());
    EXPECT_EQ(player.Items(), std::vector<std::string>{kFragment});
    player.ExitToMainMenu();
    player.StartSavedGame();
    EXPECT_EQ(GetCurrentState(), Screen_3_3);
    EXPECT_EQ(player.Items(), std::vector<std::string>{kFragment});
    EXPECT_TRUE(FlagOf(Screen_3_5, "m_bTrailerPlayed"));
}

// A flash that fell due while the player was elsewhere comes as soon as the player is back.
TEST(Screen_3_5, LightningFlashesFiveToFifteenSecondsApartAlsoAcrossVisits)
{
    ScenePlayer player(Screen_3_5, {.without = {Screen_3_3}});
    float last = 0;
    for (int flash = 0; flash < 3; ++flash) {
        player.Settle();
        player.WaitUntil("a flash", IsFlashing, 16'000);
        if (flash > 0) {
            EXPECT_NEAR(hxGetTime() - last, 10, 5.1);
        }
        last = hxGetTime();
    }

    ScenePlayer::JumpTo(Screen_3_3);
    player.WaitFor(Screen_3_3);
    player.Wait(16'000);
    ScenePlayer::JumpTo(Screen_3_5);
    player.WaitUntil("a flash on arrival", IsFlashing, 1'000);
}

} // namespace
} // namespace Testing
