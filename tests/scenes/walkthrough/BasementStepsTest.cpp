// The basement's and the candle room's steps, from a situation that the route does not reach yet: each ends at rest,
// and leaves what the route needs further on.
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {
namespace {

TEST(BasementSteps, RunThePumpWinThePipeAndMakeTheCandles)
{
    for (const Way& way : kStepWays) {
        Walker player(way, Screen_2_8, {.items = {"inventory_belt2_07z3"}, .without = {Screen_2_2}});
        GetSteps().at("StartVacuumPump")(player);
        player.Go("Target_Screen2_08_h1", Screen_2_8H1);
        GetSteps().at("WinBasementPipe")(player);
        player.Restart();
        EXPECT_EQ(GetCurrentState(), Screen_2_8);
        EXPECT_FALSE(player.HasWork(Screen_2_8));
        EXPECT_EQ(player.Items(),
                  (std::vector<std::string>{"inventory_lestnitsa2_08", "inventory_leaf3", "inventory_pipe2_08"}));

        ScenePlayer::JumpTo(Screen_2_9);
        player.Settle();
        GetSteps().at("TakeRoomSkull")(player);
        GiveItem("inventory_lighter", "inventory_lighter");
        GiveItem("inventory_beeswax", "inventory_beeswax");
        player.Go("Target_screen2_09g1", Screen_2_9G1);
        GetSteps().at("MakeCandles")(player);
        player.Restart();
        EXPECT_EQ(GetCurrentState(), Screen_2_9);
        EXPECT_TRUE(Has("inventory_skull2_09") && Has("inventory_candles") && Has("inventory_lighter"));
        EXPECT_FALSE(Has("inventory_beeswax"));
        EXPECT_FALSE(player.CanClick("Target_screen2_09g1"));
    }
}

} // namespace
} // namespace Testing
