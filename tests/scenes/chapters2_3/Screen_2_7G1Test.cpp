/*
 * Plays the puzzle Screen_2_7G1, which these tests solve by the skip alone. They check that the
 * waiting time for the skip is saved and that solving ends the skip mode and empties the final
 * action in the menu.
 */
#include "game/play/HintManager.h"
#include "game/play/InGameMenu.h"
#include "game/play/Play.h"
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

constexpr TAnimationRef kOpen{"screen\\Screen2_07g1\\open.xml"};

TEST(Screen_2_7G1, OnlyTheSkipSolvesItAndItsWaitGoesOnWhereItWasLeft)
{
    ScenePlayer player(Screen_2_7G1, {.without = {Screen_2_7}});
    EXPECT_TRUE(GetInGameMenu().GetFinalAction().starts_with("Using armor suit as a stand"));
    EXPECT_TRUE(player.HasWork(Screen_2_7G1));
    // The skip is not ready after these 30 but is after 16 more. Since 30 were not enough, 16
    // alone would not be either, so the time from the first visit must have been kept.
    player.LetTimePass(30);
    EXPECT_EQ(player.SavedNames(), "m_fSkipPassedTime");
    player.Go("Target_Back", Screen_2_7);
    player.JumpTo(Screen_2_7G1);
    player.WaitFor(Screen_2_7G1);
    EXPECT_FALSE(GetHintManager().IsSkipReady());
    player.LetTimePass(16);
    EXPECT_TRUE(GetHintManager().IsSkipReady());

    player.SkipPuzzle();
    EXPECT_TRUE(kOpen.IsPlaying());
    player.Settle();
    EXPECT_EQ(ProgressOf(Screen_2_7G1), 1);
    EXPECT_EQ(GetInGameMenu().GetFinalAction(), "");
    // Solving does not leave the scene; the player goes back by Target_Back, which the hint now
    // names.
    EXPECT_EQ(GetCurrentState(), Screen_2_7G1);
    EXPECT_FALSE(player.HasWork(Screen_2_7G1));
    EXPECT_TRUE(player.Hints("Target_Back", kSpent));

    player.Restart();
    EXPECT_FALSE(GetHintManager().IsSkipMode());
    EXPECT_EQ(GetInGameMenu().GetFinalAction(), "");
    player.Go("Target_Back", Screen_2_7);
}

TEST(Screen_2_7G1, OnTheHardestDifficultyItWaitsForASkipAndTheBarLeadsBack)
{
    ScenePlayer player(Screen_2_7G1, {.difficulty = Difficulty::Professional, .without = {Screen_2_7}});
    EXPECT_TRUE(GetHintManager().IsSkipMode());
    EXPECT_TRUE(player.HasWork(Screen_2_7G1));
    player.GoBack(Screen_2_7);
}

} // namespace
} // namespace Testing
