/*
 * Takes the skull in Screen_2_9, then follows the entrance to candle making until it closes, while
 * Screen_2_7 is set up as a neighbour with work.
 */
#include "tests/support/ScenePlayer.h"

namespace Testing {
namespace {

TEST(Screen_2_9, TheSkullThenCandleMakingWhichTheHintAsksAloneAndWhoseEntranceGoesWhenItIsDone)
{
    ScenePlayer player(Screen_2_9, {.withWorkIn = {Screen_2_7}});
    EXPECT_EQ(player.SavedNames(), "m_bSkullTaken");
    EXPECT_TRUE(player.Hints("skull", kSpent));
    player.Do("skull");
    EXPECT_TRUE(Has("inventory_skull2_09"));
    // Only the way back has work.
    EXPECT_TRUE(player.HintsNothingToDo());
    EXPECT_TRUE(player.HasWork(Screen_2_9));

    GiveItem("inventory_lighter", "inventory_lighter");
    // The lighter alone is enough for the hint to show the entrance.
    EXPECT_TRUE(player.Hints("Target_screen2_09g1", kFree));
    player.Go("Target_screen2_09g1", Screen_2_9G1);
    // Stands for the finished candle making. The entrance must be gone on return and after a
    // restart.
    SetProgressOf(Screen_2_9G1, 1);
    player.Go("target_back", Screen_2_9);
    EXPECT_FALSE(player.CanClick("Target_screen2_09g1"));
    player.Restart();
    EXPECT_FALSE(player.CanClick("Target_screen2_09g1"));
    EXPECT_FALSE(player.CanClick("skull"));
    player.Go("Target_Back", Screen_2_7);
}

} // namespace
} // namespace Testing
