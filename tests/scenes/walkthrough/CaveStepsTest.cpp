// The steps of the cave beyond the graveyard and of the ledge above the broken steps, from situations that the route
// does not reach yet: each ends at rest, with what the route needs further on. The steps themselves stand in by an
// empty room.
#include "tests/scenes/walkthrough/Walkthrough.h"

namespace Testing {
namespace {

TEST(CaveSteps, WinTheSymbolOpenTheStoneDoorAndWinTheRope)
{
    for (const Way& way : kStepWays) {
        Walker player(way, Screen_5_1, {.without = {Screen_3_4}});
        player.Go("target_screen5_1h1", Screen_5_1H1);
        PlaySteps(player, {"WinStoneSymbol"});
        player.Restart();
        EXPECT_TRUE(Has("inventory_stone_symbol"));
        EXPECT_FALSE(player.CanClick("target_screen5_1h1"));

        player.Go("target_game5_1g1", Screen_5_1G1);
        PlaySteps(player, {"SetStoneSymbol"});
        player.Restart();
        PlaySteps(player, {"OpenStoneDoor"});
        player.Restart();
        EXPECT_EQ(GetCurrentState(), Screen_5_1);
        EXPECT_FALSE(player.CanClick("target_game5_1g1"));
        EXPECT_TRUE(player.Items().empty());

        player.Go("target_screen5_4", Screen_5_4);
        ScenePlayer::JumpTo(Screen_5_4H1);
        player.Settle();
        PlaySteps(player, {"WinRope"});
        player.Restart();
        EXPECT_EQ(player.Items(), (std::vector<std::string>{"inventory_rope5_4h1"}));
        EXPECT_FALSE(player.HasWork(Screen_5_4H1));
    }
}

} // namespace
} // namespace Testing
